#pragma once

#include <optional>
#include <string>

namespace Zelkor::Utils {
class JsonDictionary;
}

namespace Zelkor::Social {

// Picture request paths and picture answers of the social network.
class FacebookUtils {
public:
    // "/{id}/picture?g" + "&width=W", "&height=H", "&type=T" (each when given) +
    // "&redirect=false". The id and the type are escaped, so no id can change the request.
    static std::string GetPictureURL(const std::string& facebookID,
                                     std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt,
                                     const std::optional<std::string>& type = std::nullopt);
    // The address under "data" -> "url" of a picture answer; absent when it has none.
    static std::optional<std::string> DeserializePictureURLObject(
        const Utils::JsonDictionary& pictureObj);
    // `text` percent-encoded except letters, digits and "-_.~" (and `keep`).
    static std::string Escape(const std::string& text, const std::string& keep = "");
};

}  // namespace Zelkor::Social
