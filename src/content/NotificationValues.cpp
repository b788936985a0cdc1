/*
 * Reads the notification tuning from JSON and refuses values out of range. LoadAsset fetches the
 * text and passes it to Read, which goes through the hour windows and then the two delays, using
 * HourOf and DelayOf to check single fields. Errors carry the path of the field, which starts with
 * the file name.
 */
#include "content/NotificationValues.h"

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"

namespace Content {

namespace {

using Zelkor::Engagement::NotificationsManager;

std::string HourOf(JsonObjectReader& reader, std::string_view key) {
    std::string value = reader.String(key);
    // The length is tested first, so "7:30" fails with its four characters whatever ParseMinutes
    // would make of it, while "07:30" goes on to be parsed.
    if (value.size() != 5 || !NotificationsManager::ParseMinutes(value)) {
        Platform::RenderJson::Fail(reader.PathOf(key), "expected a time \"HH:MM\" (00:00 to 23:59)");
    }
    return value;
}

int DelayOf(JsonObjectReader& reader, std::string_view key) {
    const int value = reader.Integer(key);
    // A delay equal to the minimum is refused as well; one second more is the smallest that
    // passes.
    if (value <= NotificationsManager::MIN_DELAY_SECONDS) {
        Platform::RenderJson::Fail(
            reader.PathOf(key),
            "must be more than " + std::to_string(NotificationsManager::MIN_DELAY_SECONDS) +
                " seconds (shorter delays are ignored)");
    }
    return value;
}

}  // namespace

NotificationValues NotificationValues::Read(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    NotificationValues values;
    for (JsonObjectReader& window : reader.Objects("hourRanges")) {
        NotificationsManager::Range range;
        range.from = HourOf(window, "from");
        range.to = HourOf(window, "to");
        // Each window has its own reader, finished after both of its fields are read and before
        // the range is stored. An empty list gives no ranges and is no error here.
        window.Finish();
        values.hourRanges.push_back(std::move(range));
    }
    values.comeBackDayDelay = DelayOf(reader, "comeBackDayDelay");
    values.comeBackWeekDelay = DelayOf(reader, "comeBackWeekDelay");
    reader.Finish();
    return values;
}

NotificationValues NotificationValues::LoadAsset() {
    return Read(AssetText::Read(ASSET), AssetText::FileName(ASSET));
}

}  // namespace Content
