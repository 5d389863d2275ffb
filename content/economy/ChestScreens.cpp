/*
 * Builds three loot screens in code and leaves each hidden: the reveal, the special offer and the
 * plain chest of a run. The first two share one stage, a chest socket below a row of slots, and
 * differ in slot count and controls. Animation events carry the timing: they look up the socket or
 * display component on the animated object itself, so animator and component must sit together.
 * The animator controllers are built once and shared by later screens. Each builder then connects
 * the finished parts to its screen component by hand.
 */
#include "content/economy/ChestScreens.h"

#include <memory>
#include <string>

#include "content/economy/LevelDrops.h"
#include "content/economy/ShopScreen.h"
#include "content/foundation/Development.h"
#include "content/kit/Kit.h"
#include "economy/chests/screens/ChestAnimationScriptController.h"
#include "economy/chests/screens/ChestScreen.h"
#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/chests/screens/ItemAnimationController.h"
#include "economy/chests/screens/SpecialOfferScreen.h"
#include "economy/loot/LootManager.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/UIManager.h"

namespace content::economy {

using namespace platform;
using game::ItemAnimationController;

namespace {

// Side of a square slot; most effect sizes are derived from it. Four slots take 4 * 230 = 920 of
// the 1040 wide row, which leaves 120 for the three gaps between them.
constexpr float kSlot = 230;

// Goes from a component to the object that carries it. The reference is followed without a check,
// so it must not be empty.
template <class C>
Ref<Object> Obj(Ref<C> c) {
    return Ref<Object>(&c->Owner());
}

// Makes the fade value animatable under a name. The clips below use that same string for their
// float tracks, so the two must stay equal, and the flag keeps a second call from registering it
// again.
void RegisterFade() {
    static bool done = false;
    if (done) return;
    done = true;
    AnimatedProperties::RegisterField<CanvasGroup>("CanvasGroup.alpha", &CanvasGroup::alpha);
}

// One curve drives both axes, so the picture keeps its proportions. The empty path addresses the
// animated object itself rather than a child.
ClipPtr ScaleClip(const std::string& name, std::vector<CurveKey> keys) {
    auto clip = std::make_shared<AnimationClip>(name);
    Curve curve(std::move(keys));
    clip->AddTrack("", AnimatedProperty::ScaleX, curve);
    clip->AddTrack("", AnimatedProperty::ScaleY, curve);
    return clip;
}

// Turns a method of the display into a plain function that a clip event can hold. The method is a
// template argument, so nothing has to be captured; an object without a display component is
// passed over.
template <void (ItemAnimationController::*Method)()>
void CallDisplay(Object& o) {
    if (auto display = o.Get<ItemAnimationController>()) (display.Get()->*Method)();
}

/// The displays' animations: the spotlight with its marked moments, and the dimming of the others around it.
std::shared_ptr<const AnimatorController> DisplayController() {
    // The initialiser runs on the first call only, and later displays get the same controller. It
    // must therefore hold nothing that belongs to a single display.
    static std::shared_ptr<const AnimatorController> controller = [] {
        RegisterFade();
        auto c = std::make_shared<AnimatorController>();
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // Holds the display fully opaque, which also ends any dimming once a state leads back
        // here.
        idle->AddFloatTrack("", "CanvasGroup.alpha", Curve::Constant(1));
        idle->length = 1;
        c->AddState("Idle", idle);
        auto spot = std::make_shared<AnimationClip>("HighItemReveal");
        // Swells to 1.7 in half a second, holds that until 3.0 and is back at 1 by 3.5. The first
        // three events fall inside the hold, one second apart; the last, at 3.55, comes after the
        // shrinking, so the other displays return only when this one has its normal size.
        Curve grow({{0, 1}, {0.5f, 1.7f}, {3.0f, 1.7f}, {3.5f, 1}});
        spot->AddTrack("", AnimatedProperty::ScaleX, grow);
        spot->AddTrack("", AnimatedProperty::ScaleY, grow);
        spot->AddEvent(0.6f, CallDisplay<&ItemAnimationController::EnableHighRevealFX>);
        spot->AddEvent(1.6f, CallDisplay<&ItemAnimationController::RevealItem>);
        spot->AddEvent(2.6f, CallDisplay<&ItemAnimationController::Revealed>);
        spot->AddEvent(3.55f, CallDisplay<&ItemAnimationController::EnableOthers>);
        c->AddState("HighItemReveal", spot);
        // An exit time of 1 is the end of the clip, so the spotlight plays through, its last event
        // included, before the display rests.
        c->AddTransition("HighItemReveal", "Idle").AtExitTime(1);
        auto fadeOut = std::make_shared<AnimationClip>("FadeOut");
        // Dims to 0.3 in a quarter of a second. No transition leaves this state, so a display
        // stays dimmed until another state is played on it.
        fadeOut->AddFloatTrack("", "CanvasGroup.alpha", Curve::Linear(0, 1, 0.25f, 0.3f));
        c->AddState("FadeOut", fadeOut);
        auto fadeOn = std::make_shared<AnimationClip>("FadeOn");
        // Starts at 0.3, where the dimming ended, so the alpha doesn't jump; the transition below
        // then hands over to the resting state.
        fadeOn->AddFloatTrack("", "CanvasGroup.alpha", Curve::Linear(0, 0.3f, 0.25f, 1));
        c->AddState("FadeOn", fadeOn);
        c->AddTransition("FadeOn", "Idle").AtExitTime(1);
        return c;
    }();
    return controller;
}

/// The chest socket: it grows in, calls the chest open at the top of its swing, and bounces when all is shown.
std::shared_ptr<const AnimatorController> SocketController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto open = std::make_shared<AnimationClip>("Open");
        // Grows from 0.4 past full size to 1.15 at 0.35 s and settles at 1 by 0.5 s. The event at
        // 0.45 s thus opens the chest just before the socket comes to rest, and the flat stretch
        // to 0.7 s holds the size.
        Curve swing({{0, 0.4f}, {0.35f, 1.15f}, {0.5f, 1}, {0.7f, 1}});
        open->AddTrack("", AnimatedProperty::ScaleX, swing);
        open->AddTrack("", AnimatedProperty::ScaleY, swing);
        open->AddEvent(0.45f, [](Object& o) {
            if (auto socket = o.Get<game::ChestSocketController>()) socket->OpenChest();
        });
        c->AddState("Open", open);
        // A short dip to 0.9 and back, which starts and ends at scale 1 and so leaves the socket
        // as it found it.
        c->AddState("ChestReveal", ScaleClip("ChestReveal", {{0, 1}, {0.15f, 0.9f}, {0.35f, 1}}));
        return c;
    }();
    return controller;
}

