/*
 * Appends text lines to a file held open for the object's lifetime and closed by the pointer's
 * deleter, with failing_ carrying the outcome of one write to the next.
 */
#include "reporting/EventLineFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Zelkor::Reporting {

EventLineFile::EventLineFile(const std::filesystem::path& path)
    : path_(path), file_(std::fopen(path.c_str(), "ab"), &std::fclose) {
    if (!file_) {
        throw Platform::IOException("events out: cannot open \"" + path.string() +
                                    "\": " + std::system_category().message(errno));
    }
}

void EventLineFile::Append(std::string_view line) {
    const bool written = std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() &&
                         std::fputc('\n', file_.get()) != EOF && std::fflush(file_.get()) == 0;
    if (!written && !failing_) {
        Platform::Log::Error("events out: cannot write to \"" + path_.string() +
                             "\": " + std::system_category().message(errno));
    }
    // A success clears the flag, so the outcomes fail, fail, succeed, fail log two errors, not
    // three.
    failing_ = !written;
}

}  // namespace Zelkor::Reporting
