/*
 * Cuts texts to a UTF-16 length and decides whether a web response succeeded. A non-empty status
 * line settles the question alone; the body is parsed as JSON only when no such line is found.
 * Malformed JSON counts as failure and raises no exception to the caller.
 */
#include "utils/ZelkorExtensions.h"

#include <charconv>
#include <exception>
#include <optional>

#include "platform/core/Exceptions.h"
#include "utils/JsonDictionary.h"
#include "utils/JsonReader.h"
#include "utils/Utf8.h"

namespace Zelkor {

namespace {

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

std::string ZelkorExtensions::Clamp(std::string_view text, int length) {
    if (length < 0) {
        throw Platform::IndexOutOfRangeException("Length cannot be less than zero: " +
                                                 std::to_string(length));
    }
    std::size_t i = 0;
    long long units = 0;
    while (i < text.size()) {
        const Utils::Utf8::Character c = Utils::Utf8::Next(text, i);
        // With a limit of 2, "a" followed by an emoji of two units would need 3, so only "a" is
        // returned.
        if (units + c.units() > length) return std::string(text.substr(0, i));
        units += c.units();
        i += c.bytes;
    }
    return std::string(text);
}

bool ZelkorExtensions::IsOk(const Platform::HttpResponse& response) {
    if (!response.headers.empty()) {
        for (const char* key : {"NULL", "null", "STATUS", "status"}) {
            auto it = response.headers.find(key);
            if (it == response.headers.end()) continue;
            if (!it->second.empty()) return IsResponseCodeOK(it->second);
            // The first key present decides: if its value is empty, the remaining keys are skipped
            // and the body is examined.
            break;
        }
    }
    if (response.body.empty()) return false;
    std::optional<Utils::JsonValue> document;
    try {
        // Lowering the whole body lets "Status": "OK" match the lower-case comparisons below.
        document = Utils::JsonReader::Read(Lower(response.body));
    } catch (const std::exception&) {
        return false;
    }
    if (!document) return false;
    const auto* object = document->TryGet<std::shared_ptr<Utils::JsonDictionary>>();
    if (object == nullptr || !*object) return false;
    const Utils::JsonValue* status = (*object)->Find("status");
    return (status == nullptr ? std::string() : status->ToString()) == "ok";
}

bool ZelkorExtensions::IsResponseCodeOK(std::string_view status) {
    if (status.empty()) return false;
    const std::string lower = Lower(status);
    const std::string_view text = lower;
    if (text.find(" 200 ") != std::string_view::npos) return true;
    for (std::size_t at = text.find(" 2"); at != std::string_view::npos;
         at = text.find(" 2", at + 1)) {
        const std::size_t blank = text.find(' ', at + 2);
        // Without a blank after this point no later " 2" can exist either, so the search ends. A
        // line that stops right after its code, such as "http/1.1 204", is therefore not OK.
        if (blank == std::string_view::npos) return false;
        // The code runs from the "2" to the blank.
        const std::string_view code = text.substr(at + 1, blank - at - 1);
        int value = 0;
        auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
        // The whole piece must be a number: "http/1.1 204 no content" yields "204" and passes,
        // while " 2xx " stops at the first "x" and the loop moves on.
        if (error == std::errc() && end == code.data() + code.size() && value >= 200 &&
            value <= 299) {
            return true;
        }
    }
    return false;
}

}  // namespace Zelkor
