#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/net/HttpResponse.h"

namespace Platform {

// Identifies one request so it can be cancelled. Zero is never handed out.
using HttpRequestId = std::uint64_t;

// An HTTP client that never blocks: requests run in the background of the transfer
// engine and are driven by Poll(), which the owner calls once a frame. Every callback
// runs inside Poll(), on the caller's thread. Redirects are followed (at most 5), only
// http and https are spoken (redirects included), and every request has a connect
// timeout, a whole-request timeout and a bound on the response body: a body past the
// bound (announced or received, chunked or not) stops the transfer, and the request
// completes with an error saying so.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The body bound of a request that names none.
    static constexpr std::size_t kDefaultMaxBodyBytes = 1024 * 1024;

    // `version` goes into the User-Agent header as "Mirk-Zal/<version>".
    explicit HttpClient(const std::string& version = "0");
    // Stops every request; no callback runs.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sets the version named in the User-Agent of requests started from now on.
    void SetVersion(const std::string& version);

    // Starts a GET of `url`. `callback` (may be empty) runs exactly once, in a later
    // Poll(), unless the request is cancelled. A request that cannot start (scheme other
    // than http or https, timeout not a positive number) completes with an error text on
    // the next Poll(), never inside this call. A response body longer than
    // `maxBodyBytes` completes the request with an error and no body.
    HttpRequestId Get(const std::string& url, Callback callback, double timeoutSeconds = 30,
                      std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // The same with extra request `headers`, checked as a POST's are.
    HttpRequestId Get(const std::string& url, std::map<std::string, std::string> headers,
                      Callback callback, double timeoutSeconds = 30,
                      std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Starts a POST of `body` (bytes, sent unchanged) with the extra request `headers`.
    // A header whose name is not a valid token, or whose value holds a line break or a
    // NUL, makes the request complete with an error naming the header. The answer's body
    // has the same bound as a GET's.
    HttpRequestId Post(const std::string& url, std::string body,
                       std::map<std::string, std::string> headers, Callback callback,
                       double timeoutSeconds = 30,
                       std::size_t maxBodyBytes = kDefaultMaxBodyBytes);

    // Stops a request that has not had its callback yet; its callback never runs. False
    // when the id is unknown, already delivered or already cancelled.
    bool Cancel(HttpRequestId id);

    // Advances every transfer without waiting and runs the callbacks of the requests
    // that finished. A callback may start or cancel requests; requests it starts are
    // delivered by a later Poll(). A failure escaping a callback leaves Poll(); the
    // responses not yet delivered are delivered by the next Poll().
    void Poll();

    // Requests whose callback has not run yet (running or finished and waiting for Poll).
    std::size_t Pending() const;

    // Requests still in transfer (not yet finished) in every client alive, for a front end
    // that keeps its simulated clock from running ahead of the network.
    static std::size_t RunningEverywhere();

    // Whether `url` has a scheme this client speaks: "http://" or "https://" (any case).
    static bool IsUrlAllowed(const std::string& url);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
