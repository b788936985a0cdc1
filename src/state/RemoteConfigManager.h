#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "ui/Menu.h"
#include "utils/JsonDictionary.h"

namespace Zelkor::State {

class IConfigurable;

// The remote configuration: at every launch the registered components are first
// configured from the document saved by the previous launch (so they start with the last
// known settings even offline), then the current JSON document is downloaded from the
// settings' remote configuration address and, when it differs from the saved one, the
// components are reconfigured and the new document is kept in the player state (it
// reaches the file with the next save). The document also carries an update suggestion
// and a one-time message for the player, offered through the interstitial popups.
//
// Keys read here: "suggest_update" (bool), "latest_v" (text, default the build's version;
// the suggestion stands only when it differs from the build's version), "message_id"
// (integer, default the stored MessageId) and "message" (text, taken only with a new id).
// Every other key belongs to the configurable components.
//
// A document longer than MAX_DOCUMENT_BYTES is neither downloaded whole nor used nor kept
// (a saved one from an older launch is dropped from the state), so the save file never
// carries it. A message longer than MAX_MESSAGE_BYTES is refused rather than cut: a cut
// text can say something other than what was meant, and no popup shows kilobytes of text.
//
// The component: one per game, kept across scene loads; the download runs on it.
class RemoteConfigManager : public Platform::Component {
public:
    // The popups this class offers are menu values.
    using Menu = Zelkor::UI::Menu;
    // Text parameters of a popup.
    using Parameters = std::map<std::string, std::string>;

    static constexpr std::string_view SUGGEST_UPDATE_KEY = "suggest_update";
    static constexpr std::string_view LATEST_VERSION_KEY = "latest_v";
    static constexpr std::string_view MESSAGE_ID_KEY = "message_id";
    static constexpr std::string_view MESSAGE_KEY = "message";
    // The popup parameter that carries the message.
    static constexpr std::string_view TEXT_PARAMETER = "text";
    // Bounds of the document and of the message in it (UTF-8 bytes).
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 256 * 1024;
    static constexpr std::size_t MAX_MESSAGE_BYTES = 1024;

    // The live component, or null.
    static RemoteConfigManager* instance;
    // An update suggestion waits to be offered.
    static bool shouldUpdate;
    // A player message waits to be offered, with its id.
    static std::optional<std::string> message;
    static std::uint32_t messageId;

    // The document's address: the settings' remote_config_url. Empty: nothing is
    // downloaded.
    static const std::string& CONFIG_URL();

    // Appends to the registered components, in registration order (no duplicate check).
    // A component registered after LoadConfig has run gets no Init, only later
    // Reconfigure calls.
    static void Register(IConfigurable& configurable);
    // The registered components still alive, in registration order.
    static std::vector<IConfigurable*> configurables();

    // Init of every registered component with the saved document (error events
    // "ERRORRemoteConfigInit" for those that fail; a saved document past the bound is
    // dropped and they get null), then, when the component exists, the download of
    // CONFIG_URL. Needs a current GameState.
    static void LoadConfig();
    // The downloaded document: when it is within the bound, differs from the saved one and
    // parses, every
    // registered component is reconfigured ("ERRORRemoteReconfigure" for those that fail)
    // and it becomes GameState's SavedJsonConfig. Nothing saves the state here.
    static void OnConfigLoaded(const std::string& json);
    // The document's dictionary, or null for an absent or empty text and for a document
    // that is not a JSON object; takes the update suggestion and a new message (within
    // its bound) from it.
    // A document that cannot be parsed sends "ERRORRemoteConfig" and gives null.
    static std::shared_ptr<Utils::JsonDictionary> ParseJson(const std::optional<std::string>& json);

    // The waiting message, once: marks its id as shown (GameState's MessageId) and clears
    // it. Absent when none waits.
    static std::optional<std::string> GetMessage();
    // Whether an update suggestion waits; clears it.
    static bool ShouldNotifyAboutUpdate();
    // For the interstitial popup chooser when it found nothing else: sets the waiting
    // message as Menu::InformationPopup (parameter "text"), else the update suggestion as
    // Menu::UpdateGamePopup, and returns the popup set, or Menu::None. What the setter
    // refuses keeps waiting.
    static Menu ChooseRemoteMessagePopup();

    // Where popups are set: the interstitial popups' SetInterstitialPopup(popup,
    // parameters). Until it is set, ChooseRemoteMessagePopup only returns its choice.
    using InterstitialPopupSetter =
        std::function<bool(Menu popup, const std::optional<Parameters>& parameters)>;
    static void SetInterstitialPopupSetter(InterstitialPopupSetter setter);

    // Back to the state of a fresh launch: no component, nothing registered, nothing
    // waiting, no popup setter.
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    friend class IConfigurable;

    // Drops every registration of `configurable` (it is being destroyed).
    static void Unregister(const IConfigurable& configurable);
    // Calls `step` on each component registered when the walk starts; a failure sends the
    // error event "ERROR" + suffix naming the component, and the walk goes on.
    static void ForEachConfigurable(const std::string& suffix,
                                    const std::function<void(IConfigurable&)>& step);
    // How a component is named in error texts: "object (Type)", or the type's name.
    static std::string Describe(const IConfigurable& configurable);

    static std::vector<IConfigurable*> registered_;  // null where one was destroyed mid-walk
    static int walking_;
    static InterstitialPopupSetter popupSetter_;
};

}  // namespace Zelkor::State
