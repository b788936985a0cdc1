#pragma once

#include <map>
#include <string>

namespace Platform {

// What came back for one HTTP request. A transport failure (no connection, timeout, a
// refused redirect, a body past the request's bound, no memory for the body) leaves
// `error` non-empty and `body` empty for the last two; an answer with any status code,
// 404 and 500 included, is a transport success with an empty `error`.
struct HttpResponse {
    // The final response's status code; 0 when no response arrived.
    long statusCode = 0;
    // The final response's status line without its line break, e.g. "HTTP/1.1 200 OK".
    std::string statusLine;
    // The final response's headers, names as received. The status line is also stored
    // under the key "STATUS". A header received more than once holds its values joined
    // by ", ".
    std::map<std::string, std::string> headers;
    // The body's bytes, unchanged (text or picture data).
    std::string body;
    // Empty on transport success; otherwise what went wrong.
    std::string error;

    bool HasError() const { return !error.empty(); }
};

}  // namespace Platform
