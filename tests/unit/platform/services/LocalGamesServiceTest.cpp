// The local games service: answers that come later, sign-in remembered across launches,
// achievements and best scores kept in its file, damaged files kept aside, and the
// unreachable switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/LocalGamesService.h"
#include "support/TempDir.h"

using Platform::LocalGamesService;
using Screen = LocalGamesService::Screen;

namespace {

// These ids match the setup in Service(). Only kSteps is given a count there, so it is the one
// achievement that increments can move.
constexpr const char* kScore100 = "achievement_score_100";
constexpr const char* kScore500 = "achievement_score_500";
constexpr const char* kSteps = "achievement_steps";
constexpr const char* kBoard = "leaderboard_best_score";

class LocalGamesServiceTest : public ::testing::Test {
protected:
    // The echo setting belongs to the whole log, not to this fixture. The value found here is kept
    // and the destructor puts it back, otherwise the silence would carry over into later tests in
    // the same process.
    LocalGamesServiceTest() {
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
    }
    ~LocalGamesServiceTest() override { Platform::Log::SetEcho(echo_); }

    std::filesystem::path File() const { return dir_ / "games.json"; }

    // Each call builds a separate service over the same path, so a second one within a test stands
    // for a new launch: what it knows of earlier play can come only from the file.
    LocalGamesService Service() const { return Service(File()); }
    static LocalGamesService Service(const std::filesystem::path& file) {
        // The order fixes the indexes the tests use on Achievements(): 0 and 1 are the two score
        // achievements, 2 is the steps one. The last number is the count that unlocks an
        // incremental achievement; 0 marks one that is moved by percent, and an increment on it is
        // refused.
        return LocalGamesService(file,
                                 {{kScore100, "Score 100", 0},
                                  {kScore500, "Score 500", 0},
                                  {kSteps, "Ten steps", 10}},
                                 {{kBoard, "Best score"}}, "Alex");
    }

    // A callback that records its answer.
    Platform::GamesService::StatusCallback Record() {
        // The lambda holds this fixture, so no service may answer after the fixture is gone; the
        // services are locals of the test bodies, which end first. Answers are appended in the
        // order they come, which lets a test compare the whole vector with its calls.
        return [this](bool success) { answers_.push_back(success); };
    }

    // Goes through the whole sign-in: open the sheet, confirm it, run the update that delivers the
    // answer. It then clears answers_, so anything a test collected before is lost and later
    // answers start at index 0.
    void SignIn(LocalGamesService& service) {
        service.SignInInteractively(Record());
        service.ConfirmSignIn();
        service.Update();
        answers_.clear();
    }

    // Reads in binary so that texts can be compared byte by byte. A file that cannot be opened
    // gives an empty string, on which the parse in FileJson() throws and so fails the test.
    std::string FileText() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    nlohmann::json FileJson() const { return nlohmann::json::parse(FileText()); }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // service built on the next line reads it.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    // Matches on the start of the name because the service picks what follows the dash. The order
    // of a directory listing is not specified, so an index into the result means something only
    // once its size is known to be 1.
    std::vector<std::filesystem::path> KeptAsideFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().starts_with("games.json.damaged-")) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // GoogleTest builds a new fixture for each test, so files and answers never pass from one test
    // to another.
    TestSupport::TempDir dir_;
    std::vector<bool> answers_;

private:
    bool echo_ = true;
};

TEST_F(LocalGamesServiceTest, TheSheetSignsInAndTheAnswerComesInTheNextUpdateOnly) {
    LocalGamesService service = Service();
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_EQ(service.UserId(), "");
    // Opening the sheet decides nothing. The callback keeps waiting, through an Update() as well,
    // until the sheet is confirmed or closed.
    service.SignInInteractively(Record());
    EXPECT_EQ(service.shownScreen(), Screen::SignIn);
    service.Update();
    EXPECT_TRUE(answers_.empty()) << "the sheet waits for the player";

    // Confirming closes the sheet at once but only queues the answer; the next Update() runs the
    // callback. Code that confirms therefore never has its callback run in the middle of its own
    // call.
    service.ConfirmSignIn();
    EXPECT_EQ(service.shownScreen(), Screen::None);
    EXPECT_TRUE(answers_.empty()) << "never answered inside the call";
    service.Update();
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_EQ(service.UserName(), "Alex");
    EXPECT_FALSE(service.UserId().empty());
    // The sign-in must reach the file, as a silent sign-in at the next launch depends on it.
    EXPECT_TRUE(FileJson().at("signedIn").get<bool>());

    service.Update();
    EXPECT_EQ(answers_.size(), 1u) << "each answer comes once";
}

