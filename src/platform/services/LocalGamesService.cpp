/*
 * Saves a change by copying kept_, altering the copy and passing it to Keep(), which writes the
 * file first and makes the copy current only once the write succeeded. Outcomes go through
 * Answer() into a queue that Update() empties, so no callback runs inside the call that asked. An
 * interactive sign-in has one more stop: its callbacks wait in signInWaiting_ until
 * ConfirmSignIn(), CancelSignIn() or CloseScreen() moves them to that queue. signedIn_ is this
 * launch's state and kept_.signedIn the remembered one; the two can differ.
 */
#include "platform/services/LocalGamesService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

constexpr const char* kSignedInKey = "signedIn";
constexpr const char* kPlayerKey = "player";
constexpr const char* kAchievementsKey = "achievements";
constexpr const char* kScoresKey = "scores";
constexpr const char* kPercentKey = "percent";
constexpr const char* kStepsKey = "steps";
constexpr const char* kUnlockedKey = "unlocked";

[[noreturn]] void Bad(const std::string& what) { throw FormatException(what); }

// The reference points into `object`, so it holds only as long as that value lives unchanged.
const nlohmann::json& Member(const nlohmann::json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) Bad(where + " has no \"" + key + "\"");
    return *found;
}

// Strict on purpose of the format: all three members must be there and no others, so a new member
// has to be added to this check, to the reading below and to KeptJson together.
LocalGamesService::Kept::Progress ParseProgress(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object()) Bad(where + " is not an object");
    for (const auto& [key, value] : entry.items()) {
        if (key != kPercentKey && key != kStepsKey && key != kUnlockedKey) {
            Bad(where + " has the unknown member \"" + key + "\"");
        }
    }
    LocalGamesService::Kept::Progress progress;
    const nlohmann::json& percent = Member(entry, kPercentKey, where);
    // The type is tested first because get<double>() on a non-number throws the JSON library's own
    // exception instead of a FormatException.
    if (!percent.is_number() || !std::isfinite(percent.get<double>()) ||
        percent.get<double>() < 0 || percent.get<double>() > 100) {
        Bad(where + ": \"percent\" is not a number from 0 to 100");
    }
    progress.percent = percent.get<double>();
    const nlohmann::json& steps = Member(entry, kStepsKey, where);
    // The range is checked as long long before narrowing: 2147483648 is refused here, where
    // get<int>() alone would not keep its value.
    if (!steps.is_number_integer() || steps.get<long long>() < 0 ||
        steps.get<long long>() > std::numeric_limits<int>::max()) {
        Bad(where + ": \"steps\" is not a whole number of 0 or more");
    }
    progress.steps = steps.get<int>();
    const nlohmann::json& unlocked = Member(entry, kUnlockedKey, where);
    if (!unlocked.is_boolean()) Bad(where + ": \"unlocked\" is not true or false");
    progress.unlocked = unlocked.get<bool>();
    return progress;
}

// Sixteen hexadecimal digits, padded with zeros, and the closing null fill the 17 characters; a
// draw of 255 gives "g00000000000000ff".
std::string NewPlayerId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> digits;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", digits(device));
    return std::string("g") + text;
}

}  // namespace

// Fills a local Kept and returns it only when the whole text passes; the first fault throws, so a
// caller never gets a half-read state.
LocalGamesService::Kept LocalGamesService::ParseKept(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's parse error into the FormatException that ParseKept promises.
        Bad(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) Bad("expected an object");
    for (const auto& [key, value] : root.items()) {
        if (key != kSignedInKey && key != kPlayerKey && key != kAchievementsKey && key != kScoresKey) {
            Bad("unknown member \"" + key + "\"");
        }
    }
    LocalGamesService::Kept kept;
    const nlohmann::json& signedIn = Member(root, kSignedInKey, "the file");
    if (!signedIn.is_boolean()) Bad("\"signedIn\" is not true or false");
    kept.signedIn = signedIn.get<bool>();
    const nlohmann::json& player = Member(root, kPlayerKey, "the file");
    if (!player.is_string()) Bad("\"player\" is not a text");
    kept.playerId = player.get<std::string>();
    // The reverse is allowed: a signed-out file may have an empty id (nobody signed in yet) or a
    // filled one, which the next sign-in takes up again.
    if (kept.signedIn && kept.playerId.empty()) Bad("signed in without a \"player\" id");

    const nlohmann::json& achievements = Member(root, kAchievementsKey, "the file");
    if (!achievements.is_object()) Bad("\"achievements\" is not an object");
    for (const auto& [id, entry] : achievements.items()) {
        if (id.empty()) Bad("an achievement has an empty id");
        kept.achievements[id] = ParseProgress(entry, "achievement \"" + id + "\"");
    }
    const nlohmann::json& scores = Member(root, kScoresKey, "the file");
    if (!scores.is_object()) Bad("\"scores\" is not an object");
    for (const auto& [id, score] : scores.items()) {
        if (id.empty()) Bad("a score has an empty leaderboard id");
        if (!score.is_number_integer()) Bad("the score of \"" + id + "\" is not a whole number");
        kept.scores[id] = score.get<long long>();
    }
    return kept;
}

