/*
 * Registers a template as a function that fills in a root object, then checks the copies made from
 * it. Each Instantiate builds a new tree, and its components wake only when the tree is complete
 * and the copy is active. Copies are requested both directly by path and through the object that
 * Find returns.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Template.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

// Checks from Awake that the whole tree was built before it woke.
class TreeChecker : public Component {
public:
    void Awake() override { sawChild = gameObject().FindChild("Child") != nullptr; }
    bool sawChild = false;
};

void RegisterCounter(Runtime& runtime, Journal& journal) {
    runtime.RegisterTemplate("Gui/Counter", [&journal](GameObject& root) {
        // Added before the child exists on purpose: if components woke as they were added, the
        // checker would find no child.
        root.AddComponent<TreeChecker>();
        root.AddComponent<Recorder>(journal, "counter");
        // Attached to the root the function was given, so each copy gets a child of its own.
        GameObject* child = GameObject::Create("Child", &root);
        child->transform().SetLocalPosition({1, 2, 0});
    });
}

}  // namespace

TEST(Template, InstantiatesAFreshTreeActiveUnderAParent) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    RegisterCounter(runtime, journal);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->transform().SetLocalPosition({10, 0, 0});

    GameObject* first = Template::Instantiate("Gui/Counter", canvas, true);
    GameObject* second = Template::Find("Gui/Counter")->Instantiate(canvas, true);
    EXPECT_NE(first, second);
    // The copy is named after the last part of its path.
    EXPECT_EQ(first->name(), "Counter");
    EXPECT_EQ(first->parent(), canvas);
    EXPECT_TRUE(first->GetComponent<TreeChecker>()->sawChild);
    // The canvas stands at x = 10 and the child's local x is 1. The sum of 11 shows that the copy
    // was placed under the canvas with its local offsets kept.
    EXPECT_FLOAT_EQ(first->FindChild("Child")->transform().position().x, 11.0f);
    EXPECT_EQ(journal,
              (Journal{"counter.Awake", "counter.OnEnable", "counter.Awake", "counter.OnEnable"}));
}

TEST(Template, InstantiatesInactiveWithoutWakingIt) {
    Journal journal;  // outlives the runtime, whose teardown still reports
    Runtime runtime;
    RegisterCounter(runtime, journal);
    // A null parent is accepted. With false the copy is built but stays silent until the SetActive
    // call below wakes it.
    GameObject* copy = Template::Instantiate("Gui/Counter", nullptr, false);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(journal, (Journal{"counter.Awake", "counter.OnEnable"}));
}

TEST(Template, MissingPathIsNamed) {
    Runtime runtime;
    // Looking up an unknown path gives null, while instantiating it throws and names the path.
    EXPECT_EQ(Template::Find("Menus/Nothing"), nullptr);
    try {
        Template::Instantiate("Menus/Nothing", nullptr, true);
        FAIL() << "expected a failure";
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "No object template at \"Menus/Nothing\"");
    }
}
