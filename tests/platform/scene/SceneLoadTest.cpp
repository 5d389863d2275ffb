/*
 * Checks the order of events when one scene replaces another, which objects survive, and that
 * unknown names are refused. Two registered scenes are built by the same function, each with a
 * Manager that has a child, and a separate Local. Hooks, the load notice and the load callback all
 * write to the shared list `calls`, so one comparison covers their relative order. Loads asked for
 * through SceneManager::Load are carried out by the next test::Frame.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/Frames.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;
Calls calls;

/// A single instance: the first one survives loads, a later one destroys itself at creation.
class Manager : public Component {
public:
    static inline Ref<Manager> Instance;
    std::string id;
    void OnCreate() override {
        calls.push_back(id + ".Create");
        // A later manager destroys its owner and returns, so `Instance` stays with the first one
        // and the newcomer is not marked as kept.
        if (Instance && Instance.Get() != this) {
            Destroy(Ref<Object>(&Owner()));
            return;
        }
        Instance = this;
        SceneManager::KeepOnLoad(&Owner());
    }
    void OnEnable() override { calls.push_back(id + ".Enable"); }
    void OnStart() override { calls.push_back(id + ".Start"); }
    void OnDisable() override { calls.push_back(id + ".Disable"); }
    void OnDestroy() override { calls.push_back(id + ".Destroy"); }
};

class Local : public Component {
public:
    std::string id;
    bool loadFromCreate = false;
    void OnCreate() override {
        calls.push_back(id + ".Create");
        // Asks for a load while another is still being carried out, which the load order test
        // relies on.
        if (loadFromCreate) SceneManager::Load("Second", [] { calls.push_back("Second.callback"); });
    }
    void OnEnable() override { calls.push_back(id + ".Enable"); }
    void OnStart() override { calls.push_back(id + ".Start"); }
    void OnDisable() override { calls.push_back(id + ".Disable"); }
    void OnDestroy() override { calls.push_back(id + ".Destroy"); }
};

void BuildScene(Scene&, const std::string& name, bool loadFromCreate) {
    auto manager = Object::Create("Manager");
    // The ids can be set after Add because hooks are held back while a scene builds; the first
    // creation entry already carries the full name.
    manager->Add<Manager>()->id = name + "Manager";
    Object::Create("Child", manager)->Add<Local>()->id = name + "ManagerChild";
    auto local = Object::Create("Local")->Add<Local>();
    local->id = name + "Local";
    local->loadFromCreate = loadFromCreate;
}

class SceneLoad : public test::EngineTest {
protected:
    SceneLoad() {
        calls.clear();
        // The static reference lasts beyond a single test, so it is emptied here. If it still held
        // a live manager, the first one built would take itself for a duplicate.
        Manager::Instance = {};
        SceneManager::Register("First", [](Scene& s) { BuildScene(s, "First", true); });
        SceneManager::Register("Second", [](Scene& s) { BuildScene(s, "Second", false); });
        SceneManager::SceneLoaded().Add([](const std::string& name) { calls.push_back("loaded " + name); });
    }
};

TEST_F(SceneLoad, ALoadAskedInAHookWaitsForTheFrameEndAndRunsInTheDesignedOrder) {
    SceneManager::Load("First");
    test::Frame();
    EXPECT_EQ(SceneManager::ActiveName(), "First");
    // First's local asked for Second in its creation hook; nothing of Second has happened yet.
    EXPECT_EQ(calls, (Calls{"FirstManager.Create", "FirstManagerChild.Create", "FirstLocal.Create",
                            "FirstManager.Enable", "FirstManagerChild.Enable", "FirstLocal.Enable", "loaded First",
                            "FirstManager.Start", "FirstManagerChild.Start", "FirstLocal.Start"}));
    // The load of Second, asked for while First was being created, is still pending after the
    // whole frame.
    EXPECT_TRUE(SceneManager::IsLoading());
    calls.clear();
    test::Frame();
    EXPECT_EQ(SceneManager::ActiveName(), "Second");
    // FirstManager and its child were moved out of First by KeepOnLoad, so they get neither
    // disable nor destroy. FirstLocal was not, and goes with its scene.
    EXPECT_EQ(calls, (Calls{// the old scene goes first, all its disable hooks, then all its destroy hooks
                            "FirstLocal.Disable", "FirstLocal.Destroy",
                            // the newcomers' creation; the duplicate destroys itself and its child gets nothing
                            "SecondManager.Create", "SecondLocal.Create", "SecondLocal.Enable",
                            // duplicates go before the notice
                            "SecondManager.Destroy", "loaded Second", "Second.callback", "SecondLocal.Start"}));
    EXPECT_EQ(Manager::Instance->id, "FirstManager") << "the survivor is untouched";
    EXPECT_EQ(Manager::Instance->Owner().Find("Child")->ActiveInHierarchy(), true) << "survival covers children";
}

TEST_F(SceneLoad, KeepingAnObjectKeepsItsRootAndNeverReparents) {
    SceneManager::Load("Second");
    test::Frame();
    auto root = Object::Create("Root");
    auto leaf = Object::Create("Leaf", root);
    // Asked for the leaf, but its root is what moves to the kept scene, so the leaf stays attached
    // to its parent.
    SceneManager::KeepOnLoad(leaf);
    EXPECT_EQ(leaf->Parent(), root);
    EXPECT_EQ(&root->GetScene(), &SceneManager::Kept());
    SceneManager::KeepOnLoad(leaf);  // under a kept root: nothing
    // Replaces the scene in which both objects were created; they live on because the root now
    // belongs to the kept one.
    SceneManager::Load("Second");
    test::Frame();
    EXPECT_TRUE(leaf);
    EXPECT_EQ(leaf->Parent(), root);
}

TEST_F(SceneLoad, UnknownScenesAreRefusedWithTheirName) {
    try {
        SceneManager::Load("Nowhere");
        // Reached only if Load throws nothing, so a silent acceptance fails the test too.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
