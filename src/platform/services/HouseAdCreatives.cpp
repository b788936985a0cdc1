/*
 * Turns the text of an ad list into checked creatives and paints posters for those without a
 * picture. Parse checks the document from the outside in and hands each entry to ReadCreative; the
 * first problem goes through Reject, which throws, so a caller gets a complete list or none.
 * BuiltIn runs the same parser over the asset and then decodes the pictures itself, while a list
 * with an address of its own leaves Parse with resolved picture addresses only. Posters are
 * painted when first asked for and remembered in the creative.
 */
#include "platform/services/HouseAdCreatives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/storage/Assets.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Reject(std::string_view source, const std::string& problem) {
    throw FormatException("ad creatives \"" + std::string(source) + "\": " + problem);
}

// Gives 0 to 15 for a hex digit of either case, and -1 for anything else, which ParseColor takes
// as a bad colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb", or absent.
bool ParseColor(const std::string& text, Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    float channels[3];
    // Each channel is two digits: in "#ff8000" the second pass reads '8' and '0', 8 * 16 + 0 =
    // 128, which becomes about 0.502.
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Assigned after all three channels were read, so a bad text leaves the caller's colour as it
    // was.
    out = Color{channels[0], channels[1], channels[2], 1};
    return true;
}

// The pointer leads into `object` and lasts as long as the document does. A key that is present
// with a JSON null still gives a pointer, so the callers' type checks reject it rather than treat
// it as absent.
const Json* Member(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// An optional key may be missing, which gives an empty text, but a value of the wrong type is
// rejected whether the key is required or not.
std::string Text(const Json& object, const char* key, const std::string& where,
                 std::string_view source, bool required) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        if (required) Reject(source, where + " has no \"" + key + "\"");
        return {};
    }
    if (!value->is_string()) Reject(source, where + ": \"" + key + "\" must be a text");
    return value->get<std::string>();
}

HouseAdCreatives::Creative ReadCreative(const Json& entry, std::size_t index,
                                        const std::string& listUrl, std::string_view source) {
    // Counted from 1 for the message, so the entry at index 0 is reported as "creative 1".
    const std::string where = "creative " + std::to_string(index + 1);
    if (!entry.is_object()) Reject(source, where + " must be an object");
    HouseAdCreatives::Creative creative;
    creative.title = Text(entry, "title", where, source, true);
    if (creative.title.empty() || creative.title.size() > HouseAdCreatives::kMaxTitleLength) {
        Reject(source, where + ": \"title\" must have 1 to " +
                           std::to_string(HouseAdCreatives::kMaxTitleLength) + " characters");
    }
    creative.target = Text(entry, "target", where, source, true);
    if (!HttpClient::IsUrlAllowed(creative.target)) {
        Reject(source, where + ": \"target\" must be an http:// or https:// address");
    }
    const std::string picture = Text(entry, "picture", where, source, false);
    if (!picture.empty()) {
        // Without a list address the picture is an asset path and must stay as written for
        // Assets::Read.
        creative.pictureUrl = listUrl.empty() ? picture : HouseAdCreatives::Resolve(listUrl, picture);
    }
    if (const Json* colors = Member(entry, "colors")) {
        // The order matters: the array and its size are checked before the elements are indexed,
        // and their type before they are read as text. Without "colors" the creative keeps its
        // default pair.
        if (!colors->is_array() || colors->size() != 2 || !(*colors)[0].is_string() ||
            !(*colors)[1].is_string() ||
            !ParseColor((*colors)[0].get<std::string>(), creative.top) ||
            !ParseColor((*colors)[1].get<std::string>(), creative.bottom)) {
            Reject(source, where + ": \"colors\" must be two texts \"#rrggbb\"");
        }
    }
    return creative;
}

}  // namespace

HouseAdCreatives HouseAdCreatives::Parse(std::string_view json, const std::string& listUrl,
                                         std::string_view source) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (json.size() > kMaxListBytes) {
        Reject(source, "longer than the limit of " + std::to_string(kMaxListBytes) + " bytes");
    }
    Json document;
    try {
        document = Json::parse(json.begin(), json.end());
    } catch (const Json::exception&) {
        Reject(source, "not valid JSON");
    }
    if (!document.is_object()) Reject(source, "must be a JSON object");
    HouseAdCreatives list;
    if (const Json* reward = Member(document, "reward_amount")) {
        // A number written as 40.0 is not an integer to the JSON library and is refused. The range
        // is tested as long long, before the value is narrowed to int below.
        if (!reward->is_number_integer() || reward->get<long long>() < 1 ||
            reward->get<long long>() > kMaxRewardAmount) {
            Reject(source, "\"reward_amount\" must be a whole number from 1 to " +
                               std::to_string(kMaxRewardAmount));
        }
        list.rewardAmount = reward->get<int>();
    }
    const Json* entries = Member(document, "creatives");
    if (entries == nullptr || !entries->is_array() || entries->empty() ||
        entries->size() > kMaxCreatives) {
        Reject(source, "\"creatives\" must be a list of 1 to " + std::to_string(kMaxCreatives) +
                           " creatives");
    }
    // One bad entry throws out of the loop and with it the whole list; entries are not skipped
    // singly.
    for (std::size_t i = 0; i < entries->size(); ++i) {
        list.creatives.push_back(ReadCreative((*entries)[i], i, listUrl, source));
    }
    return list;
}

