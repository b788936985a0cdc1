/*
 * Builds the request path for a participant's picture and reads the picture's address out of the
 * parsed answer. Escape makes text fit for a path or query, and DeserializePictureURLObject
 * returns nothing when a level of the answer is absent or has another type.
 */
#include "social/FacebookUtils.h"

#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"

namespace Zelkor::Social {

std::string FacebookUtils::Escape(const std::string& text, const std::string& keep) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                           c == '~' || keep.find(static_cast<char>(c)) != std::string::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The two halves of the byte pick the hex digits: a space is 32, which is 2 * 16 + 0,
            // and becomes "%20". The unsigned type keeps both indexes within 0 to 15.
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::string FacebookUtils::GetPictureURL(const std::string& facebookID, std::optional<int> width,
                                         std::optional<int> height,
                                         const std::optional<std::string>& type) {
    // The query is opened here, so each optional part can begin with "&": a width of 128 alone
    // gives "?g&width=128&redirect=false".
    std::string path = "/" + Escape(facebookID) + "/picture?g";
    if (width) path += "&width=" + std::to_string(*width);
    if (height) path += "&height=" + std::to_string(*height);
    if (type) path += "&type=" + Escape(*type);
    return path + "&redirect=false";
}

std::optional<std::string> FacebookUtils::DeserializePictureURLObject(
    const Utils::JsonDictionary& pictureObj) {
    const Utils::JsonValue* data = pictureObj.Find("data");
    if (data == nullptr) return std::nullopt;
    const auto* fields = data->TryGet<std::shared_ptr<Utils::JsonDictionary>>();
    if (fields == nullptr || !*fields) return std::nullopt;
    const Utils::JsonValue* url = (*fields)->Find("url");
    if (url == nullptr) return std::nullopt;
    const std::string* text = url->TryGet<std::string>();
    // An empty address counts as none, so callers need to test only for absence.
    if (text == nullptr || text->empty()) return std::nullopt;
    return *text;
}

}  // namespace Zelkor::Social
