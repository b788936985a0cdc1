#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "collections/LinkedList.h"
#include "collections/LinkedListTraversal.h"
#include "platform/core/Random.h"
#include "utils/EnumNames.h"
#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"
#include "utils/JsonWriter.h"

namespace Zelkor::Collections {

// A range of values that can each be held in a JsonValue (written as a JSON array).
template <class R>
concept JsonListRange =
    std::ranges::input_range<const R> && !std::convertible_to<const R&, std::string_view> &&
    std::constructible_from<Utils::JsonValue, std::ranges::range_reference_t<const R>>;

// A range of key-value pairs with text keys (written as a JSON object).
template <class R>
concept JsonObjectRange = std::ranges::input_range<const R> &&
    requires(std::ranges::range_reference_t<const R> entry) {
    { entry.first } -> std::convertible_to<std::string>;
    requires std::constructible_from<Utils::JsonValue, decltype((entry.second))>;
};

// The helpers every JSON consumer goes through: JSON text to dictionaries and lists, typed
// reads from a text-keyed dictionary with defaults, JSON text from dictionaries and lists,
// and a few list utilities. Nothing is logged; every failure is raised to the caller.
//
// The text of a value (JsonValue::ToString) is what the text-based reads parse: integers in
// plain decimal, floating-point numbers in their general form (2.0 gives 2), bools as True
// or False, texts as they are.
class CollectionsExtensions {
public:
    using JsonValue = Utils::JsonValue;
    using JsonDictionary = Utils::JsonDictionary;
    using JsonList = Utils::JsonList;

    // ---- Reading JSON

    // The dictionary when `json` holds a JSON object; absent for any other top-level value,
    // an absent text, or text that is not well-formed JSON. A number without "." that is
    // not a 64-bit integer (1e5) is a format error, as is a number beyond the double range.
    static std::shared_ptr<JsonDictionary> DictionaryFromJson(
        const std::optional<std::string>& json);
    // The same for a top-level JSON array.
    static std::shared_ptr<JsonList> ArrayListFromJson(const std::optional<std::string>& json);

    // ---- Reading values from a text-keyed dictionary
    //
    // A present key whose value is null makes GetString, GetBool, GetLong, GetIntFromJson,
    // GetUintFromJson, GetEnum and GetStringList fail with a null-value error.

    // The text of the value; `defaultValue` when the key is absent.
    static std::optional<std::string> GetString(
        const JsonDictionary& dic, const std::string& key,
        std::optional<std::string> defaultValue = std::nullopt);
    // The text of the value read as a bool: True or False in any letter case, blanks around
    // it allowed. Any other text gives false (not the default).
    static bool GetBool(const JsonDictionary& dic, const std::string& key,
                        bool defaultValue = false);
    // The text of the value read as a signed 64-bit decimal integer (blanks around it and a
    // sign allowed). Text that does not read (1.5, true) gives 0 (not the default).
    static std::int64_t GetLong(const JsonDictionary& dic, const std::string& key,
                                std::int64_t defaultValue = 0);
    // GetLong narrowed to its low 32 bits.
    static std::int32_t GetIntFromJson(const JsonDictionary& dic, const std::string& key,
                                       std::int32_t defaultValue = 0);
    // GetLong narrowed to its low 32 bits, unsigned.
    static std::uint32_t GetUintFromJson(const JsonDictionary& dic, const std::string& key,
                                         std::uint32_t defaultValue = 0);

    // The value itself when it is exactly of type T (see JsonValue::Is); otherwise, and for
    // an absent key or null, `defaultValue`.
    template <class T>
    static T Get(const JsonDictionary& dic, const std::string& key, T defaultValue = T()) {
        const JsonValue* value = dic.Find(key);
        if (value == nullptr) return defaultValue;
        if (const T* held = value->TryGet<T>()) return *held;
        return defaultValue;
    }
    // Get<double> narrowed to float: only a Double counts, so a number written without "."
    // gives the default.
    static float GetFloatFromJson(const JsonDictionary& dic, const std::string& key,
                                  float defaultValue = 0.0f);

