/*
 * Checks the helpers that search a GameObject tree, create objects from templates and set sorting
 * layers and sprites. The lookup tests each build a fresh Tree and compare Marker ids, so a single
 * number tells which object a found component came from. The other tests create a Runtime first
 * and then the few objects they need. Sorting layers and atlases are set up through static calls
 * rather than through that Runtime, so the sorting-layer test ends by setting its list again.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Picture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "utils/ComponentUtils.h"

using Platform::GameObject;
using Zelkor::Utils::ComponentUtils;

namespace {

// Carries nothing but a number, so a test can tell which object's Marker a search returned. The
// default of 0 is not used in the tree, where ids run from 1 to 5.
class Marker : public Platform::Component {
public:
    explicit Marker(int id_ = 0) : id(id_) {}
    int id;
};

// root
//   a (Marker 1)
//     a1 (inactive, Marker 2)
//       a1x (Marker 3)
//   b
//     b1 (Marker 4)
//   same/name (Marker 5)
struct Tree {
    // Members are initialised in the order they are declared: the runtime exists before the first
    // Create, and each parent pointer is set before a child uses it. Moving a child above its
    // parent would pass an uninitialised pointer.
    Platform::Runtime runtime;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* a1x = GameObject::Create("a1x", a1);
    GameObject* b = GameObject::Create("b", root);
    GameObject* b1 = GameObject::Create("b1", b);
    GameObject* slash = GameObject::Create("same/name", root);
    // root and b are left without a Marker on purpose. Searches starting there must go down to
    // find one, and the search by the name "b" has an object to find but no component on it.
    Tree() {
        a->AddComponent<Marker>(1);
        a1->AddComponent<Marker>(2);
        a1x->AddComponent<Marker>(3);
        b1->AddComponent<Marker>(4);
        slash->AddComponent<Marker>(5);
        // Only a1 is switched off. a1x keeps its own active flag but now lies in an inactive
        // branch, which is the case the searches with and without inactive objects have to tell
        // apart.
        a1->SetActive(false);
    }
};

}  // namespace

TEST(ComponentUtils, FindChildLooksAtDirectChildrenByExactName) {
    Tree t;
    EXPECT_EQ(ComponentUtils::FindChild(*t.root, "b"), t.b);
    EXPECT_EQ(ComponentUtils::FindChild(*t.root, "b1"), nullptr);  // not a direct child
    // The slash belongs to the name. A lookup that split its argument into path steps would look
    // for "same" and miss this object.
    EXPECT_EQ(ComponentUtils::FindChild(*t.root, "same/name"), t.slash);
    EXPECT_EQ(ComponentUtils::FindChild(*t.root, "a/a1"), nullptr);  // names are not paths
    EXPECT_EQ(ComponentUtils::FindChild(*t.a, "a1"), t.a1);          // inactive ones too
}

TEST(ComponentUtils, FindChildComponentSelfThenActiveDescendants) {
    Tree t;
    // root has no Marker, so the search goes on to its descendants and meets a, with id 1, before
    // b1 or the object with the slash.
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.root)->id, 1);
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.a)->id, 1);  // itself first
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.b)->id, 4);
    // The inactive branch is skipped.
    t.a->AddComponent<Platform::SpriteRenderer>();
    GameObject* lone = GameObject::Create("lone", t.a1);
    lone->AddComponent<Platform::SpriteRenderer>();
    EXPECT_EQ(ComponentUtils::FindChildComponent<Platform::SpriteRenderer>(*t.b), nullptr);
    // The starting object is examined even when it is switched off: the result is its own id 2,
    // not the 3 of a1x below it.
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.a1)->id, 2);  // itself, inactive
}

TEST(ComponentUtils, FindChildComponentByName) {
    Tree t;
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.root, "b1", false)->id, 4);
    // The last argument says whether inactive branches are searched. a1x is hidden by its parent
    // a1, so false gives null and true gives id 3.
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.root, "a1x", false), nullptr);
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.root, "a1x", true)->id, 3);
    // The named object itself must hold the component. b1 below b has a Marker, but it does not
    // stand in for the missing one on b.
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.root, "b", true),
              nullptr);                                                               // no Marker
    // Searching by name covers descendants only, unlike the search without a name, which returns
    // the Marker of a when started there.
    EXPECT_EQ(ComponentUtils::FindChildComponent<Marker>(*t.a, "a", true), nullptr);  // not itself
}

TEST(ComponentUtils, GetChildrenWithComponentFillsFromTheStartIndex) {
    Tree t;
    // Six slots for five Markers, so that starting at index 1 leaves slot 0 null and fills 1 to 5.
    // The result is the index after the last one filled, here 1 + 5 = 6, and could serve as the
    // start of a further call.
    std::array<GameObject*, 6> found{};
    int next = ComponentUtils::GetChildrenWithComponent<Marker>(*t.root, found, 1);
    EXPECT_EQ(next, 6);
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], t.a);
    EXPECT_EQ(found[2], t.a1);  // depth-first, inactive ones included
    EXPECT_EQ(found[3], t.a1x);
    EXPECT_EQ(found[4], t.b1);
    EXPECT_EQ(found[5], t.slash);

    // With room for two, a and a1 are stored and the other three matches are dropped without an
    // error. A result equal to the array's size therefore does not tell whether more were found.
    std::array<GameObject*, 2> small{};
    EXPECT_EQ(ComponentUtils::GetChildrenWithComponent<Marker>(*t.root, small, 0), 2);
    EXPECT_EQ(small[1], t.a1);
    EXPECT_EQ(ComponentUtils::GetChildrenWithComponent<Marker>(*t.root, small, 2), 2);  // full
    // b1 has a Marker of its own, yet nothing is counted: the starting object is left out, and it
    // has no children.
    EXPECT_EQ(ComponentUtils::GetChildrenWithComponent<Marker>(*t.b1, found, 0), 0);
}

TEST(ComponentUtils, InstantiatePrefabActiveOrNotUnderAParent) {
    Platform::Runtime runtime;
    runtime.RegisterTemplate("Gui/Badge", [](GameObject& root) {
        root.AddComponent<Marker>(7);
        root.transform().SetLocalPosition({3, 4, 0});
    });
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* shown = ComponentUtils::InstantiatePrefab("Gui/Badge", parent, true);
    EXPECT_EQ(shown->parent(), parent);
    // The object is named after the last part of the template path, not the whole "Gui/Badge".
    EXPECT_EQ(shown->name(), "Badge");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().localPosition().x, 3);  // local placement kept
    // World x is the parent's 100 plus the local 3 set by the template. Had the world position
    // been kept instead, this would be 3.
    EXPECT_EQ(shown->transform().position().x, 103);
    // The other overload takes the template itself instead of its path. The object comes out
    // switched off but complete, with its Marker already added.
    GameObject* hidden =
        ComponentUtils::InstantiatePrefab(*runtime.FindTemplate("Gui/Badge"), parent, false);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<Marker>()->id, 7);
    GameObject* root = ComponentUtils::InstantiatePrefab("Gui/Badge", nullptr, true);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_THROW(ComponentUtils::InstantiatePrefab("Gui/Missing", parent, true),
                 Platform::KeyNotFoundException);
}

TEST(ComponentUtils, SetSortingLayerOnTheRendererIfAny) {
    Platform::Runtime runtime;
    Platform::SortingLayers::SetLayers({"Background", "Default", "Foreground"});
    const int foreground = Platform::SortingLayers::IdOf("Foreground");
    GameObject* drawn = GameObject::Create("drawn");
    auto& renderer = drawn->AddComponent<Platform::SpriteRenderer>();
    ComponentUtils::SetSortingLayer(*drawn, foreground);
    EXPECT_EQ(renderer.sortingLayerID(), foreground);
    EXPECT_EQ(renderer.sortingLayerName(), "Foreground");
    GameObject* plain = GameObject::Create("plain");
    // An object without a renderer is left as it is, so callers need not check for one first.
    EXPECT_NO_THROW(ComponentUtils::SetSortingLayer(*plain, foreground));
    // Leaves a list with just "Default", so the layers named above do not carry over into later
    // tests. A failed EXPECT does not leave the function, so this line is still reached after one.
    Platform::SortingLayers::SetLayers({"Default"});
}

TEST(ComponentUtils, SetImageShowsTheAtlasSpriteUnlessAlreadyShown) {
    Platform::Runtime runtime;
    auto picture = Platform::Picture::Filled(2, 1, Platform::Color::White());
    // Cuts a one-pixel sprite at column x out of the 2 by 1 picture: column 0 becomes the sword
    // and column 1 the bow.
    auto cut = [&](int x, const char* name) {
        return Platform::Sprite::FromPicture(picture, Platform::Picture::Rect{x, 0, 1, 1},
                                             {0.5f, 0.5f}, 100, name);
    };
    auto sword = cut(0, "sword"), bow = cut(1, "bow");
    Platform::SpriteAtlas::Register("Atlases/Weapons", {sword, bow});
    auto& image = GameObject::Create("icon")->AddComponent<Platform::Image>();

    ComponentUtils::SetImage(image, "Atlases/Weapons", "bow");
    EXPECT_EQ(image.sprite(), bow);
    ComponentUtils::SetImage(image, "Atlases/Weapons", "sword");
    EXPECT_EQ(image.sprite(), sword);

    // A sprite of that name already shown is kept, even one from elsewhere.
    auto ownSword = Platform::Sprite::FromShape(Platform::Shape{}, "sword");
    image.SetSprite(ownSword);
    ComponentUtils::SetImage(image, "Atlases/Weapons", "sword");
    EXPECT_EQ(image.sprite(), ownSword);

    // A name the atlas lacks (or an unknown atlas) leaves no sprite shown.
    ComponentUtils::SetImage(image, "Atlases/Weapons", "axe");
    EXPECT_EQ(image.sprite(), nullptr);
    // The step before left the image empty. Without a sprite put back here, the null check below
    // would pass even if the call did nothing.
    image.SetSprite(bow);
    ComponentUtils::SetImage(image, "Atlases/Missing", "sword");
    EXPECT_EQ(image.sprite(), nullptr);
}
