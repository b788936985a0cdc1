/*
 * Turns JSON text into dictionaries and lists and reads typed values out of them. The text-based
 * reads look the key up, take the value's text through TextOf, which refuses null, and parse that
 * text with the local helpers, so a number stored as a string reads like a plain one. Defaults
 * stand in for absent keys, not for unreadable text. GetDictionary and GetList instead check the
 * kind of the value and raise an error on a mismatch. The helpers keep no state.
 */
#include "collections/CollectionsExtensions.h"

#include <cctype>
#include <limits>

#include "platform/core/Exceptions.h"
#include "utils/JsonReader.h"

namespace Zelkor::Collections {

namespace {

using Utils::JsonValue;

// Whether `code` is a white-space character (the Unicode White_Space set).
bool IsUnicodeBlank(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
           code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

// UTF-8 continuation bytes have the bit form 10xxxxxx, so the top two bits decide.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the UTF-8 character of `length` bytes at the start of `text`; a byte that does
// not fit gives the replacement character, which is not white space.
char32_t DecodeAt(std::string_view text, std::size_t length) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1) return byte(0) < 0x80 ? byte(0) : kReplacement;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For E3 80 80 this gives 3, and the two continuation bytes then shift it up to
    // 0x3000, a blank.
    char32_t code = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return kReplacement;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Without this, E0 80 A0 would decode to 0x20 and be trimmed as a space. Two-byte forms need
    // no test, since SequenceLength accepts no lead below 0xC2 for them.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    return overlong ? kReplacement : code;
}

// The length of the UTF-8 sequence introduced by `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // Bytes from 0xF5 up also land here and count as stray, since no valid character starts with
    // them.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// `text` without white space (and, when asked, NUL characters) at either end.
std::string_view TrimBlanks(std::string_view text, bool alsoNul) {
    // GetBool asks for NUL to be trimmed too; MatchEnumName does not, so there a trailing NUL
    // prevents a match.
    const auto trimmed = [&](char32_t code) {
        return IsUnicodeBlank(code) || (alsoNul && code == 0);
    };
    while (!text.empty()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text.front()));
        // The length test comes first, because DecodeAt reads `length` bytes without checking the
        // end of the text.
        if (length > text.size() || !trimmed(DecodeAt(text, length))) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        // Steps back over at most three continuation bytes to the lead of the last character. For
        // the bytes 78 C2 A0 it stops at C2, giving a length of 2.
        while (start > 0 && text.size() - start < 4 &&
               IsContinuation(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        const std::size_t length = text.size() - start;
        // The lead must announce exactly the bytes found; a cut-off or stray sequence ends the
        // trimming and stays in the text.
        if (SequenceLength(static_cast<unsigned char>(text[start])) != length ||
            !trimmed(DecodeAt(text.substr(start), length))) {
            break;
        }
        text.remove_suffix(length);
    }
    return text;
}

// Compares byte by byte, so in the default C locale just ASCII letters match across case and other
// characters must be identical.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool IsNumberBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads `text` as a signed 64-bit decimal integer: blanks (space, tab, line breaks) around
// it, an optional sign, ASCII digits, and trailing NUL characters are allowed.
std::optional<std::int64_t> ParseLong(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsNumberBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    // Accumulates the magnitude as unsigned so that the most negative value fits.
    std::uint64_t magnitude = 0;
    // The negative side reaches one further, to 9223372036854775808.
    const std::uint64_t limit =
        negative ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1
                 : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tests before multiplying, so the magnitude cannot wrap. With 922337203685477580 read so
        // far and no minus sign, a 7 is accepted, while an 8 lowers the bound to
        // 922337203685477579 and is refused.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        ++i;
    }
    // An empty text or a lone sign has no digits and does not read as zero.
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && IsNumberBlank(text[i])) ++i;
    while (i < text.size() && text[i] == '\0') ++i;
    // Anything left over refuses the whole text: "1.5" stops at the point. Blanks must come before
    // the NULs, so a blank after a NUL is refused too.
    if (i != text.size()) return std::nullopt;
    // Unsigned subtraction wraps, so a magnitude of 2^63 converts to the most negative value
    // without signed overflow.
    if (negative) return static_cast<std::int64_t>(0 - magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::string Quoted(const std::string& key) {
    return "'" + key + "'";
}

// For reads where the key is required: absence is raised by Get, while a null value is left to the
// caller.
const JsonValue& Present(const Utils::JsonDictionary& dic, const std::string& key) {
    return dic.Get(key);
}

Platform::InvalidCastException CastFailure(const JsonValue& value, const std::string& key,
                                           const char* wanted) {
    return Platform::InvalidCastException("The value of key " + Quoted(key) + " is a " +
                                          JsonValue::KindName(value.GetKind()) + ", not a " +
                                          wanted);
}

}  // namespace

std::shared_ptr<Utils::JsonDictionary> CollectionsExtensions::DictionaryFromJson(
    const std::optional<std::string>& json) {
    std::optional<JsonValue> value = Utils::JsonReader::Read(json);
    if (!value) return nullptr;
    if (const auto* dictionary = value->TryGet<std::shared_ptr<JsonDictionary>>()) {
        // Copies the shared pointer, so the dictionary outlives the local `value`.
        return *dictionary;
    }
    return nullptr;
}

