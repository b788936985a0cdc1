/*
 * Reads a service's data file within a size bound and settles whether the service may write it
 * afterwards. Load passes the text to the caller's parser. Content that is too long or that the
 * parser rejects goes to KeepAside, which moves the file away and leaves writing allowed. A file
 * that cannot be looked for, read or moved turns writable_ off instead, and the service has to ask
 * writable() before it saves.
 */
#include "platform/services/ServiceDataFile.h"

#include <system_error>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Platform {

ServiceDataFile::ServiceDataFile(std::filesystem::path path, std::size_t maxBytes, Wording wording)
    : path_(std::move(path)), maxBytes_(maxBytes), wording_(std::move(wording)) {}

void ServiceDataFile::Load(const std::function<void(const std::string& text)>& parse) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path_, error);
    if (error) {
        writable_ = false;
        Log::Warning(wording_.service + ": cannot look for \"" + path_.string() + "\": " +
                     error.message() + "; " + wording_.kept + " are left alone");
        return;
    }
    if (!exists) return;
    // A size that cannot be told is no verdict here: the read below has the same bound and reports
    // its own failure.
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error && size > maxBytes_) {
        KeepAside("it is larger than the limit of " + std::to_string(maxBytes_) + " bytes");
        return;
    }
    std::string text;
    try {
        text = Storage::ReadAllText(path_, maxBytes_);
    } catch (const Exception& e) {
        writable_ = false;
        Log::Warning(wording_.service + ": " + e.what() + "; " + wording_.kept + " are left alone");
        return;
    }
    // Parsing has its own try because the outcomes differ: an unreadable file stays in place, a
    // malformed one is moved. Exceptions other than FormatException pass on to Load's caller.
    try {
        parse(text);
    } catch (const FormatException& e) {
        KeepAside(e.what());
    }
}

void ServiceDataFile::KeepAside(const std::string& reason) {
    std::filesystem::path aside;
    try {
        aside = Storage::MoveAside(path_);
    } catch (const Exception& e) {
        // Nothing is written over a file that could not be kept.
        writable_ = false;
        Log::Warning(wording_.service + ": \"" + path_.string() + "\" is damaged (" + reason +
                     ") and " + e.what() + "; " + wording_.noWrites + " until it is mended");
        return;
    }
    keptAside_ = aside;
    Log::Warning(wording_.service + ": \"" + path_.string() + "\" is damaged (" + reason +
                 "); it was kept as \"" + aside.string() + "\" and " + wording_.startEmpty);
}

}  // namespace Platform
