/*
 * Checks which lifecycle hooks a component gets, in what order and in which frame, as objects are
 * built, shown, hidden, moved, copied and destroyed. Probe components append their hooks to the
 * shared list `calls`, and the tests compare it with an expected list after a step. Showing and
 * hiding append at once, while starts, updates and destroy hooks wait for test::Frame.
 */
#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "support/Frames.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;
Calls calls;

/// Records every hook it gets as "id.Hook"; `onCreate` lets a test act inside the creation hook.
class Probe : public Component {
public:
    std::string id;
    std::function<void(Probe&)> onCreate;
    explicit Probe(std::string name = "") : id(std::move(name)) {}
    void OnCreate() override {
        // The entry comes before the callback, so the creation is on record even when the callback
        // destroys the owner.
        calls.push_back(id + ".Create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override { calls.push_back(id + ".Enable"); }
    void OnStart() override { calls.push_back(id + ".Start"); }
    void OnUpdate() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".Disable"); }
    void OnDestroy() override { calls.push_back(id + ".Destroy"); }
    void OnApplicationQuit() override { calls.push_back(id + ".Quit"); }
};

/// Overrides no per-frame hook, so it must cost nothing per frame.
class Quiet : public Component {};

class Lifecycle : public test::EngineTest {
protected:
    // The list is a global shared by the tests, so each one starts from an empty list.
    void SetUp() override { calls.clear(); }
};

// Creation finishes for the whole tree before the first enable, so child.Create precedes
// root.Enable. The start hooks wait for the first frame, and both run before either probe updates.
TEST_F(Lifecycle, ActivationRunsEveryCreateThenEveryEnableParentsFirstAndStartBeforeTheFirstUpdate) {
    Template t{"Root", [](Object& root) {
                   root.Add<Probe>("root");
                   auto child = Object::Create("Child", &root);
                   child->Add<Probe>("child");
                   EXPECT_TRUE(calls.empty()) << "hooks are held back while a template builds";
               }};
    Instantiate(t);
    EXPECT_EQ(calls, (Calls{"root.Create", "child.Create", "root.Enable", "child.Enable"}));
    calls.clear();
    test::Frame();
    EXPECT_EQ(calls, (Calls{"root.Start", "child.Start", "root.Update", "child.Update"}));
    calls.clear();
    test::Frame();
    EXPECT_EQ(calls, (Calls{"root.Update", "child.Update"})) << "OnStart runs once";
}

TEST_F(Lifecycle, ACreationHookThatHidesASiblingKeepsEveryHookFromIt) {
    auto root = Object::Create("Root");
    // Hidden before the probes are added, so that Add runs no hook. On an active object the
    // creation hook would run inside Add, before `onCreate` is set.
    root->SetActive(false);
    auto other = Object::Create("Other", root);
    other->Add<Probe>("other");
    auto first = root->Add<Probe>("first");
    first->onCreate = [&](Probe&) { other->SetActive(false); };
    // Activation reaches first's creation hook, which hides Other before Other's turn, so its
    // probe gets neither creation nor enable in this pass.
    root->SetActive(true);
    EXPECT_EQ(calls, (Calls{"first.Create", "first.Enable"}));
    calls.clear();
    other->SetActive(true);
    EXPECT_EQ(calls, (Calls{"other.Create", "other.Enable"})) << "showing it later runs its hooks at once";
}

TEST_F(Lifecycle, AnInactiveObjectGetsNoHookButCanBeCalledAndItsOwnFlagDiffersFromTheHierarchy) {
    auto parent = Object::Create("Parent");
    parent->SetActive(false);
    auto child = Object::Create("Child", parent);
    auto probe = child->Add<Probe>("child");
    probe->id = "renamed";  // operations of an inactive component can be called
    test::Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    Destroy(child);
    test::Frame();
    EXPECT_TRUE(calls.empty()) << "never created, so no OnDestroy either";
}