TEST_F(LocalGamesServiceTest, CancellingTheSheetAnswersEveryWaitingSignInWithFailure) {
    LocalGamesService service = Service();
    service.SignInInteractively(Record());
    // The second request joins the sheet that is already open instead of replacing the first one,
    // so a single close has to produce two answers.
    service.SignInInteractively(Record());
    service.CloseScreen();  // the back key on the sheet
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{false, false}));
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing to keep after a refusal";
}

TEST_F(LocalGamesServiceTest, SilentSignInSucceedsOnlyAfterAnEarlierSignInThatWasNotSignedOut) {
    {
        LocalGamesService first = Service();
        first.SignInSilently(Record());
        first.Update();
        EXPECT_EQ(answers_, std::vector<bool>{false}) << "never signed in before";
        // Besides writing the state that the second service reads, this clears the false recorded
        // above, so the check for no answers further down starts from an empty vector.
        SignIn(first);
    }
    std::string id;
    {
        LocalGamesService second = Service();
        EXPECT_FALSE(second.IsSignedIn()) << "signed in only once the silent sign-in ran";
        second.SignInSilently(Record());
        EXPECT_TRUE(answers_.empty());
        second.Update();
        EXPECT_EQ(answers_, std::vector<bool>{true});
        EXPECT_TRUE(second.IsSignedIn());
        // The id has to be taken before SignOut(), after which UserId() is empty.
        id = second.UserId();
        second.SignOut();
        EXPECT_FALSE(second.IsSignedIn());
        EXPECT_EQ(second.UserId(), "");
    }
    answers_.clear();
    LocalGamesService third = Service();
    third.SignInSilently(Record());
    third.Update();
    EXPECT_EQ(answers_, std::vector<bool>{false}) << "signed out: no silent sign-in";
    // The id outlives both the sign-out and the service object that reported it, so progress stays
    // tied to one player.
    SignIn(third);
    EXPECT_EQ(third.UserId(), id) << "the same player signs in again";
}

TEST_F(LocalGamesServiceTest, ReportsWhileSignedOutFailAndKeepNothing) {
    LocalGamesService service = Service();
    // Each kind of report is tried once. A refusal takes the same path as a success: it is queued
    // and arrives in Update(), not inside the call.
    service.ReportProgress(kScore100, 100, Record());
    service.IncrementAchievement(kSteps, 1, Record());
    service.ReportScore(500, kBoard, Record());
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(std::filesystem::exists(File()));
    for (const auto& achievement : service.Achievements()) EXPECT_FALSE(achievement.unlocked);
    EXPECT_TRUE(service.Scores().empty());
}

TEST_F(LocalGamesServiceTest, UnlocksAndBestScoresAreKeptAndSurviveARestart) {
    {
        LocalGamesService service = Service();
        SignIn(service);
        service.ReportProgress(kScore500, 100, Record());
        service.ReportProgress(kScore500, 100, Record());  // repeated: changes nothing
        // Of 40 and then 10 the higher value stays, so 40 is what the restarted service shows.
        // Both calls still answer true, because a report that changes nothing counts as a success.
        service.ReportProgress(kScore100, 40, Record());
        service.ReportProgress(kScore100, 10, Record());  // progress never goes back
        service.ReportScore(1200, kBoard, Record());
        service.ReportScore(900, kBoard, Record());  // lower: the best stays
        // Ids that are not configured are refused. The eight answers are thus six true for the
        // known ids, then two false for these.
        service.ReportProgress("achievement_unknown", 100, Record());
        service.ReportScore(5, "leaderboard_unknown", Record());
        service.Update();
        EXPECT_EQ(answers_, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    }
    // This service never signs in, yet it lists what the file holds: reading achievements and
    // scores needs no sign-in, only reporting does.
    LocalGamesService restarted = Service();
    const auto achievements = restarted.Achievements();
    ASSERT_EQ(achievements.size(), 3u) << "every configured achievement, in order";
    EXPECT_EQ(achievements[0].id, kScore100);
    EXPECT_FALSE(achievements[0].unlocked);
    EXPECT_EQ(achievements[0].percent, 40);
    EXPECT_EQ(achievements[1].id, kScore500);
    EXPECT_TRUE(achievements[1].unlocked);
    EXPECT_FALSE(achievements[2].unlocked);
    const auto scores = restarted.Scores();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].leaderboardId, kBoard);
    EXPECT_EQ(scores[0].score, 1200);
}

