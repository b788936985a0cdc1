/*
 * Follows events from BI::Event and BI::Error into the static queue. A record, the caller's own or
 * one from the pool, is stamped with its name, the current time, the session and the seconds since
 * the session began, and then queued. Adding an enabled BI component starts the session and queues
 * "started"; until then the session is null and the seconds are zero. When the queue passes its
 * bound, the oldest half is dropped and those records can serve again once nobody else holds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "utils/JsonValue.h"
#include "utils/ZelkorExtensions.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::EventRecord;
using Zelkor::Utils::JsonValue;

namespace {

class EventQueue : public Fixture {};

// Throws when the key is missing, so a key that is absent cannot pass for one that holds null.
const JsonValue& ValueOf(const EventRecord& record, const std::string& key) {
    const JsonValue* value = record->Find(key);
    if (value == nullptr) throw std::runtime_error("no key " + key);
    return *value;
}

}  // namespace

TEST_F(EventQueue, BeforeTheComponentEventsCarryZeroTimeAndAnAbsentSession) {
    EventRecord data = BI::GetDataObject();
    data->Set("score", 12);
    // The name passed to Event replaces this value, but the key keeps its place, which is why
    // "event" is still second in the order checked below.
    data->Set("event", "overwritten");
    BI::Event("run", data);
    BI::Event("plain");

    ASSERT_EQ(BI::eventsQueue.size(), 2u);
    const EventRecord& run = BI::eventsQueue.front();
    EXPECT_EQ(run, data);  // the caller's record itself is queued
    EXPECT_EQ(ValueOf(run, "event"), JsonValue("run"));
    EXPECT_EQ(ValueOf(run, "score"), JsonValue(12));
    EXPECT_EQ(ValueOf(run, "curTime"), JsonValue(std::int64_t{1'700'000'000}));
    ASSERT_TRUE(run->ContainsKey("sessionID"));
    EXPECT_TRUE(ValueOf(run, "sessionID").IsNull());
    // Before a session the zero is a 32-bit integer; once the component has started, the same key
    // holds a 64-bit one. Both types are checked.
    EXPECT_TRUE(ValueOf(run, "t").Is<std::int32_t>());
    EXPECT_EQ(ValueOf(run, "t"), JsonValue(std::int32_t{0}));
    // Stamped keys come after the caller's, in the order the pipeline adds them.
    std::vector<std::string> keys;
    for (const auto& [key, value] : *run) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"score", "event", "curTime", "sessionID", "t"}));
    EXPECT_EQ(BI::eventsQueue.back()->Count(), 4);
    EXPECT_EQ(BI::queuedEventsTotal(), 2);
}

TEST_F(EventQueue, TheComponentStartsTheSessionAndSendsStarted) {
    World world;
    BI::SetNetworkReachability([] { return false; });
    Platform::Device::SetScreenSize(1920, 1080);
    BI::Event("early");
    BI& pipeline = world.AddPipeline();

    EXPECT_EQ(BI::instance, &pipeline);
    ASSERT_TRUE(BI::sessionId.has_value());
    // 36 characters with a dash at index 8 is the usual text form of a UUID.
    EXPECT_EQ(BI::sessionId->size(), 36u);
    EXPECT_EQ((*BI::sessionId)[8], '-');
    EXPECT_EQ(BI::sessionStartTime, 1'700'000'000);
    // The component's object survives scene loads.
    EXPECT_EQ(pipeline.gameObject().scene(), &world.runtime.persistentScene());

    ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"early", "started"}));
    const EventRecord& started = BI::eventsQueue.back();
    EXPECT_EQ(TextOf(started, "res"), "1080x1920");  // height first
    EXPECT_EQ(TextOf(started, "osRepVersion"),
              Zelkor::ZelkorExtensions::Clamp(Platform::Device::OperatingSystem(), 50));
    EXPECT_EQ(TextOf(started, "deviceName"), *BI::GetDeviceName());
    EXPECT_EQ(TextOf(started, "sessionID"), *BI::sessionId);
    EXPECT_TRUE(ValueOf(started, "t").Is<std::int64_t>());

    // Later events count seconds from the session's start.
    world.Frames(3 * 60 + 1);
    BI::Event("later");
    EXPECT_EQ(ValueOf(BI::eventsQueue.back(), "t"), JsonValue(std::int64_t{3}));
    EXPECT_EQ(ValueOf(BI::eventsQueue.back(), "curTime"), JsonValue(std::int64_t{1'700'000'003}));
    // The screen size is static state, so it is set again before other tests run.
    Platform::Device::SetScreenSize(960, 540);
}

TEST_F(EventQueue, ADisabledComponentBecomesTheInstanceAndDoesNothingElse) {
    World world;
    Platform::GameObject* object = Platform::GameObject::Create("BI");
    // The order matters: the component is added while its object is inactive, and disabled before
    // the object is activated. At no point is it both active and enabled.
    object->SetActive(false);
    BI& pipeline = object->AddComponent<BI>();
    pipeline.SetEnabled(false);
    object->SetActive(true);

    EXPECT_EQ(BI::instance, &pipeline);
    EXPECT_TRUE(BI::eventsQueue.empty());
    EXPECT_EQ(BI::sessionStartTime, 0);
    EXPECT_FALSE(BI::sessionId.has_value());
}

TEST_F(EventQueue, OverTheBoundTheOldestHalfIsDroppedAndTheClearingIsReported) {
    // Exactly the bound fits and nothing is dropped yet; the next event is the one that sets off
    // the clearing.
    for (int i = 0; i < BI::MAX_EVENTS_IN_QUEUE; ++i) BI::Event("e" + std::to_string(i));
    EXPECT_EQ(BI::eventsQueue.size(), 1000u);
    BI::Event("e1000");

    const std::vector<std::string> names = QueuedNames();
    // 1001 events less the oldest 500 leaves e500 to e1000, which is 501, and the report of the
    // clearing makes 502.
    ASSERT_EQ(names.size(), 502u);
    EXPECT_EQ(names.front(), "e500");
    EXPECT_EQ(names[500], "e1000");
    EXPECT_EQ(names.back(), "ClearedEventsPool");
    EXPECT_EQ(BI::eventsQueue.back()->Count(), 4);  // stamped keys only
    // The total counts what was ever queued, so dropping does not lower it: 1001 events and one
    // report. Those 1001 events needed 101 batches from the pool, and the report could use a
    // dropped record.
    EXPECT_EQ(BI::queuedEventsTotal(), 1002);
    // Records come from the pool in batches of 10; the dropped ones serve again.
    EXPECT_EQ(BI::dataPool().Count(), 1010);
}

TEST_F(EventQueue, DroppedRecordsGoBackToThePoolSoItStaysNearTheBound) {
    for (int i = 0; i < 20'000; ++i) {
        EventRecord data = BI::GetDataObject();
        data->Set("i", i);
        BI::Event("e", data);
    }
    // 20 times the bound has gone through by now, so a pool that did not reuse records would be
    // far larger. The 20 allows for its growth in batches.
    EXPECT_LE(BI::dataPool().Count(), BI::MAX_EVENTS_IN_QUEUE + 20);
    // A record handed out again carries nothing of its last event.
    EXPECT_EQ(BI::GetDataObject()->Count(), 0);
    // One still held by its caller is not handed out again while held.
    EventRecord held = BI::GetDataObject();
    held->Set("mine", 1);
    BI::Event("held", held);
    // Three times the bound is enough to push the held record out of the queue. The caller's
    // reference alone must then keep the pool from clearing it and giving it out.
    for (int i = 0; i < 3 * BI::MAX_EVENTS_IN_QUEUE; ++i) BI::Event("e");
    EXPECT_EQ(held->Get("mine"), Zelkor::Utils::JsonValue(1));
    EXPECT_EQ(TextOf(held, "event"), "held");
}

TEST_F(EventQueue, ErrorEventsKeepTheFirst254Characters) {
    const std::string longText(300, 'x');
    // The last character takes two UTF-16 units, at indexes 253 and 254, so a cut after 254 units
    // would split it. The whole character is left out and 253 letters remain.
    const std::string wide = std::string(253, 'a') + "\xF0\x9F\x98\x80";  // a pair at 253-254
    struct Case {
        std::string suffix;
        std::string text;
        std::string name;
        std::optional<std::string> error;  // absent: no "error" key
    };
    const std::vector<Case> cases = {
        {"State", longText, "ERRORState", std::string(254, 'x')},
        {"State", "short", "ERRORState", "short"},
        {"State", "", "ERRORState", std::nullopt},
        {"", std::string(254, 'y'), "ERROR", std::string(254, 'y')},
        {"Suit", wide, "ERRORSuit", std::string(253, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + std::to_string(c.text.size()));
        // Clearing between cases keeps the count at one and the record under test at the front.
        BI::eventsQueue.clear();
        BI::Error(c.suffix, c.text);
        ASSERT_EQ(BI::eventsQueue.size(), 1u);
        const EventRecord& record = BI::eventsQueue.front();
        EXPECT_EQ(TextOf(record, "event"), c.name);
        if (c.error) {
            EXPECT_EQ(TextOf(record, "error"), *c.error);
            EXPECT_EQ(record->Count(), 5);
        } else {
            EXPECT_FALSE(record->ContainsKey("error"));
            // An empty text adds no "error" key, which leaves the four stamped keys; otherwise
            // there are five.
            EXPECT_EQ(record->Count(), 4);
        }
    }
}

TEST_F(EventQueue, ErrorsFromFailuresCarryTheFailuresKindAndMessage) {
    BI::Error(Platform::FormatException("bad number"));
    BI::Error("RemoteConfig", std::out_of_range("index 7"));
    BI::Error("just text");
    ASSERT_EQ(QueuedNames(), (std::vector<std::string>{"ERROR", "ERRORRemoteConfig", "ERROR"}));
    // The failure's type name comes before its message, and standard exceptions keep their std::
    // prefix. Plain text is passed on without a prefix.
    EXPECT_EQ(TextOf(BI::eventsQueue[0], "error"), "FormatException: bad number");
    EXPECT_EQ(TextOf(BI::eventsQueue[1], "error"), "std::out_of_range: index 7");
    EXPECT_EQ(TextOf(BI::eventsQueue[2], "error"), "just text");
}

TEST_F(EventQueue, DeviceNameIsTheModelCutTo50) {
    const std::optional<std::string> name = BI::GetDeviceName();
    ASSERT_TRUE(name.has_value());
    const std::string model = Platform::Device::Model();
    // substr returns the whole string when it is shorter than 50, so the check holds for short
    // models as well.
    EXPECT_EQ(*name, model.substr(0, 50));
}
