// What the perk screens say of every perk at every tier, read by the screen check in both windows: the stand-in
// texts filled with their tier's numbers, in the content's offer card and in the run's news of a perk taken.

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "combat/perks/screens/PerkCardText.h"
#include "combat/perks/screens/PerkScreen.h"
#include "content/kit/Kit.h"
#include "content/perks/PerkScreens.h"
#include "drive/DriveFixture.h"
#include "drive/GameHost.h"
#include "platform/animation/Animator.h"
#include "platform/json/Enum.h"
#include "shell/UIManager.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
namespace kit = content::kit;
using game::Perks;
using platform::Object;
using platform::Ref;

using test::kMorning;

using test::Joined;

/// The menu of a returning player, whose screens are built, and every offer the perk table allows.
class PerkTexts : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("perktexts-" + std::to_string(::getpid()));
    std::unique_ptr<GameHost> host;
    std::vector<std::pair<Perks, int>> offers;

    void SetUp() override {
        fs::remove_all(root);
        RunSetup setup;
        setup.dataDir = (root / "data").string();
        setup.clockTicks = kMorning;
        setup.windows = {{540, 960}, {1920, 1080}};
        host = std::make_unique<GameHost>(setup);
        test::StoreIncluded(*host, "returning.inc");
        host->Start("UIBuildScene");
        for (int i = 0; i < 240; ++i) host->Frame();
        ASSERT_TRUE(game::PerkManager::Instance()->ArePerksLoaded);
        for (int kind = 0; kind < static_cast<int>(Perks::TOTAL); ++kind) {
            const auto perk = static_cast<Perks>(kind);
            const int most = game::PerkConfig::Instance()->GetPerkData(perk).MaxStack;
            for (int tier = 1; tier <= most; ++tier) offers.emplace_back(perk, tier);
        }
        ASSERT_GT(offers.size(), 100u);
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(root);
    }

    static std::string Named(Perks perk, int tier) {
        return std::string(platform::json::EnumName(perk)) + " at tier " + std::to_string(tier) + "; ";
    }
    /// The faults of the screen once what was built over the menu has stood a moment; the menu under the
    /// fixture's backdrop may go on moving.
    std::vector<std::string> Faults() {
        for (int i = 0; i < 30; ++i) host->Frame();
        return host->CheckScreen(false);
    }
};

TEST_F(PerkTexts, EveryCardReadsWholeAtEveryTierInBothWindows) {
    auto ui = game::UIManager::Instance();
    ASSERT_TRUE(ui && ui->PerkScreen);
    auto screen = ui->PerkScreen->Get<game::PerkScreen>();
    ASSERT_TRUE(screen);
    // Three cards at a time, as a level-up deals them; an upgrade's card wears its mark.
    for (std::size_t first = 0; first < offers.size(); first += 3) {
        Ref<Object> safe = kit::Screen("Fixture", 50);
        auto row = kit::Row(safe, "Cards", 20);
        kit::Place(row, {0.5f, 0.5f}, {940, 760});
        std::string dealt;
        for (std::size_t i = first; i < std::min(first + 3, offers.size()); ++i) {
            const auto [perk, tier] = offers[i];
            auto card = platform::Instantiate(screen->PerkPrefab, row)->Get<game::PerkItemVisual>();
            card->Initialise(perk, screen, tier);
            card->TierUpGroup->SetActive(tier > 1);
            card->PerkAnimator->SetTrigger("StartAnim");
            dealt += Named(perk, tier);
        }
        const std::vector<std::string> faults = Faults();
        EXPECT_TRUE(faults.empty()) << dealt << "\n" << Joined(faults);
        platform::Destroy(Ref<Object>(safe->Parent()));
        host->Frame();
    }
}

TEST_F(PerkTexts, TheRunsNewsOfEveryPerkTakenReadsWholeInBothWindows) {
    Ref<Object> safe = kit::Screen("Fixture", 50);
    auto bar = content::BuildPerkBar(safe)->Get<game::PerkIngameUIManager>();
    bar->DescObject->SetActive(true);
    bar->IconObject->SetActive(true);
    for (const auto& [perk, tier] : offers) {
        // As the news of a perk taken fills it.
        bar->topIcon->Initialise(perk);
        bar->PerkTextTitle->SetValue(game::PerkCardText::Name(perk));
        bar->PerkTextDescription->SetValue(game::PerkCardText::Description(perk, tier));
        const std::vector<std::string> faults = Faults();
        EXPECT_TRUE(faults.empty()) << Named(perk, tier) << "\n" << Joined(faults);
    }
}

}  // namespace
}  // namespace drive