TEST_F(LocalGamesServiceTest, AnIncrementalAchievementUnlocksAtItsCount) {
    LocalGamesService service = Service();
    SignIn(service);
    // 4 of 10 steps make 40 percent. The increment by 0 and the one on an achievement without a
    // count are both refused, so the total is still 4 afterwards.
    service.IncrementAchievement(kSteps, 4, Record());
    service.IncrementAchievement(kSteps, 0, Record());
    service.IncrementAchievement(kScore100, 1, Record());  // not incremental
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(service.Achievements()[2].unlocked);
    EXPECT_EQ(service.Achievements()[2].percent, 40);
    // 4 + 9 = 13 goes past the count of 10. The achievement unlocks, and the stored steps stop at
    // 10 just as the percentage stops at 100.
    service.IncrementAchievement(kSteps, 9, Record());
    service.Update();
    EXPECT_TRUE(service.Achievements()[2].unlocked);
    EXPECT_EQ(service.Achievements()[2].percent, 100);
    EXPECT_EQ(FileJson().at("achievements").at(kSteps).at("steps"), 10);
}

TEST_F(LocalGamesServiceTest, TheUnreachableSwitchFailsEverySignInAndReport) {
    {
        LocalGamesService before = Service();
        SignIn(before);
    }
    // The bytes after a good sign-in, compared again at the end. Neither the failed requests nor
    // the second sign-in on the way may change them.
    const std::string kept = FileText();
    LocalGamesService service = Service();
    // The file remembers a sign-in, so the silent attempt below would succeed if the switch were
    // off.
    service.SetUnreachable(true);
    service.SignInSilently(Record());
    service.SignInInteractively(Record());
    EXPECT_EQ(service.shownScreen(), Screen::None) << "no sheet for a service out of reach";
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{false, false}));
    EXPECT_FALSE(service.IsSignedIn());

    // Signed in, then out of reach: the reports fail too.
    service.SetUnreachable(false);
    SignIn(service);
    service.SetUnreachable(true);
    service.ReportProgress(kScore100, 100, Record());
    service.IncrementAchievement(kSteps, 1, Record());
    service.ReportScore(10, kBoard, Record());
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(FileText(), kept);
}

TEST_F(LocalGamesServiceTest, ADamagedFileIsKeptAsideAndTheServiceStartsEmpty) {
    // Each text breaks the file's format in its own way, for example a percent of 140 where 100 is
    // the top, or a length one byte over the limit. All must end alike: the whole file is moved
    // aside and nothing in it is used, not even the members that are well formed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"signedIn\": tru"},
        {"not an object", "[1, 2]"},
        {"unknown member", R"({"signedIn":false,"player":"","achievements":{},"scores":{},"x":1})"},
        {"wrong type", R"({"signedIn":"yes","player":"","achievements":{},"scores":{}})"},
        {"missing member", R"({"signedIn":false,"player":"","achievements":{}})"},
        {"percent out of range",
         R"({"signedIn":true,"player":"g1","achievements":{"a":{"percent":140,"steps":0,"unlocked":true}},"scores":{}})"},
        {"score not whole", R"({"signedIn":true,"player":"g1","achievements":{},"scores":{"b":1.5}})"},
        {"signed in without id", R"({"signedIn":true,"player":"","achievements":{},"scores":{}})"},
        {"too long", std::string(LocalGamesService::kMaxFileBytes + 1, ' ')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Files from the round before are removed first, so that the count of exactly one below
        // speaks for this round alone.
        for (const auto& old : KeptAsideFiles()) std::filesystem::remove(old);
        WriteFile(text);
        LocalGamesService service = Service();
        // The file is read while the service is built, so KeptAside() is already set before any
        // other call.
        ASSERT_TRUE(service.KeptAside().has_value());
        const auto aside = KeptAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        {
            std::ifstream in(aside[0], std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str(), text) << "kept unchanged";
        }
        // The damaged file is moved, not copied: its old name must be free for the fresh file
        // written later in the round.
        EXPECT_FALSE(std::filesystem::exists(File()));
        // Some of the texts say that the player is signed in. The silent sign-in must fail all the
        // same, which shows that nothing was taken from them.
        service.SignInSilently(Record());
        service.Update();
        EXPECT_FALSE(service.IsSignedIn()) << "started empty";
        EXPECT_TRUE(service.Scores().empty());
        // The service goes on with a fresh file.
        SignIn(service);
        EXPECT_TRUE(FileJson().at("signedIn").get<bool>());
        answers_.clear();
    }
}