TEST_F(Lifecycle, AHiddenObjectThatWasCreatedGetsOnlyOnDestroyWhenItGoes) {
    auto o = Object::Create("O");
    auto child = Object::Create("Child", o);
    o->Add<Probe>("o");
    o->SetActive(false);
    EXPECT_EQ(calls, (Calls{"o.Create", "o.Enable", "o.Disable"}));
    calls.clear();
    // The destruction itself waits for the frame, yet the child is gone from counting and lookup
    // at once.
    Destroy(child);
    EXPECT_EQ(o->ChildCount(), 0) << "child walks skip a doomed child";
    EXPECT_FALSE(o->Find("Child"));
    Destroy(o);
    test::Frame();
    // No second disable: the probe had its one when the object was hidden.
    EXPECT_EQ(calls, (Calls{"o.Destroy"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndAllHooksOfTheSubtreeRunBeforeAnyReferenceDies) {
    auto a = Object::Create("A");
    auto b = Object::Create("B", a);
    auto pa = a->Add<Probe>("a");
    auto pb = b->Add<Probe>("b");
    bool bAliveDuringADestroy = false;
    // Notes whether the other probe's reference still holds when this destroy hook runs. The hook
    // writes through `seen` without a check, so the pointer must be set before the object is
    // destroyed.
    struct Watcher : Component {
        Ref<Probe> other;
        bool* seen = nullptr;
        void OnDestroy() override { *seen = static_cast<bool>(other); }
    };
    auto w = a->Add<Watcher>();
    w->other = pb;
    w->seen = &bAliveDuringADestroy;
    test::Frame();
    calls.clear();
    Destroy(a);
    EXPECT_TRUE(a) << "references work until the frame ends";
    EXPECT_TRUE(SceneManager::Active().Roots().empty()) << "walks skip a doomed object";
    test::Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(pb);
    EXPECT_TRUE(bAliveDuringADestroy);
    // The doomed pair still gets the update of its last frame. Then both are disabled before
    // either is destroyed, parent first each time.
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Update", "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"}));
    EXPECT_THROW((void)pa->id, DeadReference);
    EXPECT_THROW((void)Ref<Probe>()->id, DeadReference);
}

TEST_F(Lifecycle, ADuplicateThatDestroysItselfInCreationGetsOnlyOnDestroyAndItsChildrenNothing) {
    Template t{"Manager", [](Object& root) {
                   auto p = root.Add<Probe>("dup");
                   // The callback can be set after Add because hooks are held back while the
                   // template builds. Destroying the owner here cuts off the rest of the
                   // activation: no enable for dup, no hook for the sibling or the child.
                   p->onCreate = [](Probe& self) { Destroy(Ref<Object>(&self.Owner())); };
                   root.Add<Probe>("sibling");
                   auto child = Object::Create("Child", &root);
                   child->Add<Probe>("child");
               }};
    auto dup = Instantiate(t);
    test::Frame();
    EXPECT_EQ(calls, (Calls{"dup.Create", "dup.Destroy"}));
    EXPECT_FALSE(dup);
}

TEST_F(Lifecycle, FrameHookListsHoldOnlyOverridersAndMayChangeWhileWalked) {
    auto o = Object::Create("O");
    struct Spawner : Component {
        int updates = 0;
        Ref<Component> victim;
        void OnUpdate() override {
            if (++updates == 1) {
                Owner().Add<Probe>("late");  // joins the list; updates from the next frame
                victim->SetEnabled(false);   // leaves the list in mid walk
            }
        }
    };
    auto spawner = o->Add<Spawner>();
    // Added after the spawner, so the spawner updates first and disables it before its turn:
    // victim.Start is recorded but no victim.Update.
    auto victim = o->Add<Probe>("victim");
    spawner->victim = victim;
    o->Add<Quiet>();
    test::Frame();
    // The newcomer starts before the late-update pass of the same frame and updates from the next one.
    EXPECT_EQ(calls, (Calls{"victim.Create", "victim.Enable", "victim.Start", "late.Create", "late.Enable",
                            "victim.Disable", "late.Start"}));
    calls.clear();
    test::Frame();
    EXPECT_EQ(calls, (Calls{"late.Update"}));
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsHookAndNamesTheObject) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("bad update"); }
    };
    auto o = Object::Create("Boss");
    o->Add<Thrower>();
    o->Add<Probe>("after");
    test::Frame();
    ASSERT_EQ(Errors::Count(), 1);
    // The text holds the exception's message, then the object's name, the component's type and the
    // hook.
    EXPECT_NE(Errors::Texts()[0].find("bad update (Boss Thrower.OnUpdate)"), std::string::npos) << Errors::Texts()[0];
    EXPECT_EQ(calls.back(), "after.Update") << "the walk goes on after the failing hook";
    Errors::Reset();
}

TEST_F(Lifecycle, QuitRunsOnlyTheQuitHook) {
    auto o = Object::Create("O");
    o->Add<Probe>("p");
    // Drops the creation and enable entries, so the list shows that quitting adds neither a
    // disable nor a destroy.
    calls.clear();
    Engine::Quit();
    EXPECT_EQ(calls, (Calls{"p.Quit"}));
}

TEST_F(Lifecycle, CopyingALiveObjectRebuildsItsTemplateWithPoseAndActiveFlag) {
    static int builds = 0;
    static const Template t{"Enemy", [](Object& root) {
                                ++builds;
                                Object::Create("Body", &root)->SetActive(false);
                            }};
    auto original = Instantiate(t);
    original->SetLocalPosition({1, 2, 3});
    original->Find("Body")->SetActive(true);  // live changes are not copied: the template is
    original->SetActive(false);
    auto copy = Instantiate(original);
    // One build for the original and one for the copy, so the copy ran the template again. Its
    // Body is therefore hidden as built, though the original's was shown.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(copy->LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copy->Find("Body")->ActiveSelf());
    EXPECT_EQ(copy->FromTemplate(), &t);
    auto copyOfCopy = Instantiate(copy);
    EXPECT_EQ(copyOfCopy->FromTemplate(), &t);
    EXPECT_THROW(Instantiate(original->Find("Body")), std::invalid_argument) << "only a template's root";
}

TEST_F(Lifecycle, ReparentingRunsHooksWhenActivityChangesAndSiblingIndexIsClamped) {
    auto hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    auto shown = Object::Create("Shown");
    auto o = Object::Create("O", hidden);
    // The probe gets nothing under the hidden parent; its creation and enable come with the move
    // under an active one.
    o->Add<Probe>("o");
    EXPECT_TRUE(calls.empty());
    o->SetParent(shown);
    EXPECT_EQ(calls, (Calls{"o.Create", "o.Enable"}));
    auto second = Object::Create("Second", shown);
    // Shown has two children, o and second, so the indexes run from 0 to 1: -5 becomes 0 and 99
    // becomes 1.
    second->SetSiblingIndex(-5);
    EXPECT_EQ(second->SiblingIndex(), 0);
    second->SetSiblingIndex(99);
    EXPECT_EQ(second->SiblingIndex(), 1);
    EXPECT_EQ(shown->Find("Second"), second);
    // o is a child of shown, so this move would close a loop in the hierarchy.
    EXPECT_THROW(shown->SetParent(o), std::invalid_argument);
}

}  // namespace
}  // namespace platform
