#include "state/GameStateManager.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Storage.h"
#include "reporting/BI.h"
#include "state/CurrentBundleVersion.h"
#include "state/ProtoReader.h"
#include "state/RemoteConfigManager.h"
#include "state/StateChecksum.h"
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
std::string persistentOverride;
std::string internalOverride;
Platform::Component* uiManager = nullptr;
GameStateManager::ShowInfoHandler showInfo;
GameStateManager::IdSource deviceIdSource;
GameStateManager::IdSource installIdSource;
// The digest of the whole file at path() (read whole in this launch, or written by it),
// which the next save keeps as the backup; absent when that file is damaged or missing.
// While background saves run, only the writer's thread touches the two digests between a
// load and the next Flush(): the writer's lock orders those uses (see Save()).
std::optional<std::string> storedDigest;
// The digest of the backup when it is whole.
std::optional<std::string> backupDigest;
// The thread that writes the saves, while background saves are on.
std::unique_ptr<Platform::BackgroundWriter> saveWriter;
// The stored state could not be read: nothing may be written over it in this launch.
bool loadFailed = false;
// Why no save may write in this launch (a damaged file that could not be kept aside), or
// empty.
std::string savesRefused;
// The reason of the last save's failure, and whether this run of failures was shown.
std::optional<std::string> lastSaveFailure;
bool saveFailureShown = false;
// An information text waiting for the UI manager, or empty.
std::string pendingInfo;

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

bool Lists(const std::optional<std::vector<std::string>>& digests, const std::string& digest) {
    return std::find(digests->begin(), digests->end(), digest) != digests->end();
}

// What one reading of a state file gave.
struct Reading {
    // The record decoded, in part when cut short; null when the file could not be read.
    std::shared_ptr<GameState> record;
    // Why it could not be read.
    std::exception_ptr failure;
    // Decoding stopped inside a value: the record needs repair.
    bool cutShort = false;
    // Why the file is not whole; empty when it is.
    std::string damage;
    std::string digest;

    bool Whole() const { return record && damage.empty(); }
};