// Makes a centred picture that starts switched off and takes no pointer input, so showing an
// effect can't block a button beneath it. Callers that want it elsewhere place it again
// afterwards.
Ref<Object> Effect(Ref<Object> parent, const std::string& name, const std::string& sprite, float size) {
    auto fx = kit::Icon(parent, name, sprite);
    kit::Place(Obj(fx), {0.5f, 0.5f}, {size, size});
    fx->raycastTarget = false;
    Obj(fx)->SetActive(false);
    return Obj(fx);
}

/// One slot and its display. The display starts at the chest and flies here.
Ref<ItemAnimationController> Slot(Ref<Object> row, int index, Ref<Object> socket, Ref<Object> centre,
                                  Ref<Object> screen) {
    // The row lays out the slot, while the display is a child of it. That lets the display travel
    // from the chest and change scale without disturbing the layout.
    auto slot = kit::Node(row, "Slot" + std::to_string(index));
    kit::Size(slot, kSlot, kSlot);
    auto display = kit::Node(slot, "Display");
    kit::Place(display, {0.5f, 0.5f}, {kSlot, kSlot});
    display->Add<CanvasGroup>();
    auto c = display->Add<ItemAnimationController>();
    // This field gets the slot's object, not the display's own rectangle: it is the place the
    // display belongs to. The next two give it the chest socket and the point in the middle of the
    // stage.
    c->RectTransform = slot;
    c->SpawnSocket = socket;
    c->Grid = centre;
    c->Screen = screen;
    c->RevealFX = Effect(display, "RevealFX", "Star", kSlot * 1.3f);
    // Both fields name one object, so switching either of them on or off switches the other too.
    c->RevealLight = c->RevealFX;
    c->GlowOrbFX = Effect(display, "GlowOrbFX", "Star", kSlot * 1.5f);
    // Creation order is drawing order here: the effects made above lie behind the frame, then come
    // plate, glow, item and amount, and the effects made later lie in front.
    auto frame = kit::Panel(display, "Rarity", kit::PanelStyle::Inset);
    kit::Fill(Obj(frame));
    frame->raycastTarget = false;
    c->Rarity = frame;
    auto face = kit::Panel(display, "FacePlate", kit::PanelStyle::Inset);
    // The insets nest the layers. The plate leaves 14 of the frame visible on each side, and the
    // item, inset by 40, gets 230 - 80 = 150 across.
    kit::Fill(Obj(face), {14, 14, 14, 14});
    face->raycastTarget = false;
    c->FacePlate = face;
    auto glow = kit::Node(display, "Glow");
    kit::Fill(glow, {36, 36, 36, 36});
    c->Glow = glow->Add<Image>();
    c->Glow->radius = kSlot / 2;
    c->Glow->raycastTarget = false;
    c->Item = kit::Icon(display, "Item", "Chest");
    kit::Fill(Obj(c->Item), {40, 40, 40, 40});
    c->Item->raycastTarget = false;
    // The picture is added only when the lookup finds none, so the slots built after the first
    // reuse it.
    c->Question =
        Sprites::Find("Icon/Question") ? Sprites::Find("Icon/Question") : &Sprites::AddEmoji("Icon/Question", "❓");
    c->Amount = kit::Label(display, "Amount", "0", kit::LabelStyle::Number);
    kit::Place(Obj(c->Amount), {0.5f, 0}, {kSlot, 70}, {0, 8});
    c->Amount->SetAlignment(TextAnchor::MiddleCenter);
    c->RevealFXFront = Effect(display, "RevealFXFront", "Sparkle", 80);
    // Moves the sparkle from the centre, where the helper put it, to the top left corner; the
    // check mark below goes to the top right in the same way.
    kit::RectOf(c->RevealFXFront).Place({0, 1}, {80, 80});
    c->PlacedDownFX = Effect(display, "PlacedDownFX", "Check", 70);
    kit::RectOf(c->PlacedDownFX).Place({1, 1}, {70, 70});
    c->HighRevealFX = Effect(display, "HighRevealFX", "Sparkle", kSlot);
    // The smaller parts of the effects come and go with them.
    auto part = [](Ref<Object> fx, const std::string& name, const std::string& sprite, float size, glm::vec2 at) {
        // The helper returns its picture switched off, so a part is switched on again here. It
        // still stays unseen while the effect it hangs under is off, and one switch on the parent
        // is enough to show the whole group.
        auto o = Effect(fx, name, sprite, size);
        kit::RectOf(o).SetAnchoredPosition(at);
        o->SetActive(true);
        return o;
    };
    c->RevealFrontCircle = part(c->RevealFX, "RevealFrontCircle", "Sparkle", kSlot * 0.5f, {-40, 40});
    c->RevealFrontSquare = part(c->RevealFX, "RevealFrontSquare", "Sparkle", kSlot * 0.35f, {50, -45});
    c->PlaceDownEdge1 = part(c->PlacedDownFX, "PlaceDownEdge1", "Sparkle", 30, {-40, 40});
    c->PlaceDownEdge2 = part(c->PlacedDownFX, "PlaceDownEdge2", "Sparkle", 30, {40, 40});
    c->PlaceDownEdge3 = part(c->PlacedDownFX, "PlaceDownEdge3", "Sparkle", 30, {-40, -40});
    c->PlaceDownEdge4 = part(c->PlacedDownFX, "PlaceDownEdge4", "Sparkle", 30, {40, -40});
    c->HighRevealSparkles = part(c->HighRevealFX, "HighRevealSparkles", "Star", kSlot * 0.4f, {0, kSlot * 0.45f});
    auto animator = display->Add<Animator>();
    // Runs on real time, so a reveal also plays while the game's time is stopped.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->SetController(DisplayController());
    c->PopUp = animator;
    // Displays wait hidden, so a fresh screen shows an empty row until the screen component brings
    // them in.
    display->SetActive(false);
    return c;
}

