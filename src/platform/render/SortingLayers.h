#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The named drawing layers, back to front. Content sets them once (for example
// "Background", "Default", "Foreground", "UI"); "Default" always exists. Every name has a
// stable id (Default's is 0) that lasts across later SetLayers calls. Renderers on a
// name or id that is not a layer draw on "Default", with one warning per unknown name.
class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    // Throws FormatException when "Default" is missing, a name is empty or repeated.
    static void SetLayers(const std::vector<std::string>& namesBackToFront);
    static const std::vector<std::string>& names();

    // Place in the drawing order (0 = furthest back); unknown names give Default's.
    static int IndexOf(std::string_view name);
    static int IndexOfId(int id);
    // The id of a layer name; unknown names give Default's id (0).
    static int IdOf(std::string_view name);
    // The layer name of an id; unknown ids give "Default".
    static std::string NameOf(int id);
    static bool Exists(std::string_view name);
    // Changes whenever the layers are set, so renderers can cache resolved indices.
    static std::uint64_t version();
};

}  // namespace Platform
