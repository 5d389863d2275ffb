/*
 * Checks how component classes get one registered instance, reached through a static Instance(),
 * and what becomes of later copies. Small classes derive from the different bases: kept across
 * scenes, tied to a scene, or made on demand. The fixture collects warnings, which reveal whether
 * a copy was removed as a duplicate. Destruction and scene loads take effect with a frame, so the
 * tests run one before they look at the outcome.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "platform/core/Log.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

class ProfileManager : public Singleton::DoNotDestroy<ProfileManager> {
public:
    bool setUp = false;
    bool wasMeInCreate = false;
    void OnCreate() override {
        // The base has to run first: it registers this instance or condemns it as a duplicate, and
        // IsME() below depends on that.
        DoNotDestroy::OnCreate();
        wasMeInCreate = IsME();
        // A duplicate still runs the rest of its own OnCreate, so without this return it would set
        // itself up as well.
        if (!IsME()) return;
        setUp = true;
    }
};
class LevelConfig : public Singleton::Only<LevelConfig> {};
class EnemyConfig : public Singleton::Only<EnemyConfig> {};
class Lazy : public Singleton::CreateIfNull<Lazy> {};
class LazyKept : public Singleton::CreateIfNull_DoNotDesstroy<LazyKept> {};

class Singletons : public platform::test::EngineTest {
protected:
    std::vector<std::string> warnings;
    // Declared after the warnings it fills, so the list exists before the first line can arrive.
    // The destructor removes the listener because it captures this.
    int listener = platform::Log::AddListener([this](const platform::LogLine& line) {
        if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    });
    ~Singletons() override { platform::Log::RemoveListener(listener); }
};

TEST_F(Singletons, TheFirstRegistersAndSurvivesALaterCopyDestroysItselfWithAWarning) {
    auto first = Object::Create("First")->Add<ProfileManager>();
    auto second = Object::Create("Second")->Add<ProfileManager>();
    EXPECT_EQ(ProfileManager::Instance(), first);
    EXPECT_TRUE(first->setUp);
    // The duplicate can still be read here, as it goes only with the next frame.
    EXPECT_FALSE(second->wasMeInCreate);
    EXPECT_FALSE(second->setUp);
    EXPECT_EQ(warnings, (std::vector<std::string>{"<color=orange>Destroying ProfileManager</color>"}));
    EXPECT_EQ(&first->Owner().GetScene(), &platform::SceneManager::Kept());
    platform::test::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(ProfileManager::Instance(), first) << "a duplicate's destruction leaves the survivor registered";
    // Destroying the survivor's object clears the registration, which lets the third instance
    // register without a warning.
    platform::Destroy(Ref<Object>(&first->Owner()));
    platform::test::Frame();
    EXPECT_FALSE(ProfileManager::Instance());
    auto third = Object::Create("Third")->Add<ProfileManager>();
    EXPECT_EQ(ProfileManager::Instance(), third);
}

TEST_F(Singletons, EachClassHasItsOwnRegistrationAndOnlyDiesWithItsScene) {
    platform::SceneManager::Register("Stage", [](platform::Scene&) {
        Object::Create("Level")->Add<LevelConfig>();
        Object::Create("Enemies")->Add<EnemyConfig>();
    });
    platform::SceneManager::Load("Stage");
    platform::test::Frame();
    auto level = LevelConfig::Instance();
    ASSERT_TRUE(level);
    EXPECT_TRUE(EnemyConfig::Instance()) << "a registered LevelConfig does not make an EnemyConfig a duplicate";
    // Loading the same scene again replaces its objects, so the old copy must unregister for the
    // new one not to count as a duplicate.
    platform::SceneManager::Load("Stage");
    platform::test::Frame();
    EXPECT_TRUE(LevelConfig::Instance());
    EXPECT_NE(LevelConfig::Instance(), level) << "the next scene's copy registers once the old one is gone";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Singletons, CreateIfNullMakesOneNamedInstanceOnDemand) {
    auto made = Lazy::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Owner().Name(), "Lazy");
    EXPECT_EQ(Lazy::Instance(), made);
    EXPECT_EQ(platform::FindObjectsOfType<Lazy>().size(), 1u);
    EXPECT_EQ(&LazyKept::Instance()->Owner().GetScene(), &platform::SceneManager::Kept());
}

TEST_F(Singletons, TheKeepingHelperChecksForNoCopies) {
    platform::SceneManager::Register("Menu",
                                     [](platform::Scene&) { Object::Create("Helper")->Add<DonNotDestroyHelper>(); });
    platform::SceneManager::Load("Menu");
    platform::test::Frame();
    platform::SceneManager::Load("Menu");
    platform::test::Frame();
    // Each load leaves its helper among the kept objects, so two loads make two.
    EXPECT_EQ(platform::SceneManager::Kept().RootCount(), 2);
}

}  // namespace
}  // namespace game
