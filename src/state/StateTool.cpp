/*
 * Runs the two commands of a small state file tool. Main checks the arguments and passes the file
 * to Show, which decodes it and prints JSON, or to Write, which goes the other way from standard
 * input. Write finishes reading, parsing and encoding before it touches the disk, then updates an
 * existing checksum list and lastly the file. Failures become a line on the error stream and an
 * exit status.
 */
#include "state/StateTool.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/storage/Storage.h"
#include "state/GameState.h"
#include "state/GameStateJson.h"
#include "state/GameStateManager.h"
#include "state/StateChecksum.h"

namespace Zelkor::State {

namespace {

constexpr const char* kUsage =
    "usage: mirkzal-state show FILE     print the state record in FILE as JSON\n"
    "       mirkzal-state write FILE    write the JSON record on standard input to FILE\n";

int BadArguments(std::ostream& err, const std::string& problem) {
    err << "mirkzal-state: " << problem << "\n" << kUsage;
    return 2;
}

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string bytes;
    try {
        // Reading has its own try so that a file that cannot be read is not reported as one that
        // is not a state file.
        bytes = Platform::Storage::ReadAllText(file, GameStateManager::MAX_FILE_BYTES);
    } catch (const std::exception& e) {
        err << "mirkzal-state: " << e.what() << "\n";
        return 1;
    }
    try {
        const auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        std::shared_ptr<GameState> record =
            GameState::Deserialize(std::span<const std::uint8_t>(data, bytes.size()));
        out << GameStateJson::ToJson(*record) << "\n";
        // Handlers are tried in order, so the truncation case has to stand before the general one
        // to get its own message.
        return 0;
    } catch (const Platform::TruncationException& e) {
        err << "mirkzal-state: " << file << " is cut short: " << e.what() << "\n";
    } catch (const Platform::Exception& e) {
        err << "mirkzal-state: " << file << " is not a state file: " << e.what() << "\n";
    }
    return 1;
}

// The JSON of the largest state file the game reads, with room for escapes in its texts.
constexpr std::size_t kMaxJsonBytes = 4 * GameStateManager::MAX_FILE_BYTES;

int Write(const std::string& file, std::istream& in, std::ostream& err) {
    std::string json;
    char chunk[65536];
    // The final short read sets the stream's fail state but still delivers bytes, so the loop
    // tests gcount and not the stream. An input of 70000 bytes arrives as 65536, then 4464, then
    // 0, which ends it. Input past the limit stops the loop at most one chunk beyond it.
    while (json.size() <= kMaxJsonBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        json.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (json.size() > kMaxJsonBytes) {
        err << "mirkzal-state: standard input: larger than the limit of " << kMaxJsonBytes
            << " bytes\n";
        return 2;
    }
    // Filled completely before any file is opened, so input that fails to parse returns 2 with
    // FILE unchanged.
    std::vector<std::uint8_t> bytes;
    try {
        std::shared_ptr<GameState> record = GameState::Create();
        GameStateJson::FromJson(json, *record);
        bytes = GameState::SerializeToBytes(*record);
    } catch (const Platform::Exception& e) {
        err << "mirkzal-state: standard input: " << e.what() << "\n";
        return 2;
    }
    try {
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A file kept with checksums stays acceptable to the game: the new content is
        // listed before it is written. (A list that is not one checks nothing anyway.)
        std::optional<std::vector<std::string>> digests;
        // A malformed list leaves digests absent, so it is neither extended nor replaced and the
        // state file is still written. A list that cannot be read at all goes to the outer handler
        // and stops the write.
        try {
            digests = StateChecksum::Read(file);
        } catch (const Platform::FormatException&) {
        }
        if (digests) {
            // The new digest goes first because StateChecksum::Write keeps the front of the list:
            // with 8 listed already, the oldest drops out. The newer earlier digests stay, so the
            // old content is still covered if the write below does not happen.
            digests->insert(digests->begin(), StateChecksum::Of(view));
            StateChecksum::Write(file, *digests);
        }
        Platform::Storage::AtomicWrite(file, view);
    } catch (const std::exception& e) {
        err << "mirkzal-state: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int StateTool::Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    if (args.empty()) return BadArguments(err, "missing command");
    const std::string& command = args[0];
    // The command is checked before the argument count, so a misspelt command without a file is
    // reported as unknown and not as lacking a FILE.
    if (command != "show" && command != "write") {
        return BadArguments(err, "unknown command '" + command + "'");
    }
    if (args.size() < 2) return BadArguments(err, "'" + command + "' needs a FILE");
    if (args.size() > 2) return BadArguments(err, "unexpected argument '" + args[2] + "'");
    const std::string& file = args[1];
    if (file.empty()) return BadArguments(err, "FILE is empty");
    return command == "show" ? Show(file, out, err) : Write(file, in, err);
}

}  // namespace Zelkor::State