HouseAdCreatives HouseAdCreatives::BuiltIn() {
    try {
        HouseAdCreatives list = Parse(Assets::Read(ASSET), "", ASSET);
        // With no list address, pictureUrl is an asset path here. The inner try limits a bad
        // picture to its own creative, which stays in the list with a null picture; the outer one
        // covers the list itself.
        for (Creative& creative : list.creatives) {
            if (creative.pictureUrl.empty()) continue;
            try {
                creative.picture = Picture::FromBytes(Assets::Read(creative.pictureUrl));
            } catch (const std::exception& failure) {
                Log::Error(std::string("ads: the picture of \"") + creative.title +
                           "\": " + failure.what() + "; its poster is shown");
            }
        }
        return list;
    } catch (const std::exception& failure) {
        Log::Error(std::string("ads: the built-in creatives cannot be used: ") + failure.what());
        return {};
    }
}

// Works on the text alone. A base path "/v1/list.json?n=2" with "a.png" gives "/v1/a.png", and
// with "/a.png" gives "/a.png", both behind the base's scheme and host.
std::string HouseAdCreatives::Resolve(const std::string& base, const std::string& relative) {
    if (relative.find("://") != std::string::npos) return relative;
    const std::size_t scheme = base.find("://");
    // The search starts after "://", whose own slashes would otherwise be taken for the end of the
    // host.
    const std::size_t hostEnd =
        scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
    const std::string origin = hostEnd == std::string::npos ? base : base.substr(0, hostEnd);
    if (!relative.empty() && relative[0] == '/') return origin + relative;
    std::string path = hostEnd == std::string::npos ? "/" : base.substr(hostEnd);
    // The query goes first, because a slash inside it would be mistaken for the last one of the
    // path.
    const std::size_t query = path.find_first_of("?#");
    if (query != std::string::npos) path.resize(query);
    path.resize(path.rfind('/') + 1);
    return origin + path + relative;
}

std::shared_ptr<const Picture> HouseAdCreatives::Creative::shownPicture() const {
    if (picture) return picture;
    // The creative holds the full-size poster weakly: at 640 x 360 it takes 921,600 bytes, which
    // are freed once nobody shows it. The local shared pointer keeps a newly drawn poster alive
    // until the caller has it.
    std::shared_ptr<const Picture> drawn = poster.lock();
    if (!drawn) {
        drawn = HouseAdCreatives::Poster(top, bottom);
        poster = drawn;
    }
    return drawn;
}

std::shared_ptr<const Picture> HouseAdCreatives::Creative::thumbnail() const {
    if (picture) return picture;
    // Held strongly, unlike the full-size poster: 160 x 90 pixels are 57,600 bytes, drawn once per
    // creative.
    if (!thumbnailPoster) {
        thumbnailPoster = HouseAdCreatives::Poster(top, bottom, kThumbnailWidth, kThumbnailHeight);
    }
    return thumbnailPoster;
}

std::shared_ptr<Picture> HouseAdCreatives::Poster(Color top, Color bottom, int width, int height) {
    // At least two rows are needed because the gradient divides by h - 1.
    const int w = std::max(width, 2);
    const int h = std::max(height, 2);
    // Sizes are given for a height of 180 and scaled by this: a height of 360 makes it 2 and the
    // sun's radius 60, a height of 90 makes it 0.5 and the radius 15.
    const float unit = static_cast<float>(h) / 180.0f;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    auto mix = [](Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    const Color sun{1.0f, 0.93f, 0.62f, 1};
    const Color hillFar{bottom.r * 0.55f, bottom.g * 0.55f, bottom.b * 0.55f, 1};
    const Color hillNear{top.r * 0.45f, top.g * 0.45f, top.b * 0.45f, 1};
    const float sunRadius = 30 * unit;
    const float glowRadius = 42 * unit;
    // The hills' edges depend on the column only, the sky's gradient on the row only.
    std::vector<float> farEdge(static_cast<std::size_t>(w));
    std::vector<float> nearEdge(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        const float fx = static_cast<float>(x);
        // Dividing the column by `unit` stretches the waves with the height, so a thumbnail has
        // the same hills as the large poster.
        farEdge[static_cast<std::size_t>(x)] = h * 0.62f + 14 * unit * std::sin(fx / unit * 0.025f);
        nearEdge[static_cast<std::size_t>(x)] =
            h * 0.78f + 10 * unit * std::sin(fx / unit * 0.04f + 1.7f);
    }
    for (int y = 0; y < h; ++y) {
        const float fy = static_cast<float>(y);
        const Color sky = mix(top, bottom, fy / static_cast<float>(h - 1));
        // The sun's centre lies a third of the way down and three quarters across, at (480, 120)
        // on a 640 x 360 poster.
        const float dy = fy - static_cast<float>(h) / 3;
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x);
            Color c = sky;
            const float dx = fx - static_cast<float>(w) * 0.75f;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Edges are blended over a pixel, so the poster stays smooth when scaled up.
            // A blend by a weight of 0 or less keeps the colour as it is, so it is skipped.
            const float glow = (glowRadius - distance) / (glowRadius - sunRadius) * 0.45f;
            // The layers go from back to front: glow, disc, far hills, near hills. Each covers
            // what was mixed before it, so another order would change the picture.
            if (glow > 0) c = mix(c, sun, glow);
            // With a radius of 60, a pixel at distance 60 gets half the sun's colour, one at 59.5
            // or nearer all of it, and one at 60.5 none.
            const float disc = sunRadius + 0.5f - distance;
            if (disc > 0) c = mix(c, sun, disc);
            const float onFar = fy - farEdge[static_cast<std::size_t>(x)] + 0.5f;
            if (onFar > 0) c = mix(c, hillFar, onFar);
            const float onNear = fy - nearEdge[static_cast<std::size_t>(x)] + 0.5f;
            if (onNear > 0) c = mix(c, hillNear, onNear);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The clamp keeps the product within a byte; the cast cuts the fraction off, so 0.5
            // becomes 127.
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = 255;
        }
    }
    return Picture::FromPixels(w, h, std::move(rgba));
}

}  // namespace Platform