// The members come out in the order they are set here, and the maps are sorted by id, so equal
// states give equal text.
std::string LocalGamesService::KeptJson(const Kept& kept) {
    nlohmann::ordered_json achievements = nlohmann::ordered_json::object();
    for (const auto& [id, progress] : kept.achievements) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        achievements[id] = {{kPercentKey, progress.percent},
                            {kStepsKey, progress.steps},
                            {kUnlockedKey, progress.unlocked}};
    }
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    for (const auto& [id, score] : kept.scores) scores[id] = score;
    nlohmann::ordered_json root;
    root[kSignedInKey] = kept.signedIn;
    root[kPlayerKey] = kept.playerId;
    root[kAchievementsKey] = std::move(achievements);
    root[kScoresKey] = std::move(scores);
    return root.dump(2) + "\n";
}

LocalGamesService::LocalGamesService(std::filesystem::path file,
                                     std::vector<AchievementInfo> achievements,
                                     std::vector<LeaderboardInfo> leaderboards,
                                     std::string playerName)
    : file_(std::move(file), kMaxFileBytes,
            {"Games service", "the sign-in and progress there",
             "the service starts empty", "nothing can be kept"}),
      achievementInfos_(std::move(achievements)),
      leaderboardInfos_(std::move(leaderboards)),
      playerName_(std::move(playerName)) {
    // Assigned only when ParseKept returns, so a text that throws leaves kept_ empty. signedIn_
    // stays false even when the file remembers a sign-in; SignInSilently turns that into a
    // session.
    file_.Load([this](const std::string& text) { kept_ = ParseKept(text); });
}

// `what` only names the change in the warnings. The file is written before kept_ changes, so after
// a failed write the memory still holds the earlier state and the caller can report failure.
bool LocalGamesService::Keep(const Kept& next, const std::string& what) {
    if (!file_.writable()) {
        Log::Warning("Games service: " + what + " was not kept: its file cannot be written");
        return false;
    }
    try {
        Storage::AtomicWrite(file_.path(), KeptJson(next));
    } catch (const Exception& e) {
        Log::Warning("Games service: " + what + " was not kept: " + e.what());
        return false;
    }
    kept_ = next;
    return true;
}

// Only queues the answer; that is what lets callers answer in the middle of their work without the
// game calling back into a half-changed service.
void LocalGamesService::Answer(StatusCallback done, bool success) {
    answers_.push_back({std::move(done), success});
}

