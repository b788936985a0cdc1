#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "advertising/Ads.h"

namespace Content {

// The scene values of the ads manager (scene/ads.json), read strictly: the three provider
// lists in order of preference and the chance of a static ad at each placement. Errors
// are FormatExceptions naming the file and the field.
class AdsValues {
public:
    static constexpr const char* ASSET = "scene/ads.json";

    std::vector<Zelkor::Advertising::Ads::ProviderUsage> staticAdProviders;
    std::vector<Zelkor::Advertising::Ads::ProviderUsage> rewardedVideoProviders;
    std::vector<Zelkor::Advertising::Ads::ProviderUsage> offerWallProviders;
    std::vector<Zelkor::Advertising::Ads::PlacementChance> placementChance;

    static AdsValues Read(std::string_view text, const std::string& fileName);
    static AdsValues LoadAsset();
    // Hands the values to the manager before it is created.
    void ApplyTo(Zelkor::Advertising::Ads& ads) const;
};

}  // namespace Content
