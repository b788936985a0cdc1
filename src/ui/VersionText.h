#pragma once

#include <string>

#include "ui/StaticText.h"

namespace Zelkor::UI {

// The build's version text ("1.1.06").
class VersionText : public StaticText {
public:
    // CurrentBundleVersion::version.
    std::string GetText() override;
};

}  // namespace Zelkor::UI
