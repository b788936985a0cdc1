/*
 * Runs HTTP requests without blocking, through one libcurl multi handle for each client. Start
 * checks a request and either hands it to curl or queues a failure. Poll lets curl work, which
 * fills each request's Transfer through the header and body callbacks, then moves ended requests
 * to the finished queue and calls their callbacks from there. Refused and failed requests thus
 * report the same way, from Poll and never from inside Get or Post. A Transfer has to pass through
 * Release before it is destroyed, since it has no destructor that frees its curl handles.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

namespace {

constexpr long kMaxRedirects = 5;
// An upper bound for the connection phase alone; a shorter request timeout lowers it.
constexpr long kConnectTimeoutMs = 10'000;
// Longest timeout curl takes in milliseconds without overflowing a 32-bit long.
constexpr double kMaxTimeoutMs = 2'147'483'647.0;
constexpr const char* kAllowedProtocols = "http,https";

void InitCurlOnce() {
    // The static runs the setup once and keeps its result, so after a failure each later client
    // throws as well.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("curl_global_init failed: ") +
                                 curl_easy_strerror(result));
    }
}

// The scheme of `url` in lower case, or empty when the text does not start with one.
std::string SchemeOf(const std::string& url) {
    std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    if (std::isalpha(static_cast<unsigned char>(url[0])) == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

// Why `url` may not be fetched, or nothing when it may.
std::optional<std::string> UrlProblem(const std::string& url) {
    std::string scheme = SchemeOf(url);
    if (scheme.empty()) return std::string("URL has no scheme; only http and https are allowed");
    if (scheme != "http" && scheme != "https") {
        return "URL scheme \"" + scheme + "\" is not allowed; only http and https are";
    }
    // The compared position is just past the colon that SchemeOf found, so it is at most the
    // text's length and compare cannot throw; "http:" simply fails to match.
    if (url.compare(scheme.size() + 1, 2, "//") != 0) {
        return "URL scheme \"" + scheme + "\" must be followed by \"://\"";
    }
    return std::nullopt;
}

// The whole-request timeout in milliseconds, or nothing when `seconds` is not positive.
std::optional<long> TimeoutMs(double seconds) {
    if (!(seconds > 0)) return std::nullopt;  // also rejects NaN
    // Rounded up and kept at 1 or more because curl reads 0 as no timeout: 0.0001 s becomes 1 ms
    // and 2.5 s becomes 2500 ms. An infinite value ends at the maximum.
    double ms = std::min(std::ceil(seconds * 1000.0), kMaxTimeoutMs);
    return std::max(1L, static_cast<long>(ms));
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Why the request header `name: value` may not be sent, or nothing when it may.
std::optional<std::string> HeaderProblem(const std::string& name, const std::string& value) {
    if (name.empty()) return std::string("HTTP header name is empty");
    for (char c : name) {
        if (!IsTokenChar(static_cast<unsigned char>(c))) {
            return "HTTP header name \"" + name + "\" has a character not allowed in a name";
        }
    }
    // A line break would end the header early and start another one. The length 3 is given because
    // a plain C string would stop at the NUL.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return "HTTP header \"" + name + "\" has a line break or NUL in its value";
    }
    return std::nullopt;
}

// The result is a view into the argument's text; text made only of blanks becomes empty.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Why a callback stopped its transfer.
enum class Stopped { No, BodyTooLarge, OutOfMemory, Failed };

// One request handed to curl.
struct Transfer {
    HttpRequestId id = 0;
    HttpClient::Callback callback;
    CURL* easy = nullptr;
    // curl keeps using this list during the transfer without copying it, so it is freed only after
    // the easy handle.
    curl_slist* headerList = nullptr;
    // curl reads the body from here while sending and makes no copy, so it must stay unchanged
    // until the transfer ends.
    std::string postBody;
    HttpResponse response;
    std::size_t maxBodyBytes = HttpClient::kDefaultMaxBodyBytes;
    // Set by the callbacks and read by Complete, because curl's own result only says that a
    // callback aborted.
    Stopped stopped = Stopped::No;
    // curl writes into this array and holds its address, so a Transfer must not move in memory
    // while its handle lives.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Runs `step` for a curl callback, which must not let an exception into curl's C code:
// a failure stops the transfer (a returned count other than `bytes` makes curl abort it)
// and is reported when it completes.
template <class Step>
std::size_t Guarded(Transfer& transfer, std::size_t bytes, Step step) noexcept {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        transfer.stopped = Stopped::OutOfMemory;
    } catch (...) {
        transfer.stopped = Stopped::Failed;
    }
    // The result has to differ from `bytes`: 0 normally, but 1 for an empty block, where 0 would
    // mean success.
    return bytes == 0 ? 1 : 0;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    std::size_t bytes = size * count;
    Transfer& transfer = *static_cast<Transfer*>(user);
    return Guarded(transfer, bytes, [&]() -> std::size_t {
        // Compared by subtraction so that a huge block cannot overflow a sum. The body never grows
        // past the bound, so the difference cannot wrap: with a limit of 10 and 8 bytes stored, 3
        // more exceed the 2 left and stop the transfer.
        if (bytes > transfer.maxBodyBytes - transfer.response.body.size()) {
            transfer.stopped = Stopped::BodyTooLarge;
            return bytes == 0 ? 1 : 0;
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    });
}

// Called once per header line of every response, the redirects' and interim ones
// included, so a status line starts the response afresh.
std::size_t ReadHeader(char* data, std::size_t bytes, HttpResponse& response) {
    // curl's header data has no closing NUL, so the length has to come from `bytes`.
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        response.statusLine = std::string(line);
        // Without this, the headers of a redirect would be merged with those of the final
        // response.
        response.headers.clear();
        response.headers["STATUS"] = response.statusLine;
        response.body.clear();
        return bytes;
    }
    // Skips the blank line that ends the headers and obsolete folded continuation lines.
    if (line.empty() || line.front() == ' ' || line.front() == '\t') return bytes;
    std::size_t colon = line.find(':');
    // A line without a name is ignored, but still counts as handled, since any other return value
    // would abort the transfer.
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string name(line.substr(0, colon));
    if (name == "STATUS") return bytes;  // the key belongs to the status line
    std::string_view value = TrimBlanks(line.substr(colon + 1));
    // The first value stays in place and later ones are joined to it: two headers of one name with
    // the values "a" and "b" give "a, b".
    auto [it, inserted] = response.headers.try_emplace(name, value);
    if (!inserted) {
        it->second += ", ";
        it->second += value;
    }
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::size_t bytes = size * count;
    Transfer& transfer = *static_cast<Transfer*>(user);
    return Guarded(transfer, bytes, [&] { return ReadHeader(data, bytes, transfer.response); });
}

// What the error of a transfer a callback stopped says, or null when none did.
const char* StoppedText(Stopped stopped) {
    switch (stopped) {
        case Stopped::BodyTooLarge:
            // Left open at the end; Complete appends the limit and the unit.
            return "HTTP response body is larger than the limit of ";
        case Stopped::OutOfMemory:
            return "out of memory for the HTTP response";
        case Stopped::Failed:
            return "the HTTP response could not be stored";
        case Stopped::No:
            break;
    }
    return nullptr;
}

}  // namespace

struct HttpClient::Impl {
    struct Finished {
        HttpRequestId id;
        // Rises in the order requests finish, which can differ from the order of their ids. Poll
        // uses it to tell old entries from new ones.
        std::uint64_t sequence;
        Callback callback;
        HttpResponse response;
    };

    CURLM* multi = nullptr;
    std::string userAgent;
    HttpRequestId lastId = 0;
    std::uint64_t lastSequence = 0;
    // Held by pointer so that each Transfer keeps its address, which curl has as callback data.
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
    std::deque<Finished> finished;

    // Leaves the multi handle first, then frees the easy handle, then the header list the easy
    // handle refers to. Start also uses it for handles not added yet. It does not touch `running`,
    // so callers erase the entry themselves.
    void Release(Transfer& transfer) {
        if (transfer.easy != nullptr) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headerList);
        transfer.headerList = nullptr;
    }

    // Only queues the result; the callback runs later, in Poll.
    void Finish(HttpRequestId id, Callback callback, HttpResponse response) {
        finished.push_back({id, ++lastSequence, std::move(callback), std::move(response)});
    }

    void Fail(HttpRequestId id, Callback callback, std::string error) {
        HttpResponse response;
        response.error = std::move(error);
        Finish(id, std::move(callback), std::move(response));
    }

    // Moves a running transfer to the finished ones with curl's outcome.
    void Complete(Transfer& transfer, CURLcode result) {
        // Stays 0 when no response arrived, as after a failed connection. It has to be read before
        // Release frees the handle.
        long code = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
        transfer.response.statusCode = code;
        // curl refuses an announced length past the bound itself.
        if (result == CURLE_FILESIZE_EXCEEDED) transfer.stopped = Stopped::BodyTooLarge;
        // Tested before curl's result, which for an aborted callback is a general write error that
        // hides the reason.
        if (const char* text = StoppedText(transfer.stopped)) {
            transfer.response.error = text;
            if (transfer.stopped == Stopped::BodyTooLarge) {
                transfer.response.error += std::to_string(transfer.maxBodyBytes) + " bytes";
            }
            // A response stopped here loses its partial body. After an error of curl's own, such
            // as a timeout, the bytes received so far are kept.
            transfer.response.body.clear();
        } else if (result != CURLE_OK) {
            // The buffer usually has more detail, but curl may leave it empty, and then the
            // general text for the code is used.
            transfer.response.error =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
        }
        // Copied out because erasing the entry destroys `transfer`. The callback and the response
        // have to be moved out before that too.
        HttpRequestId id = transfer.id;
        Release(transfer);
        Finish(id, std::move(transfer.callback), std::move(transfer.response));
        running.erase(id);
    }

    HttpRequestId Start(const std::string& url, bool post, std::string body,
                        const std::map<std::string, std::string>& headers, Callback callback,
                        double timeoutSeconds, std::size_t maxBodyBytes) {
        // Taken before the checks, so a refused request also has an id that its caller can cancel.
        HttpRequestId id = ++lastId;
        if (std::optional<std::string> problem = UrlProblem(url)) {
            Fail(id, std::move(callback), std::move(*problem));
            return id;
        }
        std::optional<long> timeoutMs = TimeoutMs(timeoutSeconds);
        if (!timeoutMs) {
            char given[32];
            std::snprintf(given, sizeof given, "%g", timeoutSeconds);
            Fail(id, std::move(callback),
                 std::string("HTTP request timeout must be a positive number of seconds, got ") +
                     given);
            return id;
        }
        // Every header is checked before anything is allocated, so these early returns have
        // nothing to release.
        for (const auto& [name, value] : headers) {
            if (std::optional<std::string> problem = HeaderProblem(name, value)) {
                Fail(id, std::move(callback), std::move(*problem));
                return id;
            }
        }

        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->postBody = std::move(body);
        transfer->maxBodyBytes = maxBodyBytes;
        transfer->easy = curl_easy_init();
        if (transfer->easy == nullptr) {
            Fail(id, std::move(callback), "could not create an HTTP transfer");
            return id;
        }
        for (const auto& [name, value] : headers) {
            // curl drops a header given as "Name:"; "Name;" sends it with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A failed append returns null and leaves the old list intact. Keeping the old pointer
            // until then lets Release free it. curl copies the text, so `line` may go out of
            // scope.
            curl_slist* grown = curl_slist_append(transfer->headerList, line.c_str());
            if (grown == nullptr) {
                Release(*transfer);
                Fail(id, std::move(callback), "out of memory for HTTP request headers");
                return id;
            }
            transfer->headerList = grown;
        }

        CURL* easy = transfer->easy;
        CURLcode set = CURLE_OK;
        // Remembers the first failure and ignores later ones, so one test after all the options is
        // enough.
        auto apply = [&set](CURLcode result) {
            if (set == CURLE_OK) set = result;
        };
        // curl copies this string and the user agent, so neither has to outlive the call.
        apply(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()));
        // Lets Advance find the Transfer again from the bare handle curl reports.
        apply(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
        apply(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer));
        // Keeps curl from using signals for timeouts, which would affect the whole process.
        apply(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        apply(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody));
        apply(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
        apply(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader));
        apply(curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get()));
        // Behind a tunnelling proxy, the proxy's own reply to CONNECT would otherwise reach
        // OnHeader as if it were a response.
        apply(curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
        apply(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
        apply(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects));
#if LIBCURL_VERSION_NUM >= 0x075500
        // UrlProblem sees only the first address, so curl itself has to hold redirects to the same
        // two schemes. The other branch sets the same rule with bit masks for a libcurl without
        // the string options.
        apply(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols));
        apply(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols));
#else
        (void)kAllowedProtocols;
        apply(curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS));
        apply(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        // A 3 s timeout gives 3000 ms for connecting, while a 30 s one is held to 10000 ms.
        apply(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                               std::min(kConnectTimeoutMs, *timeoutMs)));
        apply(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, *timeoutMs));
        apply(curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str()));
        // This covers lengths the server announces; OnBody counts the bytes when none is
        // announced. The clamp keeps a very large size_t from turning negative in curl's signed
        // type.
        apply(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                               static_cast<curl_off_t>(std::min<std::size_t>(
                                   maxBodyBytes, std::numeric_limits<curl_off_t>::max()))));
        if (transfer->headerList != nullptr) {
            apply(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList));
        }
        if (post) {
            apply(curl_easy_setopt(easy, CURLOPT_POST, 1L));
            // The explicit size lets a body contain NUL bytes, and sends an empty one with length
            // 0.
            apply(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                   static_cast<curl_off_t>(transfer->postBody.size())));
            apply(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.data()));
        }
        if (set != CURLE_OK) {
            Release(*transfer);
            Fail(id, std::move(callback), curl_easy_strerror(set));
            return id;
        }
        CURLMcode added = curl_multi_add_handle(multi, easy);
        if (added != CURLM_OK) {
            Release(*transfer);
            Fail(id, std::move(callback), curl_multi_strerror(added));
            return id;
        }
        // Moved only now because each failure above still needs the callback for Fail.
        transfer->callback = std::move(callback);
        running.emplace(id, std::move(transfer));
        return id;
    }

    // Lets curl move every transfer along and collects the ones that ended.
    void Advance() {
        if (running.empty()) return;
        int stillRunning = 0;
        // Does what is possible at once and does not wait for the network. The count is not used,
        // because ended transfers are found through the messages below.
        CURLMcode performed = curl_multi_perform(multi, &stillRunning);
        if (performed != CURLM_OK) {
            // The transfer engine itself failed: nothing running can finish any more.
            std::string error = curl_multi_strerror(performed);
            // Each entry is released and its contents moved out before the erase destroys it.
            // Every waiting caller still gets its callback, with the same error.
            while (!running.empty()) {
                Transfer& transfer = *running.begin()->second;
                Release(transfer);
                HttpResponse response = std::move(transfer.response);
                response.error = error;
                Finish(transfer.id, std::move(transfer.callback), std::move(response));
                running.erase(running.begin());
            }
            return;
        }
        int left = 0;
        // The message is no longer valid once its handle is removed, so the handle and the result
        // are copied out before Complete releases the transfer.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            char* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            if (owner != nullptr) Complete(*reinterpret_cast<Transfer*>(owner), result);
        }
    }
};

namespace {

// The clients alive, all on the main thread.
std::vector<const HttpClient*>& LiveClients() {
    // Built at first use, so the list exists before the first client adds itself.
    static std::vector<const HttpClient*> clients;
    return clients;
}

}  // namespace

HttpClient::HttpClient(const std::string& version) : impl_(std::make_unique<Impl>()) {
    // curl's global setup has to come before any other curl call.
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) throw std::runtime_error("curl_multi_init failed");
    // Done after the checks above, because a constructor that throws runs no destructor to take
    // the client off the list.
    LiveClients().push_back(this);
    impl_->userAgent = "Mirk-Zal/" + version;
}

void HttpClient::SetVersion(const std::string& version) {
    // Affects requests started from now on; those already running keep the text curl copied.
    impl_->userAgent = "Mirk-Zal/" + version;
}

// Requests still running or waiting for delivery are dropped without a call to their callbacks.
HttpClient::~HttpClient() {
    std::erase(LiveClients(), this);
    // The transfers have to leave the multi handle before it is cleaned up below.
    for (auto& [id, transfer] : impl_->running) impl_->Release(*transfer);
    impl_->running.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpRequestId HttpClient::Get(const std::string& url, Callback callback, double timeoutSeconds,
                              std::size_t maxBodyBytes) {
    return impl_->Start(url, false, {}, {}, std::move(callback), timeoutSeconds, maxBodyBytes);
}

HttpRequestId HttpClient::Get(const std::string& url, std::map<std::string, std::string> headers,
                              Callback callback, double timeoutSeconds, std::size_t maxBodyBytes) {
    return impl_->Start(url, false, {}, headers, std::move(callback), timeoutSeconds,
                        maxBodyBytes);
}

HttpRequestId HttpClient::Post(const std::string& url, std::string body,
                               std::map<std::string, std::string> headers, Callback callback,
                               double timeoutSeconds, std::size_t maxBodyBytes) {
    return impl_->Start(url, true, std::move(body), headers, std::move(callback), timeoutSeconds,
                        maxBodyBytes);
}

// Returns true when the request was still undelivered, and its callback then never runs. An
// unknown or delivered id gives false, as does a request's own id inside its callback, because
// Poll removes the entry before the call.
bool HttpClient::Cancel(HttpRequestId id) {
    auto running = impl_->running.find(id);
    if (running != impl_->running.end()) {
        impl_->Release(*running->second);
        impl_->running.erase(running);
        return true;
    }
    auto& finished = impl_->finished;
    auto waiting = std::find_if(finished.begin(), finished.end(),
                                [id](const Impl::Finished& entry) { return entry.id == id; });
    if (waiting == finished.end()) return false;
    finished.erase(waiting);
    return true;
}

void HttpClient::Poll() {
    impl_->Advance();
    // Only what finished before this point is delivered now; requests the callbacks
    // start (and reject at once) wait for the next Poll.
    std::uint64_t last = impl_->lastSequence;
    // If entries 4 and 5 are waiting and the callback of 4 starts a request that is refused at
    // once, that one becomes 6 and stays queued. Without the bound, a callback that keeps retrying
    // a refused request would hold Poll here forever. The queue is tested anew each round because
    // a callback may also cancel entries.
    while (!impl_->finished.empty() && impl_->finished.front().sequence <= last) {
        // Taken out of the queue before the call, since the callback may change the queue and
        // invalidate a reference into it.
        Impl::Finished entry = std::move(impl_->finished.front());
        impl_->finished.pop_front();
        // A request may be started without a callback; its result is then discarded.
        if (entry.callback) entry.callback(entry.response);
    }
}

std::size_t HttpClient::Pending() const {
    // Includes results not delivered yet, so 0 means that no callback is still to come from the
    // requests made so far.
    return impl_->running.size() + impl_->finished.size();
}

std::size_t HttpClient::RunningEverywhere() {
    std::size_t running = 0;
    // Counts only transfers curl is still working on, unlike Pending, which adds finished ones.
    for (const HttpClient* client : LiveClients()) running += client->impl_->running.size();
    return running;
}

bool HttpClient::IsUrlAllowed(const std::string& url) {
    // Shares its check with Start, so both accept the same addresses. It looks at the text only
    // and makes no connection.
    return !UrlProblem(url).has_value();
}

}  // namespace Platform
