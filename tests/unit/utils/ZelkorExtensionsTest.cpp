/*
 * Checks helpers that cut text to a length, judge whether an HTTP answer succeeded, and copy
 * properties between unrelated types. Text is held as UTF-8 bytes but measured in UTF-16 units. An
 * answer is judged by its status header first, and by a JSON body only when no header gives a
 * status line. The copy reads the property lists that types declare in DuckProperties and pairs
 * entries by name and value type; a missing getter or setter keeps an entry out on that side.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/HttpResponse.h"
#include "utils/ZelkorExtensions.h"

using Zelkor::ZelkorExtensions;

TEST(ZelkorExtensionsClamp, CountsUtf16Units) {
    const std::string sixty(60, 'x');
    EXPECT_EQ(ZelkorExtensions::Clamp(sixty, 50), std::string(50, 'x'));
    // Exactly at the limit nothing may be cut, which catches an off-by-one in the comparison.
    const std::string fifty(50, 'y');
    EXPECT_EQ(ZelkorExtensions::Clamp(fifty, 50), fifty);
    EXPECT_EQ(ZelkorExtensions::Clamp("", 0), "");
    EXPECT_EQ(ZelkorExtensions::Clamp("abc", 0), "");

    struct Case {
        std::string text;
        int length;
        std::string expected;
    };
    const std::string e = "\xC3\xA9";              // e-acute: one unit, two bytes
    const std::string euro = "\xE2\x82\xAC";       // one unit, three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // two units (a surrogate pair)
    // The text "a", smile, "b" measures 1 + 2 + 1 = 4 units. A limit of 4 keeps it whole and 3
    // drops the "b"; 2 has room for only half the pair, so the result is one unit long, shorter
    // than the limit. The "\xFF" literal is split from "ab" because a hex escape swallows every
    // hex digit after it, and a and b are such digits.
    const std::vector<Case> cases = {
        {e + e + e, 2, e + e},
        {"a" + euro + "b", 2, "a" + euro},
        {"a" + smile + "b", 3, "a" + smile},
        {"a" + smile + "b", 4, "a" + smile + "b"},
        // The pair would be cut in half: it is left out whole.
        {"a" + smile + "b", 2, "a"},
        {smile, 1, ""},
        // A malformed byte counts as one character and is kept as it was.
        {"\xFF"
         "ab",
         2,
         "\xFF"
         "a"},
        {"a\xE2\x82", 1, "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZelkorExtensions::Clamp(c.text, c.length), c.expected)
            << c.text << " to " << c.length;
    }
    // Zero is a valid limit that gives empty text; a negative one throws instead of being treated
    // as zero.
    EXPECT_THROW(ZelkorExtensions::Clamp("abc", -1), Platform::IndexOutOfRangeException);
}

TEST(ZelkorExtensionsResponse, StatusLineCodes) {
    struct Case {
        const char* status;
        bool ok;
    };
    // The expected results fit one pattern, looked for anywhere in the line: a blank, a 2, two
    // more digits and another blank. So "2000" fails on its fourth digit, "200" alone has no blank
    // before it, and in the long 404 line " 250 " matches after "2 0" has not.
    const std::vector<Case> cases = {
        {"HTTP/1.1 200 OK", true},
        {"HTTP/1.1 204 No Content", true},
        {"HTTP/1.0 299 Whatever", true},
        {"HTTP/2 200 ", true},
        {"HTTP/1.1 404 Not Found", false},
        {"HTTP/1.1 500 Internal Server Error", false},
        {"HTTP/1.1 201", false},  // no blank after the code
        {"HTTP/1.1 300 Multiple Choices", false},
        {"HTTP/1.1 2000 Odd", false},
        {"HTTP/1.1 20 Short", false},
        {"HTTP/1.1 2xx Text", false},
        {"HTTP/1.1 404 see 2 0 then 250 ok", true},  // a later occurrence qualifies
        {"HTTP/1.1 404 ends 2", false},
        {"", false},
        {"200", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZelkorExtensions::IsResponseCodeOK(c.status), c.ok) << c.status;
}

namespace {

// Only the headers and the body are filled in; other fields keep their defaults, so a case differs
// from the next in these two alone.
Platform::HttpResponse Response(std::map<std::string, std::string> headers, std::string body) {
    Platform::HttpResponse response;
    response.headers = std::move(headers);
    response.body = std::move(body);
    return response;
}

}  // namespace

TEST(ZelkorExtensionsResponse, IsOkByStatusHeaderElseByJsonBody) {
    struct Case {
        Platform::HttpResponse response;
        bool ok;
        const char* what;
    };
    // A non-empty line under NULL or STATUS decides alone, with NULL asked first: its 404 beats a
    // STATUS of 200. An empty line counts as none and leads to the body, which must be a JSON
    // object with a status of "ok", both in any letter case. A body the reader refuses fails as a
    // whole, even where its status says ok.
    const std::vector<Case> cases = {
        {Response({{"STATUS", "HTTP/1.1 200 OK"}}, ""), true, "status line 200"},
        {Response({{"STATUS", "HTTP/1.1 500 Internal Server Error"}}, "{\"status\":\"ok\"}"), false,
         "status line wins over the body"},
        {Response({{"status", "HTTP/1.1 204 No Content"}}, ""), true, "lower-case key"},
        {Response({{"NULL", "HTTP/1.1 404 Not Found"}, {"STATUS", "HTTP/1.1 200 OK"}}, ""), false,
         "NULL comes first"},
        {Response({{"null", "HTTP/1.1 200 OK"}}, ""), true, "null key"},
        {Response({{"Content-Type", "text/plain"}}, ""), false, "no status, empty body"},
        {Response({{"STATUS", ""}}, "{\"Status\":\"OK\"}"), true, "empty status: the body"},
        {Response({}, "{\"status\":\"OK\"}"), true, "no headers, status OK"},
        {Response({}, "{\"STATUS\":\"Ok\",\"x\":1}"), true, "any letter case"},
        {Response({}, "{\"result\":\"ok\"}"), false, "status key missing"},
        {Response({}, "{\"status\":\"fail\"}"), false, "status not ok"},
        {Response({}, "{\"status\":null}"), false, "null status"},
        {Response({}, "[\"ok\"]"), false, "not an object"},
        {Response({}, "ok"), false, "not JSON"},
        {Response({}, "{\"status\":\"ok\",\"n\":1e5}"), false, "a number the reader refuses"},
        {Response({}, ""), false, "nothing at all"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZelkorExtensions::IsOk(c.response), c.ok) << c.what;
}

namespace {

struct Source {
    int count = 3;
    std::string label = "from";
    double ratio = 0.5;
    // The 9 differs from the destination's 0, so a copy made by mistake would show.
    int hidden = 9;  // write-only below: not readable
    static auto DuckProperties() {
        using P = ZelkorExtensions;
        // The entries have different types, hence a tuple. The last one has a null getter, which
        // is what makes it unreadable.
        return std::make_tuple(
            P::Field<&Source::count>("count", &Source::count),
            P::Field<&Source::label>("label", &Source::label),
            P::Field<&Source::ratio>("ratio", &Source::ratio),
            ZelkorExtensions::Property<Source, int>{"hidden", nullptr,
                                                    [](Source& s, const int& v) { s.hidden = v; }});
    }
};

struct Destination {
    int count = 0;
    std::string label = "to";
    float ratio = 0;  // another type: not copied
    int hidden = 0;
    int readOnly = 1;
    static auto DuckProperties() {
        using P = ZelkorExtensions;
        // Two entries share the name "count". The first can be written and receives the source's
        // 3; the last has a null setter, so the copy has to pass over it instead of calling it.
        return std::make_tuple(
            P::Field<&Destination::count>("count", &Destination::count),
            P::Field<&Destination::label>("label", &Destination::label),
            P::Field<&Destination::ratio>("ratio", &Destination::ratio),
            P::Field<&Destination::hidden>("hidden", &Destination::hidden),
            ZelkorExtensions::Property<Destination, int>{
                "count", [](const Destination& d) { return d.readOnly; }, nullptr});
    }
};

// Has no DuckProperties, so the copy must still compile with such a type on either side and do
// nothing.
struct Plain {
    int count = 4;
};

}  // namespace

TEST(ZelkorExtensionsDuckCopy, CopiesSameNamedWritablePropertiesOfTheSameType) {
    Source source;
    Destination destination;
    ZelkorExtensions::DuckCopyTo(source, destination);
    EXPECT_EQ(destination.count, 3);
    EXPECT_EQ(destination.label, "from");
    EXPECT_EQ(destination.ratio, 0);   // double to float: not the same type
    EXPECT_EQ(destination.hidden, 0);  // not readable on the source
    EXPECT_EQ(destination.readOnly, 1);

    // Types without properties copy nothing.
    Plain plain;
    // The destination still holds 3 from the first copy; a 4 here would mean that a plain member
    // was matched by its name.
    ZelkorExtensions::DuckCopyTo(plain, destination);
    EXPECT_EQ(destination.count, 3);
    ZelkorExtensions::DuckCopyTo(source, plain);
    EXPECT_EQ(plain.count, 4);
}
