#pragma once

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
// of the process.
class WWWUtils {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using PictureCallback = std::function<void(const std::shared_ptr<Platform::Picture>&)>;

    // Calls `callback` with the response body when the download succeeded (no transport
    // error, and ZelkorExtensions::IsOk). Nothing is requested without a callback.
    static Platform::Routine LoadTextEnumerator(std::string url, TextCallback callback);
    // The same for a picture (PNG or JPEG): a cached address calls back at once without a
    // request; a downloaded picture is handed to `callback` (when given) and cached. A body
    // that is not a picture counts as a failed download.
    static Platform::Routine LoadImageEnumerator(std::string url, PictureCallback callback);

    // Whether the cache holds a picture for `url`.
    static bool isImageLoaded(const std::string& url);

private:
    static std::map<std::string, std::shared_ptr<Platform::Picture>>& textureCache();
};

}  // namespace Zelkor::Utils