    // The enumeration value named by the value's text, ignoring letter case and blanks
    // around it; the zero value when the key is absent. An unknown name is a format error.
    template <Utils::NamedEnum T>
    static T GetEnum(const JsonDictionary& dic, const std::string& key) {
        const JsonValue* value = dic.Find(key);
        if (value == nullptr) return T{};
        std::vector<std::string_view> names;
        for (const auto& entry : Utils::EnumNames<T>::entries) names.emplace_back(entry.second);
        const std::string text = TextOf(*value, key);
        return Utils::EnumNames<T>::entries[MatchEnumName(text, names)].first;
    }

    // The value as a dictionary; null gives a null pointer. A key-not-found error when the
    // key is absent, an invalid-cast error when the value is of another kind.
    static std::shared_ptr<JsonDictionary> GetDictionary(const JsonDictionary& dic,
                                                         const std::string& key);
    // The value as a list, with the same rules.
    static std::shared_ptr<JsonList> GetList(const JsonDictionary& dic, const std::string& key);
    // A new list of the texts of the value's elements; empty when the key is absent. The
    // value must be a list (an invalid-cast error otherwise); a null element is a null-value
    // error.
    static std::vector<std::string> GetStringList(const JsonDictionary& dic,
                                                  const std::string& key);

    // ---- Writing JSON (compact; see JsonWriter for the escapes)

    static std::string ToJson(const JsonValue& value) { return Utils::JsonWriter::Write(value); }
    static std::string ToJson(const JsonDictionary& dictionary) {
        return Utils::JsonWriter::Write(dictionary);
    }
    static std::string ToJson(const JsonList& list) { return Utils::JsonWriter::Write(list); }
    // Any text-keyed dictionary (text to text, text to numbers, ...), in its iteration order.
    // An absent text value is written as null.
    template <JsonObjectRange Map>
    static std::string ToJson(const Map& map) {
        std::string out = "{";
        bool first = true;
        for (const auto& entry : map) {
            if (!first) out.push_back(',');
            first = false;
            Utils::JsonWriter::AppendString(out, std::string(entry.first));
            out.push_back(':');
            Utils::JsonWriter::Append(out, JsonValue(entry.second));
        }
        out.push_back('}');
        return out;
    }
    // Any list or array of values (texts, numbers, bools, named enumeration values, ...).
    template <JsonListRange List>
    static std::string ToJson(const List& list) {
        std::string out = "[";
        bool first = true;
        for (const auto& element : list) {
            if (!first) out.push_back(',');
            first = false;
            Utils::JsonWriter::Append(out, JsonValue(element));
        }
        out.push_back(']');
        return out;
    }

    // ---- List utilities

    // Fisher-Yates shuffle in place with the program's random source: for n from the count
    // down to 2, swaps the element at n - 1 with one picked uniformly from 0 to n - 1.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int n = count; n > 1; --n) {
            const int k = Platform::Random::Range(0, n);
            auto first = std::begin(list);
            std::iter_swap(std::next(first, k), std::next(first, n - 1));
        }
    }
    // Appends `item` until the count reaches `size`; never removes.
    template <class List, class Item>
    static void SetSize(List& list, int size, const Item& item) {
        while (static_cast<int>(std::size(list)) < size) list.push_back(item);
    }
    // The list's values from last to first; the node just yielded may be removed.
    template <class T>
    static LinkedListTraversal<T> Reverse(const LinkedList<T>& list) {
        return LinkedListTraversal<T>::Backward(list.Last());
    }
    // The key of the first entry, in iteration order, whose value equals `value`; the key
    // type's zero value when there is none.
    template <class Map, class Value>
    static auto GetKey(const Map& dictionary, const Value& value) {
        using Key = std::remove_cvref_t<decltype(std::begin(dictionary)->first)>;
        for (const auto& entry : dictionary) {
            if (entry.second == value) return Key(entry.first);
        }
        return Key{};
    }

private:
    // The text of a present value; a null-value error for null.
    static std::string TextOf(const JsonValue& value, const std::string& key);
    // The position in `names` of `text` (blanks around it ignored, letters in any case);
    // a format error when none matches.
    static std::size_t MatchEnumName(const std::string& text,
                                     std::span<const std::string_view> names);
};

}  // namespace Zelkor::Collections
