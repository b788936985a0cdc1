#pragma once

#include <map>
#include <string>

namespace Zelkor::UI {

// The parameters of a screen: text keys mapped to text values, handed to every widget of
// the screen when it is drawn. Widgets only look keys up and merge maps (a later value
// wins), so no order is kept; the remote configuration's popup parameters are the same
// type and pass through unchanged. "No parameters" is std::nullopt where it differs from
// an empty map.
using MenuParameters = std::map<std::string, std::string>;

}  // namespace Zelkor::UI
