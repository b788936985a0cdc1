/*
 * Turns the ads JSON into three provider lists and a list of placement chances, then copies them
 * into the ads manager. LoadAsset feeds the asset's text to Read, which builds each entry with the
 * helpers below. A bad name or chance throws before any values are returned, so ApplyTo works only
 * from a fully read set.
 */
#include "content/AdsValues.h"

#include <optional>

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"

namespace Content {

namespace {

using Zelkor::Advertising::Ads;

// Compares the text with the enum's name table exactly, case included. No value is returned after
// the loops, so this relies on Fail throwing.
template <class E>
E NamedValue(JsonObjectReader& reader, std::string_view key) {
    const std::string name = reader.String(key);
    for (const auto& entry : Zelkor::Utils::EnumNames<E>::entries) {
        if (entry.second == name) return entry.first;
    }
    std::string known;
    for (const auto& entry : Zelkor::Utils::EnumNames<E>::entries) {
        known += (known.empty() ? "" : ", ") + std::string(entry.second);
    }
    Platform::RenderJson::Fail(reader.PathOf(key), "expected one of " + known);
}

// Both ends are allowed: 0 and 1 pass, 1.5 fails.
float ChanceOf(JsonObjectReader& reader) {
    const float chance = reader.NonNegative("chance");
    if (chance > 1) Platform::RenderJson::Fail(reader.PathOf("chance"), "expected 0 to 1");
    return chance;
}

// Keeps the file's order, which is the order of preference. Chances are checked one by one, so
// they need not add up to 1.
std::vector<Ads::ProviderUsage> Providers(JsonObjectReader& reader, std::string_view key) {
    std::vector<Ads::ProviderUsage> list;
    for (JsonObjectReader& entry : reader.Objects(key)) {
        Ads::ProviderUsage usage;
        usage.provider = NamedValue<Ads::Provider>(entry, "provider");
        usage.chance = ChanceOf(entry);
        entry.Finish();
        list.push_back(usage);
    }
    return list;
}

}  // namespace

AdsValues AdsValues::Read(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    AdsValues values;
    values.staticAdProviders = Providers(reader, "staticAdProviders");
    values.rewardedVideoProviders = Providers(reader, "rewardedVideoProviders");
    values.offerWallProviders = Providers(reader, "offerWallProviders");
    for (JsonObjectReader& entry : reader.Objects("placementChance")) {
        Ads::PlacementChance placement;
        placement.placement = NamedValue<Zelkor::Advertising::AdsConfig::Placement>(entry, "placement");
        placement.chance = ChanceOf(entry);
        entry.Finish();
        values.placementChance.push_back(placement);
    }
    reader.Finish();
    return values;
}

AdsValues AdsValues::LoadAsset() {
    return Read(AssetText::Read(ASSET), AssetText::FileName(ASSET));
}

// Replaces the manager's lists whole, so an empty list here clears the one there.
void AdsValues::ApplyTo(Zelkor::Advertising::Ads& ads) const {
    ads.staticAdProviders = staticAdProviders;
    ads.rewardedVideoProviders = rewardedVideoProviders;
    ads.offerWallProviders = offerWallProviders;
    ads._placementChance = placementChance;
}

}  // namespace Content