// What both reveal-style builders need from the shared stage. The three lists run in parallel:
// index i gives a slot, the display in it and that display's animator.
struct Stage {
    Ref<Object> root;    // the screen's object
    Ref<Object> safe;    // the safe area
    Ref<Object> socket;  // the chest socket
    Ref<game::ChestAnimationScriptController> chest;
    Ref<Animator> socketAnimator;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<ItemAnimationController>> displays;
    std::vector<Ref<Animator>> items;
};

Stage BuildStage(Ref<Object> parent, const std::string& name, int slots, int sortOrder) {
    // The sprites come first, because the icons made further down are looked up by name.
    RegisterShopSprites();
    if (!Sprites::Find("Sparkle")) Sprites::AddEmoji("Sparkle", "✨");
    Stage s;
    (void)sortOrder;
    s.root = kit::Node(parent, name);
    kit::Fill(s.root);
    // Here the safe area and the root are the same object, so what is placed in one is hidden and
    // shown with the other.
    s.safe = s.root;
    auto backdrop = kit::Node(s.safe, "Backdrop");
    kit::Fill(backdrop);
    auto shade = backdrop->Add<Image>();
    shade->SetGradient(kit::Skin::kBackdropTop, kit::Skin::kBackdropBottom);

    auto centre = kit::Node(s.safe, "Centre");
    // Only a marker: a small node without a picture, whose position the displays are given as
    // their centre.
    kit::Place(centre, {0.5f, 0.45f}, {10, 10});
    s.socket = kit::Node(s.safe, "ChestSocket");
    kit::Place(s.socket, {0.5f, 0.22f}, {420, 420});
    auto picture = kit::Icon(s.socket, "Chest", "Chest");
    kit::Fill(Obj(picture));
    picture->raycastTarget = false;
    s.chest = s.socket->Add<game::ChestAnimationScriptController>();
    s.chest->ChestImage = picture;
    s.chest->OpenChestParticles = Effect(s.socket, "OpenChestParticles", "Sparkle", 300);
    // This has to be on the same object as the socket's animator, because the event in the "Open"
    // clip looks for it there and does nothing if it is missing.
    s.socket->Add<game::ChestSocketController>()->Chest = s.chest;
    s.socketAnimator = s.socket->Add<Animator>();
    s.socketAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;
    s.socketAnimator->SetController(SocketController());

    auto row = kit::Row(s.safe, "Slots", kit::Skin::kGap);
    kit::Place(row, {0.5f, 0.72f}, {1040, kSlot});
    row->Get<RowLayout>()->childAlignment = TextAnchor::MiddleCenter;
    // With size control off in both directions the slots keep the square size they were given, and
    // the row only positions and centres them.
    row->Get<RowLayout>()->controlMainSize = false;
    row->Get<RowLayout>()->controlCrossSize = false;
    for (int i = 0; i < slots; ++i) {
        // The three lists are filled in the same pass, which keeps their indices in step. The slot
        // object is recovered as the display's parent.
        auto display = Slot(row, i, s.socket, centre, s.root);
        s.slots.push_back(Obj(display)->Parent());
        s.displays.push_back(display);
        s.items.push_back(display->PopUp);
    }
    return s;
}

}  // namespace

