#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

class Picture;

// The creatives of the house-ad network: what one ad shows (a title over a picture) and
// where a click on it leads. A list comes from the ad server or from the built-in asset
// (ASSET); both use the same JSON document:
//   {"reward_amount": 40,
//    "creatives": [{"title": "...", "target": "https://...", "picture": "...",
//                   "colors": ["#rrggbb", "#rrggbb"]}]}
// "reward_amount" (optional, 1..kMaxRewardAmount) is what a watched rewarded video pays;
// "picture" (optional) is a PNG or JPEG address, relative to the list's own address;
// "colors" (optional) are the top and bottom of the poster drawn when there is no picture.
class HouseAdCreatives {
public:
    struct Creative {
        std::string title;
        std::string target;
        // The picture's address, resolved; empty when the creative has none.
        std::string pictureUrl;
        Color top = Color{0.16f, 0.22f, 0.48f, 1};
        Color bottom = Color{0.32f, 0.72f, 0.95f, 1};
        // The creative's own picture (downloaded or built in); null when it has none.
        std::shared_ptr<const Picture> picture;
        // The picture shown full screen: its own, else the poster drawn from the colours
        // when asked for (a game that never shows the ad never draws it), kept while
        // something still shows it.
        std::shared_ptr<const Picture> shownPicture() const;
        // The picture shown small (the banner's): its own, else the poster drawn at
        // kThumbnailWidth x kThumbnailHeight, the size it is seen at, and kept.
        std::shared_ptr<const Picture> thumbnail() const;
        mutable std::weak_ptr<const Picture> poster;
        mutable std::shared_ptr<const Picture> thumbnailPoster;
    };

    static constexpr const char* ASSET = "ads/creatives.json";
    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 512 * 1024;
    static constexpr std::size_t kMaxCreatives = 32;
    static constexpr std::size_t kMaxTitleLength = 60;
    static constexpr int kMaxRewardAmount = 1000;
    // The poster drawn for a creative without a picture of its own.
    static constexpr int kPosterWidth = 640;
    static constexpr int kPosterHeight = 360;
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 90;

    std::vector<Creative> creatives;
    // Zero when the list names none.
    int rewardAmount = 0;

    // Reads a list; `listUrl` is where it came from (pictures are relative to it; empty for
    // the built-in list, whose pictures are assets). Every creative gets its poster. Throws
    // FormatException naming `source` and what is wrong: invalid JSON, no creatives, a
    // title that is empty or too long, a target that is not an http or https address, a
    // bad colour, a reward amount out of range.
    static HouseAdCreatives Parse(std::string_view json, const std::string& listUrl,
                                  std::string_view source);
    // The built-in list (the asset); an unreadable or bad asset is logged and gives none.
    static HouseAdCreatives BuiltIn();

    // `relative` resolved against the address `base`: absolute addresses stay, "/x" keeps
    // the scheme and host, anything else replaces the base's last path segment.
    static std::string Resolve(const std::string& base, const std::string& relative);
    // A poster of `width` x `height` (at least 2 x 2): a vertical gradient from `top` to
    // `bottom` with a sun and hills, drawn to scale.
    static std::shared_ptr<Picture> Poster(Color top, Color bottom, int width = kPosterWidth,
                                           int height = kPosterHeight);
};

}  // namespace Platform
