/*
 * Runs a screen and its shared parts as one stack, going from the parts behind through the
 * screen's own object to the parts above wherever drawing order matters. MoveIn draws first and
 * then starts the movers; MoveOut starts them the other way and leaves the final hiding to
 * DelayHide, whose handle in `delayedHide_` lets a later MoveIn cancel it. Shared parts are looked
 * up by name through UIManager at each step, so screens listing the same name act on the same
 * object. The static helpers do the work on one object and keep no state except the scratch array.
 */
#include "ui/ZelkorMenu.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "ui/IDrawable.h"
#include "ui/IUIMovable.h"
#include "ui/IUIScript.h"
#include "ui/UIManager.h"
#include "utils/ComponentUtils.h"
#include "utils/CoroutineUtils.h"
#include "utils/EnumUtils.h"

namespace Zelkor::UI {

std::array<Platform::GameObject*, ZelkorMenu::DRAWABLES_CAPACITY> ZelkorMenu::drawables_{};

ZelkorMenu::CommonPrefab::CommonPrefab(std::string name, std::vector<KeyValuePair> parameters)
    : name(std::move(name)), parameters(std::move(parameters)) {}

const MenuParameters& ZelkorMenu::CommonPrefab::parametersMap() {
    // Built once, so changes made to `parameters` after the first call don't show up in the map.
    if (!parametersMap_) {
        parametersMap_.emplace();
        for (const KeyValuePair& pair : parameters) (*parametersMap_)[pair.key] = pair.value;
    }
    return *parametersMap_;
}

// Whole screens.

void ZelkorMenu::Draw(const std::optional<MenuParameters>& menuParameters) {
    // DrawObject brings each object to the front as it goes, so this call order is also the
    // stacking order.
    DrawCommonPrefabs(sharedPrefabsBehind, menuParameters);
    DrawObject(gameObject(), menuParameters);
    DrawCommonPrefabs(sharedPrefabsAbove, menuParameters);
}

bool ZelkorMenu::MoveIn(const std::optional<MenuParameters>& menuParameters) {
    // A hide still pending from a move-out would take the screen away again right after
    // it came back.
    if (delayedHide_) {
        StopCoroutine(delayedHide_);
        delayedHide_ = {};
    }
    // Must come before the moves: it activates the objects, and MoveObjectIn finds only active
    // movables.
    Draw(menuParameters);
    bool moving = false;
    for (const CommonPrefab& part : sharedPrefabsBehind) {
        // With |= the call on the right always runs; a short-circuiting || would leave the
        // remaining parts unmoved after the first one that moves.
        if (Platform::GameObject* object = SharedPart(part, true)) moving |= MoveObjectIn(*object);
    }
    moving |= MoveObjectIn(gameObject());
    for (const CommonPrefab& part : sharedPrefabsAbove) {
        if (Platform::GameObject* object = SharedPart(part, true)) moving |= MoveObjectIn(*object);
    }
    return moving;
}

bool ZelkorMenu::MoveOut() {
    bool moving = false;
    for (const auto* parts : {&sharedPrefabsBehind, &sharedPrefabsAbove}) {
        for (const CommonPrefab& part : *parts) {
            if (Platform::GameObject* object = SharedPart(part, true)) {
                moving |= MoveObjectOut(*object, true);
            }
        }
    }
    moving |= MoveObjectOut(gameObject(), false);
    // The delayed hide is a coroutine on this component, so it is started only while the component
    // is active; otherwise the screen is hidden at once, even if something was told to move.
    if (moving && isActiveAndEnabled()) {
        delayedHide_ = StartCoroutine(DelayHide());
    } else {
        Hide(false);
    }
    return moving;
}

void ZelkorMenu::Hide(bool force) {
    for (const auto* parts : {&sharedPrefabsBehind, &sharedPrefabsAbove}) {
        for (const CommonPrefab& part : *parts) {
            if (Platform::GameObject* object = SharedPart(part, false)) HideObject(*object, force);
        }
    }
    HideObject(gameObject(), true);
}

Platform::Routine ZelkorMenu::DelayHide() {
    const double wait = UIManager::instance != nullptr ? UIManager::instance->MOVE_OUT_TIME
                                                       : UIManager::DEFAULT_MOVE_OUT_TIME;
    co_await Utils::CoroutineUtils::WaitForRealSeconds(wait);
    // Cleared before hiding, so that a later MoveIn finds no finished routine to stop.
    delayedHide_ = {};
    Hide(false);
}

void ZelkorMenu::HideExceptSharedPrefabs() {
    for (const auto* parts : {&sharedPrefabsBehind, &sharedPrefabsAbove}) {
        for (const CommonPrefab& part : *parts) {
            if (Platform::GameObject* object = SharedPart(part, true)) HideOrStopMovingOut(*object);
        }
    }
    // Unforced, unlike in Hide, so a movable on the screen's object is told it isn't forced.
    HideObject(gameObject(), false);
}

void ZelkorMenu::MoveToFront() {
    for (const CommonPrefab& part : sharedPrefabsBehind) {
        if (Platform::GameObject* object = SharedPart(part, false)) BringToFront(*object);
    }
    // Each call makes its object the last child, so the final order is parts behind, screen, parts
    // above.
    BringToFront(gameObject());
    for (const CommonPrefab& part : sharedPrefabsAbove) {
        if (Platform::GameObject* object = SharedPart(part, false)) BringToFront(*object);
    }
}

void ZelkorMenu::Destroy() {
    std::vector<Platform::GameObject*> loaded;
    for (const auto* parts : {&sharedPrefabsBehind, &sharedPrefabsAbove}) {
        for (const CommonPrefab& part : *parts) {
            Platform::GameObject* object = SharedPart(part, false);
            // Two entries may name the same part.
            if (object != nullptr &&
                std::find(loaded.begin(), loaded.end(), object) == loaded.end()) {
                loaded.push_back(object);
            }
        }
    }
    // Destruction waits until every lookup is done, and the list holds each object once, so none
    // is destroyed twice.
    for (Platform::GameObject* object : loaded) Platform::GameObject::DestroyImmediate(object);
    // Last, because this component goes with its object; no member may be used after this line.
    Platform::GameObject::DestroyImmediate(&gameObject());
}

Platform::GameObject* ZelkorMenu::SharedPart(const CommonPrefab& part, bool create) {
    // Shared parts live beside the screens, under the menu manager's canvas.
    if (UIManager::instance == nullptr) return nullptr;
    return UIManager::instance->GetPrefab(SHARED_PREFABS_FOLDER, part.name, create);
}

void ZelkorMenu::BringToFront(Platform::GameObject& object) {
    // Re-parenting under the same parent makes it the last child, drawn in front.
    object.SetParent(object.parent(), false);
}

std::optional<Menu> ZelkorMenu::MenuAbove(const Platform::GameObject& object) {
    const ZelkorMenu* screen = object.GetComponentInParent<ZelkorMenu>(true);
    if (screen == nullptr) return std::nullopt;
    return Utils::EnumUtils::ParseEnum<Menu>(screen->gameObject().name());
}

// Single objects.

void ZelkorMenu::DrawCommonPrefabs(std::vector<CommonPrefab>& parts,
                                   const std::optional<MenuParameters>& menuParameters) {
    for (CommonPrefab& part : parts) {
        Platform::GameObject* object = SharedPart(part, true);
        if (object == nullptr) continue;
        if (!menuParameters) {
            DrawObject(*object, part.parametersMap());
            continue;
        }
        // Merging into a copy keeps the part's own map intact: if it has title=A and the screen
        // passes title=B, this draw shows B, and a later draw without parameters gets A again.
        MenuParameters merged = part.parametersMap();
        for (const auto& [key, value] : *menuParameters) merged[key] = value;
        DrawObject(*object, merged);
    }
}

void ZelkorMenu::DrawObject(Platform::GameObject& object,
                            const std::optional<MenuParameters>& parameters) {
    // Comes first because the script search below skips inactive objects.
    object.SetActive(true);
    BringToFront(object);

    std::vector<IUIScript*> scripts;
    object.GetComponentsInChildren<IUIScript>(scripts, false);
    // Scripts get their parameters before any drawable is asked ShouldDraw, so that answer can
    // depend on them.
    for (IUIScript* script : scripts) script->Init(parameters);

    int count = Utils::ComponentUtils::GetChildrenWithComponent<IDrawable>(
        object, std::span<Platform::GameObject*>(drawables_), 0);
    // With 14 drawable descendants the object takes slot 14 and count becomes 15; with 15 the
    // array is full and the object itself is not drawn.
    if (count < DRAWABLES_CAPACITY && object.GetComponent<IDrawable>() != nullptr) {
        drawables_[static_cast<std::size_t>(count++)] = &object;
    }
    // A drawable may draw another screen, which reuses the scratch array, or destroy an
    // object of this list: work from a copy and skip what is gone.
    const std::array<Platform::GameObject*, DRAWABLES_CAPACITY> collected = drawables_;
    drawables_.fill(nullptr);
    Platform::Runtime& runtime = Platform::Runtime::Current();
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* drawable = collected[static_cast<std::size_t>(i)];
        if (runtime.IsAlive(drawable)) DrawIfNeeded(*drawable);
    }
}

