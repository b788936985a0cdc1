#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

// The data file of a local stand-in service (the sandbox store's receipts, the games
// service's sign-in and progress): read with a size bound, and a damaged one kept aside
// under a new name, never overwritten, so the service starts empty. When the file can be
// neither read nor kept aside, nothing may be written over it. Messages name the service.
class ServiceDataFile {
public:
    // How the warnings speak of the service and what it keeps.
    struct Wording {
        std::string service;     // "Billing"
        std::string kept;        // "the receipts there"
        std::string startEmpty;  // "the store starts without receipts"
        std::string noWrites;    // "no purchase can be kept"
    };

    ServiceDataFile(std::filesystem::path path, std::size_t maxBytes, Wording wording);

    // Hands the file's text to `parse`; a missing file is not read. A file above the
    // bound, or one whose `parse` throws a FormatException, is kept aside.
    void Load(const std::function<void(const std::string& text)>& parse);

    const std::filesystem::path& path() const { return path_; }
    // Whether the service may write the file.
    bool writable() const { return writable_; }
    // Where a damaged file was kept, when one was.
    const std::optional<std::filesystem::path>& keptAside() const { return keptAside_; }

private:
    void KeepAside(const std::string& reason);

    std::filesystem::path path_;
    std::size_t maxBytes_;
    Wording wording_;
    bool writable_ = true;
    std::optional<std::filesystem::path> keptAside_;
};

}  // namespace Platform
