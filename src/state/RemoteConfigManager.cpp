/*
 * Carries a JSON settings document from the saved player state, and then from a download, to the
 * registered configurables. LoadConfig parses the saved text, walks the configurables with it and
 * starts a coroutine whose result reaches OnConfigLoaded, which repeats the walk for a changed
 * document and stores its text. ParseJson also sets shouldUpdate, message and messageId, which
 * wait in static members until the popup chooser or one of the getters takes them. The download
 * runs on the live component, so Awake has to come before LoadConfig if anything is to be fetched.
 */
#include "state/RemoteConfigManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>

#include "collections/CollectionsExtensions.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Runtime.h"
#include "platform/settings/Settings.h"
#include "reporting/BI.h"
#include "state/CurrentBundleVersion.h"
#include "state/GameState.h"
#include "state/IConfigurable.h"
#include "utils/WWWUtils.h"

namespace Zelkor::State {

using Collections::CollectionsExtensions;
using Reporting::BI;

RemoteConfigManager* RemoteConfigManager::instance = nullptr;
bool RemoteConfigManager::shouldUpdate = false;
std::optional<std::string> RemoteConfigManager::message;
std::uint32_t RemoteConfigManager::messageId = 0;
// Raw pointers without ownership: a configurable has to leave through Unregister before its memory
// goes.
std::vector<IConfigurable*> RemoteConfigManager::registered_;
// A depth, not a flag: when a step starts a second walk, the inner one ends at depth 1 and leaves
// the list uncompacted for the outer one.
int RemoteConfigManager::walking_ = 0;
RemoteConfigManager::InterstitialPopupSetter RemoteConfigManager::popupSetter_;

namespace {

const std::string kBuildVersion(CurrentBundleVersion::version);

GameState& CurrentState() {
    if (!GameState::instance) {
        throw Platform::NullValueException("The remote configuration needs a current GameState");
    }
    return *GameState::instance;
}

// The demangler allocates its result with malloc, hence std::free as the deleter. When it fails,
// the mangled name is returned instead.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

const std::string& RemoteConfigManager::CONFIG_URL() {
    return Platform::Settings::Current().RemoteConfigUrl();
}

void RemoteConfigManager::Register(IConfigurable& configurable) {
    registered_.push_back(&configurable);
}

std::vector<IConfigurable*> RemoteConfigManager::configurables() {
    std::vector<IConfigurable*> live;
    for (IConfigurable* configurable : registered_) {
        if (configurable != nullptr) live.push_back(configurable);
    }
    return live;
}

void RemoteConfigManager::Unregister(const IConfigurable& configurable) {
    // Erasing during a walk would shift the later entries. With A, B, C registered and A removed
    // by its own step at index 0, B would move to 0 and the walk would go on at index 1 with C,
    // missing B.
    if (walking_ > 0) {
        // A walk is under way: keep the places, skip the gone one.
        std::replace(registered_.begin(), registered_.end(),
                     const_cast<IConfigurable*>(&configurable),
                     static_cast<IConfigurable*>(nullptr));
    } else {
        std::erase(registered_, &configurable);
    }
}

std::string RemoteConfigManager::Describe(const IConfigurable& configurable) {
    // Both dynamic_cast and typeid look into the object itself, so it must still be alive;
    // ForEachConfigurable checks the slot for null before asking for a name.
    if (const auto* component = dynamic_cast<const Platform::Component*>(&configurable)) {
        return component->gameObject().name() + " (" + component->TypeName() + ")";
    }
    return Demangled(typeid(configurable));
}

void RemoteConfigManager::ForEachConfigurable(const std::string& suffix,
                                              const std::function<void(IConfigurable&)>& step) {
    // Components registered during the walk are not part of it.
    const std::size_t count = registered_.size();
    ++walking_;
    // Indexes rather than iterators, because a step may call Register and push_back can reallocate
    // the vector.
    for (std::size_t i = 0; i < count; ++i) {
        IConfigurable* configurable = registered_[i];
        if (configurable == nullptr) continue;
        // The component may have been destroyed by its own failing step.
        auto name = [&] {
            return registered_[i] != nullptr ? Describe(*configurable) : "(destroyed)";
        };
        // Each step has its own try, so one failing configurable neither keeps the document from
        // the others nor skips the decrement of walking_ below.
        try {
            step(*configurable);
        } catch (const std::exception& failure) {
            BI::Error(suffix, name() + ": " + BI::FailureText(failure));
        } catch (...) {
            BI::Error(suffix, name() + ": unknown failure");
        }
    }
    // Only the outermost walk removes the nulled slots, when no index into the list is in use any
    // more.
    if (--walking_ == 0) std::erase(registered_, nullptr);
}

void RemoteConfigManager::LoadConfig() {
    // A reference into the state, so the reset below removes the oversized text from the state
    // itself and ParseJson then sees an absent document.
    std::optional<std::string>& saved = CurrentState().SavedJsonConfig;
    if (saved && saved->size() > MAX_DOCUMENT_BYTES) {
        Platform::Log::Warning("The saved remote configuration (" + std::to_string(saved->size()) +
                               " bytes) is over the limit of " +
                               std::to_string(MAX_DOCUMENT_BYTES) + " bytes; it is dropped");
        saved.reset();
    }
    std::shared_ptr<const Utils::JsonDictionary> config = ParseJson(saved);
    // Init is called even when config is null, which happens when nothing was saved or the text
    // did not parse, so implementations have to accept null. Reconfigure is only called with a
    // parsed document.
    ForEachConfigurable("RemoteConfigInit", [&](IConfigurable& c) { c.Init(config); });
    // These checks come after the walk, so a missing component or address costs only the download,
    // not the saved settings.
    if (instance == nullptr) return;
    const std::string& url = CONFIG_URL();
    if (url.empty()) return;
    if (!Platform::HttpClient::IsUrlAllowed(url)) {
        Platform::Log::Warning("remote_config_url is not an http or https address: " + url);
        return;
    }
    instance->StartCoroutine(
        Utils::WWWUtils::LoadTextEnumerator(url, &OnConfigLoaded, MAX_DOCUMENT_BYTES));
}

void RemoteConfigManager::OnConfigLoaded(const std::string& json) {
    if (!GameState::instance) return;  // nowhere to keep it
    if (json.size() > MAX_DOCUMENT_BYTES) {
        Platform::Log::Warning("The remote configuration (" + std::to_string(json.size()) +
                               " bytes) is over the limit of " +
                               std::to_string(MAX_DOCUMENT_BYTES) + " bytes; it is not used");
        return;
    }
    const std::optional<std::string>& saved = GameState::instance->SavedJsonConfig;
    // An unchanged document is not parsed again, so a suggestion or message already taken from it
    // is not raised a second time in this launch.
    if (saved && !saved->empty() && *saved == json) return;
    std::shared_ptr<const Utils::JsonDictionary> config = ParseJson(json);
    // Leaving before the walk and the assignment keeps the earlier saved document when the
    // download does not parse.
    if (!config) return;
    ForEachConfigurable("RemoteReconfigure", [&](IConfigurable& c) { c.Reconfigure(config); });
    // A configurable's step may not replace the state, but keep to the current one.
    if (GameState::instance) GameState::instance->SavedJsonConfig = json;
}

std::shared_ptr<Utils::JsonDictionary> RemoteConfigManager::ParseJson(
    const std::optional<std::string>& json) {
    if (!json || json->empty()) return nullptr;
    try {
        std::shared_ptr<Utils::JsonDictionary> dic =
            CollectionsExtensions::DictionaryFromJson(json);
        if (!dic) return nullptr;
        GameState& state = CurrentState();
        // Versions are compared for inequality, not order: with build 1.4 and "suggest_update"
        // true, a "latest_v" of 1.5 or 1.3 raises the suggestion. A missing "latest_v" falls back
        // to the build's own version and raises none.
        shouldUpdate =
            CollectionsExtensions::GetBool(*dic, std::string(SUGGEST_UPDATE_KEY), false) &&
            CollectionsExtensions::GetString(*dic, std::string(LATEST_VERSION_KEY),
                                             kBuildVersion) != kBuildVersion;
        // A missing id falls back to the stored one, so it counts as already shown. With MessageId
        // 7 stored, a document with id 8 offers its message, while one with id 7 or no id leaves
        // message as it is.
        const auto id = static_cast<std::uint32_t>(CollectionsExtensions::GetLong(
            *dic, std::string(MESSAGE_ID_KEY), static_cast<std::int64_t>(state.MessageId)));
        if (id != state.MessageId) {
            if (const Utils::JsonValue* value = dic->Find(std::string(MESSAGE_KEY))) {
                const std::string* text = value->TryGet<std::string>();
                if (text != nullptr && text->size() > MAX_MESSAGE_BYTES) {
                    Platform::Log::Warning("The remote message " + std::to_string(id) + " (" +
                                           std::to_string(text->size()) +
                                           " bytes) is over the limit of " +
                                           std::to_string(MAX_MESSAGE_BYTES) +
                                           " bytes; it is not shown");
                    text = nullptr;
                }
                // A refused or non-text message replaces a waiting one with nothing. The state's
                // MessageId is not touched here; GetMessage records it when the message is taken,
                // so one that was never shown is offered again at the next launch.
                message = text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
                messageId = id;
            }
        }
        return dic;
    } catch (const std::exception& failure) {
        BI::Error("RemoteConfig", BI::FailureText(failure));
        return nullptr;
    }
}

std::optional<std::string> RemoteConfigManager::GetMessage() {
    if (!message || message->empty()) return std::nullopt;
    // Done before the message is moved out: CurrentState throws without a GameState, and the
    // message then keeps waiting.
    CurrentState().MessageId = messageId;
    std::optional<std::string> text = std::move(message);
    // Moving from an optional leaves it engaged with a moved-from string, so the reset is what
    // makes it absent.
    message.reset();
    return text;
}

bool RemoteConfigManager::ShouldNotifyAboutUpdate() {
    return std::exchange(shouldUpdate, false);
}

RemoteConfigManager::Menu RemoteConfigManager::ChooseRemoteMessagePopup() {
    // A popup the setter refuses is not offered: the message or the update suggestion
    // keeps waiting for the next opportunity.
    if (message && !message->empty()) {
        // The setter gets a copy of the text while the message still waits, so a refusal loses
        // nothing. It is tested first because calling an empty std::function throws.
        if (popupSetter_ &&
            !popupSetter_(Menu::InformationPopup, Parameters{{std::string(TEXT_PARAMETER), *message}}))
            return Menu::None;
        // Called for its effects only: it records the id as shown and clears the message.
        GetMessage();
        return Menu::InformationPopup;
    }
    // Reached only when no message waits. If both wait, one call offers the message and a later
    // one the suggestion.
    if (shouldUpdate) {
        if (popupSetter_ && !popupSetter_(Menu::UpdateGamePopup, std::nullopt)) return Menu::None;
        shouldUpdate = false;
        return Menu::UpdateGamePopup;
    }
    return Menu::None;
}

void RemoteConfigManager::SetInterstitialPopupSetter(InterstitialPopupSetter setter) {
    popupSetter_ = std::move(setter);
}

void RemoteConfigManager::Reset() {
    instance = nullptr;
    shouldUpdate = false;
    message.reset();
    messageId = 0;
    registered_.clear();
    walking_ = 0;
    popupSetter_ = {};
}

void RemoteConfigManager::Awake() {
    instance = this;
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
}

void RemoteConfigManager::OnDestroy() {
    // If another component has run Awake since, instance points to that one and must survive the
    // destruction of this one.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::State
