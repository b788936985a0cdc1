/*
 * Loads, repairs and saves the one current GameState and keeps its visit counters and version
 * stamp. Load chooses a file and LoadFromPath reads it; a missing file leads to OnNewState, and an
 * unreadable one to the backup and then to FailLoad. TrySave does the writing and obeys two flags:
 * loadFailed forbids it, and fileIsSound decides whether the file on disk becomes the backup.
 * Paths, id sources and the UI handler live in file-level variables, so they must be set before
 * Load to have an effect on it.
 */
#include "state/GameStateManager.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/CurrentBundleVersion.h"
#include "state/RemoteConfigManager.h"
#include "utils/CoroutineUtils.h"
#include "utils/DebugUtils.h"
#include "utils/ResourceUtils.h"
#include "utils/TimeUtils.h"
#include "utils/ZelkorExtensions.h"

namespace Zelkor {

using Platform::Storage;
using Reporting::BI;
using Utils::TimeUtils;

namespace {

std::string cachedPath;
// An empty override means the default folder, here and for the internal path.
std::string persistentOverride;
std::string internalOverride;
// Not owned. FailLoad starts a coroutine on it, so ClearUIManager must be called before the
// component is destroyed.
Platform::Component* uiManager = nullptr;
GameStateManager::ShowInfoHandler showInfo;
GameStateManager::IdSource deviceIdSource;
GameStateManager::IdSource installIdSource;
// The file at path() is a complete state file (read whole in this launch, or written by
// it), fit to be kept as the backup by the next save.
bool fileIsSound = false;
// The stored state could not be read: nothing may be written over it in this launch.
bool loadFailed = false;

const std::string kBuildVersion(CurrentBundleVersion::version);

// `failure` must not be null, since rethrowing a null exception pointer is undefined; Load and
// FailLoad come here only with a real failure.
std::string TextOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return BI::FailureText(e);
    } catch (...) {
        return "unknown failure";
    }
}

// Stores the source's answer in `field`; without a source, or when it fails, the field
// keeps its value.
void Ask(const GameStateManager::IdSource& source, std::optional<std::string>& field) {
    if (!source) return;
    try {
        // A source that answers with no value clears the field, which then sends OnNewState to its
        // GUID fallback.
        field = source();
    } catch (...) {
    }
}

bool IsAbsentOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

}  // namespace

// ---- Paths

std::string GameStateManager::PersistentDataPath() {
    return persistentOverride.empty() ? Storage::DataDirectory().string() : persistentOverride;
}

std::string GameStateManager::InternalDataPath() {
    return internalOverride.empty() ? Utils::ResourceUtils::persistentInternalDataPath()
                                    : internalOverride;
}

// The reference points at the cache itself, so its text changes after SetDataPaths; copy it to
// keep the value.
const std::string& GameStateManager::path() {
    if (cachedPath.empty()) cachedPath = InternalDataPath() + "/" + std::string(FILE_NAME);
    return cachedPath;
}

std::string GameStateManager::backupPath() {
    return InternalDataPath() + "/" + std::string(BACKUP_FILE_NAME);
}

std::string GameStateManager::oldPath() {
    return PersistentDataPath() + "/" + std::string(FILE_NAME);
}

// ---- Loading

void GameStateManager::Load() {
    if (GameState::instance) return;
    // Cleared so that this attempt alone decides whether saves are allowed.
    loadFailed = false;

    std::string file = path();
    bool migrate = false;
    // The old copy is used only when the persistent folder is not internal storage and no file
    // exists at path(). Once a file is there it wins, even if an old copy is still around.
    if (!Utils::ResourceUtils::IsInternalStorage(PersistentDataPath()) &&
        Storage::Exists(oldPath()) && !Storage::Exists(path())) {
        file = oldPath();
        migrate = true;
    }

    std::exception_ptr failure = LoadFromPath(file, migrate);
    // Only a failure at path() turns to the backup; an unreadable old copy goes straight to
    // FailLoad.
    if (failure && file == path() && Storage::Exists(backupPath())) {
        // The previous complete file stands in for an unreadable one, which stays as it is
        // until the next save replaces it.
        if (!LoadFromPath(backupPath(), false) && GameState::instance) {
            const std::string text = TextOf(failure);
            BI::Error(std::string(ERROR_SUFFIX), text);
            Utils::DebugUtils::LogError(
                "The state file could not be read, its backup was loaded: " + text);
            failure = nullptr;
        }
    }
    if (failure) {
        FailLoad(failure);
        return;
    }

    // No failure and no state means that the chosen file did not exist, so this is a new player.
    if (!GameState::instance) {
        std::shared_ptr<GameState> state = GameState::Create();
        const bool idGenerated = OnNewState(*state);
        state->AfterDeserialization();
        // A random GUID cannot be obtained a second time. If it were lost before the next ordinary
        // save, the following launch would create another identity.
        if (idGenerated) Save();
    }
    State::RemoteConfigManager::LoadConfig();
}