// Reads and judges a state file without changing the current record. `digests` are the
// listed checksums, when the file has a list.
Reading Read(const std::string& file, const std::optional<std::vector<std::string>>& digests) {
    Reading reading;
    const std::shared_ptr<GameState> current = GameState::instance;
    try {
        // A file that cannot be opened or read, or is too large, is an IOException naming it.
        const std::string bytes = Storage::ReadAllText(file, GameStateManager::MAX_FILE_BYTES);
        reading.digest = State::StateChecksum::Of(bytes);
        const std::span<const std::uint8_t> view(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        try {
            reading.record = GameState::Deserialize(view);
        } catch (const Platform::TruncationException& e) {
            // Cut short: the record read so far (current from its construction) is kept.
            if (GameState::instance == current) throw;
            reading.record = GameState::instance;
            reading.cutShort = true;
            reading.damage = e.what();
        } catch (const Platform::FormatException& e) {
            throw Platform::FormatException("cannot read \"" + file + "\": " + e.what());
        }
        if (reading.damage.empty() && bytes.empty()) {
            // A save always writes the version: an empty file is a write that was cut off.
            reading.damage = "the file is empty";
        }
        if (reading.damage.empty()) {
            // Decoding passes over a field that runs past the end; the wire check does not.
            std::istringstream stream(bytes, std::ios::binary);
            try {
                State::ProtoReader(stream).SkipMessage();
            } catch (const Platform::Exception& e) {
                reading.damage = e.what();
            }
        }
        if (reading.damage.empty() && digests && !Lists(digests, reading.digest)) {
            reading.damage = "its bytes differ from the checksums of its saves";
        }
    } catch (...) {
        reading.record.reset();
        reading.failure = std::current_exception();
    }
    GameState::instance = current;
    return reading;
}

// The checksums listed for the state file, or absent without a list. A list that cannot
// be read checks nothing: the files are taken as they are.
std::optional<std::vector<std::string>> ReadDigests(const std::string& file) {
    try {
        return State::StateChecksum::Read(file);
    } catch (const std::exception& e) {
        Platform::Log::Warning("The state's checksums are not used: " + BI::FailureText(e));
        return std::nullopt;
    }
}

// The digest of the backup when its content is listed, else absent.
std::optional<std::string> ListedDigest(const std::string& file,
                                        const std::optional<std::vector<std::string>>& digests) {
    if (!digests || !Storage::Exists(file)) return std::nullopt;
    try {
        std::string digest = State::StateChecksum::Of(
            Storage::ReadAllText(file, GameStateManager::MAX_FILE_BYTES));
        if (Lists(digests, digest)) return digest;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Gives the damaged file at `file` a second name, `file` + ".damaged-<unix time>", and
// returns it.
std::string KeepAside(const std::string& file) {
    const std::string base = file + std::string(GameStateManager::DAMAGED_SUFFIX) +
                             std::to_string(static_cast<std::int64_t>(TimeUtils::NowUnixTimestamp()));
    std::string name = base;
    for (int n = 2; Storage::Exists(name); ++n) name = base + "-" + std::to_string(n);
    Storage::KeepCopy(file, name, GameStateManager::MAX_FILE_BYTES);
    return name;
}

// Test hook of scripts/crash-test: MIRKZAL_CRASH_AT=write|backup|rename[:N] ends the
// process with SIGKILL at the N-th (default the first) such step of the state's saves:
// "write", a temporary written and synced (the checksums' or the state's); "backup", the
// previous state kept as the backup; "rename", a temporary renamed into place. Armed only
// for the writes of a save, so that other files' writes do not count.
bool ArmCrashHook() {
    struct CrashAt {
        Storage::AtomicWriteStep step;
        long remaining;
    };
    static std::optional<CrashAt> crashAt = []() -> std::optional<CrashAt> {
        const char* value = std::getenv("MIRKZAL_CRASH_AT");
        if (value == nullptr) return std::nullopt;
        const std::string text(value);
        const std::string step = text.substr(0, text.find(':'));
        const long count =
            step.size() < text.size() ? std::strtol(text.c_str() + step.size() + 1, nullptr, 10) : 1;
        if (step == "write") return CrashAt{Storage::AtomicWriteStep::TemporaryWritten, count};
        if (step == "backup") return CrashAt{Storage::AtomicWriteStep::BackupKept, count};
        if (step == "rename") return CrashAt{Storage::AtomicWriteStep::Renamed, count};
        return std::nullopt;
    }();
    if (!crashAt) return false;
    // Only the steps of the thread writing the state count: other files may be written on
    // other threads meanwhile.
    Storage::SetAtomicWriteObserver([writer = std::this_thread::get_id()](Storage::AtomicWriteStep step) {
        if (std::this_thread::get_id() != writer) return;
        if (step == crashAt->step && --crashAt->remaining == 0) std::raise(SIGKILL);
    });
    return true;
}

class CrashHook {
public:
    CrashHook() : armed_(ArmCrashHook()) {}
    ~CrashHook() {
        if (armed_) Storage::SetAtomicWriteObserver({});
    }
    CrashHook(const CrashHook&) = delete;
    CrashHook& operator=(const CrashHook&) = delete;

private:
    bool armed_;
};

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
    // The digests and temporaries below belong to no save under way.
    Flush();
    loadFailed = false;
    savesRefused.clear();
    storedDigest.reset();
    backupDigest.reset();
    // Saves killed part way leave their temporaries; no save of this process is under way.
    for (const std::string& file : {path(), backupPath(), State::StateChecksum::PathFor(path())}) {
        Storage::RemoveStaleTemporaries(file);
    }

    std::string file = path();
    bool migrate = false;
    if (!Utils::ResourceUtils::IsInternalStorage(PersistentDataPath()) &&
        Storage::Exists(oldPath()) && !Storage::Exists(path())) {
        file = oldPath();
        migrate = true;
    }

    if (std::exception_ptr failure = LoadFromPath(file, migrate)) {
        FailLoad(failure);
        return;
    }

    if (!GameState::instance) {
        std::shared_ptr<GameState> state = GameState::Create();
        const bool idGenerated = OnNewState(*state);
        state->AfterDeserialization();
        if (idGenerated) Save();
    }
    State::RemoteConfigManager::LoadConfig();
}

std::exception_ptr GameStateManager::LoadFromPath(const std::string& loadFromPath,
                                                  bool deleteAfterLoad) {
    Flush();
    if (!Storage::Exists(loadFromPath)) return nullptr;
    const bool own = loadFromPath == path();
    const std::optional<std::vector<std::string>> digests =
        own ? ReadDigests(loadFromPath) : std::nullopt;

    Reading file = Read(loadFromPath, digests);
    Reading backup;
    bool fromBackup = false;
    if (!file.Whole() && own && Storage::Exists(backupPath())) {
        backup = Read(backupPath(), digests);
        // A whole backup stands in for a damaged file; any readable one for an unreadable.
        fromBackup = backup.Whole() || (!file.record && backup.record);
    }
    Reading& chosen = fromBackup ? backup : file;
    if (!chosen.record) return file.failure;

    std::string damage;
    if (!file.Whole()) {
        damage = file.failure ? TextOf(file.failure)
                              : "\"" + loadFromPath + "\" is damaged: " + file.damage;
        if (!own) {
            damage += "; it stays where it is";  // an old copy that is not deleted
        } else {
            try {
                damage += "; kept as \"" + KeepAside(loadFromPath) + "\"";
            } catch (const std::exception& e) {
                // Writing over it would lose it: no save writes in this launch.
                savesRefused = "the damaged state file could not be kept aside: " +
                               std::string(e.what());
                damage += "; " + savesRefused;
            }
        }
        damage += fromBackup ? "; its backup was loaded" : "; what could be read was loaded";
    }

    GameState::instance = chosen.record;
    GameState& state = *chosen.record;
    if (chosen.cutShort) RecoverState(state);
    BeforeInit(state);
    state.AfterDeserialization();
    const bool idGenerated = FillIds(state, false);

    storedDigest = own && file.Whole() ? std::optional(file.digest) : std::nullopt;
    backupDigest = fromBackup ? (backup.Whole() ? std::optional(backup.digest) : std::nullopt)
                   : own      ? ListedDigest(backupPath(), digests)
                              : std::nullopt;
    if (!damage.empty()) {
        BI::Error(std::string(ERROR_SUFFIX), damage);
        Utils::DebugUtils::LogError(damage);
    }

    if (deleteAfterLoad && !own) {
        // The old copy goes only once the state is safe at its new place, and stays when
        // it was damaged.
        if (TrySave(true) && file.Whole()) {
            try {
                Storage::Delete(loadFromPath);
            } catch (const std::exception& e) {
                Platform::Log::Warning("The old state file was not removed: " + BI::FailureText(e));
            }
        }
    } else if (idGenerated || !damage.empty()) {
        // New ids are kept at once, and a damaged file is replaced by a whole one.
        Save();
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

bool GameStateManager::FillIds(GameState& state, bool askDevice) {
    bool idGenerated = false;
    if (askDevice || IsAbsentOrEmpty(state.Udid)) Ask(deviceIdSource, state.Udid);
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
    return idGenerated;
}

bool GameStateManager::OnNewState(GameState& state) {
    const bool idGenerated = FillIds(state, true);
    const bool isNew = IsAbsentOrEmpty(state.Version);

    state.Version = kBuildVersion;
    state.NewVersion = true;
    state.IsSoundEnabled = true;
    state.IsMusicEnabled = true;
    state.InstallTime = TimeUtils::NowUnixTimestamp();
    state.Visits = 1;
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
    TrySave(false);
}

bool GameStateManager::TrySave(bool wait) {
    if (!GameState::instance || loadFailed) return false;
    // Earlier outcomes first, so that they are reported in the order of the saves.
    PollSaves();
    GameState& state = *GameState::instance;
    state.BeforeSerialization();
    std::string bytes;
    try {
        if (!savesRefused.empty()) throw Platform::IOException(savesRefused);
        const std::vector<std::uint8_t> encoded = GameState::SerializeToBytes(state);
        if (encoded.size() > MAX_FILE_BYTES) {
            throw Platform::IOException("the state takes " + std::to_string(encoded.size()) +
                                        " bytes, more than a state file may hold");
        }
        bytes.assign(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    } catch (const std::exception& e) {
        SaveFailed(e);
        return false;
    }
    auto write = [bytes = std::move(bytes), file = path(), backup = backupPath()] {
        WriteState(bytes, file, backup);
    };
    if (!saveWriter) {
        std::exception_ptr failure;
        try {
            write();
        } catch (...) {
            failure = std::current_exception();
        }
        return SaveFinished(failure);
    }
    // The record is handed over as bytes; the writer's lock makes them, and the digests
    // written before, visible to its thread, and its outcome visible here after it.
    saveWriter->Submit(path(), std::move(write));
    if (!wait) return true;
    Flush();
    return !lastSaveFailure;
}

void GameStateManager::WriteState(const std::string& bytes, const std::string& file,
                                  const std::string& backup) {
    const std::string digest = State::StateChecksum::Of(bytes);
    // Listed first: each of the two files then holds a listed content at every step.
    std::vector<std::string> listed{digest};
    if (storedDigest) listed.push_back(*storedDigest);
    if (backupDigest) listed.push_back(*backupDigest);
    const CrashHook crashHook;
    State::StateChecksum::Write(file, listed);
    if (storedDigest) {
        Storage::AtomicWrite(file, bytes, backup);
        backupDigest = storedDigest;
    } else {
        // The file there (if any) is damaged or partial: it is not kept as the backup.
        Storage::AtomicWrite(file, bytes);
    }
    storedDigest = digest;
}

bool GameStateManager::SaveFinished(const std::exception_ptr& failure) {
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            SaveFailed(e);
        } catch (...) {
            SaveFailed(std::runtime_error("unknown failure"));
        }
        return false;
    }
    lastSaveFailure.reset();
    saveFailureShown = false;
    return true;
}

void GameStateManager::PollSaves() {
    if (!saveWriter) return;
    for (const Platform::BackgroundWriter::Outcome& outcome : saveWriter->TakeOutcomes()) {
        SaveFinished(outcome.failure);
    }
}

void GameStateManager::Flush() {
    if (!saveWriter) return;
    saveWriter->Flush();
    PollSaves();
}

bool GameStateManager::SavePending() {
    return saveWriter && !saveWriter->Idle();
}

void GameStateManager::StartBackgroundSaves() {
    if (!saveWriter) saveWriter = std::make_unique<Platform::BackgroundWriter>();
}

void GameStateManager::StopBackgroundSaves() {
    Flush();
    saveWriter.reset();
}

void GameStateManager::SaveFailed(const std::exception& failure) {
    lastSaveFailure = failure.what();
    Platform::Log::Warning("The state was not saved: " + BI::FailureText(failure));
    if (saveFailureShown) return;
    saveFailureShown = true;
    BI::Error(std::string(ERROR_SUFFIX), "The state was not saved: " + BI::FailureText(failure));
    pendingInfo = std::string(SAVE_FAILURE_TEXT) + failure.what();
    ShowPendingInfo();
}

void GameStateManager::ShowPendingInfo() {
    if (pendingInfo.empty() || !showInfo) return;
    const std::string info = std::move(pendingInfo);
    pendingInfo.clear();
    showInfo(info, true, false);
}

std::optional<std::string> GameStateManager::LastSaveFailure() {
    return lastSaveFailure;
}

// ---- Connections

void GameStateManager::SetUIManager(Platform::Component& manager, ShowInfoHandler handler) {
    uiManager = &manager;
    showInfo = std::move(handler);
    ShowPendingInfo();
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

void GameStateManager::Reset() {
    // The writes finish; their outcomes are forgotten with the rest.
    if (saveWriter) saveWriter->Flush();
    saveWriter.reset();
    SetDataPaths({}, {});
    ClearUIManager();
    deviceIdSource = {};
    installIdSource = {};
    storedDigest.reset();
    backupDigest.reset();
    loadFailed = false;
    savesRefused.clear();
    lastSaveFailure.reset();
    saveFailureShown = false;
    pendingInfo.clear();
}

}  // namespace Zelkor