Ref<Object> BuildChestRevealScreen(Ref<Object> parent) {
    // The chests it opens are rolled by the loot manager of the kept root.
    Ref<Object> root(&parent->Root());
    // Looks under the kept root first, then asks for the current instance, and creates a manager
    // only when both come up empty. Building this screen in a scene that has one already therefore
    // adds no second manager.
    auto loot = root->GetInChildren<game::LootManager>(true);
    if (!loot) loot = game::LootManager::Instance();
    if (!loot) loot = Object::Create("LootManager", root)->Add<game::LootManager>();
    // It is the run's too: it throws the drops of the levels.
    if (!loot->ChestDrop) WireLevelDrops(*loot);
    // The stage gets three slots here, against four for the special offer.
    auto s = BuildStage(parent, "ChestRevealScreen", 3, 30);
    // The border that lights up around the screen for a good item.
    auto border = kit::Node(s.safe, "BorderFX");
    kit::Fill(border);
    auto group = border->Add<CanvasGroup>();
    // The border covers the whole screen, so without this it could swallow the taps meant for the
    // catcher.
    group->blocksRaycasts = false;
    std::vector<Ref<Image>> edges;
    // Bottom, top, left and right, each lying inside its edge of the screen.
    const glm::vec4 places[4] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 1, 1}};
    // Each pivot lies on the screen edge its strip belongs to, so the thickness grows inwards.
    const glm::vec2 pivots[4] = {{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        auto edge = kit::Node(border, "Border" + std::to_string(i + 1));
        kit::RectOf(edge).SetAnchors({places[i].x, places[i].y}, {places[i].z, places[i].w});
        kit::RectOf(edge).SetPivot(pivots[i]);
        // The first two strips run across, the other two upright. The anchors already stretch a
        // strip along its edge, so that side adds 0 and the other is 36 thick: index 1 is the top,
        // full width and 36 high.
        kit::RectOf(edge).SetSizeDelta({i < 2 ? 0.0f : 36.0f, i < 2 ? 36.0f : 0.0f});
        auto image = edge->Add<Image>();
        image->SetColor(kit::Skin::kLight);
        image->raycastTarget = false;
        edges.push_back(image);
    }
    border->SetActive(false);

    auto hint = kit::Label(s.safe, "TapAnyWhereText", Localisation::Term("CHEST_TAP_ANYWHERE"), kit::LabelStyle::Title);
    kit::Place(Obj(hint), {0.5f, 0}, {1000, 120}, {0, 140});
    hint->SetAlignment(TextAnchor::MiddleCenter);
    Obj(hint)->SetActive(false);

    // Taps anywhere go to the screen; the back button sits above them.
    auto catcher = kit::Node(s.safe, "TapCatcher");
    kit::Fill(catcher);
    auto catcherImage = catcher->Add<Image>();
    // Fully transparent, but still an image, which gives the button an area to be hit.
    catcherImage->SetColor({0, 0, 0, 0});
    auto tap = catcher->Add<Button>();
    auto back = kit::IconButton(s.safe, "BackButton", "Close");
    kit::Place(Obj(back), {1, 1}, {kit::Skin::kIconButton, kit::Skin::kIconButton}, {-40, -40});
    // With the pivot in the button's own top right corner, the offset of -40, -40 is an even
    // margin to the corner of the screen.
    kit::RectOf(Obj(back)).SetPivot({1, 1});

    s.root->SetActive(false);  // the screen binds its buttons when first shown
    auto screen = s.root->Add<game::ChestScreenManager>();
    // The root is inactive at this point, so the references below are all in place before the
    // screen is first shown.
    screen->Slots = s.slots;
    screen->Displays = s.displays;
    screen->Items = s.items;
    screen->Chest = s.chest;
    screen->ChestSocketAnimator = s.socketAnimator;
    screen->BorderFX = border;
    screen->BorderGroup = group;
    // Follows the order in which the strips were made: bottom, top, left, right.
    screen->Border1 = edges[0];
    screen->Border2 = edges[1];
    screen->Border3 = edges[2];
    screen->Border4 = edges[3];
    screen->BackButton = back;
    screen->TapAnyWhereText = Obj(hint);
    // The links run both ways: the screen knows its chest and displays, and each of those is told
    // which screen to report to.
    s.chest->ChestScreenManager = screen;
    for (auto& display : s.displays) display->SetChestScreen(screen);
    Ref<game::ChestScreenManager> target = screen;
    tap->onClick.Add([target] { target->TappedScreen(); }, screen.TryGet());
    return s.root;
}

