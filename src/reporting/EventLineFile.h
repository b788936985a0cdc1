#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Zelkor::Reporting {

// A file that events are appended to, one JSON text a line (the program's --events-out).
class EventLineFile {
public:
    // Opens `path` for appending, creating it when missing; a file that cannot be opened
    // is an IOException naming it and the reason.
    explicit EventLineFile(const std::filesystem::path& path);

    // Writes `line` and a line break, and flushes, so the line is in the file at once. A
    // write that fails is logged as an error (once per failure streak) and the line is lost.
    void Append(std::string_view line);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    bool failing_ = false;
};

}  // namespace Zelkor::Reporting