std::shared_ptr<Utils::JsonList> CollectionsExtensions::ArrayListFromJson(
    const std::optional<std::string>& json) {
    std::optional<JsonValue> value = Utils::JsonReader::Read(json);
    if (!value) return nullptr;
    if (const auto* list = value->TryGet<std::shared_ptr<JsonList>>()) return *list;
    return nullptr;
}

// The text-based reads of single values come through here, so a null is reported with its key
// instead of being parsed as text.
std::string CollectionsExtensions::TextOf(const JsonValue& value, const std::string& key) {
    if (value.IsNull()) {
        throw Platform::NullValueException("The value of key " + Quoted(key) + " is null");
    }
    return value.ToString();
}

std::optional<std::string> CollectionsExtensions::GetString(
    const JsonDictionary& dic, const std::string& key, std::optional<std::string> defaultValue) {
    const JsonValue* value = dic.Find(key);
    if (value == nullptr) return defaultValue;
    return TextOf(*value, key);
}

bool CollectionsExtensions::GetBool(const JsonDictionary& dic, const std::string& key,
                                    bool defaultValue) {
    const JsonValue* value = dic.Find(key);
    if (value == nullptr) return defaultValue;
    const std::string text = TextOf(*value, key);
    // This is a view into `text`, which therefore has to be a named local that outlives the
    // comparison.
    const std::string_view trimmed = TrimBlanks(text, true);
    return EqualsIgnoringCase(trimmed, "true");
}

std::int64_t CollectionsExtensions::GetLong(const JsonDictionary& dic, const std::string& key,
                                            std::int64_t defaultValue) {
    const JsonValue* value = dic.Find(key);
    if (value == nullptr) return defaultValue;
    // A value of 2.0 has the text "2" and reads as 2; a number beyond 64 bits gives 0, like other
    // unreadable text.
    return ParseLong(TextOf(*value, key)).value_or(0);
}

std::int32_t CollectionsExtensions::GetIntFromJson(const JsonDictionary& dic,
                                                   const std::string& key,
                                                   std::int32_t defaultValue) {
    // Out-of-range values wrap rather than clamp: 4294967297 becomes 1. The default survives the
    // widening and narrowing unchanged.
    return static_cast<std::int32_t>(GetLong(dic, key, defaultValue));
}

std::uint32_t CollectionsExtensions::GetUintFromJson(const JsonDictionary& dic,
                                                     const std::string& key,
                                                     std::uint32_t defaultValue) {
    // A stored -1 becomes 4294967295.
    return static_cast<std::uint32_t>(GetLong(dic, key, defaultValue));
}

float CollectionsExtensions::GetFloatFromJson(const JsonDictionary& dic, const std::string& key,
                                              float defaultValue) {
    return static_cast<float>(Get<double>(dic, key, defaultValue));
}

// GetEnum uses the returned position as an index into its entries table, so `names` must keep that
// table's order. The first match wins, and the error quotes the text untrimmed.
std::size_t CollectionsExtensions::MatchEnumName(const std::string& text,
                                                 std::span<const std::string_view> names) {
    const std::string_view trimmed = TrimBlanks(text, false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoringCase(trimmed, names[i])) return i;
    }
    throw Platform::FormatException("Requested value '" + text + "' was not found.");
}

std::shared_ptr<Utils::JsonDictionary> CollectionsExtensions::GetDictionary(
    const JsonDictionary& dic, const std::string& key) {
    const JsonValue& value = Present(dic, key);
    if (value.IsNull()) return nullptr;
    if (const auto* dictionary = value.TryGet<std::shared_ptr<JsonDictionary>>()) {
        // The caller shares this dictionary with `dic`, so changes made through the pointer show
        // in both.
        return *dictionary;
    }
    throw CastFailure(value, key, "dictionary");
}

std::shared_ptr<Utils::JsonList> CollectionsExtensions::GetList(const JsonDictionary& dic,
                                                                const std::string& key) {
    const JsonValue& value = Present(dic, key);
    if (value.IsNull()) return nullptr;
    if (const auto* list = value.TryGet<std::shared_ptr<JsonList>>()) return *list;
    throw CastFailure(value, key, "list");
}

// Unlike GetList, an absent key is accepted here and a null value is refused. The result holds
// copies of the texts, so changing it leaves the dictionary alone.
std::vector<std::string> CollectionsExtensions::GetStringList(const JsonDictionary& dic,
                                                              const std::string& key) {
    const JsonValue* value = dic.Find(key);
    if (value == nullptr) return {};
    if (value->IsNull()) {
        throw Platform::NullValueException("The value of key " + Quoted(key) + " is null");
    }
    const auto* list = value->TryGet<std::shared_ptr<JsonList>>();
    if (list == nullptr) throw CastFailure(*value, key, "list");
    std::vector<std::string> texts;
    texts.reserve((*list)->size());
    for (const JsonValue& element : **list) {
        if (element.IsNull()) {
            throw Platform::NullValueException("An element of the list under key " + Quoted(key) +
                                               " is null");
        }
        texts.push_back(element.ToString());
    }
    return texts;
}

}  // namespace Zelkor::Collections
