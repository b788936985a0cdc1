#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/GameState.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace Zelkor {

// Owns the state file: where it lives, loading it once per launch (moving an old copy
// from external storage, repairing a file that was cut short, or creating a new player
// when there is none), the visit bookkeeping, and writing the state back on request.
// A load ends by starting the remote configuration (State::RemoteConfigManager).
//
// Safety of the stored file:
// - Save() replaces dat.a atomically (temporary file in the same folder, synced, renamed)
//   and keeps the previous complete file as dat.a.bak. Before it, dat.a.sum is replaced
//   (State::StateChecksum) to list the digests of the old and the new contents, so changed
//   bytes are found and a crash at any step leaves listed, complete files.
// - A file is whole when it is read within MAX_FILE_BYTES, decodes without repair (not
//   empty, not cut short, no field running past its end) and, when dat.a.sum exists, its
//   digest is listed. Otherwise it is damaged: the backup is loaded when it is whole, else
//   what could be read of the file (repaired as before). The damaged file is kept beside
//   it as dat.a.damaged-<unix time> (never deleted here), the damage is reported as
//   "ERRORState", and the state is saved at once.
// - A file that cannot be read at all (a format error, cannot be opened or read, too
//   large) is kept aside the same way when the backup stands in; without a backup it is
//   reported, shown, and the application quits with both files untouched. Nothing is
//   written over a damaged or unreadable file that could not be kept aside.
// - A failed save is reported as "ERRORState" and shown once (SAVE_FAILURE_TEXT and the
//   reason) until a save succeeds again; every later save moment tries again.
// - Temporaries that killed saves left in the data folder are removed at load.
// - Saving on pause and quit is GameStateSaver's part.
// - With background saves on (StartBackgroundSaves), Save() only encodes the record on
//   the calling frame and hands the bytes to one writer thread, which performs the steps
//   above; saves are written in order, and a save handed over while an older one has not
//   started replaces it. Their outcomes are reported by PollSaves() (each frame, through
//   GameStateSaver) as above. Flush() waits for the writes handed over. Without it, Save()
//   writes before it returns.
//
// Everything but the writer's steps runs on the main thread; the static members are not
// locked.
class GameStateManager {
public:
    static constexpr std::string_view FILE_NAME = "dat.a";
    // The previous complete state file, kept beside it by every save.
    static constexpr std::string_view BACKUP_FILE_NAME = "dat.a.bak";
    // First line of the text shown when the state cannot be read.
    static constexpr std::string_view READ_FAILURE_TEXT = "Failed to read state:";
    // Real seconds between showing that text and quitting.
    static constexpr double QUIT_DELAY_SECONDS = 3;
    // Suffix of the error event of an unreadable state file ("ERRORState").
    static constexpr std::string_view ERROR_SUFFIX = "State";
    // The state file and its backup are read up to this size; a larger file is damaged. A
    // state record is a few hundred bytes plus the saved remote configuration (a JSON
    // document of some kilobytes), so this leaves room a thousand times over while staying
    // a small read on any device. Save() never writes a larger state.
    static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    // A damaged file is kept as path() followed by this and the Unix time of the load.
    static constexpr std::string_view DAMAGED_SUFFIX = ".damaged-";
    // Shown to the player, followed by the reason, when a save fails.
    static constexpr std::string_view SAVE_FAILURE_TEXT = "Your progress could not be saved: ";

    // The state file: the internal persistent data path followed by "/dat.a", worked out
    // on first use.
    static const std::string& path();
    // path() followed by ".bak".
    static std::string backupPath();
    // The old location: the persistent data path itself followed by "/dat.a".
    static std::string oldPath();

