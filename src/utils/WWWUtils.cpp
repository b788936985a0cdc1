/*
 * Fetches texts and pictures in coroutines that wait for an HTTP answer without blocking. Each
 * download puts a PendingGet in its coroutine frame, suspends until the client's callback has
 * filled the shared state, then checks the response before handing on the body. Pictures also go
 * through a process-wide map, looked up before a request and filled after a successful decode.
 */
#include "utils/WWWUtils.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/render/Picture.h"
#include "platform/scene/Runtime.h"
#include "utils/ZelkorExtensions.h"

namespace Zelkor::Utils {

namespace {

constexpr double kTimeoutSeconds = 30;

// One GET in flight for a routine. The request is cancelled if the routine ends first
// (its owner was deactivated or destroyed), so no answer arrives for a routine that is
// gone.
class PendingGet {
public:
    PendingGet(const std::string& url, std::size_t maxBytes)
        : runtime_(&Platform::Runtime::Current()),
          client_(&runtime_->GetService<Platform::HttpClient>()),
          state_(std::make_shared<State>()) {
        // The callback holds its own reference to the state, so an answer arriving after this
        // object is destroyed still writes to live memory.
        std::shared_ptr<State> state = state_;
        id_ = client_->Get(
            url, [state](const Platform::HttpResponse& response) { state->response = response; },
            kTimeoutSeconds, maxBytes);
    }
    PendingGet(const PendingGet&) = delete;
    PendingGet& operator=(const PendingGet&) = delete;
    ~PendingGet() {
        // An answered request has nothing left to cancel.
        if (state_->response) return;
        // While a runtime is torn down its services may already be gone.
        if (Platform::Runtime::HasCurrent() && &Platform::Runtime::Current() == runtime_ &&
            runtime_->FindService<Platform::HttpClient>() == client_) {
            client_->Cancel(id_);
        }
    }

    Platform::WaitUntil Done() const {
        std::shared_ptr<State> state = state_;
        return Platform::WaitUntil{[state] { return state->response.has_value(); }};
    }
    // Valid only once Done() has been met: before that the optional is empty and must not be
    // dereferenced.
    const Platform::HttpResponse& Response() const { return *state_->response; }

private:
    struct State {
        std::optional<Platform::HttpResponse> response;
    };
    // Declared before client_ because members are initialised in this order and client_ is looked
    // up through runtime_.
    Platform::Runtime* runtime_;
    Platform::HttpClient* client_;
    std::shared_ptr<State> state_;
    Platform::HttpRequestId id_ = 0;
};

bool Succeeded(const Platform::HttpResponse& response) {
    return !response.HasError() && ZelkorExtensions::IsOk(response);
}

}  // namespace

std::map<std::string, std::shared_ptr<Platform::Picture>>& WWWUtils::textureCache() {
    static std::map<std::string, std::shared_ptr<Platform::Picture>> cache;
    return cache;
}

bool WWWUtils::isImageLoaded(const std::string& url) {
    return textureCache().count(url) != 0;
}

// The arguments are taken by value so that they live in the coroutine frame across suspensions.
Platform::Routine WWWUtils::LoadTextEnumerator(std::string url, TextCallback callback,
                                               std::size_t maxBytes) {
    if (!callback) co_return;
    // An unreachable network only delays the request by a frame; it is still sent.
    if (!Platform::Device::IsNetworkReachable()) co_await Platform::NextFrame{};
    PendingGet request(url, maxBytes);
    co_await request.Done();
    if (Succeeded(request.Response())) callback(request.Response().body);
}

Platform::Routine WWWUtils::LoadImageEnumerator(std::string url, PictureCallback callback,
                                                std::size_t maxBytes) {
    // Only finished downloads are found here, so two overlapping calls for one address each send a
    // request.
    auto cached = textureCache().find(url);
    if (cached != textureCache().end()) {
        if (callback) callback(cached->second);
        co_return;
    }
    if (!Platform::Device::IsNetworkReachable()) co_await Platform::NextFrame{};
    PendingGet request(url, maxBytes);
    co_await request.Done();
    if (!Succeeded(request.Response())) co_return;
    std::shared_ptr<Platform::Picture> picture;
    try {
        picture = Platform::Picture::FromBytes(request.Response().body);
    } catch (const Platform::FormatException&) {
        co_return;  // not a picture: a failed download
    }
    if (callback) callback(picture);
    // Stored after the callback, so isImageLoaded is still false for a first download while the
    // callback runs.
    textureCache()[url] = picture;
}

}  // namespace Zelkor::Utils
