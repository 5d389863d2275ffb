// The currency fly-in: how an amount is split over particles, the shown balance catching up with the stored one
// as they land, and the fallbacks when no spawn point is free.

#include <numeric>

#include <gtest/gtest.h>

#include "content/widgets/Widgets.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/currency/CurrencyController.h"
#include "shell/currency/CurrencyScreenManager.h"

namespace game::test {
namespace {

using platform::Object;
using platform::RectTransform;
using platform::Ref;

// Plays currency fly-ins frame by frame and compares three numbers: the stored balance, the
// balance shown by ProfileManager and the amount released so far. A test first adds the currency,
// which changes the stored balance, and then starts the flight, whose landings raise the shown
// one. Build makes the counters and the manager with a chosen number of spawn points, and Land
// runs frames until those points are idle. The test without a manager leaves out Build on purpose.
class FlyIn : public ProfileRules {
protected:
    void Build(int spawns = 3) {
        auto canvas = Object::Create("Canvas");
        canvas->Add<platform::Canvas>();
        auto target = [&](const char* name, glm::vec2 at) {
            auto o = Object::Create(name, canvas);
            auto rect = o->Add<RectTransform>();
            rect->Place({0, 0}, {100, 100}, at);
            return rect;
        };
        auto gold = target("Gold", {200, 1800});
        auto gem = target("Gem", {540, 1800});
        auto energy = target("Energy", {880, 1800});
        // Built inactive so that the pool is made with the settings below.
        auto holder = Object::Create("Holder", canvas);
        holder->Add<RectTransform>()->Stretch();
        holder->SetActive(false);
        manager = content::widgets::BuildCurrencyFlyIn(holder, gold, gem, energy);
        // One spawn point serves one flight at a time, so a test passes 1 to force reuse or to use
        // up the free points.
        manager->Spawns = spawns;
        holder->SetActive(true);
    }

    /// Runs frames until every particle has landed, at most ten seconds.
    void Land() {
        // The limit turns a particle that does not land into failed checks after the loop instead
        // of an endless test.
        for (int i = 0; i < 600 && Flying(); ++i) platform::test::Frame();
    }
    bool Flying() const {
        // A point is busy while it is active or while its OnField count is above zero. Both are
        // checked so that waiting does not end with particles still under way.
        for (const auto& p : manager->SpawnPoints)
            if (p.IsActive || p.OnField > 0) return true;
        return false;
    }

