/*
 * Turns the background JSON into ready sprites and checks it strictly on the way. Load walks from
 * the root into each variant and builds a path for each field, which the RenderJson helpers get so
 * that an error can point at the exact place. Shapes become sprites through ShapeSprite, singly or
 * as lists through ShapeList. The result is assembled in a local object, so a failure leaves the
 * caller with no half-read art. The check for empty lists matters later: the backdrop code takes
 * remainders by the sizes of the ground, decoration and cloud lists.
 */
#include "content/BackgroundArt.h"

#include <nlohmann/json.hpp>

#include "content/AssetText.h"
#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"

namespace Content {

namespace {

using Platform::RenderJson;

BackgroundArt::SpritePtr ShapeSprite(const nlohmann::json& value, const std::string& where,
                                     const std::string& name) {
    return Platform::Sprite::FromShape(Platform::Shape::FromJson(value, where), name);
}

// Reads a list of shapes and names each sprite after its owner, key and position, so the second
// ground shape of jungle is "jungle/ground1".
std::vector<BackgroundArt::SpritePtr> ShapeList(const nlohmann::json& object, std::string_view key,
                                                const std::string& where, const std::string& name) {
    const std::string at = RenderJson::Path(where, key);
    const nlohmann::json& list = RenderJson::Require(object, key, where);
    RenderJson::RequireArray(list, at);
    if (list.empty()) RenderJson::Fail(at, "needs at least one shape");
    std::vector<BackgroundArt::SpritePtr> sprites;
    for (std::size_t i = 0; i < list.size(); ++i) {
        sprites.push_back(ShapeSprite(list[i], RenderJson::Path(at, i),
                                      name + "/" + std::string(key) + std::to_string(i)));
    }
    return sprites;
}

float Width(const nlohmann::json& root, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const float width = RenderJson::Number(RenderJson::Require(root, key, where), at);
    // Written as a negation so that a NaN, for which `width > 0` is false, is refused too.
    if (!(width > 0)) RenderJson::Fail(at, "must be above 0");
    return width;
}

}  // namespace

BackgroundArt BackgroundArt::Load(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    const std::string where = fileName + ": ";
    RenderJson::RequireObject(root, fileName);
    RenderJson::CheckKeys(root, {"farWidth", "middleWidth", "groundWidth", "variants", "clouds"},
                          where);
    BackgroundArt art;
    art.farWidth = Width(root, "farWidth", where);
    art.middleWidth = Width(root, "middleWidth", where);
    art.groundWidth = Width(root, "groundWidth", where);

    const std::string variantsAt = RenderJson::Path(where, "variants");
    const nlohmann::json& variants = RenderJson::Require(root, "variants", where);
    RenderJson::RequireObject(variants, variantsAt);
    if (variants.empty()) RenderJson::Fail(variantsAt, "needs at least one variant");
    // nlohmann::json keeps an object's keys sorted, so the variants come by name and not by their
    // place in the file: of sandstone, jungle and glacier, glacier is first and is what
    // variants.front() gives.
    for (const auto& [name, entry] : variants.items()) {
        const std::string at = RenderJson::Path(variantsAt, name);
        RenderJson::RequireObject(entry, at);
        RenderJson::CheckKeys(entry, {"sky", "sun", "far", "middle", "ground", "decorations"}, at);
        Variant variant;
        variant.name = name;
        const std::string skyAt = RenderJson::Path(at, "sky");
        const nlohmann::json& sky = RenderJson::Require(entry, "sky", at);
        RenderJson::RequireObject(sky, skyAt);
        RenderJson::CheckKeys(sky, {"top", "bottom"}, skyAt);
        variant.skyTop = RenderJson::ColorOf(RenderJson::Require(sky, "top", skyAt),
                                             RenderJson::Path(skyAt, "top"));
        variant.skyBottom = RenderJson::ColorOf(RenderJson::Require(sky, "bottom", skyAt),
                                                RenderJson::Path(skyAt, "bottom"));
        const std::string sunAt = RenderJson::Path(at, "sun");
        const nlohmann::json& sun = RenderJson::Require(entry, "sun", at);
        RenderJson::RequireObject(sun, sunAt);
        RenderJson::CheckKeys(sun, {"color", "glow"}, sunAt);
        variant.sunColor = RenderJson::ColorOf(RenderJson::Require(sun, "color", sunAt),
                                               RenderJson::Path(sunAt, "color"));
        variant.sunGlow = RenderJson::ColorOf(RenderJson::Require(sun, "glow", sunAt),
                                              RenderJson::Path(sunAt, "glow"));
        variant.far = ShapeSprite(RenderJson::Require(entry, "far", at),
                                  RenderJson::Path(at, "far"), name + "/far");
        variant.middle = ShapeSprite(RenderJson::Require(entry, "middle", at),
                                     RenderJson::Path(at, "middle"), name + "/middle");
        variant.ground = ShapeList(entry, "ground", at, name);
        variant.decorations = ShapeList(entry, "decorations", at, name);
        art.variants.push_back(std::move(variant));
    }
    // The clouds belong to no variant, so their sprites are named "sky/clouds0", "sky/clouds1" and
    // so on.
    art.clouds = ShapeList(root, "clouds", where, "sky");
    return art;
}

BackgroundArt BackgroundArt::LoadAsset() {
    // Both calls get the same asset path; errors show it as FileName gives it, with the assets
    // folder in front when one is set.
    return Load(AssetText::Read(ASSET), AssetText::FileName(ASSET));
}

// Compares whole names in order. The pointer refers into `variants`, so it is valid only while
// that vector is neither changed nor destroyed.
const BackgroundArt::Variant* BackgroundArt::Find(std::string_view name) const {
    for (const Variant& variant : variants) {
        if (variant.name == name) return &variant;
    }
    return nullptr;
}

}  // namespace Content
