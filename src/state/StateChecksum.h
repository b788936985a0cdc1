#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelkor::State {

// The checksums kept beside a state file, so that changed bytes are found even where
// they still decode. "<file>.sum" lists the SHA-256 digests of the contents that the file
// and its backup may hold, one line of 64 lower-case hexadecimal digits each, newest
// first. The state file itself stays a bare state record: the state tool and files of
// older builds read as before, and a file without a list is taken as it is.
//
// A save replaces the list (atomically, synced) before it replaces the files it covers,
// and the list names both their old and their new contents, so whatever step a crash
// stops at, each file holds a listed content.
class StateChecksum {
public:
    static constexpr std::string_view SUFFIX = ".sum";
    // The most digests a list keeps, newest first.
    static constexpr std::size_t MAX_DIGESTS = 8;
    // A list of MAX_DIGESTS lines of 65 bytes fits many times; anything larger is not one.
    static constexpr std::size_t MAX_FILE_BYTES = 4096;

    // statePath followed by ".sum".
    static std::string PathFor(const std::string& statePath);
    // The digest of a content, as listed.
    static std::string Of(std::string_view bytes);
    // The digests listed for the state file, or absent when it has no list. A list that
    // cannot be read, or holds anything but digest lines, is an IOException or a
    // FormatException naming it.
    static std::optional<std::vector<std::string>> Read(const std::string& statePath);
    // Replaces the list atomically with these digests (duplicates dropped, order kept, the
    // first MAX_DIGESTS).
    static void Write(const std::string& statePath, const std::vector<std::string>& digests);
};

}  // namespace Zelkor::State
