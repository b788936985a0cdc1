/*
 * Runs the text and picture loaders as coroutines against a local HTTP server, checking when the
 * callback fires and when it must not. A fixture owns the runtime and polls the web client at each
 * frame start, so downloads advance only while a test drives frames. Tests start a coroutine on a
 * component, run frames until it ends, then look at the callback's record, the pending request
 * count or the picture cache. Failed, oversized and cancelled downloads must end silently, and a
 * picture already loaded must skip the network.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/scene/Runtime.h"
#include "support/LocalHttpServer.h"
#include "utils/WWWUtils.h"

using Zelkor::Utils::WWWUtils;

namespace {

// Adds no behaviour; the tests need a component because coroutines are started on one and stop
// with its object.
class Owner : public Platform::Component {};

// A runtime whose web client is polled at every frame start, as the program does.
struct Fixture {
    // Members are initialised in declaration order: web is fetched from runtime and owner is added
    // to object, so runtime must stay before web and object before owner.
    Platform::Runtime runtime;
    Platform::HttpClient& web = runtime.GetService<Platform::HttpClient>();
    Platform::GameObject* object = Platform::GameObject::Create("loader");
    Owner& owner = object->AddComponent<Owner>();

    Fixture() {
        // The callback captures this, so a fixture must not be copied or moved while its runtime
        // can still run frames.
        runtime.onFrameStart().Add([this] { web.Poll(); });
    }
    // Runs frames (a millisecond of real time apart) until `done`; false after 15 s.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // The condition is tested before the first frame, so one that already holds returns true
        // without running any.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime.Frame(1.0 / 60.0);
            // Each frame passes 1/60 s of game time but only about a millisecond of real time; the
            // pause lets the server and the network make progress between polls.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Running(Platform::RoutineHandle h) { return runtime.routines().IsRunning(h); }
};

// A loopback port that is bound but not listening, so connecting to it is refused.
class RefusingPort {
public:
    // The address is zeroed, so its port is 0 and the system picks a free one. Keeping the socket
    // open for the object's life reserves that port, so no other program can start listening there
    // and turn the refusal into an answer.
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot bind a loopback port");
        }
        // Reads back which port the system chose; it arrives in network byte order, hence ntohs.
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

}  // namespace

TEST(WWWUtilsText, SuccessfulDownloadCallsBackWithTheBody) {
    // Declared before the fixture, so it is destroyed after it and still answers while the runtime
    // shuts down.
    TestSupport::LocalHttpServer server;
    Fixture f;
    std::vector<std::string> texts;
    Platform::RoutineHandle h = f.owner.StartCoroutine(WWWUtils::LoadTextEnumerator(
        server.Url("/ok"), [&](const std::string& text) { texts.push_back(text); }));
    EXPECT_TRUE(texts.empty());  // never inside the start
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    EXPECT_EQ(texts, (std::vector<std::string>{"ok"}));
}

TEST(WWWUtilsText, FailuresNeverCallBack) {
    TestSupport::LocalHttpServer server;
    RefusingPort refusing;
    Fixture f;
    int calls = 0;
    std::vector<Platform::RoutineHandle> handles;
    // Covers different ways to fail: two server paths that give no usable text, a refused
    // connection and an address that is not HTTP.
    for (const std::string& url : {server.Url("/fail"), server.Url("/missing"), refusing.Url("/ok"),
                                   std::string("ftp://127.0.0.1/x")}) {
        handles.push_back(f.owner.StartCoroutine(
            WWWUtils::LoadTextEnumerator(url, [&](const std::string&) { ++calls; })));
    }
    // Every coroutine must have ended before the count is read; otherwise zero calls could just
    // mean that a download was still under way.
    ASSERT_TRUE(f.RunUntil([&] {
        for (auto h : handles) {
            if (f.Running(h)) return false;
        }
        return true;
    }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(f.web.Pending(), 0u);
}

TEST(WWWUtilsText, ATextPastItsBoundIsAFailedDownload) {
    TestSupport::LocalHttpServer server;
    Fixture f;
    const std::string at = std::to_string(WWWUtils::MAX_TEXT_BYTES);
    const std::string over = std::to_string(WWWUtils::MAX_TEXT_BYTES + 1);
    std::vector<std::size_t> sizes;
    std::vector<Platform::RoutineHandle> handles;
    // One byte over the bound must fail both with a plain body and with a chunked one, whose total
    // size is not announced up front and so has to be counted as it arrives. Exactly the bound
    // must still pass, so only one size is recorded.
    for (const std::string& path :
         {"/big?bytes=" + over, "/big?chunked=1&bytes=" + over, "/big?chunked=1&bytes=" + at}) {
        handles.push_back(f.owner.StartCoroutine(WWWUtils::LoadTextEnumerator(
            server.Url(path), [&](const std::string& text) { sizes.push_back(text.size()); })));
    }
    ASSERT_TRUE(f.RunUntil([&] {
        for (auto h : handles) {
            if (f.Running(h)) return false;
        }
        return true;
    }));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{WWWUtils::MAX_TEXT_BYTES}));
}

TEST(WWWUtilsText, NothingIsRequestedWithoutACallback) {
    Fixture f;
    Platform::RoutineHandle h =
        f.owner.StartCoroutine(WWWUtils::LoadTextEnumerator("http://127.0.0.1:9/none", {}));
    // An empty handle means that no coroutine is left running: with no callback to serve, the
    // loader ends inside the start.
    EXPECT_FALSE(h);
    EXPECT_EQ(f.web.Pending(), 0u);
}

TEST(WWWUtilsText, AnOwnerSwitchedOffCancelsTheRequest) {
    TestSupport::LocalHttpServer server;
    Fixture f;
    int calls = 0;
    f.owner.StartCoroutine(WWWUtils::LoadTextEnumerator(server.Url("/slow?ms=300"),
                                                        [&](const std::string&) { ++calls; }));
    // Waits until the request is really in flight, so that the switch-off below has something to
    // cancel.
    ASSERT_TRUE(f.RunUntil([&] { return f.web.Pending() == 1; }));
    f.object->SetActive(false);
    // Read with no frame in between, so the request must be dropped by the switch-off itself and
    // not by a later poll.
    EXPECT_EQ(f.web.Pending(), 0u);
    for (int i = 0; i < 30; ++i) f.runtime.Frame(1.0 / 60.0);
    EXPECT_EQ(calls, 0);
}

TEST(WWWUtilsImage, ABodyThatIsNotAPictureIsAFailedDownload) {
    TestSupport::LocalHttpServer server;
    Fixture f;
    int calls = 0;
    const std::string url = server.Url("/ok");  // 200, but the text "ok"
    Platform::RoutineHandle h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(
        url, [&](const std::shared_ptr<Platform::Picture>&) { ++calls; }));
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    EXPECT_EQ(calls, 0);
    // A body that fails to decode must not be marked as loaded, or later requests for the address
    // would be served from the cache with no picture.
    EXPECT_FALSE(WWWUtils::isImageLoaded(url));

    h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(
        server.Url("/fail"), [&](const std::shared_ptr<Platform::Picture>&) { ++calls; }));
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(WWWUtils::isImageLoaded(server.Url("/fail")));
}

TEST(WWWUtilsImage, APicturePastItsBoundIsAFailedDownload) {
    TestSupport::LocalHttpServer server;
    Fixture f;
    int calls = 0;
    // A good picture with padding the picture reader would ignore, past the bound.
    const std::string url =
        server.Url("/picture.png?pad=" + std::to_string(WWWUtils::MAX_PICTURE_BYTES));
    Platform::RoutineHandle h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(
        url, [&](const std::shared_ptr<Platform::Picture>&) { ++calls; }));
    // The padding alone equals the bound, so the picture's own bytes push the body over it. The
    // smaller padding further down shows that size, not padding, causes the failure.
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(WWWUtils::isImageLoaded(url));

    // Padded within the bound, the same picture arrives.
    const std::string within = server.Url("/picture.png?pad=1000");
    h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(
        within, [&](const std::shared_ptr<Platform::Picture>&) { ++calls; }));
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(WWWUtils::isImageLoaded(within));
}

TEST(WWWUtilsImage, APictureIsHandedOverCachedAndServedFromTheCache) {
    TestSupport::LocalHttpServer server;
    Fixture f;
    const std::string url = server.Url("/picture.png");
    std::vector<std::shared_ptr<Platform::Picture>> pictures;
    auto keep = [&](const std::shared_ptr<Platform::Picture>& p) { pictures.push_back(p); };
    Platform::RoutineHandle h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(url, keep));
    ASSERT_TRUE(f.RunUntil([&] { return !f.Running(h); }));
    // Stops the test here if nothing arrived, since the lines below index the first element.
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_NE(pictures[0], nullptr);
    EXPECT_EQ(pictures[0]->width(), 2);
    EXPECT_EQ(pictures[0]->height(), 2);
    EXPECT_TRUE(WWWUtils::isImageLoaded(url));

    // The second download of the address calls back at once, with the same picture, and
    // asks nothing of the network.
    h = f.owner.StartCoroutine(WWWUtils::LoadImageEnumerator(url, keep));
    // Unlike a first download, a cached one calls back inside the start and finishes there, so the
    // handle is empty and no frames are needed.
    EXPECT_FALSE(h);
    EXPECT_EQ(f.web.Pending(), 0u);
    ASSERT_EQ(pictures.size(), 2u);
    // Comparing shared pointers compares addresses, so this demands the very same picture object
    // and not a second decoding of equal content.
    EXPECT_EQ(pictures[1], pictures[0]);
}
