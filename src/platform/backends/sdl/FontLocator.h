#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform {

// Finds the font files the window draws texts with (DejaVu Sans, regular and bold, from
// Debian's fonts-dejavu-core) in the usual font folders of Linux distributions.
class FontLocator {
public:
    static constexpr const char* kRegular = "DejaVuSans.ttf";
    static constexpr const char* kBold = "DejaVuSans-Bold.ttf";
    static constexpr const char* kPackage = "fonts-dejavu-core";

    // The user's font folders ($XDG_DATA_HOME/fonts, ~/.local/share/fonts, ~/.fonts), then
    // "fonts" in each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
    static std::vector<std::filesystem::path> DefaultFolders() {
        std::vector<std::filesystem::path> folders;
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (dataHome != nullptr && *dataHome != '\0') {
            folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
        }
        if (home != nullptr && *home != '\0') {
            folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
            folders.emplace_back(std::filesystem::path(home) / ".fonts");
        }
        const char* dataDirs = std::getenv("XDG_DATA_DIRS");
        std::string dirs =
            dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
        std::size_t start = 0;
        while (start <= dirs.size()) {
            std::size_t end = dirs.find(':', start);
            if (end == std::string::npos) end = dirs.size();
            if (end > start) {
                folders.emplace_back(std::filesystem::path(dirs.substr(start, end - start)) /
                                     "fonts");
            }
            start = end + 1;
        }
        return folders;
    }

    // The first file called `name` in `folders`, each searched with its subfolders, in
    // order. Throws IOException naming the file, the folders and the package to install
    // when none holds it.
    static std::filesystem::path Find(const std::string& name,
                                      const std::vector<std::filesystem::path>& folders) {
        namespace fs = std::filesystem;
        for (const fs::path& folder : folders) {
            std::error_code error;
            if (fs::is_regular_file(folder / name, error)) return folder / name;
            fs::recursive_directory_iterator it(
                folder, fs::directory_options::skip_permission_denied, error);
            for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                if (it->path().filename() == name && it->is_regular_file(error)) return it->path();
            }
        }
        std::string searched;
        for (const fs::path& folder : folders) {
            searched += (searched.empty() ? "" : ", ") + folder.string();
        }
        throw IOException("font " + name + " not found in " +
                          (searched.empty() ? std::string("(no font folders)") : searched) +
                          "; install the " + kPackage + " package");
    }
};

}  // namespace Platform
