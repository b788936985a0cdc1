/*
 * Checks the text that BI::SendEvent builds for one record. BI::Event stamps the record with its
 * time and session; SendEvent then adds the lag, the user and device ids, country, version and app
 * to the same record, writes it as compact JSON, and places that text as a string beside its HMAC
 * signature. Since the signature covers exact bytes, key order, number format and escaping all
 * matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReportingTestSupport.h"
#include "platform/core/Exceptions.h"
#include "platform/settings/Settings.h"
#include "platform/time/WallClock.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "utils/CryptoUtils.h"

using namespace ReportingTest;
using Zelkor::Reporting::BI;
using Zelkor::Reporting::EventRecord;

namespace {

class Envelope : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Connect("http://127.0.0.1:9/collect");
    }
};

}  // namespace

// The expected signatures were computed apart from this code base, with
//   printf '%s' '<data text>' | openssl dgst -sha256 -hmac 'mirkzal-test-signing-key-30chr'
TEST_F(Envelope, IsTheSignedCompactJsonOfTheStampedRecord) {
    // No component runs here, so the session is set by hand. Its start lies 10 seconds before the
    // event's curTime of 1700000000, which gives t 10.
    BI::sessionId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    BI::sessionStartTime = 1'699'999'990;
    MakeState("udid-1", std::nullopt);
    EventRecord data = BI::GetDataObject();
    data->Set("score", 12);
    data->Set("ratio", 2.5);
    data->Set("name", "a\"b");
    BI::Event("run", data);
    // Moved after the event was queued and before it is sent: curTime stays 1700000000 and lag
    // becomes 7.
    Platform::WallClock::StartAt(1'700'000'007);

    const std::string envelope = BI::SendEvent(BI::eventsQueue.front());

    const std::string expectedData =
        R"({"score":12,"ratio":2.5,"name":"a\"b","event":"run","curTime":1700000000,)"
        R"("sessionID":"0f8fad5b-d9cb-469f-a165-70867728950e","t":10,"lag":7,"UDID":"udid-1",)"
        R"("UID":"udid-1","countryCode":"AT","version":"1.1.06","app":"com.zelkor.mirkzal"})";
    // The data is text inside JSON, so it is quoted a second time: the quote in the name, already
    // written as a backslash and a quote, gets both characters escaped again.
    const std::string quotedData = nlohmann::json(expectedData).dump();
    EXPECT_EQ(envelope,
              R"({"table":"zelkor.zelkor_events","data":)" + quotedData +
                  R"(,"auth":"a5ba705cea94f41027f96137d1782992bd2c267b731b0b15db052673d560ab54"})");
    // The sending keys stay on the queued record.
    EXPECT_EQ(TextOf(BI::eventsQueue.front(), "lag"), "7");
    // Three keys from the caller, four stamped on queueing and six added on sending.
    EXPECT_EQ(BI::eventsQueue.front()->Count(), 13);
}

TEST_F(Envelope, UserIdWinsOverTheDeviceIdAndAbsentTextsAreNull) {
    auto state = Zelkor::GameState::Create();
    state->Udid = "d";
    state->UserId = "u";
    BI::Event("x");

    const auto envelope = nlohmann::json::parse(BI::SendEvent(BI::eventsQueue.front()));
    const std::string data = envelope.at("data").get<std::string>();
    EXPECT_EQ(data,
              R"({"event":"x","curTime":1700000000,"sessionID":null,"t":0,"lag":0,"UDID":"d",)"
              R"("UID":"u","countryCode":"AT","version":null,"app":"com.zelkor.mirkzal"})");
    EXPECT_EQ(envelope.at("auth"),
              "470dafbf7ba8fd79ad7b055b2c07c921aceb1340028ee6ed6c7bd0161f500843");
}

TEST_F(Envelope, TheUserIdRule) {
    struct Case {
        std::optional<std::string> udid;
        std::optional<std::string> userId;
        nlohmann::json uid;
    };
    // Only an absent user id falls back to the device id. With neither present the key is still
    // written, as null.
    const std::vector<Case> cases = {
        {"d", std::nullopt, "d"},
        {"d", "", ""},  // present though empty: kept
        {"d", "u", "u"},
        {std::nullopt, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid.dump());
        auto state = Zelkor::GameState::Create();
        state->Udid = c.udid;
        state->UserId = c.userId;
        BI::eventsQueue.clear();
        BI::Event("x");
        const auto envelope = nlohmann::json::parse(BI::SendEvent(BI::eventsQueue.front()));
        const auto data = nlohmann::json::parse(envelope.at("data").get<std::string>());
        EXPECT_EQ(data.at("UID"), c.uid);
    }
}

TEST_F(Envelope, NonAsciiTextsAreEscapedSoTheSignedBytesAreTheText) {
    MakeState("d", std::nullopt);
    EventRecord data = BI::GetDataObject();
    data->Set("name", "J\xC3\xBCrgen \xF0\x9F\x98\x80");
    BI::Event("x", data);
    const auto envelope = nlohmann::json::parse(BI::SendEvent(BI::eventsQueue.front()));
    // This parse removes the outer quoting only, so the Unicode escapes remain in the text and the
    // signature can be recomputed over exactly these bytes. The four-byte character appears as a
    // surrogate pair, d83d de00.
    const std::string text = envelope.at("data").get<std::string>();
    EXPECT_NE(text.find(R"("name":"J\u00fcrgen \ud83d\ude00")"), std::string::npos) << text;
    EXPECT_EQ(envelope.at("auth"), Zelkor::Utils::CryptoUtils::EncodeHmac(text, kTestKey));
}

TEST_F(Envelope, ARecordWithoutAQueueTimeHasNoLagAndItsCountryIsTheDevices) {
    MakeState("d", std::nullopt);
    // Built by hand instead of through BI::Event, so nothing has stamped it. A curTime that is no
    // number must give lag 0, and the country already there must be replaced.
    auto record = std::make_shared<Zelkor::Utils::JsonDictionary>();
    record->Set("countryCode", "stale");
    record->Set("curTime", "not a number");
    auto envelope = nlohmann::json::parse(BI::SendEvent(record));
    auto data = nlohmann::json::parse(envelope.at("data").get<std::string>());
    EXPECT_EQ(data.at("countryCode"), "AT");
    EXPECT_EQ(data.at("lag"), 0);
}

TEST_F(Envelope, WithoutASigningKeyNothingIsSigned) {
    Platform::Settings::Current() = Platform::Settings();
    BI::Event("x");
    EXPECT_THROW(BI::SendEvent(BI::eventsQueue.front()), Platform::InvalidOperationException);
}