TEST_F(LocalGamesServiceTest, AGoodFileIsReadAsWritten) {
    // The file holds one achievement that the service is configured with and one that it is not.
    // An id the service does not know is no damage, so the file is not moved aside.
    WriteFile(R"({"signedIn":true,"player":"g42","achievements":{
        "achievement_score_100":{"percent":100,"steps":0,"unlocked":true},
        "achievement_retired":{"percent":50,"steps":0,"unlocked":false}},
        "scores":{"leaderboard_best_score":77}})");
    LocalGamesService service = Service();
    EXPECT_FALSE(service.KeptAside());
    service.SignInSilently(Record());
    service.Update();
    EXPECT_EQ(service.UserId(), "g42");
    EXPECT_TRUE(service.Achievements()[0].unlocked);
    EXPECT_EQ(service.Scores().at(0).score, 77);
    // 80 beats the stored 77, so the file is written again. That rewrite is the moment when the
    // achievement that is not configured could get lost.
    service.ReportScore(80, kBoard, Record());
    service.Update();
    // An achievement the game no longer has stays in the file.
    EXPECT_EQ(FileJson().at("achievements").at("achievement_retired").at("percent"), 50);
    EXPECT_EQ(FileJson().at("scores").at(kBoard), 80);
}

TEST_F(LocalGamesServiceTest, AReportThatCannotBeKeptFails) {
    // The file's folder does not exist, so nothing can be written.
    LocalGamesService service = Service(dir_ / "missing" / "games.json");
    // A sign-in and a report treat a failed write differently: the sign-in still holds for this
    // launch, while a report answers true only if it was kept.
    service.SignInInteractively(Record());
    service.ConfirmSignIn();
    service.Update();
    EXPECT_EQ(answers_, std::vector<bool>{true}) << "signed in for this launch";
    service.ReportProgress(kScore100, 100, Record());
    service.ReportScore(10, kBoard, Record());
    service.Update();
    EXPECT_EQ(answers_, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(service.Achievements()[0].unlocked) << "what was not kept is not reported";
}

TEST_F(LocalGamesServiceTest, ScreensOpenAndCloseButNeverOverTheSignInSheet) {
    LocalGamesService service = Service();
    service.ShowLeaderboardsScreen(std::string(kBoard));
    EXPECT_EQ(service.shownScreen(), Screen::Leaderboards);
    EXPECT_EQ(service.shownLeaderboard(), std::optional<std::string>(kBoard));
    // Opening another screen replaces the one shown and also drops the leaderboard chosen for it.
    service.ShowAchievementsScreen();
    EXPECT_EQ(service.shownScreen(), Screen::Achievements);
    EXPECT_FALSE(service.shownLeaderboard());
    // The sign-in sheet may take the place of an open screen, but not the other way round. The
    // request for achievements that follows is ignored, so the waiting sign-in keeps the sheet
    // that answers it.
    service.SignInInteractively(Record());
    service.ShowAchievementsScreen();
    EXPECT_EQ(service.shownScreen(), Screen::SignIn);
    // Cancelling leads to no screen at all, not back to the achievements that were open before the
    // sheet.
    service.CancelSignIn();
    EXPECT_EQ(service.shownScreen(), Screen::None);
    service.ShowAchievementsScreen();
    service.CloseScreen();
    EXPECT_EQ(service.shownScreen(), Screen::None);
    // Closing an ordinary screen queues no answer. The single false belongs to the cancelled
    // sign-in and is delivered only here.
    service.Update();
    EXPECT_EQ(answers_, std::vector<bool>{false});
}

}  // namespace
