#include "content/foundation/Console.h"

#include "content/kit/Kit.h"
#include "foundation/console/EventSystem.h"
#include "foundation/console/MoveConsole.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/console/ScreenConsoleUI.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"

namespace content {

using namespace platform;
using kit::Fill;
using kit::Node;
using kit::RectOf;

namespace {

// The console draws over every screen of the game.
constexpr int kConsoleSortOrder = 1000;
constexpr glm::vec2 kPanelSize{1040, 900};
constexpr float kBarHeight = 128;
constexpr float kSliderStrip = 84;
constexpr float kTool = 104;
constexpr float kTextSize = kit::Skin::kSmall;

const glm::vec4 kLogBackground = Hex(0x05060F);
const glm::vec4 kToolFace = Hex(0x2A2E6E);

void RegisterIcons() {
    struct Named {
        const char* name;
        const char* emoji;
    };
    static const Named icons[] = {
        {"ConsoleClear", "🗑"}, {"ConsoleDown", "⬇"},  {"ConsoleMinimize", "➖"},   {"ConsoleHide", "👁"},
        {"ConsoleMove", "↕"},     {"ConsoleReset", "↩"}, {"ConsoleFullScreen", "🔲"},
    };
    for (const Named& n : icons)
        if (!Sprites::Find(n.name)) Sprites::AddEmoji(n.name, n.emoji);
}

/// A tool: an emoji that takes a tap. On the bar the emoji is the button's own picture, so that fading the button
/// fades the emoji; over the log it sits on a dark round face, so that it stands out from the lines under it.
Ref<Button> Tool(Ref<Object> parent, std::string name, const std::string& sprite, glm::vec2 anchor, glm::vec2 at,
                 bool onFace = false) {
    auto o = Node(parent, std::move(name));
    kit::Place(o, anchor, {kTool, kTool}, at);
    auto picture = o->Add<Image>();
    picture->minHitSize = {kit::Skin::kTouch, kit::Skin::kTouch};
    if (onFace) {
        picture->SetColor(kToolFace);
        picture->radius = kTool / 2;
        picture->outlineWidth = 3;
        picture->outlineColor = Hex(0x6F7CF2, 0.7f);
        auto icon = kit::Icon(o, "Icon", sprite);
        Fill(icon->Owner(), {22, 22, 22, 22});
    } else {
        picture->SetSprite(sprite);
        picture->preserveAspect = true;
    }
    auto button = o->Add<Button>();
    button->onClick.Add([] { kit::PlayClick(); });
    return button;
}

void BuildConsole(Object& rootObject) {
    kit::RegisterAssets();
    RegisterIcons();
    Ref<Object> root(&rootObject);
    root->Add<Canvas>()->sortOrder = kConsoleSortOrder;
    auto ui = root->Add<game::ScreenConsoleUI>();
    ui->enableConsoleLogs = false;
    ui->minimizedHeight = kBarHeight;

    auto dispatcher = Object::Create("EventSystem", root);
    dispatcher->Add<game::EventSystem>();
    dispatcher->SetActive(false);

    auto safe = Node(root, "Safe");
    safe->Add<SafeArea>();

    auto panel = Node(safe, "Panel");
    RectOf(panel).SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(panel).SetPivot({0.5f, 1});
    RectOf(panel).SetSizeDelta(kPanelSize);
    RectOf(panel).SetAnchoredPosition({0, -12});
    ui->panelRect = RectOf(panel);
    // A developer reads the log over the game, whose screen shows through it as far as its opacity lets it.
    panel->Add<Overhang>()->reason = "the console lies over every screen of the game";

    // The log: a dark sheet under the bar, its opacity on the slider strip at its top.
    auto view = Node(panel, "ScrollView");
    Fill(view, {0, 0, 0, kBarHeight - 24});
    auto sheet = view->Add<Image>();
    sheet->SetColor(kLogBackground);
    sheet->radius = 28;
    auto scroll = view->Add<ScrollRect>();
    ui->scrollRect = scroll;

    auto strip = Node(view, "Brightness");
    RectOf(strip).SetAnchors({0, 1}, {1, 1});
    RectOf(strip).SetPivot({0.5f, 1});
    RectOf(strip).SetSizeDelta({-48, kSliderStrip});
    RectOf(strip).SetAnchoredPosition({0, -28});
    auto opacity = kit::Label(strip, "Label", "Opacity", kit::LabelStyle::OnDark);
    RectOf(opacity->Owner()).Stretch({0, 0, 760, 0});
    opacity->SetFontSize(kTextSize);
    opacity->SetColor(kit::Skin::kLightSoft);
    opacity->SetAlignment(TextAnchor::MiddleLeft);
    auto slider = kit::SliderRow(strip, "Opacity", "", 0.5f);
    RectOf(slider->Owner().Parent()).Stretch({200, -14, 0, -14});
    RectOf(slider->Owner()).SetSizeDelta({560, kit::Skin::kTouch});
    ui->brightnessSlider = slider;

    auto viewport = Node(view, "Viewport");
    Fill(viewport, {20, 20, 20, 28 + kSliderStrip + 8});
    auto catcher = viewport->Add<Image>();  // blank room still takes a drag
    catcher->SetColor(Hex(0, 0));
    viewport->Add<RectMask>();
    scroll->viewport = RectOf(viewport);

    auto content = Node(viewport, "Content");
    RectOf(content).SetAnchors({0, 1}, {1, 1});
    RectOf(content).SetPivot({0.5f, 1});
    RectOf(content).SetSizeDelta({0, 0});
    scroll->content = RectOf(content);

    auto text = Node(content, "ConsoleText");
    Fill(text, {12, 0, 12, 8});
    auto lines = text->Add<Text>();
    lines->SetFontSize(kTextSize);
    lines->SetColor(kit::Skin::kLight);
    lines->SetAlignment(TextAnchor::UpperLeft);
    lines->SetWrap(true);
    lines->SetRichText(true);
    lines->SetLineSpacing(1.05f);
    lines->raycastTarget = false;
    ui->consoleText = lines;

    // Kept clear of the bottom edge, which full screen pushes off the canvas.
    ui->goDownButton = Tool(view, "GoDownButton", "ConsoleDown", {1, 0}, {-40, 110}, true);

    // The bar, drawn over the top edge of the sheet.
    auto bar = Node(panel, "Bar");
    RectOf(bar).SetAnchors({0, 1}, {1, 1});
    RectOf(bar).SetPivot({0.5f, 1});
    RectOf(bar).SetSizeDelta({0, kBarHeight});
    auto barBack = bar->Add<Image>();
    barBack->SetColor(kit::Skin::kDeveloperBar);
    barBack->radius = 28;
    barBack->outlineWidth = 3;
    barBack->outlineColor = kit::Skin::kDeveloperEdge;
    auto title = kit::Label(bar, "Title", "Console", kit::LabelStyle::OnDark);
    RectOf(title->Owner()).Stretch({28, 0, 680, 0});
    title->SetFontSize(40);
    title->SetAlignment(TextAnchor::MiddleLeft);
    title->SetColor(kit::Skin::kDeveloperInk);

    // Right to left.
    auto at = [](int slot) { return glm::vec2(-26 - slot * (kit::Skin::kTouch + 4), 0); };
    ui->fullScreenToggle = Tool(bar, "FullScreenButton", "ConsoleFullScreen", {1, 0.5f}, at(0));
    ui->hideButton = Tool(bar, "HideButton", "ConsoleHide", {1, 0.5f}, at(1));
    ui->minimizeButton = Tool(bar, "MinimizeButton", "ConsoleMinimize", {1, 0.5f}, at(2));
    ui->clearConsoleButton = Tool(bar, "ClearConsoleButton", "ConsoleClear", {1, 0.5f}, at(3));
    ui->moveConsoleButton = Tool(bar, "MoveConsoleButton", "ConsoleMove", {1, 0.5f}, at(4));
    ui->resetConsolePositionButton = Tool(bar, "ResetConsolePositionButton", "ConsoleReset", {1, 0.5f}, at(5));

    // The move overlay: while it is up, a drag anywhere moves the panel.
    auto overlay = Node(root, "MoveConsole");
    Fill(overlay);
    auto shade = overlay->Add<Image>();
    shade->SetColor(Hex(0x000000, 0.35f));
    auto hint = kit::Label(overlay, "Hint", "Drag to move the console, let go to finish", kit::LabelStyle::OnDark);
    kit::Place(hint->Owner(), {0.5f, 0.5f}, {960, 90});
    hint->SetOutline(4, kit::Skin::kOutline);
    auto mover = overlay->Add<game::MoveConsole>();
    mover->moveConsolePanel = overlay;
    ui->moveConsole = mover;
    overlay->SetActive(false);
}

}  // namespace

void RegisterConsole() {
    Templates::Register(game::ScreenConsole::kTemplatePath, {"UIConsole", BuildConsole});
}

}  // namespace content
