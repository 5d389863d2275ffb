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
    prompt->yesButton = kit::PrimaryButton(d.footer, "YesButton", "DOWNLOAD");
    prompt->noButton = kit::SecondaryButton(d.footer, "NoButton", "LATER");
    const Ref<game::PromptManager> p = prompt;
    d.close->onClick.Add([p] {
        if (p) p->ApplyAction(game::PromptManager::UserResponceType::Negative);
    });
    return prompt;
}

/// Where the download notice stands: in the menu under the level's name and its line, above its picture; in a run
/// over the ground ahead of the hero, below the top bar, the perks held, the pause button and the counters. It moves
/// the slot the notice's panel sits in, so the panel's own size and place stay the pop-up's to shrink and restore.
class NoticePlace : public platform::Component {
public:
    void OnUpdate() override {
        const bool inMenu = platform::SceneManager::ActiveName() == FirstScene();
        if (placed_ && inMenu == inMenu_) return;
        placed_ = true;
        inMenu_ = inMenu;
        const float top = inMenu ? kMenuTop : kRunTop;
        kit::Place(Ref<Object>(&Owner()), {0.5f, 1}, kSize, {0, -(top + kSize.y / 2)});
    }

    static constexpr glm::vec2 kSize{960, 110};
    static constexpr float kMenuTop = 476;  // the level's line ends 464 down, its picture starts 660 down
    static constexpr float kRunTop = 684;   // the run's timer ends 680 down, the hero stands 880 down

private:
    bool placed_ = false;
    bool inMenu_ = false;
};

/// The notice: a strip with the message and, at its right end, the percentage. It takes no taps, and it lies under
/// every other pop-up, so a screen opened over it is never covered by it.
Ref<game::DownloadPopupUI> BuildPopup(Ref<Object> parent) {
    auto holder = kit::Fill(kit::Node(parent, "DownloadPopup"));
    holder->SetAsFirstSibling();
    holder->SetActive(false);
    holder->Add<platform::CanvasGroup>()->blocksRaycasts = false;
    auto popup = holder->Add<game::DownloadPopupUI>();
    auto element = kit::Fill(kit::Node(holder, "Element"));
    auto slot = kit::Node(element, "Slot");
    slot->Add<NoticePlace>();
    auto card = kit::Panel(slot, "Panel", kit::PanelStyle::Card);
    auto panel = Ref<Object>(&card->Owner());
    kit::Place(panel, {0.5f, 0.5f}, NoticePlace::kSize);
    auto title = kit::Label(panel, "Title", "", kit::LabelStyle::Body);
    kit::Fill(Ref<Object>(&title->Owner()), {30, 10, 190, 10});
    title->SetAlignment(platform::TextAnchor::MiddleLeft);
    auto details = kit::Fill(kit::Node(panel, "Details"), {NoticePlace::kSize.x - 180, 10, 30, 10});
    auto group = kit::Fill(kit::Node(details, "Percentage"));
    auto percent = kit::Label(group, "PercentageText", "0%", kit::LabelStyle::Number);
    kit::Fill(Ref<Object>(&percent->Owner()));
    percent->SetAlignment(platform::TextAnchor::MiddleRight);
    group->SetActive(false);

    popup->popUp.UIElement = element;
    popup->popUpPanel = panel;
    popup->detailsObject = details;
    popup->titleText = title;
    popup->persentageText = percent;
    popup->persentagegroup = group;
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
