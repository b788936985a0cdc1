#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/time/Routine.h"

namespace Platform {
class Picture;
}  // namespace Platform

namespace Zelkor::Utils {

// Downloads of text documents and pictures with plain GET requests through the runtime's
// web client, as routines to start on an owner component. Callers hear only of successes:
// a failed download ends without calling back. Pictures are kept by address for the rest
// of the process. Every download has a size bound; a body past it is a failed download
// (the transfer stops at the bound).
class WWWUtils {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using PictureCallback = std::function<void(const std::shared_ptr<Platform::Picture>&)>;

    // Bounds of a text document (configuration, messages) and of a picture.
    static constexpr std::size_t MAX_TEXT_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_PICTURE_BYTES = 8 * 1024 * 1024;

    // Calls `callback` with the response body when the download succeeded (no transport
    // error, a body of at most `maxBytes`, and ZelkorExtensions::IsOk). Nothing is
    // requested without a callback.
    static Platform::Routine LoadTextEnumerator(std::string url, TextCallback callback,
                                                std::size_t maxBytes = MAX_TEXT_BYTES);
    // The same for a picture (PNG or JPEG): a cached address calls back at once without a
    // request; a downloaded picture is handed to `callback` (when given) and cached. A body
    // that is not a picture counts as a failed download.
    static Platform::Routine LoadImageEnumerator(std::string url, PictureCallback callback,
                                                 std::size_t maxBytes = MAX_PICTURE_BYTES);

    // Whether the cache holds a picture for `url`.
    static bool isImageLoaded(const std::string& url);

private:
    static std::map<std::string, std::shared_ptr<Platform::Picture>>& textureCache();
};

}  // namespace Zelkor::Utils
