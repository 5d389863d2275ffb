#include "content/download/DownloadScreens.h"

#include <filesystem>

#include "content/kit/Kit.h"
#include "content/stage/StageScenes.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "levelruns/download/DownloadPopupUI.h"
#include "platform/json/Enum.h"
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

/// The pop-up: a card at the top of the screen with the message and, below it, the percentage.
Ref<game::DownloadPopupUI> BuildPopup(Ref<Object> parent) {
    auto holder = kit::Fill(kit::Node(parent, "DownloadPopup"));
    holder->SetActive(false);
    auto popup = holder->Add<game::DownloadPopupUI>();
    auto element = kit::Fill(kit::Node(holder, "Element"));
    auto card = kit::Panel(element, "Panel", kit::PanelStyle::Card);
    auto panel = Ref<Object>(&card->Owner());
    kit::Place(panel, {0.5f, 1}, {820, 250}, {0, -330});
    auto title = kit::Label(panel, "Title", "", kit::LabelStyle::Heading);
    kit::Fill(Ref<Object>(&title->Owner()), {30, 110, 30, 20});
    title->SetWrap(true);
    auto details = kit::Fill(kit::Node(panel, "Details"), {30, 20, 30, 150});
    auto group = kit::Fill(kit::Node(details, "Percentage"));
    auto percent = kit::Label(group, "PercentageText", "0", kit::LabelStyle::Number);
    kit::Fill(Ref<Object>(&percent->Owner()));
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
    // The first biome ships with the app; each group's messages name its biome.
    for (const auto& group : StageGroups()) {
        group->assetStatus.isInBuild = group->biomType == game::Level::Forest;
        group->assetStatus.AssetNameDebug = std::string(platform::json::EnumName(group->biomType));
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