void LocalGamesService::Update() {
    // Taken out first: an answer may call the service again, whose answer waits a frame.
    std::vector<PendingAnswer> due = std::move(answers_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before callbacks
    // add new answers to it.
    answers_.clear();
    for (auto& answer : due) {
        if (answer.done) answer.done(answer.success);
    }
}

void LocalGamesService::Activate() { activated_ = true; }

// The id stays in kept_ after a sign-out; outside a session it is hidden here, not erased.
std::string LocalGamesService::UserId() const { return signedIn_ ? kept_.playerId : std::string(); }

std::string LocalGamesService::UserName() const { return signedIn_ ? playerName_ : std::string(); }

// Opens no sheet: without a remembered sign-in, or while unreachable, the answer is false. An
// existing session answers true even while unreachable.
void LocalGamesService::SignInSilently(StatusCallback done) {
    if (!signedIn_ && !unreachable_ && kept_.signedIn) signedIn_ = true;
    Answer(std::move(done), signedIn_);
}

void LocalGamesService::SignInInteractively(StatusCallback done) {
    if (signedIn_) {
        Answer(std::move(done), true);
        return;
    }
    if (unreachable_) {
        Answer(std::move(done), false);
        return;
    }
    // A second request while the sheet is open hears the same answer.
    signInWaiting_.push_back(std::move(done));
    // The sheet takes the place of an achievements or leaderboards screen, so the leaderboard
    // chosen for that screen is dropped too.
    screen_ = Screen::SignIn;
    shownLeaderboard_.reset();
}

void LocalGamesService::ConfirmSignIn() {
    if (screen_ != Screen::SignIn) return;
    Kept next = kept_;
    next.signedIn = true;
    // An id from an earlier sign-in is used again, so signing out and back in keeps the same
    // player.
    if (next.playerId.empty()) next.playerId = NewPlayerId();
    // The sign-in holds for this launch even when the file cannot remember it.
    if (!Keep(next, "the sign-in")) kept_.playerId = next.playerId;
    // Set before the waiting callbacks are queued, so they find the session open when Update()
    // runs them.
    signedIn_ = true;
    FinishSignIn(true);
}

void LocalGamesService::CancelSignIn() {
    if (screen_ == Screen::SignIn) FinishSignIn(false);
}

// Shared end of the sheet for both answers: every request that gathered while it was open gets the
// same result, once, through the queue.
void LocalGamesService::FinishSignIn(bool success) {
    screen_ = Screen::None;
    for (auto& done : signInWaiting_) Answer(std::move(done), success);
    signInWaiting_.clear();
}

void LocalGamesService::CloseScreen() {
    // The sheet cannot just be hidden: the callbacks in signInWaiting_ would stay unanswered, so
    // closing goes through the cancel path.
    if (screen_ == Screen::SignIn) {
        CancelSignIn();
        return;
    }
    screen_ = Screen::None;
    shownLeaderboard_.reset();
}

// Ends the session first, whatever happens to the file. Player id, achievements and scores stay
// kept for the next sign-in.
void LocalGamesService::SignOut() {
    signedIn_ = false;
    // Nothing to write when the kept state is already signed out, as after a sign-in whose save
    // failed.
    if (!kept_.signedIn) return;
    Kept next = kept_;
    next.signedIn = false;
    // Not remembered: the next launch signs in silently again, as the warning says.
    Keep(next, "the sign-out");
}

// Points into achievementInfos_, so the result is good only while that list stays as it is; null
// means the id is not configured.
const LocalGamesService::AchievementInfo* LocalGamesService::FindAchievement(const std::string& id) const {
    auto found = std::find_if(achievementInfos_.begin(), achievementInfos_.end(),
                              [&id](const AchievementInfo& info) { return info.id == id; });
    return found == achievementInfos_.end() ? nullptr : &*found;
}

bool LocalGamesService::HasLeaderboard(const std::string& id) const {
    return std::any_of(leaderboardInfos_.begin(), leaderboardInfos_.end(),
                       [&id](const LeaderboardInfo& info) { return info.id == id; });
}

// Raises the kept percentage and unlocks at 100. Fails for a signed-out player, an unreachable
// service, an unknown id or a percentage that is not finite; the step count is left alone.
void LocalGamesService::ReportProgress(const std::string& achievementId, double percent,
                                       StatusCallback done) {
    const AchievementInfo* info = FindAchievement(achievementId);
    if (!signedIn_ || unreachable_ || info == nullptr || !std::isfinite(percent)) {
        if (signedIn_ && info == nullptr) {
            Log::Warning("Games service: no achievement has the id \"" + achievementId + "\"");
        }
        Answer(std::move(done), false);
        return;
    }
    Kept next = kept_;
    // Creates a zero entry in the copy on a first report. With 40 kept, a report of 25 leaves 40
    // and one of 130 is clamped to 100 and unlocks.
    Kept::Progress& progress = next.achievements[achievementId];
    // Progress never goes back, and a repeated unlock changes nothing.
    progress.percent = std::max(progress.percent, std::clamp(percent, 0.0, 100.0));
    if (progress.percent >= 100) progress.unlocked = true;
    auto old = kept_.achievements.find(achievementId);
    // Compared with kept_, not with the copy, where the entry now exists in any case: a first
    // report of 0 still counts as a change and is written.
    const bool same = old != kept_.achievements.end() && old->second == progress;
    // An unchanged entry succeeds without touching the file, even when the file cannot be written.
    Answer(std::move(done), same || Keep(next, "the achievement \"" + achievementId + "\""));
}

// Works only for achievements with a step total, and only forward: zero or negative steps are
// refused like an unknown id.
void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps,
                                             StatusCallback done) {
    const AchievementInfo* info = FindAchievement(achievementId);
    if (!signedIn_ || unreachable_ || info == nullptr || info->totalSteps <= 0 || steps <= 0) {
        Answer(std::move(done), false);
        return;
    }
    Kept next = kept_;
    Kept::Progress& progress = next.achievements[achievementId];
    // Added as long long so that two large counts cannot overflow int, then capped. With a total
    // of 10 and 8 kept, 5 more give 13, stored as 10, which unlocks.
    progress.steps = static_cast<int>(std::min<long long>(
        info->totalSteps, static_cast<long long>(progress.steps) + steps));
    // 3 of 10 steps make 30 percent, but a higher percentage from ReportProgress stays.
    progress.percent = std::max(progress.percent, 100.0 * progress.steps / info->totalSteps);
    if (progress.steps >= info->totalSteps) progress.unlocked = true;
    Answer(std::move(done), Keep(next, "the achievement \"" + achievementId + "\""));
}