bool ZelkorMenu::DrawIfNeeded(Platform::GameObject& object) {
    std::vector<IDrawable*> drawables;
    object.GetComponents<IDrawable>(drawables);
    for (IDrawable* drawable : drawables) {
        // One refusal hides the whole object. OnDraw runs in a second pass, so no drawable is
        // drawn before all have agreed.
        if (!drawable->ShouldDraw()) {
            object.SetActive(false);
            return false;
        }
    }
    object.SetActive(true);
    for (IDrawable* drawable : drawables) drawable->OnDraw();
    return true;
}

bool ZelkorMenu::MoveObjectIn(Platform::GameObject& object) {
    std::vector<IUIMovable*> movables;
    object.GetComponentsInChildren<IUIMovable>(movables, false);
    for (IUIMovable* movable : movables) movable->MoveIn();
    return !movables.empty();
}

bool ZelkorMenu::MoveObjectOut(Platform::GameObject& object, bool hide) {
    std::vector<IUIMovable*> movables;
    object.GetComponentsInChildren<IUIMovable>(movables, false);
    std::vector<IUIMovable*> own;
    object.GetComponents<IUIMovable>(own);
    for (IUIMovable* movable : movables) {
        // Only movables on the object itself may receive the hide request. For a part with one
        // movable on its root and one on a child, the root gets MoveOut(true) and the child
        // MoveOut(false).
        const bool onObject = std::find(own.begin(), own.end(), movable) != own.end();
        movable->MoveOut(onObject && hide);
    }
    return !movables.empty();
}

void ZelkorMenu::HideObject(Platform::GameObject& object, bool force) {
    if (IUIMovable* movable = object.GetComponent<IUIMovable>()) {
        movable->Hide(force);
    } else {
        object.SetActive(false);
    }
}

void ZelkorMenu::HideOrStopMovingOut(Platform::GameObject& object) {
    IUIMovable* movable = object.GetComponent<IUIMovable>();
    if (movable == nullptr) {
        object.SetActive(false);
    } else if (movable->IsMoving()) {
        // A part caught in mid-move is kept, so that the next screen can go on using it.
        movable->StopMovingOut();
    } else {
        movable->Hide(false);
    }
}

}  // namespace Zelkor::UI