std::exception_ptr GameStateManager::LoadFromPath(const std::string& loadFromPath,
                                                  bool deleteAfterLoad) {
    if (!Storage::Exists(loadFromPath)) return nullptr;
    bool intact = true;
    try {
        // A file that cannot be opened or read is an IOException naming it.
        const std::string bytes = Storage::ReadAllText(loadFromPath);
        const std::span<const std::uint8_t> view(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        try {
            GameState::Deserialize(view);
        } catch (const Platform::TruncationException&) {
            // Cut short: the record read so far is current; keep what it holds.
            if (!GameState::instance) throw;
            RecoverState(*GameState::instance);
            // The repaired record is usable, but the file behind it is incomplete and must not
            // become the backup.
            intact = false;
        } catch (const Platform::FormatException& e) {
            throw Platform::FormatException("cannot read \"" + loadFromPath + "\": " + e.what());
        }
        GameState& state = *GameState::instance;
        // The bookkeeping also runs for repaired records, and before AfterDeserialization, which
        // therefore sees the updated visit and version fields.
        BeforeInit(state);
        state.AfterDeserialization();
    } catch (...) {
        // Drops a partly read record, so the caller finds no current state and a try with the
        // backup starts afresh. Failures in the bookkeeping above end here too.
        GameState::instance.reset();
        return std::current_exception();
    }

    // Loading the backup sets this to false because its path differs. The next save then replaces
    // the unreadable main file without copying it over the good backup.
    fileIsSound = intact && loadFromPath == path();
    if (deleteAfterLoad && loadFromPath != path()) {
        // The old copy goes only once the state is safe at its new place.
        if (TrySave()) {
            try {
                Storage::Delete(loadFromPath);
            } catch (const std::exception& e) {
                // A leftover old copy does no harm to later launches: the file now at path() takes
                // precedence in Load.
                Platform::Log::Warning("The old state file was not removed: " + BI::FailureText(e));
            }
        }
    }
    return nullptr;
}

void GameStateManager::RecoverState(GameState& instance) {
    // _OwnedWeapons, _EarnedAchievements, _OwnedSuits and ChosenMiniDailyReward always
    // exist in this record; FakeChallengers may be absent.
    if (!instance.FakeChallengers) instance.FakeChallengers.emplace();
    // A record without a version is treated as one that never got its identity and defaults.
    if (IsAbsentOrEmpty(instance.Version)) {
        OnNewState(GameState::instance ? *GameState::instance : instance);
    }
}

bool GameStateManager::OnNewState(GameState& state) {
    bool idGenerated = false;
    // The device source is asked even when Udid is already filled, whereas an existing UserId is
    // kept, even an empty one.
    Ask(deviceIdSource, state.Udid);
    if (IsAbsentOrEmpty(state.Udid)) {
        state.Udid = Platform::SecureRandom::NewGuid();
        idGenerated = true;
    }
    if (!state.UserId) {
        Ask(installIdSource, state.UserId);
        if (!state.UserId) {
            state.UserId = Platform::SecureRandom::NewGuid();
            idGenerated = true;
        }
    }
    // Must be read before the version is stamped below, or every player would be reported as
    // "update".
    const bool isNew = IsAbsentOrEmpty(state.Version);

    state.Version = kBuildVersion;
    state.NewVersion = true;
    state.IsSoundEnabled = true;
    state.IsMusicEnabled = true;
    state.InstallTime = TimeUtils::NowUnixTimestamp();
    state.Visits = 1;
    // With a zero date, the next launch finds an earlier day, counts as the first visit of its day
    // and starts the streak at 1.
    state.LastVisitDate = 0;
    state.ShopEngagement = GameState::ShopEngagementType::Stranger;

    SendNewVersionEvent(isNew);
    return idGenerated;
}

void GameStateManager::BeforeInit(GameState& state) {
    const TimeUtils::DateTime today =
        TimeUtils::ConvertFromUnixTimestamp(TimeUtils::NowUnixTimestamp()).Date();
    GameState::LocalToday = TimeUtils::ConvertToUnixTimestamp(today);

    // Counts launches, not days; the streak below counts days.
    state.Visits += 1;

    const TimeUtils::DateTime last = TimeUtils::ConvertFromUnixTimestamp(state.LastVisitDate);
    state.FirstVisitToday = false;
    // With a streak of 5, a last visit yesterday gives 6 and one two days ago gives 1. A second
    // launch on the same day keeps 5, as does a clock set back to an earlier day.
    if (last < today) {
        state.FirstVisitToday = true;
        // Calendar days: where a daylight-saving change skips midnight, the stored "midnight"
        // reads back as the first hour of its day.
        state.ConsecutiveDailyVisits =
            last.Date() == today.AddDays(-1) ? state.ConsecutiveDailyVisits + 1 : 1;
    }
    // Overwritten only after the comparison above has used the previous date.
    state.LastVisitDate = GameState::LocalToday;

    // The comparison has to come before the stamp on the next line, which makes both versions
    // equal.
    state.NewVersion = state.Version != kBuildVersion;
    state.Version = kBuildVersion;
    if (state.NewVersion) SendNewVersionEvent(false);
}

void GameStateManager::SendNewVersionEvent(bool isNew) {
    Reporting::EventRecord data = BI::GetDataObject();
    if (std::optional<std::string> deviceName = BI::GetDeviceName()) {
        data->Set("deviceName", *deviceName);
    }
    data->Set("numProcessors", static_cast<std::int32_t>(Platform::Device::ProcessorCount()));
    data->Set("osBrand", Platform::Device::Platform());
    data->Set("osRepVersion", ZelkorExtensions::Clamp(Platform::Device::OperatingSystem(),
                                                      BI::DEVICE_TEXT_MAX_LENGTH));
    // Height comes first: a screen 1080 wide and 1920 high is sent as "1920x1080".
    data->Set("res", std::to_string(Platform::Device::ScreenHeight()) + "x" +
                         std::to_string(Platform::Device::ScreenWidth()));
    BI::Event(isNew ? "new" : "update", data);
}

void GameStateManager::FailLoad(const std::exception_ptr& failure) {
    // Set before anything else, so a save requested while the message is showing writes nothing.
    loadFailed = true;
    const std::string text = TextOf(failure);
    BI::Error(std::string(ERROR_SUFFIX), text);
    const std::string info = std::string(READ_FAILURE_TEXT) + "\n" + text;
    Utils::DebugUtils::LogError(info);
    if (uiManager != nullptr && showInfo) {
        // The text cannot be dismissed and does not hide what else is shown; it stays up while the
        // delayed quit runs.
        showInfo(info, false, false);
        const Platform::RoutineHandle delayed = uiManager->StartCoroutine(
            Utils::CoroutineUtils::DelayRealSeconds(*uiManager, &Quit, QUIT_DELAY_SECONDS));
        // An inactive manager cannot run the delay: quit now rather than never.
        if (!delayed) Quit();
    } else {
        Quit();
    }
}

void GameStateManager::Quit() {
    // Without a current runtime nothing is quit, and Load returns to its caller with no state.
    if (Platform::Runtime::HasCurrent()) Platform::Runtime::Current().Quit();
}

// ---- Saving

void GameStateManager::Save() {
    TrySave();
}

bool GameStateManager::TrySave() {
    if (!GameState::instance || loadFailed) return false;
    GameState& state = *GameState::instance;
    state.BeforeSerialization();
    try {
        const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(state);
        // Only a view of `bytes`, which must stay alive until the write has finished.
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A sound file is kept as the backup when it is replaced. After a damaged one, the first
        // save leaves the existing backup alone and the second keeps the file written by the
        // first.
        if (fileIsSound) {
            Storage::AtomicWrite(path(), view, backupPath());
        } else {
            // The file there (if any) is damaged or partial: it is not kept as the backup.
            Storage::AtomicWrite(path(), view);
        }
        // Reached only when the write did not throw; after a failure the flag still describes the
        // file that was there before.
        fileIsSound = true;
        return true;
    } catch (const std::exception& e) {
        Platform::Log::Warning("The state was not saved: " + BI::FailureText(e));
        return false;
    }
}

// ---- Connections

void GameStateManager::SetUIManager(Platform::Component& manager, ShowInfoHandler handler) {
    uiManager = &manager;
    showInfo = std::move(handler);
}

void GameStateManager::ClearUIManager() {
    uiManager = nullptr;
    showInfo = {};
}

void GameStateManager::SetDeviceIdSource(IdSource source) {
    deviceIdSource = std::move(source);
}

void GameStateManager::SetInstallIdSource(IdSource source) {
    installIdSource = std::move(source);
}

// This moves no files and reloads nothing: a state already in memory goes to the new internal
// folder at the next save.
void GameStateManager::SetDataPaths(std::string persistentDataPath, std::string internalDataPath) {
    persistentOverride = std::move(persistentDataPath);
    internalOverride = std::move(internalDataPath);
    cachedPath.clear();
}

// GameState::instance survives this, so a following Load returns at once unless the caller drops
// the instance first.
void GameStateManager::Reset() {
    SetDataPaths({}, {});
    ClearUIManager();
    deviceIdSource = {};
    installIdSource = {};
    fileIsSound = false;
    loadFailed = false;
}

}  // namespace Zelkor
