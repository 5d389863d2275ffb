#include "content/download/DownloadScreens.h"

#include <filesystem>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "content/stage/StageScenes.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "levelruns/download/DownloadPopupUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/widgets/PromptManager.h"

namespace content::download {

using platform::Object;
using platform::Ref;

namespace {

/// The yes/no offer. Its object stays inactive until the offer is made.
Ref<game::PromptManager> BuildPrompt(Ref<Object> parent) {
    auto holder = kit::Fill(kit::Node(parent, "DownloadPrompt"));
    holder->SetActive(false);
    auto prompt = holder->Add<game::PromptManager>();
    auto d = kit::Dialog(holder, "Prompt", "New lands", {900, 760});
    auto text = kit::Label(d.body, "Message", "The lands of this level are not on your device yet. Download them now?");
    text->SetWrap(true);
    kit::Size(Ref<Object>(&text->Owner()), -1, 260);
    prompt->background = d.root;
    prompt->promptMenu.UIElement = d.window;
    // Later on the left, Download on the right, where every sheet keeps its going-ahead button.
    prompt->noButton = kit::SecondaryButton(d.footer, "NoButton", "LATER");
    prompt->yesButton = kit::PrimaryButton(d.footer, "YesButton", "DOWNLOAD");
    const Ref<game::PromptManager> p = prompt;
    d.close->onClick.Add([p] {
        if (p) p->ApplyAction(game::PromptManager::UserResponceType::Negative);
    });
    return prompt;
}

/// Where the download notice stands. Whole, in the menu under the level's name and its line, above its picture; in a
/// run over the ground ahead of the hero, below the top bar, the perks held, the pause button and the counters.
/// Shrunk into its badge (its details hidden), in the menu at the right end of the top bar, beside the balances, and
/// in a run at the right of the ground where it stood. It moves the slot the notice's panel sits in, so the panel's
/// own size and place stay the pop-up's to shrink and restore.
class NoticePlace : public platform::Component {
public:
    Ref<Object> details;

    void OnUpdate() override {
        const bool inMenu = platform::SceneManager::ActiveName() == FirstScene();
        const bool small = details && !details->ActiveSelf();
        if (placed_ && inMenu == inMenu_ && small == small_) return;
        placed_ = true;
        inMenu_ = inMenu;
        small_ = small;
        const float top = !inMenu ? kRunTop : small ? kMenuBadgeTop : kMenuTop;
        kit::Place(Ref<Object>(&Owner()), {0.5f, 1}, kSize, {0, -top});
    }

    // How far down the slot's top edge stands.
    static constexpr glm::vec2 kSize{960, 110};
    static constexpr float kMenuTop = 530;      // the level's line ends 464 down, its picture starts 660 down
    static constexpr float kMenuBadgeTop = 25;  // the top bar's balances stand 36 to 124 down, left of 854
    static constexpr float kRunTop = 740;       // the run's timer ends 680 down, the hero stands 880 down
    // The badge: a fifth of the strip at four fifths of its size, its right end 14 from the screen's.
    static constexpr float kBadgeWidth = 240, kBadgeScale = 0.8f;
    static constexpr float kBadgeX = 540 - 14 - kBadgeWidth * kBadgeScale / 2;

private:
    bool placed_ = false;
    bool inMenu_ = false;
    bool small_ = false;
};

/// The notice: a strip with the lands' sign, the message and, at its right end, the percentage; shrunk, the sign and
/// the percentage alone. It takes no taps, and it lies under every other pop-up, so a screen opened over it is never
/// covered by it.
Ref<game::DownloadPopupUI> BuildPopup(Ref<Object> parent) {
    auto holder = kit::Fill(kit::Node(parent, "DownloadPopup"));
    holder->SetAsFirstSibling();
    holder->SetActive(false);
    holder->Add<platform::CanvasGroup>()->blocksRaycasts = false;
    auto popup = holder->Add<game::DownloadPopupUI>();
    auto element = kit::Fill(kit::Node(holder, "Element"));
    auto slot = kit::Node(element, "Slot");
    auto place = slot->Add<NoticePlace>();
    auto card = kit::Panel(slot, "Panel", kit::PanelStyle::Card);
    auto panel = Ref<Object>(&card->Owner());
    kit::Place(panel, {0.5f, 0.5f}, NoticePlace::kSize);
    panel->Add<platform::Overhang>()->reason =
        "a message passes over the screen for a moment, like a toast, then shrinks into its badge beside the balances";
    auto sign = kit::Icon(panel, "Sign", "Map");
    kit::Place(Ref<Object>(&sign->Owner()), {0, 0.5f}, {70, 70}, {14, 0});
    auto details = kit::Fill(kit::Node(panel, "Details"), {90, 10, 190, 10});
    auto title = kit::Label(details, "Title", "", kit::LabelStyle::Body);
    kit::Fill(Ref<Object>(&title->Owner()));
    title->SetAlignment(platform::TextAnchor::MiddleLeft);
    auto group = kit::Node(panel, "Percentage");
    kit::Place(group, {1, 0.5f}, {140, 90}, {-14, 0});
    kit::RectOf(group).SetPivot({1, 0.5f});
    auto percent = kit::Label(group, "PercentageText", "0%", kit::LabelStyle::Number);
    kit::Fill(Ref<Object>(&percent->Owner()));
    percent->SetFontSize(kit::Skin::kBody);  // it reads in the badge, at four fifths of its size
    percent->SetAlignment(platform::TextAnchor::MiddleRight);
    group->SetActive(false);
    place->details = details;

    popup->popUp.UIElement = element;
    popup->popUpPanel = panel;
    popup->detailsObject = details;
    popup->titleText = title;
    popup->persentageText = percent;
    popup->persentagegroup = group;
    popup->delayToMinimisePopUp = 2;
    popup->mimizedWidth = NoticePlace::kBadgeWidth;
    popup->minimizeXPosition = NoticePlace::kBadgeX;
    popup->minimizeScale = NoticePlace::kBadgeScale;
    popup->inAnimation = {platform::Ease::OutQuad, 0.4f};
    popup->outAnimation = {platform::Ease::OutQuad, 0.4f};
    return popup;
}

}  // namespace

std::string BundleFolder() {
    return (std::filesystem::path(BRINDLECOVE_CONTENT_DATA).parent_path() / "download" / "bundles").string();
}

void BuildDownloadScreens(Ref<Object> parent) {
    // The first biome ships with the app; every message about a group names its lands as the player knows them.
    for (const auto& group : StageGroups()) {
        group->assetStatus.isInBuild = group->biomType == game::Level::Forest;
        group->assetStatus.AssetNameDebug = group->name;
    }
    if (auto levels = game::LevelManager::Instance(); levels && levels->propScriptableGroupList.empty())
        WireLevelBuilder(*levels);

    auto service = game::AssetDownloadManager::Instance();
    if (!service) {
        auto object = Object::Create("AssetDownloadManager");
        object->SetActive(false);
        service = object->Add<game::AssetDownloadManager>();
        object->SetActive(true);
    }
    // A reload of the menu scene builds its screens again under a duplicate root that goes at once: the service
    // keeps the pop-ups it was given under the surviving one.
    if (!service->promptManager) service->promptManager = BuildPrompt(parent);
    if (!service->downloadPopupUI) service->downloadPopupUI = BuildPopup(parent);
}

}  // namespace content::download
