#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

std::vector<std::string> calls;

/// Records every hook it gets as "name.Hook".
class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string name = "") : id(std::move(name)) {}
    void OnCreate() override { calls.push_back(id + ".Create"); }
    void OnEnable() override { calls.push_back(id + ".Enable"); }
    void OnStart() override { calls.push_back(id + ".Start"); }
    void OnUpdate() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".Disable"); }
    void OnDestroy() override { calls.push_back(id + ".Destroy"); }
};

void Frame() {
    Engine::Frame(1.0 / 60);
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Errors::Reset();
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(Lifecycle, ActivationRunsEveryCreateThenEveryEnableParentsFirstAndStartBeforeTheFirstUpdate) {
    Template t{"Root", [](Object& root) {
                   root.Add<Probe>("root");
                   auto child = Object::Create("Child", &root);
                   child->Add<Probe>("child");
                   EXPECT_TRUE(calls.empty()) << "hooks are held back while a template builds";
               }};
    Instantiate(t);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Create", "child.Create", "root.Enable", "child.Enable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndAllHooksRunBeforeAnyReferenceDies) {
    auto a = Object::Create("A");
    auto b = Object::Create("B", a);
    auto pa = a->Add<Probe>("a");
    auto pb = b->Add<Probe>("b");
    Frame();
    calls.clear();
    Destroy(a);
    EXPECT_TRUE(a) << "references work until the frame ends";
    EXPECT_EQ(SceneManager::Active().Roots().size(), 0u) << "walks skip a doomed object";
    Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(pb);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Update", "b.Update", "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"}));
    EXPECT_THROW(pa->id, DeadReference);
}

}  // namespace
}  // namespace platform
