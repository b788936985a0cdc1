/*
 * Downloads promotion pictures through coroutines and hands them to the images that show them. A
 * process-wide table keyed by address joins requests for the same picture into one download, whose
 * end calls each waiting callback. An image asks in Awake and again at each draw until it is
 * loaded, which is how a failed download gets its retry.
 */
#include "advertising/ui/CrossPromoImage.h"

#include <map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/UIManager.h"
#include "utils/WWWUtils.h"

namespace Zelkor::Advertising::UI {

namespace {

using Utils::WWWUtils;

// A download on its way and who waits for it.
struct Pending {
    // The table outlives a runtime, so an entry notes which one its handle belongs to.
    const Platform::Runtime* runtime = nullptr;
    Platform::RoutineHandle handle;
    std::vector<CrossPromoImage::PictureCallback> waiting;
};

std::map<std::string, Pending>& PendingDownloads() {
    static std::map<std::string, Pending> pending;
    return pending;
}

Platform::Component* OwnerOfDownloads(Platform::Component* fallback) {
    // The manager comes first because it stays active while single screens are hidden; an inactive
    // object is not used as an owner.
    Zelkor::UI::UIManager* manager = Zelkor::UI::UIManager::instance;
    if (manager != nullptr && manager->gameObject().activeInHierarchy()) return manager;
    if (fallback != nullptr && fallback->gameObject().activeInHierarchy()) return fallback;
    return nullptr;
}

}  // namespace

bool CrossPromoImage::Fetch(const std::string& url, PictureCallback onPicture,
                            Platform::Component* fallbackOwner) {
    if (url.empty()) return false;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::Component* owner = OwnerOfDownloads(fallbackOwner);
    if (WWWUtils::isImageLoaded(url)) {
        // The cache answers at once, inside the start.
        if (onPicture && owner != nullptr) {
            owner->StartCoroutine(WWWUtils::LoadImageEnumerator(url, std::move(onPicture)));
        }
        return true;
    }
    if (OnItsWay(url)) {
        if (onPicture) PendingDownloads()[url].waiting.push_back(std::move(onPicture));
        return false;
    }
    // A leftover entry is cleared with its old callbacks. If no owner is found, it stays with a
    // null runtime, which OnItsWay reads as not on its way.
    Pending& pending = PendingDownloads()[url];
    // None on its way (or the last one failed): a new download.
    pending = Pending{};
    if (owner == nullptr) return false;
    pending.runtime = &runtime;
    if (onPicture) pending.waiting.push_back(std::move(onPicture));
    pending.handle = owner->StartCoroutine(WWWUtils::LoadImageEnumerator(
        url, [url](const std::shared_ptr<Platform::Picture>& picture) {
            auto found = PendingDownloads().find(url);
            if (found == PendingDownloads().end()) return;
            // The callbacks are moved out and the entry erased before any of them runs, so one
            // that fetches the same address again does not disturb this loop.
            std::vector<PictureCallback> waiting = std::move(found->second.waiting);
            PendingDownloads().erase(found);
            for (PictureCallback& callback : waiting) callback(picture);
        }));
    return WWWUtils::isImageLoaded(url);
}

bool CrossPromoImage::OnItsWay(const std::string& url) {
    auto found = PendingDownloads().find(url);
    if (found == PendingDownloads().end()) return false;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    return found->second.runtime == &runtime && runtime.routines().IsRunning(found->second.handle);
}

bool CrossPromoImage::Fetch(CrossPromoConfig::Type type) {
    return Fetch(CrossPromoConfig::ImageUrl(type), {}, nullptr);
}

void CrossPromoImage::Awake() {
    url = CrossPromoConfig::ImageUrl(type);
    UrlImage::Awake();
    Request();
}

bool CrossPromoImage::ShouldDraw() {
    if (!isLoaded) Request();
    return UrlImage::ShouldDraw();
}

void CrossPromoImage::Request() {
    // `waiting_` alone is not enough: a download that failed leaves it set, and only the check of
    // the routine lets the picture be requested again.
    if (url.empty() || (waiting_ && OnItsWay(url))) return;
    // Captured beside `this`, so the callback can ask whether the object lives before it touches
    // the component.
    const Platform::GameObject* object = &gameObject();
    const bool cached = Fetch(
        url,
        [this, object](const std::shared_ptr<Platform::Picture>& picture) {
            // The picture's screen may have been destroyed while it was on its way.
            if (!Platform::Runtime::Current().IsAlive(object)) return;
            waiting_ = false;
            GotImage(picture);
        },
        this);
    waiting_ = !cached && OnItsWay(url);
}

}  // namespace Zelkor::Advertising::UI
