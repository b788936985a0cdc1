#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/net/HttpResponse.h"

namespace Zelkor {

// Helpers on texts, objects and web responses.
class ZelkorExtensions {
public:
    // `text` when it has at most `length` characters (UTF-16 units, as the event texts
    // count them), else its first `length` characters. A character beyond the basic plane
    // that would be cut in half is left out whole, so the result stays valid UTF-8. A
    // negative length is an IndexOutOfRangeException.
    static std::string Clamp(std::string_view text, int length);

    // Whether a web response counts as successful: by its status line when it has one
    // (header "NULL", "null", "STATUS" or "status", the first present), else by a JSON
    // object body (read in lower case) whose "status" is "ok".
    static bool IsOk(const Platform::HttpResponse& response);
    // Whether a status line holds a code from 200 to 299 followed by a blank (" 200 " or
    // " 2xx ").
    static bool IsResponseCodeOK(std::string_view status);

    // A property of a type, for DuckCopyTo: a name, a reader (when readable) and a writer
    // (when writable) of exactly the type Value.
    template <class Owner, class Value>
    struct Property {
        using OwnerType = Owner;
        using ValueType = Value;
        std::string_view name;
        Value (*get)(const Owner&) = nullptr;
        void (*set)(Owner&, const Value&) = nullptr;
    };
    // A readable and writable property over a data member.
    template <auto Member, class Owner, class Value>
    static constexpr Property<Owner, Value> Field(std::string_view name, Value Owner::*) {
        return {name, [](const Owner& o) -> Value { return o.*Member; },
                [](Owner& o, const Value& v) { o.*Member = v; }};
    }

    // For every readable property of `source`, copies its value to the property of the
    // same name on `destination` when that exists, is writable and has exactly the same
    // type. A type lists its properties in a static member function DuckProperties()
    // returning a std::tuple of Property values; a type without it has none.
    template <class Source, class Destination>
    static void DuckCopyTo(const Source& source, Destination& destination) {
        if constexpr (HasProperties<Source> && HasProperties<Destination>) {
            const auto from = Source::DuckProperties();
            const auto to = Destination::DuckProperties();
            std::apply(
                [&](const auto&... readable) { (CopyOne(readable, to, source, destination), ...); },
                from);
        }
    }

private:
    template <class T>
    static constexpr bool HasProperties = requires {
        T::DuckProperties();
    };

    template <class From, class ToTuple, class Source, class Destination>
    static void CopyOne(const From& readable, const ToTuple& to, const Source& source,
                        Destination& destination) {
        if (readable.get == nullptr) return;
        std::apply(
            [&](const auto&... writable) {
                (Assign(readable, writable, source, destination), ...);
            },
            to);
    }

    template <class From, class To, class Source, class Destination>
    static void Assign(const From& readable, const To& writable, const Source& source,
                       Destination& destination) {
        if constexpr (std::is_same_v<typename From::ValueType, typename To::ValueType>) {
            if (writable.set != nullptr && writable.name == readable.name) {
                writable.set(destination, readable.get(source));
            }
        }
    }
};

}  // namespace Zelkor
