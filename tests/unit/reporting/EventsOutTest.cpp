/*
 * Checks the two outlets that BI offers beside its queue: a callback that gets each event's JSON
 * line, and a file the lines are appended to. The tests queue events through BI's static methods,
 * with no pipeline component, and then compare what the outlet got. Both outlets are static state
 * of BI, so a test takes its own out again with an empty value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/core/Exceptions.h"
#include "reporting/BI.h"
#include "reporting/EventLineFile.h"
#include "support/TempDir.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;

namespace {

class EventsOut : public Fixture {};

std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(EventsOut, TheSinkGetsEveryQueuedEventAsCompactJson) {
    std::vector<std::string> lines;
    BI::SetEventSink([&](const std::string& line) { lines.push_back(line); });
    Zelkor::Reporting::EventRecord data = BI::GetDataObject();
    data->Set("score", 3.0);
    BI::Event("run", data);
    BI::Error("State", "bad");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"({"score":3.0,"event":"run","curTime":1700000000,"sessionID":null,"t":0})");
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("error"), "bad");

    // Two events are queued already, so these 999 make 1001, one over the bound of 1000. That sets
    // off the clearing, which reports itself as an event: 2 + 999 + 1 = 1002 lines.
    for (int i = 0; i < BI::MAX_EVENTS_IN_QUEUE - 1; ++i) BI::Event("e");
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(nlohmann::json::parse(lines.back()).at("event"), "ClearedEventsPool");

    // The callback holds a reference to the local `lines`, so it must be gone before the test
    // returns.
    BI::SetEventSink({});
    BI::Event("unseen");
    EXPECT_EQ(lines.size(), 1002u);
}

TEST_F(EventsOut, AFileSinkAppendsOneLineAnEvent) {
    TestSupport::TempDir folder;
    const auto path = folder / "events.jsonl";
    { std::ofstream(path) << "{\"event\":\"fromBefore\"}\n"; }
    BI::SetEventsOutFile(path);
    BI::Event("one");
    BI::Event("two");
    // Each line is in the file as soon as its event is queued.
    const std::vector<std::string> lines = LinesOf(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("event"), "one");
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("event"), "two");
    BI::SetEventsOutFile({});
    BI::Event("three");
    EXPECT_EQ(LinesOf(path).size(), 3u);
}

TEST_F(EventsOut, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    TestSupport::TempDir folder;
    // The folder "missing" is never created, so the file cannot be created in it either.
    const auto path = folder / "missing" / "events.jsonl";
    try {
        BI::SetEventsOutFile(path);
        FAIL() << "no failure";
    } catch (const Platform::IOException& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find("No such file"), std::string::npos) << message;
    }
}