    // Makes a state current (loaded with the visit bookkeeping, recovered, a new player,
    // or taken from the backup when the file cannot be read, which is still reported as
    // "ERRORState"), then starts the remote configuration. When neither the file nor its
    // backup can be read, reports it, shows the text (with a UI manager) and quits: no
    // state is current, the remote configuration is not started, and no save writes
    // anything for the rest of the process. Does nothing when a state is already current.
    static void Load();
    // Reads one file; returns the failure that made it unreadable, or null (also for a
    // missing file, which leaves no state current). For path(), a damaged or unreadable
    // file is replaced by its backup when that is whole (see the class comment). After a
    // read with `deleteAfterLoad` of a whole file other than path(), the state is saved to
    // path() and then, once that save succeeded, the file is deleted.
    static std::exception_ptr LoadFromPath(const std::string& loadFromPath, bool deleteAfterLoad);
    // Repairs a partly read record: creates its absent lists, and fills it as a new player
    // when it has no version.
    static void RecoverState(GameState& instance);
    // Fills a new player's identity and defaults and sends "new" or "update". Returns
    // whether an id had to be generated here (which calls for an immediate save).
    static bool OnNewState(GameState& state);
    // Visit and version bookkeeping for a state that came from a file.
    static void BeforeInit(GameState& state);
    // Sends "new" (isNew) or "update" with the device's description.
    static void SendNewVersionEvent(bool isNew);
    // Writes GameState::instance to path() (see the class comment), or, with background
    // saves on, hands it to the writer. Failures leave the file and the state in memory as
    // they were; they are reported and shown to the player (once until a save succeeds
    // again). Without a current state, or after a failed load, nothing happens.
    static void Save();
    // The reason the last save failed, or absent when it succeeded (or none was tried). A
    // background save counts once its outcome was polled.
    static std::optional<std::string> LastSaveFailure();

    // Background saves: on until stopped; stopping first waits for the writes handed over.
    static void StartBackgroundSaves();
    static void StopBackgroundSaves();
    // Reports the outcomes of the background saves that finished since the last call.
    static void PollSaves();
    // Waits until every save handed over is written, then reports their outcomes.
    static void Flush();
    // Whether a background save is waiting or being written.
    static bool SavePending();

    // The menu manager, when it exists: ShowInfo(info, dismissible, hideOthers) shows an
    // information text, and `manager` owns the delayed quit after a failed load. Until it
    // is set (or after ClearUIManager), a failed load quits at once, and a save failure
    // waits to be shown until it is set.
    using ShowInfoHandler =
        std::function<void(const std::string& info, bool dismissible, bool hideOthers)>;
    static void SetUIManager(Platform::Component& manager, ShowInfoHandler showInfo);
    static void ClearUIManager();

    // Where a new player's ids come from: the device's own id (stored in Udid) and the
    // install-attribution service's id for this install (stored in UserId, when it has
    // none). A source that is not set or fails leaves the field as it is; an id still
    // absent (or an empty Udid) then becomes a new GUID.
    using IdSource = std::function<std::optional<std::string>()>;
    static void SetDeviceIdSource(IdSource source);
    static void SetInstallIdSource(IdSource source);

    // The two folders the manager works with: the persistent data path (the old location)
    // and the internal persistent data path (where path() lives). By default the data
    // directory and its internal-storage form; empty texts restore those. Forgets the
    // cached path.
    static void SetDataPaths(std::string persistentDataPath, std::string internalDataPath);

    // Back to the state of a fresh process: no cached path, default folders, no UI manager,
    // no id sources and nothing known about the files. GameState's own statics are left
    // alone.
    static void Reset();

private:
    static std::string PersistentDataPath();
    static std::string InternalDataPath();
    // Saves the current state; false when it could not be encoded or written. `wait`
    // waits for a background save's outcome; otherwise it counts as written.
    static bool TrySave(bool wait);
    // The steps of one save of `bytes` (on the writer's thread with background saves).
    static void WriteState(const std::string& bytes, const std::string& file,
                           const std::string& backup);
    // Reports a save's outcome; returns whether it succeeded.
    static bool SaveFinished(const std::exception_ptr& failure);
    // Gives a record the ids it lacks (see OnNewState); the device is asked for Udid
    // always when `askDevice`, else only when Udid is absent or empty. Returns whether an
    // id was generated.
    static bool FillIds(GameState& state, bool askDevice);
    static void SaveFailed(const std::exception& failure);
    static void ShowPendingInfo();
    static void FailLoad(const std::exception_ptr& failure);
    static void Quit();
};

}  // namespace Zelkor