// Uses the same stage as the reveal, but without a tap catcher, a border or a back button. The
// confirm button starts hidden and has no action here; it is handed to the screen component, as is
// the hint.
Ref<Object> BuildSpecialOfferScreen(Ref<Object> parent) {
    auto s = BuildStage(parent, "SpecialOfferScreen", 4, 30);
    auto hint =
        kit::Label(s.safe, "PressAnywhereToContinue", Localisation::Term("OFFER_CONTENTS"), kit::LabelStyle::Title);
    kit::Place(Obj(hint), {0.5f, 1}, {1000, 140}, {0, -260});
    hint->SetAlignment(TextAnchor::MiddleCenter);
    Obj(hint)->SetActive(false);
    auto confirm = kit::PrimaryButton(s.safe, "ConfirmButton", Localisation::Term("OFFER_COLLECT"));
    kit::Place(Obj(confirm), {0.5f, 0}, {520, kit::Skin::kButtonHeight}, {0, 120});
    Obj(confirm)->SetActive(false);

    // Hidden before the component is added, in the same order as for the reveal screen.
    s.root->SetActive(false);
    auto screen = s.root->Add<game::SpecialOfferScreen>();
    screen->Slots = s.slots;
    screen->Displays = s.displays;
    screen->Items = s.items;
    screen->Chest = s.chest;
    screen->ChestSocketAnimator = s.socketAnimator;
    screen->ConfirmButton = confirm;
    screen->pressAnywhereToContinue = Obj(hint);
    s.chest->SpecialOfferScreen = screen;
    for (auto& display : s.displays) display->SetSpecialOfferScreen(screen);
    return s.root;
}

