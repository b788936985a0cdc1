// The web response checks on arbitrary status lines and bodies: the first input byte
// picks whether the bytes are a status line, a header-less body, or both.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/net/HttpResponse.h"
#include "utils/ZelkorExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Zelkor::ZelkorExtensions::IsResponseCodeOK(text);
    Platform::HttpResponse response;
    switch (data[0] % 3) {
        case 0:
            response.headers["STATUS"] = text;
            break;
        case 1:
            response.body = text;
            break;
        default: {
            std::size_t half = text.size() / 2;
            response.headers["status"] = text.substr(0, half);
            response.body = text.substr(half);
        }
    }
    try {
        Zelkor::ZelkorExtensions::IsOk(response);
    } catch (const Platform::FormatException&) {
        // A body holding a number the JSON rules cannot hold.
    }
    return 0;
}