// Higher is better: a score is written only when it beats the kept one or is the first, which may
// be zero or negative.
void LocalGamesService::ReportScore(long long score, const std::string& leaderboardId,
                                    StatusCallback done) {
    if (!signedIn_ || unreachable_ || !HasLeaderboard(leaderboardId)) {
        // With these two causes ruled out, only the unknown id is left to warn about.
        if (signedIn_ && !unreachable_) {
            Log::Warning("Games service: no leaderboard has the id \"" + leaderboardId + "\"");
        }
        Answer(std::move(done), false);
        return;
    }
    auto best = kept_.scores.find(leaderboardId);
    if (best != kept_.scores.end() && best->second >= score) {
        // Accepted; the best score stays.
        Answer(std::move(done), true);
        return;
    }
    Kept next = kept_;
    next.scores[leaderboardId] = score;
    Answer(std::move(done), Keep(next, "the score for \"" + leaderboardId + "\""));
}

void LocalGamesService::ShowAchievementsScreen() {
    // An open sign-in sheet is not replaced, since callbacks wait for the player's answer on it.
    if (screen_ == Screen::SignIn) return;
    screen_ = Screen::Achievements;
    shownLeaderboard_.reset();
}

void LocalGamesService::ShowLeaderboardsScreen(const std::optional<std::string>& leaderboardId) {
    if (screen_ == Screen::SignIn) return;
    screen_ = Screen::Leaderboards;
    // Stored as given, without a check against the configured leaderboards.
    shownLeaderboard_ = leaderboardId;
}

// Starts from the configuration, so an achievement without kept progress appears locked at 0, and
// a kept id that is no longer configured is left out. It does not depend on being signed in.
std::vector<GamesService::AchievementView> LocalGamesService::Achievements() const {
    std::vector<AchievementView> views;
    for (const AchievementInfo& info : achievementInfos_) {
        AchievementView view{info.id, false, 0};
        auto found = kept_.achievements.find(info.id);
        if (found != kept_.achievements.end()) {
            view.unlocked = found->second.unlocked;
            view.percent = found->second.percent;
        }
        views.push_back(std::move(view));
    }
    return views;
}

// Unlike Achievements(), leaves out a leaderboard with nothing kept, so a missing score is not
// mistaken for 0.
std::vector<GamesService::ScoreView> LocalGamesService::Scores() const {
    std::vector<ScoreView> views;
    for (const LeaderboardInfo& info : leaderboardInfos_) {
        auto found = kept_.scores.find(info.id);
        if (found != kept_.scores.end()) views.push_back({info.id, found->second});
    }
    return views;
}

}  // namespace Platform