namespace {

/// The chest on the in-run chest screen: it rests, and on "Start Chest Anim" it jumps and swells open.
std::shared_ptr<const AnimatorController> InRunChestController() {
    // The trigger works from any state, and nothing leads out of the open state, so the chest
    // stays open once it has played.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Start Chest Anim", AnimatorParameterType::Trigger);
        c->AddState("Closed", ScaleClip("Closed", {{0, 1}}));
        auto open = std::make_shared<AnimationClip>("Open");
        // Ducks to 0.85, bursts to 1.25 and settles at 1.1, so the open chest stays slightly
        // larger than the closed one. The height curve peaks at 40 and returns to 0, the offset at
        // which the picture was placed.
        Curve swell({{0, 1}, {0.12f, 0.85f}, {0.3f, 1.25f}, {0.5f, 1.1f}});
        open->AddTrack("", AnimatedProperty::ScaleX, swell);
        open->AddTrack("", AnimatedProperty::ScaleY, swell);
        open->AddTrack("", AnimatedProperty::PositionY, Curve({{0, 0}, {0.2f, 40}, {0.5f, 0}}));
        c->AddState("Open", open);
        c->AddAnyStateTransition("Open").OnTrigger("Start Chest Anim");
        return c;
    }();
    return controller;
}

// The sound is synthesised from two tones on the first call; after that the same clip is returned.
std::shared_ptr<AudioClip> OpeningSound() {
    static std::shared_ptr<AudioClip> clip = [] {
        AudioClip::Tone creak{AudioClip::Wave::Saw, 180, 120, 0.18f, 0, 0.01f, 0.25f, 0.3f};
        AudioClip::Tone chime{AudioClip::Wave::Sine, 880, 1320, 0.35f, 0.15f, 0.005f, 0.3f, 0};
        return AudioClip::Synthesize("ChestOpen", {creak, chime});
    }();
    return clip;
}

}  // namespace

Ref<Object> BuildInRunChestScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "ChestScreen", Localisation::Term("CHEST_SCREEN_TITLE"), {940, 1250});
    auto screen = d.root->Add<game::ChestScreen>();
    Obj(d.close)->SetActive(false);  // it closes through its own button, once the chest is open

    auto socket = kit::Node(d.body, "Chest");
    kit::Size(socket, -1, 340);
    auto chest = kit::Icon(socket, "ChestImage", "Chest");
    kit::Place(Obj(chest), {0.5f, 0.5f}, {260, 260});
    screen->ChestImage = chest;
    // The animator sits on the picture and not on its holder, so the jump and the swelling leave
    // the dialog's layout alone.
    screen->ChestAnimator = Obj(chest)->Add<Animator>();
    screen->ChestAnimator->SetController(InRunChestController());
    screen->ChestAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;  // the screen freezes the game
    screen->Audio = d.root->Add<AudioSource>();
    screen->Audio->clip = OpeningSound();
    screen->Audio->outputAudioMixerGroup = "SFX";

    auto loot = kit::Grid(d.body, "ItemParent", {170, 170});
    kit::Size(loot, -1, 380);
    screen->ItemParent = loot;

    // Opening and closing use two buttons in the same footer. The closing one starts hidden, and
    // it goes through the UI manager instead of hiding the dialog itself.
    auto open = kit::PrimaryButton(d.footer, "OpenButton", Localisation::Term("META_OPEN"),
                                   {screen, &game::ChestScreen::OpenChest});
    screen->OpenButton = Obj(open);
    auto close = kit::PrimaryButton(d.footer, "CloseButton", Localisation::Term("OFFER_COLLECT"), kit::Action([] {
                                        if (auto ui = game::UIManager::Instance()) ui->DisableChestScreen();
                                    }));
    screen->CloseButton = Obj(close);
    screen->CloseButton->SetActive(false);
    // The extra button exists in development builds only.
    if (IsDevelopmentBuild())
        kit::SecondaryButton(d.footer, "KillEnemy", "KILL", {screen, &game::ChestScreen::KillEnemy});
    d.root->SetActive(false);
    return d.root;
}

}  // namespace content::economy
