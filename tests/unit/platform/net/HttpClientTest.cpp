/*
 * Runs HttpClient through real transfers against a server on loopback and checks the status,
 * headers, body and error that reach each callback. Get and Post start a request and return its
 * id, and the callback comes later from Poll, so a test either drains the client until nothing is
 * pending or polls by hand to see exactly when a result arrives. The suite shares one server,
 * while each test makes its own client. Requests refused for their address need no network and are
 * ready by the next Poll, which gives several tests a fixed order of events.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalHttpServer.h"

namespace {

using Platform::HttpClient;
using Platform::HttpRequestId;
using Platform::HttpResponse;

// What one request's callback saw.
struct Received {
    int calls = 0;
    HttpResponse response;

    // The callback keeps a pointer to this object, so a Received must stay at the same address
    // until its request is delivered, cancelled or dropped with the client. The count shows a
    // callback that ran twice, which the stored response alone would hide.
    HttpClient::Callback Recorder() {
        return [this](const HttpResponse& response) {
            ++calls;
            this->response = response;
        };
    }
};

// A loopback port that is bound but not listening for as long as the object lives, so
// connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it
        // chose.
        address.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_;
    int port_ = 0;
};

// Two lower-case digits for each byte, the form in which the echo answer reports a body: the bytes
// 0, 1 and 255 become "0001ff".
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    // The bytes are read as unsigned because a negative char, such as 0xff where char is signed,
    // would index before the start of the digits.
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The server is on loopback; a proxy from the environment must not get in the way.
        ::setenv("no_proxy", "*", 1);
        server_ = std::make_unique<TestSupport::LocalHttpServer>();
    }
    // Stops the server once the last test is done instead of leaving it to the destruction of
    // statics at exit.
    static void TearDownTestSuite() { server_.reset(); }

    static std::string Url(const std::string& path) { return server_->Url(path); }

    // Polls the way a frame loop does until nothing is pending; the deadline only keeps a
    // broken client from hanging the test run.
    static void Drain(HttpClient& client) {
        // A steady clock, so that a change of the system time can neither cut the wait short nor
        // stretch it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (client.Pending() > 0) {
            // A failed ASSERT leaves this function but not the test that called it, so callers
            // check the number of calls themselves afterwards.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "requests never finished";
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A GET run to completion; checks that its callback ran exactly once.
    static HttpResponse Fetch(HttpClient& client, const std::string& url, double timeout = 30) {
        // The callback writes into this local, which is why the request is drained before the
        // function returns.
        Received received;
        client.Get(url, received.Recorder(), timeout);
        Drain(client);
        EXPECT_EQ(received.calls, 1) << url;
        return received.response;
    }

    // Reads the answer of /echo, a JSON object with the method, headers and body the server
    // received. A wrong status is reported with the client's error text before the parse, which
    // throws if the body is not JSON.
    static nlohmann::json Echoed(const HttpResponse& response) {
        EXPECT_EQ(response.statusCode, 200) << response.error;
        return nlohmann::json::parse(response.body);
    }

    static std::unique_ptr<TestSupport::LocalHttpServer> server_;
};

std::unique_ptr<TestSupport::LocalHttpServer> HttpClientTest::server_;

TEST_F(HttpClientTest, AnswersCarryStatusLineHeadersAndBody) {
    struct Case {
        const char* path;
        long code;
        const char* statusLine;
        const char* body;
    };
    // A 404 or a 500 is still a complete answer: error stays empty and the code tells the outcome.
    // HasError is for requests that got no usable response.
    const Case cases[] = {
        {"/ok", 200, "HTTP/1.1 200 OK", "ok"},
        {"/missing", 404, "HTTP/1.1 404 Not Found", "missing"},
        {"/fail", 500, "HTTP/1.1 500 Internal Server Error", "fail"},
    };
    // One client serves all the cases in turn, so a header or body left over from the answer
    // before would show up here.
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpResponse response = Fetch(client, Url(c.path));
        EXPECT_FALSE(response.HasError()) << response.error;
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.statusCode, c.code);
        EXPECT_EQ(response.statusLine, c.statusLine);
        // The status line is also kept among the headers under STATUS. The count is asserted first
        // because at() throws on a missing key.
        ASSERT_EQ(response.headers.count("STATUS"), 1u);
        EXPECT_EQ(response.headers.at("STATUS"), c.statusLine);
        EXPECT_EQ(response.body, c.body);
        // Names as the server wrote them, values without the blank after the colon.
        ASSERT_EQ(response.headers.count("Content-Type"), 1u);
        EXPECT_EQ(response.headers.at("Content-Type"), "text/plain; charset=utf-8");
        EXPECT_EQ(response.headers.at("Content-Length"),
                  std::to_string(std::string(c.body).size()));
    }
}

TEST_F(HttpClientTest, HeaderReceivedTwiceKeepsBothValues) {
    HttpClient client;
    HttpResponse response = Fetch(client, Url("/ok"));
    ASSERT_EQ(response.headers.count("X-Twice"), 1u);
    // Both values end up under one key, joined in the order received with a comma and a blank.
    EXPECT_EQ(response.headers.at("X-Twice"), "a, b");
}

TEST_F(HttpClientTest, BinaryBodyArrivesByteForByte) {
    // Every byte value 1024 times over, 262144 bytes in all. The first byte is zero, so code that
    // treats the body as a C string would end up with nothing.
    std::string expected;
    for (int repeat = 0; repeat < 1024; ++repeat) {
        for (int byte = 0; byte < 256; ++byte) expected += static_cast<char>(byte);
    }
    HttpClient client;
    HttpResponse response = Fetch(client, Url("/bytes"));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.headers.at("Content-Type"), "application/octet-stream");
    ASSERT_EQ(response.body.size(), expected.size());
    // Compared as a bool so that a mismatch does not print two bodies of 256 KiB.
    EXPECT_TRUE(response.body == expected);
}

TEST_F(HttpClientTest, BodyPastTheBoundStopsTheRequestWithAnError) {
    constexpr std::size_t kBound = 100'000;
    struct Case {
        std::string path;
        bool post;
        bool refused;
    };
    // The bound is inclusive: 100000 bytes pass and 100001 are refused.
    const std::string over = std::to_string(kBound + 1), at = std::to_string(kBound);
    // 64 MiB sent in chunks without a length: the transfer must stop at the bound, not
    // take the whole body in first.
    const std::string huge = std::to_string(64 * 1024 * 1024);
    // Without chunked=1 the size can be known from the headers; with it the client has to count
    // the bytes as they arrive. Both ways must stop at the same size, and Post must keep the bound
    // as Get does.
    const Case cases[] = {
        {"/big?bytes=" + over, false, true},
        {"/big?chunked=1&bytes=" + over, false, true},
        {"/big?chunked=1&bytes=" + huge, false, true},
        {"/big?bytes=" + over, true, true},
        {"/big?bytes=" + at, false, false},
        {"/big?chunked=1&bytes=" + at, false, false},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.post ? " (POST)" : ""));
        Received received;
        if (c.post) {
            client.Post(Url(c.path), "{}", {}, received.Recorder(), 30, kBound);
        } else {
            client.Get(Url(c.path), received.Recorder(), 30, kBound);
        }
        Drain(client);
        ASSERT_EQ(received.calls, 1);
        if (c.refused) {
            EXPECT_EQ(received.response.error,
                      "HTTP response body is larger than the limit of 100000 bytes");
            // The part that arrived before the stop is not handed over, so a cut body cannot be
            // mistaken for a whole one.
            EXPECT_TRUE(received.response.body.empty());
        } else {
            EXPECT_FALSE(received.response.HasError()) << received.response.error;
            EXPECT_EQ(received.response.body.size(), kBound);
        }
    }
    // A request that names no bound has the default one.
    HttpResponse unnamed = Fetch(
        client, Url("/big?chunked=1&bytes=" + std::to_string(HttpClient::kDefaultMaxBodyBytes + 1)));
    EXPECT_NE(unnamed.error.find("larger than the limit"), std::string::npos) << unnamed.error;
}

// The address space the process uses now, in bytes.
std::size_t AddressSpaceInUse() {
    // The first number in statm is the total size of the process in pages, so with pages of 4096
    // bytes a value of 50000 means 204800000 bytes. If the file cannot be read the result is 0.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(HttpClientTest, RunningOutOfMemoryFailsTheRequestNotTheProgram) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's reservations do not fit under an address-space cap";
#endif
    // A gigabyte with no bound named: the body outgrows the memory first.
    const std::string url = Url("/big?chunked=1&bytes=" + std::to_string(std::size_t{1} << 30));
    // In a child process with 200 MiB more address space than it uses now.
    auto download = [&url] {
        // Only the soft limit is lowered. It must be worked out here, in the child, just before it
        // is set, since it is relative to what the process already has mapped.
        const rlimit cap{AddressSpaceInUse() + (200u << 20), RLIM_INFINITY};
        // The exit codes tell the outcomes apart: 4 if the cap could not be set, 3 for a wrong
        // result, 0 for the expected one. _Exit skips the destructors of statics, so the child
        // does not tear down its copy of the suite's server.
        if (::setrlimit(RLIMIT_AS, &cap) != 0) std::_Exit(4);
        HttpClient client;
        Received received;
        // The largest possible bound takes the size check out of play, leaving memory as the thing
        // that runs out.
        client.Get(url, received.Recorder(), 60, std::numeric_limits<std::size_t>::max());
        Drain(client);
        // The death test matches its pattern against what the child writes to stderr, so the error
        // has to be printed to be checked.
        std::fprintf(stderr, "error: %s\n", received.response.error.c_str());
        std::_Exit(received.calls == 1 && received.response.body.empty() ? 0 : 3);
    };
    // The statement runs in a child process, so the cap does not reach the tests that follow.
    EXPECT_EXIT(download(), ::testing::ExitedWithCode(0),
                "error: out of memory for the HTTP response");
}

TEST_F(HttpClientTest, TimeoutEndsRequestWithErrorInCallback) {
    HttpClient client;
    // The server is asked to wait 5 seconds and the client allows 0.2, so the limit passes before
    // any answer: there is no status and no body, only the error.
    HttpResponse late = Fetch(client, Url("/slow?ms=5000"), 0.2);
    EXPECT_TRUE(late.HasError());
    EXPECT_NE(late.error.find("timed out"), std::string::npos) << late.error;
    EXPECT_EQ(late.statusCode, 0);
    EXPECT_EQ(late.body, "");

    // A timeout so small that it rounds below a millisecond still limits the request.
    HttpResponse tiny = Fetch(client, Url("/slow?ms=5000"), 1e-9);
    EXPECT_NE(tiny.error.find("timed out"), std::string::npos) << tiny.error;

    // The same client is used again, which shows that two timed-out requests do not spoil the next
    // one.
    HttpResponse inTime = Fetch(client, Url("/slow?ms=50"), 30);
    EXPECT_FALSE(inTime.HasError()) << inTime.error;
    EXPECT_EQ(inTime.statusCode, 200);
    EXPECT_EQ(inTime.body, "slow");
}

TEST_F(HttpClientTest, TimeoutThatIsNotPositiveIsRejected) {
    HttpClient client;
    // NaN is in the list because every ordered comparison with it is false: a check for timeout <=
    // 0 would let it through, while a check that it is not > 0 catches it.
    for (double timeout : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(timeout);
        Received received;
        client.Get(Url("/ok"), received.Recorder(), timeout);
        // Even a request refused at once does not call back from inside Get; the error waits for
        // the next Poll, so a caller has the id before its callback runs.
        EXPECT_EQ(received.calls, 0);
        client.Poll();
        EXPECT_EQ(received.calls, 1);
        EXPECT_NE(received.response.error.find("timeout"), std::string::npos)
            << received.response.error;
        EXPECT_EQ(received.response.statusCode, 0);
    }
}

TEST_F(HttpClientTest, RefusedConnectionGivesError) {
    RefusingPort closed;
    HttpClient client;
    HttpResponse response = Fetch(client, closed.Url("/ok"));
    // No server answered, so this counts as an error, unlike a 404, and the status fields and
    // headers keep their empty values.
    EXPECT_TRUE(response.HasError());
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_EQ(response.statusLine, "");
    EXPECT_TRUE(response.headers.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToFive) {
    HttpClient client;
    HttpResponse redirected = Fetch(client, Url("/redirect"));
    EXPECT_FALSE(redirected.HasError()) << redirected.error;
    EXPECT_EQ(redirected.statusCode, 200);
    EXPECT_EQ(redirected.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(redirected.headers.at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(redirected.body, "ok");
    // Only the final response's headers.
    EXPECT_EQ(redirected.headers.count("Location"), 0u);
    EXPECT_EQ(redirected.headers.at("X-Twice"), "a, b");

    // Five redirects are the most that is followed; n=6 below needs one more, and /loop never
    // arrives.
    HttpResponse five = Fetch(client, Url("/chain?n=5"));
    EXPECT_FALSE(five.HasError()) << five.error;
    EXPECT_EQ(five.body, "end");

    for (const char* path : {"/chain?n=6", "/loop"}) {
        SCOPED_TRACE(path);
        HttpResponse tooMany = Fetch(client, Url(path));
        EXPECT_TRUE(tooMany.HasError());
        // The end of the chain must not have been fetched in spite of the error.
        EXPECT_NE(tooMany.body, "end");
    }
}

TEST_F(HttpClientTest, RedirectToOtherSchemeIsRefused) {
    HttpClient client;
    const std::string targets[] = {
        "file:///etc/passwd",
        "ftp://127.0.0.1:" + std::to_string(server_->Port()) + "/ok",
    };
    // The address passed in is an allowed http one and only the redirect names another scheme, so
    // the rule has to hold for each hop, not just for the first address.
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        HttpResponse response = Fetch(client, Url("/redirect?to=" + target));
        EXPECT_TRUE(response.HasError());
        // Lines of the password file start with a user name and a colon, so "root:" in the body
        // would mean that the local file had been read.
        EXPECT_EQ(response.body.find("root:"), std::string::npos);
        EXPECT_NE(response.body, "ok");
    }
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    const char raw[] = "\0\x01\xff binary\r\n text";
    // The length is given because the text starts with a zero byte, at which the plain constructor
    // would stop. Taking 1 from sizeof leaves out the closing zero, so 17 bytes are sent.
    const std::string body(raw, sizeof raw - 1);
    // The text passed here becomes the part of the User-Agent after the slash.
    HttpClient client("1.2.3");
    Received received;
    client.Post(
        Url("/echo"), body,
        {{"X-Token", "abc 123"}, {"Content-Type", "application/octet-stream"}, {"X-Empty", ""}},
        received.Recorder());
    Drain(client);
    ASSERT_EQ(received.calls, 1);
    nlohmann::json echo = Echoed(received.response);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["body_hex"], Hex(body));
    EXPECT_EQ(echo["headers"]["X-Token"], "abc 123");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/octet-stream");
    EXPECT_EQ(echo["headers"]["Content-Length"], std::to_string(body.size()));
    // Checked before it is read, because operator[] on a json object that is not const adds a
    // missing key as null. A header with an empty value must still be sent.
    ASSERT_TRUE(echo["headers"].contains("X-Empty"));
    EXPECT_EQ(echo["headers"]["X-Empty"], "");
    EXPECT_EQ(echo["headers"]["User-Agent"], "Mirk-Zal/1.2.3");

    Received empty;
    // An empty body must not turn the request into a GET or leave out its length; the server
    // should see a POST of 0 bytes.
    client.Post(Url("/echo"), "", {}, empty.Recorder());
    Drain(client);
    ASSERT_EQ(empty.calls, 1);
    nlohmann::json emptyEcho = Echoed(empty.response);
    EXPECT_EQ(emptyEcho["method"], "POST");
    EXPECT_EQ(emptyEcho["body_hex"], "");
    EXPECT_EQ(emptyEcho["headers"]["Content-Length"], "0");
}

TEST_F(HttpClientTest, GetSendsDefaultUserAgent) {
    HttpClient client;
    nlohmann::json echo = Echoed(Fetch(client, Url("/echo")));
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["body_hex"], "");
    // A client made without a version reports 0.
    EXPECT_EQ(echo["headers"]["User-Agent"], "Mirk-Zal/0");
}

TEST_F(HttpClientTest, HeaderThatCouldSplitTheRequestIsRejected) {
    struct Case {
        std::string name;
        std::string value;
    };
    // A line break in a name or value would end the header early and let the rest pass as a header
    // of its own, as "X-Evil: 1" would here. A name that is empty or has a blank or colon in it is
    // refused too. The zero-byte value gives its length, or it would be cut to "a".
    const Case cases[] = {
        {"", "value"},
        {"X Blank", "value"},
        {"X:Colon", "value"},
        {"X-Inject", "a\r\nX-Evil: 1"},
        {"X-Line", "a\nb"},
        {"X-Nul", std::string("a\0b", 3)},
        {"X-Evil\r\nHost", "value"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Received received;
        client.Post(Url("/echo"), "body", {{c.name, c.value}}, received.Recorder());
        EXPECT_EQ(received.calls, 0);
        client.Poll();
        ASSERT_EQ(received.calls, 1);
        EXPECT_TRUE(received.response.HasError());
        EXPECT_NE(received.response.error.find("header"), std::string::npos);
        // An empty name is left out since find("") succeeds at position 0 in any text and would
        // prove nothing.
        if (!c.name.empty()) {
            EXPECT_NE(received.response.error.find(c.name), std::string::npos)
                << received.response.error;
        }
        EXPECT_EQ(received.response.statusCode, 0);
        EXPECT_EQ(client.Pending(), 0u);
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case and must be followed by both slashes. "httpx"
    // merely begins like an allowed one, and a leading blank is not trimmed away.
    const Case cases[] = {
        {"http://127.0.0.1/ok", true},  {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG/", true}, {"ftp://example.org/", false},
        {"file:///etc/passwd", false},  {"http:/example.org", false},
        {"httpx://example.org", false}, {" http://example.org", false},
        {"example.org/ok", false},      {"", false},
    };
    // A static check of the text alone, so no request goes out to the addresses in the table.
    for (const Case& c : cases) EXPECT_EQ(HttpClient::IsUrlAllowed(c.url), c.allowed) << c.url;
}

TEST_F(HttpClientTest, DisallowedSchemeCompletesWithErrorOnNextPoll) {
    struct Case {
        const char* url;
        const char* named;  // what the error text must mention
    };
    const Case cases[] = {
        {"ftp://127.0.0.1/file", "\"ftp\""},
        {"file:///etc/passwd", "\"file\""},
        {"FILE:///etc/passwd", "\"file\""},
        {"javascript:alert(1)", "\"javascript\""},
        {"http:/127.0.0.1/ok", "\"http\""},
        {"127.0.0.1:8080/ok", "no scheme"},
        {"", "no scheme"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        for (bool post : {false, true}) {
            SCOPED_TRACE(std::string(c.url) + (post ? " POST" : " GET"));
            Received received;
            HttpRequestId id = post ? client.Post(c.url, "x", {}, received.Recorder())
                                    : client.Get(c.url, received.Recorder());
            // A refused request still gets a real id. 0 is not handed out, so a caller can use it
            // to mean no request.
            EXPECT_NE(id, 0u);
            EXPECT_EQ(received.calls, 0);
            // The refused request counts as pending until its error is delivered; otherwise a loop
            // that polls while Pending is above zero would never deliver it.
            EXPECT_EQ(client.Pending(), 1u);
            client.Poll();
            ASSERT_EQ(received.calls, 1);
            EXPECT_NE(received.response.error.find(c.named), std::string::npos)
                << received.response.error;
            EXPECT_EQ(received.response.statusCode, 0);
            EXPECT_EQ(client.Pending(), 0u);
        }
    }
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    HttpClient client;
    Received slow, rejected, ok;
    // Three different states to cancel in: one waiting on the server, one already refused but not
    // yet delivered, and one left to finish.
    HttpRequestId slowId = client.Get(Url("/slow?ms=300"), slow.Recorder());
    HttpRequestId rejectedId = client.Get("ftp://127.0.0.1/", rejected.Recorder());
    HttpRequestId okId = client.Get(Url("/ok"), ok.Recorder());
    EXPECT_EQ(client.Pending(), 3u);

    EXPECT_TRUE(client.Cancel(slowId));
    EXPECT_TRUE(client.Cancel(rejectedId));
    // Cancel answers true only while it takes a request out. A second cancel, the id 0 and an id
    // not yet given out all return false and change nothing.
    EXPECT_FALSE(client.Cancel(slowId));
    EXPECT_FALSE(client.Cancel(0));
    EXPECT_FALSE(client.Cancel(okId + 1000));
    EXPECT_EQ(client.Pending(), 1u);

    Drain(client);
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(rejected.calls, 0);
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.response.statusCode, 200);
    EXPECT_FALSE(client.Cancel(okId));  // already delivered
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
    HttpClient client;
    // Declared outside the callback because the request started there finishes after the callback
    // has returned.
    Received second;
    Received first;
    client.Get(Url("/ok"), [&](const HttpResponse& response) {
        ++first.calls;
        first.response = response;
        // Runs while the client is inside Poll, so Poll has to cope with its set of requests
        // growing. The new one is counted before Poll returns, which keeps Drain going until it is
        // done.
        client.Get(Url("/missing"), second.Recorder());
    });
    Drain(client);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.response.statusCode, 200);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.response.statusCode, 404);
}

TEST_F(HttpClientTest, RequestStartedInCallbackWaitsForNextPoll) {
    HttpClient client;
    Received first, second;
    client.Get(Url("/ok"), [&](const HttpResponse&) {
        ++first.calls;
        // This request is refused at once and so is ready while Poll is still delivering. Were it
        // delivered in the same Poll, a callback that keeps starting such requests could hold the
        // frame for ever.
        client.Get("ftp://127.0.0.1/", second.Recorder());
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polled by hand because Drain would go on to deliver the second result as well and hide in
    // which Poll it came.
    while (first.calls == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.Pending(), 1u);
    client.Poll();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, CallbackMayCancelAnotherRequest) {
    HttpClient client;
    // One still running when the other's callback cancels it.
    Received slow;
    HttpRequestId slowId = client.Get(Url("/slow?ms=20000"), slow.Recorder());
    bool cancelled = false;
    client.Get(Url("/ok"), [&](const HttpResponse&) { cancelled = client.Cancel(slowId); });
    // Returns long before the 20 seconds of the slow answer, since cancelling takes that request
    // out of the pending count.
    Drain(client);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(slow.calls, 0);

    // One already finished and waiting in the same Poll.
    Received later;
    // The callback below captures this by reference and runs in Poll, by when the second Get has
    // filled in the id.
    HttpRequestId laterId = 0;
    bool cancelledWaiting = false;
    client.Get("ftp://127.0.0.1/a",
               [&](const HttpResponse&) { cancelledWaiting = client.Cancel(laterId); });
    laterId = client.Get("ftp://127.0.0.1/b", later.Recorder());
    // Both errors are ready before this one call. The first callback cancels the second request,
    // so Poll must look again before each delivery and not work through a list fixed at the start.
    client.Poll();
    EXPECT_TRUE(cancelledWaiting);
    EXPECT_EQ(later.calls, 0);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, FailureInCallbackLeavesOthersForNextPoll) {
    HttpClient client;
    Received second;
    client.Get("ftp://127.0.0.1/a",
               [](const HttpResponse&) { throw std::runtime_error("callback failed"); });
    client.Get("ftp://127.0.0.1/b", second.Recorder());
    // The exception passes through Poll to its caller. The request that threw is already counted
    // as delivered, so 1 is pending and not 2.
    EXPECT_THROW(client.Poll(), std::runtime_error);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.Pending(), 1u);
    // Does not throw again: the failed callback is not repeated, and the other result was kept
    // rather than lost.
    client.Poll();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, PollReturnsWhileRequestIsStillRunning) {
    HttpClient client;
    Received slow;
    HttpRequestId id = client.Get(Url("/slow?ms=3000"), slow.Recorder());
    // The answer is 3 seconds away. If Poll waited for it, the callback would have run by the
    // checks below.
    client.Poll();
    client.Poll();
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(client.Pending(), 1u);
    EXPECT_TRUE(client.Cancel(id));
}

TEST_F(HttpClientTest, ManyRequestsRunTogether) {
    HttpClient client;
    constexpr int kCount = 16;
    // Sized once at the start because each callback holds the address of its element; growing the
    // vector later would move them.
    std::vector<Received> received(kCount);
    std::set<HttpRequestId> ids;
    for (int i = 0; i < kCount; ++i) {
        ids.insert(client.Get(Url(i % 2 == 0 ? "/slow?ms=100" : "/bytes"), received[i].Recorder()));
    }
    // A set drops duplicates, so 16 entries mean 16 different ids.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(client.Pending(), static_cast<std::size_t>(kCount));
    Drain(client);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(received[i].calls, 1);
        EXPECT_EQ(received[i].response.statusCode, 200) << received[i].response.error;
        // Even requests get the 4 letters of "slow" and odd ones 1024 * 256 = 262144 bytes, so
        // answers mixed up between running requests would show as a wrong size.
        EXPECT_EQ(received[i].response.body.size(), i % 2 == 0 ? 4u : 262144u);
    }
}

TEST_F(HttpClientTest, EmptyCallbackIsAllowed) {
    HttpClient client;
    // A null callback means that nobody wants the result. Such requests, whether sent or refused,
    // must still finish and leave the pending count, or Drain would run into its deadline.
    client.Get(Url("/ok"), nullptr);
    client.Get("ftp://127.0.0.1/", nullptr);
    Drain(client);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, DestroyingClientDropsPendingCallbacks) {
    // Declared outside the block so that they outlive the client and can show whether its
    // destructor called back.
    Received slow, rejected;
    {
        HttpClient client;
        client.Get(Url("/slow?ms=3000"), slow.Recorder());
        client.Post(Url("/echo"), "body", {}, nullptr);
        client.Poll();
        // Finished at once, waiting for a Poll that never comes.
        client.Get("ftp://127.0.0.1/", rejected.Recorder());
        EXPECT_EQ(client.Pending(), 3u);
    }
    // Destroying the client reports nothing, neither for a request still running nor for an error
    // that was ready, so callbacks may refer to objects that go away together with it.
    EXPECT_EQ(slow.calls, 0);
    EXPECT_EQ(rejected.calls, 0);
}

}  // namespace
