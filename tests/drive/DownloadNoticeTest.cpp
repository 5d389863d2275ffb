// The download's notice lies under every screen that opens while it is up, shrunk into its badge or whole: the
// badge stands at the side of the fight until the download ends, where the perk offers deal their cards.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/DriveFixture.h"
#include "drive/GameHost.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "levelruns/download/DownloadPopupUI.h"
#include "platform/ui/CanvasSystem.h"
#include "shell/UIManager.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using platform::Object;
using platform::Ref;

bool Under(Object* o, Object* root) {
    for (Object* at = o; at; at = at->Parent().TryGet())
        if (at == root) return true;
    return false;
}

TEST(DownloadNotice, LiesUnderEveryScreenThatOpensWhileItIsUp) {
    const fs::path root = fs::temp_directory_path() / ("notice-" + std::to_string(::getpid()));
    fs::remove_all(root);
    RunSetup setup;
    setup.dataDir = (root / "data").string();
    setup.clockTicks = test::kMorning;
    setup.windows = {{360, 640}};
    auto host = std::make_unique<GameHost>(setup);
    test::StoreIncluded(*host, "returning.inc");
    host->Start("UIBuildScene");
    for (int i = 0; i < 240; ++i) host->Frame();

    auto ui = game::UIManager::Instance();
    auto download = game::AssetDownloadManager::Instance();
    ASSERT_TRUE(ui && download && download->downloadPopupUI);
    auto notice = download->downloadPopupUI;
    Object* panel = notice->popUpPanel.TryGet();
    ASSERT_TRUE(panel);
    for (const bool badge : {false, true}) {
        notice->ShowPopUp("Completed Download Desert", false);
        for (int i = 0; i < (badge ? 240 : 10); ++i) host->Frame();
        ASSERT_EQ(notice->detailsObject->ActiveSelf(), !badge);
        for (const Ref<Object>& screen : {ui->PerkScreen, ui->PerkScreenFirst3, ui->PerkTrader, ui->PerkChoiceScreen,
                                          ui->PlaystyleScreen, ui->ReviveMenu, ui->EndOfGameScreen}) {
            ASSERT_TRUE(screen);
            screen->SetActive(true);
            host->Frame();
            // A canvas inside another is walked with it and again in its own order: a graphic is drawn where it
            // comes last.
            const auto graphics = platform::CanvasSystem::VisibleGraphics();
            std::map<const platform::Graphic*, int> drawnAt;
            for (int i = 0; i < int(graphics.size()); ++i) drawnAt[graphics[i].graphic] = i;
            int lastNotice = -1, firstScreen = -1;
            for (const auto& g : graphics) {
                Object* o = g.object.TryGet();
                const int at = drawnAt[g.graphic];
                if (Under(o, panel)) lastNotice = std::max(lastNotice, at);
                if (Under(o, screen.TryGet()) && (firstScreen < 0 || at < firstScreen)) firstScreen = at;
            }
            EXPECT_GE(lastNotice, 0) << "the notice is not drawn";
            EXPECT_GE(firstScreen, 0) << screen->Path() << " is not drawn";
            EXPECT_LT(lastNotice, firstScreen)
                << "the notice" << (badge ? "'s badge" : "") << " is drawn over " << screen->Path();
            screen->SetActive(false);
            host->Frame();
        }
    }
    host.reset();
    fs::remove_all(root);
}

}  // namespace
}  // namespace drive