    Ref<CurrencyAnimationManager> manager;
};

struct Split {
    int amount;
    int particles;
    std::vector<int> values;
};

TEST_F(FlyIn, AnAmountIsSplitOverParticlesThatSumToIt) {
    Build();
    // The division is whole and the remainder goes to the last particles, one each. 500 over 6
    // gives 83 with 2 left, so the last two carry 84; 7 over 3 gives 2, 2, 3. An amount of 0 still
    // gets three particles, each worth 0.
    const Split cases[] = {
        {500, 6, {83, 83, 83, 83, 84, 84}},
        {2000, 10, {200, 200, 200, 200, 200, 200, 200, 200, 200, 200}},
        {7, 3, {2, 2, 3}},
        {0, 3, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A point made here and not taken from the manager lets the split be checked without
        // starting a flight.
        CurrencyAnimationManager::SpawnPoint point;
        manager->AmountOfParticlesToSpawn(point, c.amount, CurrencyType::GOLD);
        ASSERT_EQ(point.maxSpawn, c.particles) << c.amount;
        EXPECT_EQ(point.OnField, c.particles);
        std::vector<int> values;
        for (int i = 0; i < point.maxSpawn; ++i) values.push_back(CurrencyAnimationManager::ValueOf(point, i));
        EXPECT_EQ(values, c.values) << c.amount;
    }
}

TEST_F(FlyIn, TheShownBalanceRisesAsParticlesLandAndEndsAtTheStoredOne) {
    Build();
    std::vector<int> released;
    int ended = 0;
    manager->ReleaseCurrency.Add([&](int v) { released.push_back(v); });
    manager->CurrencyEnded.Add([&] { ++ended; });

    // The coins are stored at once, but with true as second argument the shown balance waits for
    // the particles, which is why it is still 0 after Play.
    ProfileManager::AddCoins(500, true);
    CurrencyAnimationManager::Play(500, {}, CurrencyType::GOLD);
    EXPECT_EQ(ProfileManager::m_Coins(), 0);
    platform::test::Frame(30);
    const int partWay = ProfileManager::m_Coins();
    Land();

    // One release for each of the six particles that 500 is split into, while CurrencyEnded fires
    // once for the whole flight.
    EXPECT_EQ(released.size(), 6u);
    EXPECT_EQ(std::accumulate(released.begin(), released.end(), 0), 500);
    EXPECT_LT(partWay, 500);
    EXPECT_EQ(ProfileManager::m_Coins(), 500);
    EXPECT_EQ(persistence->Coins().Value(), 500);
    EXPECT_EQ(ended, 1);
}

TEST_F(FlyIn, ABoughtPacksNumberFallsAsItsCoinsLeaveThePack) {
    Build();
    auto screenObject = Object::Create("CurrencyScreen");
    screenObject->SetActive(false);
    auto screen = screenObject->Add<CurrencyScreenManager>();
    screen->goldAmount = Object::Create("Gold", screenObject)->Add<platform::Text>();
    screen->goldAmount->SetValue("<sprite name=Gold> 0");
    screenObject->SetActive(true);
    int released = 0;
    manager->ReleaseCurrency.Add([&](int v) { released += v; });

    ProfileManager::AddCoins(500, true);
    // Initialise starts the flight itself, so the test makes no Play call.
    screen->Initialise(PurchaseType::Coins, "gold0", 500);
    const auto shown = [&] {
        // The number follows the last space of the text, after the sprite tag. The cut keeps that
        // space, which stoi skips.
        return std::stoi(screen->goldAmount->Value().substr(screen->goldAmount->Value().rfind(' ')));
    };
    EXPECT_EQ(shown(), 500);
    // Both results are gathered over the whole flight: counted turns false if a single frame is
    // off, and fellBeforeLanding needs one frame that fits.
    bool counted = true, fellBeforeLanding = false;
    for (int i = 0; i < 600 && Flying(); ++i) {
        platform::test::Frame();
        // Release happens when a particle leaves, not when it lands. After a first particle of 83
        // the pack must read 417 while the balance is still 0.
        counted = counted && shown() == 500 - released;
        fellBeforeLanding = fellBeforeLanding || (shown() < 500 && ProfileManager::m_Coins() == 0);
    }
    EXPECT_TRUE(counted) << "the number is the pack less what has left it";
    EXPECT_TRUE(fellBeforeLanding) << "it falls as the first coins leave, before any has landed";
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(ProfileManager::m_Coins(), 500);
}

TEST_F(FlyIn, ParticlesStandStillWhileGameTimeIsFrozen) {
    Build();
    ProfileManager::AddGems(40, true);
    CurrencyAnimationManager::Play(40, {}, CurrencyType::GEM);
    platform::test::Frame(10);
    platform::Time::SetTimeScale(0);
    const int shown = ProfileManager::m_Gems();
    platform::test::Frame(300);
    EXPECT_EQ(ProfileManager::m_Gems(), shown);
    // Makes sure the freeze came in mid-flight. Had everything landed in the first ten frames, the
    // unchanged balance would prove nothing.
    EXPECT_LT(shown, 40);
    // The time scale is shared by the whole program, and the particles need it back at 1 for Land
    // to finish.
    platform::Time::SetTimeScale(1);
    Land();
    EXPECT_EQ(ProfileManager::m_Gems(), 40);
}

TEST_F(FlyIn, ASpawnPointUsedAgainReleasesItsWholeCount) {
    // With a single point the second round has to reuse it. A count left over from the first round
    // would show as a total other than 12 releases or 1000 coins.
    Build(1);
    int released = 0;
    manager->ReleaseCurrency.Add([&](int) { ++released; });
    for (int round = 1; round <= 2; ++round) {
        ProfileManager::AddCoins(500, true);
        CurrencyAnimationManager::Play(500, {}, CurrencyType::GOLD);
        Land();
        EXPECT_EQ(released, 6 * round);
        EXPECT_EQ(ProfileManager::m_Coins(), 500 * round);
    }
}

TEST_F(FlyIn, WithNoFreeSpawnPointTheWholeAmountIsShownAtOnce) {
    Build(1);
    ProfileManager::AddCoins(500, true);
    CurrencyAnimationManager::Play(500, {}, CurrencyType::GOLD);
    ProfileManager::AddCoins(70, true);
    CurrencyAnimationManager::Play(70, {}, CurrencyType::GOLD);  // the only spawn point is still releasing
    // The first 500 are still in the air, so the shown 70 come from the second call alone. When
    // the first flight lands, 500 + 70 gives 570.
    EXPECT_EQ(ProfileManager::m_Coins(), 70);
    Land();
    EXPECT_EQ(ProfileManager::m_Coins(), 570);
    EXPECT_EQ(persistence->Coins().Value(), 570);
}

TEST_F(FlyIn, WithoutAManagerThePayerStillSeesItsBalance) {
    ProfileManager::AddEnergy(12, true);
    CurrencyAnimationManager::Play(12, {}, CurrencyType::ENERGY);
    EXPECT_EQ(ProfileManager::m_Energy(), 12);
}

TEST_F(FlyIn, ParticlesFlyToTheCounterOfTheirKind) {
    Build();
    ProfileManager::AddEnergy(9, true);
    CurrencyAnimationManager::Play(9, {}, CurrencyType::XP);
    platform::test::Frame(40);
    int moving = 0;
    for (const auto& particle : manager->PooledObjects) {
        // Particles that wait or have finished have no useful direction, so they are skipped. The
        // count checked after the loop keeps the test from passing with none in motion.
        if (particle->state != CurrencyController::CurrencyParticleState::MOVING) continue;
        ++moving;
        EXPECT_EQ(particle->EndPosition, manager->Energy);
        const glm::vec2 towards = manager->Energy->WorldPosition() - particle->CanvasPosition();
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.99
        // allows about 8 degrees off the line to the counter.
        EXPECT_GT(glm::dot(glm::normalize(towards), particle->Direction), 0.99f);
    }
    EXPECT_GT(moving, 0);
    Land();
    EXPECT_EQ(ProfileManager::m_Energy(), 0);  // experience raises no balance
}

}  // namespace
}  // namespace game::test
