/*
 * Builds small object trees and checks how lookups walk them, how placement combines with that of
 * the parents, and what reparenting and layer changes do. The tests construct a Runtime first and
 * then create objects, which are held by plain pointers and not deleted here. Tree gives the
 * lookup tests a shared shape whose Marker ids show the visiting order. Placement is compared with
 * a small tolerance because rotation works in floating point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Recorder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using namespace Platform;

namespace {

// Not a Component, so looking it up shows that a query can go by an interface that a component
// also implements.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

// The id is fixed at construction and tells the otherwise equal markers apart.
class Marker : public Component, public IMarker {
public:
    explicit Marker(int id) : id_(id) {}
    int Id() const override { return id_; }

private:
    int id_;
};

// Kept out of Tree, so a lookup for it finds nothing until a test adds one.
class Other : public Component {};

std::vector<int> Ids(const std::vector<IMarker*>& found) {
    std::vector<int> ids;
    for (IMarker* m : found) ids.push_back(m->Id());
    return ids;
}

// root(1) -> a(2) -> a1(3, inactive)
//         -> b(4) -> b1(5)
struct Tree {
    // Member initialisers run in declaration order, before the constructor body, so each parent
    // exists when its child names it. Moving a child above its parent would pass an unset pointer.
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    GameObject* b1 = GameObject::Create("b1", b);
    Tree() {
        root->AddComponent<Marker>(1);
        a->AddComponent<Marker>(2);
        a1->AddComponent<Marker>(3);
        b->AddComponent<Marker>(4);
        b1->AddComponent<Marker>(5);
        // Switched off after its marker was added, so a1 holds a component that lookups skip
        // unless they ask for inactive objects.
        a1->SetActive(false);
    }
};

// Compares each axis within 0.0001, as a rotation by 90 degrees need not give exact zeros.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Hierarchy, LookupByInterfaceInChildrenIsDepthFirstInChildOrder) {
    Runtime runtime;
    Tree t;
    std::vector<IMarker*> active;
    t.root->GetComponentsInChildren<IMarker>(active);
    // Depth first means a's branch would be finished before b is visited. Id 3 is absent because
    // a1 is inactive.
    EXPECT_EQ(Ids(active), (std::vector<int>{1, 2, 4, 5}));
    std::vector<IMarker*> all;
    t.root->GetComponentsInChildren<IMarker>(all, true);
    EXPECT_EQ(Ids(all), (std::vector<int>{1, 2, 3, 4, 5}));

    EXPECT_EQ(t.a->GetComponentInChildren<Marker>()->Id(), 2);  // self first
    // The object the search starts from is held to the same rule as its children: a1 is inactive,
    // so even its own marker is not found.
    EXPECT_EQ(t.a1->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(t.a1->GetComponentInChildren<Marker>(true)->Id(), 3);
    EXPECT_EQ(t.root->GetComponentInChildren<Other>(), nullptr);
    // No test adds a Transform, so the object must have come with one.
    EXPECT_NE(t.root->GetComponent<Transform>(), nullptr);
}

TEST(Hierarchy, LookupInParentsWalksUpFromSelf) {
    Runtime runtime;
    Tree t;
    // Has no marker of its own, so the search must climb one level and stop at b1 with id 5, not
    // go on to b or root.
    GameObject* plain = GameObject::Create("plain", t.b1);
    EXPECT_EQ(plain->GetComponentInParent<IMarker>()->Id(), 5);
    EXPECT_EQ(t.b1->GetComponentInParent<IMarker>()->Id(), 5);
    t.b->AddComponent<Other>();
    // Neither plain nor b1 has an Other, so the walk passes both and ends at b.
    EXPECT_EQ(plain->GetComponentInParent<Other>(), t.b->GetComponent<Other>());
    // From an inactive object only with includeInactive.
    EXPECT_EQ(t.a1->GetComponentInParent<IMarker>(), t.a->GetComponent<Marker>());
    EXPECT_EQ(t.a1->GetComponentInParent<IMarker>(true)->Id(), 3);
}

TEST(Hierarchy, FindByNameAndPath) {
    Runtime runtime;
    Tree t;
    EXPECT_EQ(GameObject::Find("b1"), t.b1);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);  // inactive
    EXPECT_EQ(t.root->FindChild("a/a1"), t.a1);
    // FindChild resolves a path from the object's direct children, unlike Find, which reached b1
    // by its bare name from anywhere.
    EXPECT_EQ(t.root->FindChild("b1"), nullptr);  // not a direct child
    EXPECT_EQ(t.root->FindChild(""), nullptr);
    // Five markers exist and the one on root is expected.
    EXPECT_EQ(runtime.FindObjectOfType<Marker>()->Id(), 1);
    // Sibling indexes count from zero, and b was created after a.
    EXPECT_EQ(t.b->GetSiblingIndex(), 1u);
}

TEST(Hierarchy, WorldPlacementComposesParents) {
    Runtime runtime;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent);
    // The local point is scaled, then rotated, then moved: (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 2). Depth is 1 + 0.5 = 1.5.
    child->transform().SetLocalPosition({1, 0, 0.5f});
    ExpectNear(child->transform().position(), {10, 2, 1.5f});
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-4f);

    // Setting a world position must solve for the local one by undoing the parent in reverse: (12,
    // 0) less (10, 0) is (2, 0), turned back by 90 degrees is (0, -2), and halved is (0, -1).
    // Depth is 0 - 1 = -1.
    child->transform().SetPosition({12, 0, 0});
    ExpectNear(child->transform().localPosition(), {0, -1, -1});
    ExpectNear(child->transform().position(), {12, 0, 0});
    // A round trip through world space must return the starting point, whatever the rotation and
    // scale in between.
    Vector2 back =
        child->transform().InverseTransformPoint(child->transform().TransformPoint({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 4, 1e-4f);
}

TEST(Hierarchy, ReparentingKeepsWorldOrLocalPlacementAndActivation) {
    // Declared before the runtime, so it is destroyed after it and can still take callbacks made
    // during teardown.
    std::vector<std::string> journal;
    Runtime runtime;
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    GameObject* child = GameObject::Create("child", a);
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<Recorder>(journal, "c");
    journal.clear();

    // Read before the move. Only a difference is checked, so the test does not depend on how the
    // version counts.
    auto version = child->transform().version();
    // The child stood at (5, 5) + (1, 0) = (6, 5). The new parent is inactive, so the move also
    // disables the recorder.
    child->SetParent(b);  // world stays
    ExpectNear(child->transform().position(), {6, 5, 0});
    EXPECT_NE(child->transform().version(), version);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    // With false the local placement is kept instead. Under b, which sits at the origin, it was
    // (6, 5), so under a the world position becomes (11, 10).
    child->SetParent(a, false);
    ExpectNear(child->transform().position(), {11, 10, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
    // The child is under a at this point, so the call would make a its own ancestor. It is ignored
    // without an exception, and a stays a root.
    a->SetParent(child);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Hierarchy, LayerChangeReachesComponentsAndClamps) {
    Runtime runtime;
    struct LayerWatcher : Component {
        int changes = 0;
        void OnLayerChanged() override { ++changes; }
    };
    GameObject* object = GameObject::Create("o");
    auto& watcher = object->AddComponent<LayerWatcher>();
    // Three calls give two changes: 8 is new, the second 8 is the same layer, and 40 is clamped to
    // 31.
    object->SetLayer(8);
    object->SetLayer(8);
    object->SetLayer(40);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_EQ(watcher.changes, 2);
}
