/*
 * Flattens the root canvases into `items_`, a back-to-front list of graphics with their rectangle,
 * screen matrix, alpha and clip already resolved. Collect rebuilds it by ordering the roots,
 * fitting each to the screen and letting Visit recurse through its objects. Drawing reads the list
 * forwards and raycasts read it backwards, so what is drawn last is hit first. Layout, drawing and
 * raycasts each begin with Collect, so they see the current hierarchy, and a raycast also updates
 * layout.
 */
#include "platform/canvas/CanvasSystem.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasDrawContext.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/MenuFocus.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Runtime.h"

namespace Platform {

namespace {

// All four corners are mapped because rotation can make any of them the extreme one. The result is
// the upright box around them: a 10 x 10 square turned by 45 degrees gives one about 14.1 wide, so
// a rotated mask clips to more than its own outline.
ScreenRect Bounds(const Rect& local, const Matrix2D& m) {
    Vector2 c[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.yMin()}),
                    m.Apply(local.max()), m.Apply({local.xMin(), local.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet would give a negative size: x ranges 0..10 and 20..30 yield 10 -
    // 20, clamped to width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool SameClip(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Where a canvas stands in the hierarchy: its scene's rank, then the sibling index of
// each object from its root down.
std::vector<std::size_t> HierarchyKey(const Canvas& canvas, Runtime* runtime) {
    std::vector<std::size_t> path;
    const GameObject& object = canvas.gameObject();
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        path.push_back(o->GetSiblingIndex());
    }
    // Canvases outside both known scenes, or with no runtime to ask, sort after the active scene
    // (0) and the persistent one (1).
    std::size_t rank = 2;
    if (runtime != nullptr) {
        Scene* scene = object.scene();
        if (scene == &runtime->activeScene()) {
            rank = 0;
        } else if (scene == &runtime->persistentScene()) {
            rank = 1;
        }
    }
    path.push_back(rank);
    // The path was gathered from the object upwards; reversed, it compares from the scene down.
    // {0, 2, 1} is the second child of the active scene's third root, and sorts before {0, 3}.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    if (Runtime::HasCurrent()) runtime_ = &Runtime::Current();
}

CanvasSystem& CanvasSystem::Of(Runtime& runtime) {
    return runtime.GetService<CanvasSystem>();
}

CanvasSystem& CanvasSystem::Current() {
    return Of(Runtime::Current());
}

void CanvasSystem::Register(Canvas* canvas) {
    // A canvas registered twice would be visited twice, and its graphics drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

std::vector<Canvas*> CanvasSystem::RootCanvases() const {
    std::vector<std::pair<std::pair<int, std::vector<std::size_t>>, Canvas*>> keyed;
    for (Canvas* c : canvases_) {
        // Nested canvases register as well, but their elements are reached through the root's
        // walk, so listing them here would repeat them.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        keyed.push_back({{c->sortingOrder(), HierarchyKey(*c, runtime_)}, c});
    }
    // Compares the sorting order first and the hierarchy path only on a tie; the pointer is left
    // out, so addresses never decide the order.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> roots;
    roots.reserve(keyed.size());
    for (auto& k : keyed) roots.push_back(k.second);
    return roots;
}

void CanvasSystem::Collect() {
    items_.clear();
    for (Canvas* canvas : RootCanvases()) {
        // Must come before Visit, which builds the screen matrices from the position and scale set
        // here.
        canvas->DriveRootTransform();
        GameObject& object = canvas->gameObject();
        GameObject* parent = object.parent();
        Matrix2D parentToScreen =
            parent != nullptr ? Matrix2D::WorldOf(parent->transform()) : Matrix2D::Identity();
        Visit(object, parentToScreen, State{});
    }
}

// `state` is passed by value: a group or mask affects this object and its descendants, but not its
// siblings.
void CanvasSystem::Visit(GameObject& object, const Matrix2D& parentToScreen, State state) {
    if (!object.activeInHierarchy()) return;
    Transform& transform = object.transform();
    Rect rect;
    if (auto* rt = transform.As<RectTransform>(Component::kRectTransform)) {
        // Parents are laid out before their children, and the rectangle and local transform are
        // read only after these two calls.
        rt->Adopt();
        rt->Apply();
        rect = rt->rect();
    }
    Vector3 p = transform.localPosition();
    Vector3 s = transform.localScale();
    Matrix2D toScreen = parentToScreen * Matrix2D::TRS(p.xy(), transform.localRotation(), s.x, s.y);

    std::size_t first = items_.size();
    for (std::size_t i = 0, n = object.componentCount(); i < n; ++i) {
        Component* c = object.GetComponentAt(i);
        if (!c->enabled()) continue;
        if (auto* group = c->As<CanvasGroup>(Component::kCanvasGroup)) {
            // Such a group replaces the inherited values instead of combining with them: under an
            // alpha of 0.5, a group of 0.8 gives 0.4 normally and 0.8 here. The inherited clip is
            // kept either way.
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            }
        } else if (c->InFamily(Component::kRectMask)) {
            ScreenRect bounds = Bounds(rect, toScreen);
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        } else if (auto* graphic = c->As<Graphic>(Component::kGraphic)) {
            // The alpha, flags and clip are placeholders until the loop below fills them, since a
            // later component can still change the state.
            items_.push_back({graphic, rect, toScreen, 0, false, false, {}});
        }
    }
    // Groups and masks anywhere on the object apply to all of its graphics.
    for (std::size_t i = first; i < items_.size(); ++i) {
        items_[i].alpha = state.alpha;
        items_[i].blocksRaycasts = state.blocksRaycasts;
        items_[i].clipped = state.clipped;
        items_[i].clip = state.clip;
    }
    // Children are added after their parent's graphics, and later siblings after earlier ones, so
    // they appear in front.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Visit(*object.GetChild(i), toScreen, state);
}

void CanvasSystem::UpdateLayout() {
    Collect();
}

void CanvasSystem::BuildDrawList(DrawList& out) {
    Collect();
    // Tracks the clip last sent, so a command is added only when it changes between drawn items;
    // the list is taken to start unclipped.
    bool clipped = false;
    ScreenRect clip;
    for (const Item& item : items_) {
        // Affects drawing only: Hits does not look at alpha, so a fully transparent graphic can
        // still receive pointers.
        if (item.alpha <= 0) continue;
        if (item.clipped != clipped || (clipped && !SameClip(item.clip, clip))) {
            if (item.clipped) {
                out.SetClip(item.clip);
            } else {
                out.ClearClip();
            }
            clipped = item.clipped;
            clip = item.clip;
        }
        Graphic& graphic = *item.graphic;
        CanvasDrawContext context(out, item.rect, item.toScreen, item.alpha);
        if (runtime_ != nullptr) {
            runtime_->Invoke(graphic, "Draw", [&] { graphic.Draw(context); });
        } else {
            graphic.Draw(context);
        }
    }
    // Keeps the last item's clip from cutting off the focus outline or anything appended later.
    out.ClearClip();
    // The keys' focus is outlined over everything.
    if (runtime_ != nullptr) {
        if (const MenuFocus* focus = runtime_->FindService<MenuFocus>()) focus->Draw(out);
    }
}

bool CanvasSystem::Hits(const Item& item, Vector2 p) const {
    if (!item.graphic->raycastTarget() || !item.blocksRaycasts) return false;
    // A point outside the mask misses even when it lies within the graphic's own rectangle.
    if (item.clipped && !item.clip.Contains(p)) return false;
    return item.graphic->Raycast(p, item.rect, item.toScreen);
}

RaycastResult CanvasSystem::Raycast(Vector2 screenPoint) {
    Collect();
    // Counts down from size to 1 and uses i - 1, because an unsigned index can never drop below
    // zero to end the loop.
    for (std::size_t i = items_.size(); i > 0; --i) {
        const Item& item = items_[i - 1];
        if (Hits(item, screenPoint)) {
            return {&item.graphic->gameObject(), item.graphic, screenPoint, i - 1};
        }
    }
    return {};
}

void CanvasSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    Collect();
    // Gathers hits front to back, so the first entry is the one Raycast would return for the same
    // point.
    for (std::size_t i = items_.size(); i > 0; --i) {
        const Item& item = items_[i - 1];
        if (Hits(item, screenPoint)) {
            out.push_back({&item.graphic->gameObject(), item.graphic, screenPoint, i - 1});
        }
    }
}

}  // namespace Platform
