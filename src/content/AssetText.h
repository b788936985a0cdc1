#pragma once

#include <string>

namespace Content {

// Reading content assets for the strict readers of this folder.
class AssetText {
public:
    // The file as a designer sees it: inside the --assets folder when one is set, else the
    // built-in asset path.
    static std::string FileName(const std::string& assetPath);
    // The asset's text; an IOException names a missing asset.
    static std::string Read(const std::string& assetPath);
};

}  // namespace Content
