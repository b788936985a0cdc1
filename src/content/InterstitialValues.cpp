/*
 * Turns the interstitials JSON into popup candidates, kept in file order, and the menus that may
 * not be replaced. Read passes each menu name through ScreenOf and checks the ranges, and
 * LoadAsset feeds it the asset's text. A failure throws, so a caller gets complete values or none.
 */
#include "content/InterstitialValues.h"

#include <algorithm>

#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"
#include "utils/EnumUtils.h"

namespace Content {

namespace {

using Zelkor::UI::Menu;

// The name is checked before it is parsed, so ParseEnum only sees names the enum has. A real menu
// that is missing from `screens` is still refused, with its own message.
Menu ScreenOf(const std::string& name, const std::string& path, const std::vector<Menu>& screens) {
    if (!Zelkor::Utils::EnumUtils::Contains<Menu>(name))
        Platform::RenderJson::Fail(path, "\"" + name + "\" is not a menu");
    const Menu menu = Zelkor::Utils::EnumUtils::ParseEnum<Menu>(name);
    if (std::find(screens.begin(), screens.end(), menu) == screens.end())
        Platform::RenderJson::Fail(path, "\"" + name + "\" has no screen");
    return menu;
}

}  // namespace

InterstitialValues InterstitialValues::Read(std::string_view text, const std::string& fileName,
                                            const std::vector<Menu>& screens) {
    // The reader keeps a pointer to this value, so it must be a local that outlives the reader.
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    InterstitialValues values;
    for (JsonObjectReader& entry : reader.Objects("popups")) {
        Zelkor::UI::InterstitialPopups::Popup popup;
        popup.popup = ScreenOf(entry.String("popup"), entry.PathOf("popup"), screens);
        // An entry with only "popup" gets 0 games, 7 between, chance 1 and no session limit.
        popup.gamesForFirstTime = entry.Integer("gamesForFirstTime", 0);
        popup.gamesBetweenOccurrences = entry.Integer("gamesBetweenOccurrences", 7);
        if (popup.gamesForFirstTime < 0)
            Platform::RenderJson::Fail(entry.PathOf("gamesForFirstTime"), "must not be negative");
        if (popup.gamesBetweenOccurrences < 0)
            Platform::RenderJson::Fail(entry.PathOf("gamesBetweenOccurrences"), "must not be negative");
        popup.chance = entry.Number("chance", 1);
        // Written as a negated range so that NaN fails too.
        if (!(popup.chance >= 0 && popup.chance <= 1))
            Platform::RenderJson::Fail(entry.PathOf("chance"), "must be from 0 to 1");
        popup.oncePerSession = entry.Boolean("oncePerSession", false);
        // Must follow the last read, since it rejects members not yet asked for.
        entry.Finish();
        values.popups.push_back(std::move(popup));
    }
    // Strings() demands a non-empty list, so having no such menus means leaving the member out,
    // not writing [].
    if (reader.Has("dontOverridePopups")) {
        const std::string path = reader.PathOf("dontOverridePopups");
        for (const std::string& name : reader.Strings("dontOverridePopups"))
            values.dontOverridePopups.push_back(ScreenOf(name, path, screens));
    }
    reader.Finish();
    return values;
}

InterstitialValues InterstitialValues::LoadAsset(const std::vector<Menu>& screens) {
    return Read(AssetText::Read(ASSET), AssetText::FileName(ASSET), screens);
}

}  // namespace Content
