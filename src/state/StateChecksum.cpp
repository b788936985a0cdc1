/*
 * Reads and writes the digest list kept next to a state file. Read accepts a list only if each
 * line is a complete digest, while Write drops repeats and cuts the list to its limit before
 * replacing it in one step. Comparing a file's content with the list is left to the caller, which
 * gets the digest from Of.
 */
#include "state/StateChecksum.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/crypto/Digest.h"
#include "platform/storage/Storage.h"

namespace Zelkor::State {

namespace {

constexpr std::size_t kDigestLength = 64;

bool IsDigest(std::string_view line) {
    return line.size() == kDigestLength &&
           std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string StateChecksum::PathFor(const std::string& statePath) {
    return statePath + std::string(SUFFIX);
}

std::string StateChecksum::Of(std::string_view bytes) {
    return Platform::Digest::Sha256Hex(bytes);
}

std::optional<std::vector<std::string>> StateChecksum::Read(const std::string& statePath) {
    const std::string file = PathFor(statePath);
    if (!Platform::Storage::Exists(file)) return std::nullopt;
    const std::string text = Platform::Storage::ReadAllText(file, MAX_FILE_BYTES);
    std::vector<std::string> digests;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line needs its newline too, so a list cut off mid-line is rejected. An empty
        // file never enters the loop and gives an empty list, which is not the same as an absent
        // one.
        if (end == std::string_view::npos || !IsDigest(line)) {
            throw Platform::FormatException("\"" + file + "\" is not a list of SHA-256 digests");
        }
        digests.emplace_back(line);
        rest.remove_prefix(end + 1);
    }
    return digests;
}

void StateChecksum::Write(const std::string& statePath, const std::vector<std::string>& digests) {
    std::string text;
    std::vector<std::string_view> written;
    for (const std::string& digest : digests) {
        // The limit counts distinct digests: repeats are skipped without using up a place.
        if (written.size() == MAX_DIGESTS) break;
        if (std::find(written.begin(), written.end(), digest) != written.end()) continue;
        written.push_back(digest);
        text += digest + "\n";
    }
    Platform::Storage::AtomicWrite(PathFor(statePath), text);
}

}  // namespace Zelkor::State
