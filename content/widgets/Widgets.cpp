/*
 * Builds the shell's shared widgets (item cell, stat row, flying currency particle) and a set of
 * ready-made screens from kit parts, handing each part to the game component that drives it. The
 * widgets are wrapped in templates, whose build functions run on an object given to them;
 * RegisterWidgets publishes them by path, along with sprites they draw. The screen builders create
 * their objects straight under a parent, fill in the component's fields and leave what should not
 * show yet inactive. Two managers, for sounds and for the currency fly-in, have creation hooks
 * that read their fields, so their objects stay inactive until the wiring is finished.
 */
#include "content/widgets/Widgets.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "content/kit/Kit.h"
#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "meta/userlevel/LevelUpScreen.h"
#include "meta/userlevel/ProfileScreen.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Curve.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Localisation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bounds.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/currency/CurrencyController.h"
#include "shell/currency/CurrencyScreenManager.h"
#include "shell/settings/SettingsMenu.h"
#include "shell/settings/VolumeManager.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/StatField.h"
#include "shell/widgets/TooltipScreen.h"

namespace content::widgets {

using namespace content::kit;
using platform::Button;
using platform::Hex;
using platform::Image;
using platform::Term;
using platform::Text;
using platform::TextAnchor;

namespace {

// Also the cell size of the reward claim grids, so a change here resizes those along with the item
// cell.
constexpr float kCell = 200;
constexpr float kTinyCell = 140;
// Five cells take 700 of the 800 units a dialog's reward grid is wide, which leaves 100 for the
// four gaps between them.
constexpr float kRewardCell = 140;  // five to a row in a dialog

// Goes from a component to the object it sits on, because placing, parenting and activating work
// on objects. It dereferences the handle, so the handle must not be null.
template <class C>
Ref<Object> Own(const Ref<C>& c) {
    return Ref<Object>(&c->Owner());
}

/// Replaces what a kit button does.
void Rebind(Ref<Button> button, std::function<void()> action) {
    // Clearing drops every listener, the click sound among them if there was one, so the sound is
    // added again ahead of the new action.
    button->onClick.Clear();
    button->onClick.Add([] { PlayClick(); });
    button->onClick.Add(std::move(action), button.TryGet());
}

/// The lower two fifths of a cell, less insets (left, bottom, right, top), whatever size the cell is given.
void LowerBand(Ref<Object> o, glm::vec4 insets) {
    // The anchors are fractions of the cell and the offsets are units counted from them, so the
    // right and top insets go in negated. In a 200 cell the band is 80 high; insets of 12, 6, 16,
    // 0 leave the room from x 12 to 184 and from y 6 to 80.
    auto& rect = RectOf(o);
    rect.SetAnchors({0, 0}, {1, 0.4f});
    rect.SetOffsetMin({insets.x, insets.y});
    rect.SetOffsetMax({-insets.z, -insets.w});
}

/// The cell's "Animate": it pops in from small, overshoots a little and settles.
std::shared_ptr<const platform::AnimatorController> CellController() {
    // Built at the first call and then shared by all cells. It is handed out as const because a
    // change would show in each of them.
    static std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto c = std::make_shared<platform::AnimatorController>();
        c->AddParameter("Animate", platform::AnimatorParameterType::Trigger);
        c->AddState("Idle");
        auto pop = std::make_shared<platform::AnimationClip>("Animate");
        // Keys are time and scale: 0.3 at the start, 1.15 after 0.2 seconds, 1 at 0.35. The same
        // curve drives both axes, so the cell stays square while it pops.
        platform::Curve curve({{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}});
        pop->AddTrack("", platform::AnimatedProperty::ScaleX, curve);
        pop->AddTrack("", platform::AnimatedProperty::ScaleY, curve);
        c->AddState("Animate", pop);
        // The trigger is honoured from any state, so a cell can pop again without first returning
        // to Idle. The way back to Idle waits for the clip to play to its end, which leaves the
        // scale at 1.
        c->AddAnyStateTransition("Animate").OnTrigger("Animate");
        c->AddTransition("Animate", "Idle").AtExitTime(1);
        return c;
    }();
    return controller;
}

// Builds a square cell around an EquipmentIcon and stores each part in one of its fields. Most
// measures are fractions of the size, so the 200 and the 140 cell keep the same proportions. The
// parts are made from back to front, and the forge shade comes last because it has to cover the
// level as well.
void BuildItemCell(Object& rootObject, float size, bool numbers) {
    Ref<Object> root(&rootObject);
    Size(root, size, size);
    auto icon = root->Add<game::EquipmentIcon>();

    auto hit = root->Add<Image>();  // the whole cell takes the finger, whatever of it shows
    // Fully transparent, yet still a target. The pictures and figures laid over it switch
    // raycastTarget off, so that a touch reaches the root, where the button sits.
    hit->SetColor(Hex(0, 0));
    hit->minHitSize = {Skin::kTouch, Skin::kTouch};
    auto frameObject = Node(root, "Frame");
    Fill(frameObject);
    auto frame = frameObject->Add<Image>();
    frame->raycastTarget = false;
    frame->SetColor(Skin::kLight);
    frame->radius = Skin::kRadiusSmall + 6;
    frame->outlineWidth = 4;
    frame->outlineColor = Skin::kOutline;
    frame->shadowColor = Skin::kShadow;
    frame->shadowSoftness = 10;
    icon->FrameImg = frame;

    auto background = Panel(root, "Background", PanelStyle::Inset);
    // The inset leaves a rim of the frame showing, 10 units wide at either cell size.
    Fill(Own(background), {10, 10, 10, 10});
    background->radius = Skin::kRadiusSmall;
    background->raycastTarget = false;
    icon->BackgroundImg = background;

    auto glow = Panel(root, "Glow", PanelStyle::Inset);
    Place(Own(glow), {0.5f, 0.5f}, {size * 0.7f, size * 0.7f});
    // A radius of half the side makes the glow a circle: in a 200 cell it is 140 across with a
    // radius of 70, and its edge is softened by 30.
    glow->radius = size * 0.35f;
    glow->softness = size * 0.15f;
    glow->raycastTarget = false;
    icon->GlowImg = glow;

    auto plate = Panel(root, "BackPlate", PanelStyle::Inset);
    Fill(Own(plate), {size * 0.14f, size * 0.14f, size * 0.14f, size * 0.14f});
    plate->SetColor(Hex(0xFFFFFF, 0.22f));
    plate->radius = Skin::kRadiusSmall;
    plate->raycastTarget = false;
    icon->BackPlate = plate;

    auto picture = Icon(root, "ItemImg", "QuestionMark");
    // Slightly further in than the back plate, so the plate shows around the picture: in a 200
    // cell the plate is 144 wide and the picture 136.
    Fill(Own(picture), {size * 0.16f, size * 0.16f, size * 0.16f, size * 0.16f});
    picture->raycastTarget = false;
    icon->ItemImg = picture;

    // The cap border: the item's own picture in a golden ring in the upper left corner.
    auto border = Icon(root, "MaxLevelBorder", "Star");
    // In a 200 cell this is a 52 unit mark, moved 8 to the right and 8 down from the upper left
    // corner.
    Place(Own(border), {0, 1}, {size * 0.26f, size * 0.26f}, {size * 0.04f, -size * 0.04f});
    RectOf(Own(border)).SetPivot({0, 1});
    border->outlineWidth = 4;
    border->outlineColor = Skin::kTabOn;
    border->raycastTarget = false;
    Own(border)->SetActive(false);
    icon->maxLevelBorder = border;

    // Without numbers the three text fields of the icon are left unset, so code that writes
    // figures into a cell has to allow for their absence.
    if (numbers) {
        // Reward strips and loot grids show the cell at two thirds of its size: its figures still read there.
        constexpr float kFigure = Skin::kReadable * 3 / 2;
        // The three figures share the lower band and start inactive, so a new cell shows no stray
        // zero; whoever fills the cell switches on the one it needs.
        auto amount = Label(root, "AmountTxt", "0", LabelStyle::Number);
        LowerBand(Own(amount), {12, 6, 16, 0});
        amount->SetAlignment(TextAnchor::LowerRight);
        amount->SetFontSize(kFigure);
        // A long figure may shrink from kFigure, but not below kReadable.
        amount->SetBestFit(true, Skin::kReadable);
        amount->raycastTarget = false;
        Own(amount)->SetActive(false);
        icon->AmountTxt = amount;

        auto gold = Label(root, "AmountTxtGold", "0", LabelStyle::Number);
        LowerBand(Own(gold), {10, 6, 10, 0});
        gold->SetFontSize(kFigure);
        gold->SetBestFit(true, Skin::kReadable);
        gold->raycastTarget = false;
        Own(gold)->SetActive(false);
        icon->AmountTxtGold = gold;

        auto level = Label(root, "AmountTxtLvl", "", LabelStyle::Number);
        // In a 200 cell the right inset is 60, while the upgrade mark is 44 wide and set 12 in
        // from the edge, so it reaches 56 at most. Keep this inset above the mark's size and
        // offset together.
        LowerBand(Own(level), {14, 6, size * 0.3f, 0});  // clear of the upgrade mark in the corner
        level->SetAlignment(TextAnchor::LowerLeft);
        level->SetFontSize(kFigure);
        level->SetBestFit(true, Skin::kReadable);
        level->raycastTarget = false;
        Own(level)->SetActive(false);
        icon->AmountTxtLvl = level;
    }

    // An equipment cell's lower right corner is free (stacks count there, equipment has its level at the left).
    auto upgradeable = Icon(root, "UpgradeableIndicator", "Plus");
    Place(Own(upgradeable), {1, 0}, {size * 0.22f, size * 0.22f}, {-size * 0.06f, size * 0.06f});
    upgradeable->raycastTarget = false;
    Own(upgradeable)->SetActive(false);
    icon->UpgradeableIndicator = Own(upgradeable);

    // Badge hands back an inner part, so the object to hide, and to give to the icon, is the
    // parent of that part's owner.
    auto fresh = Badge(root, "!");
    Own(fresh)->Parent()->SetActive(false);
    icon->NewIndicator = Own(fresh)->Parent();

    auto forge = Panel(root, "Forge_Overlay", PanelStyle::Shade);
    Fill(Own(forge));
    // The same radius as the frame, so that the corners of the shade do not stick out past the
    // cell.
    forge->radius = Skin::kRadiusSmall + 6;
    forge->raycastTarget = false;
    Own(forge)->Add<platform::Overhang>()->reason = "shades a cell picked for the forge, its level included";
    Own(forge)->SetActive(false);
    icon->Forge_Overlay = Own(forge);

    icon->AudioSource = root->Add<platform::AudioSource>();
    icon->AnimatorEquipment = root->Add<platform::Animator>(CellController());
    // Cells pop in on screens that freeze the game, too.
    icon->AnimatorEquipment->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    auto button = root->Add<Button>();
    button->onClick.Add([icon] { icon->OpenDetails(); }, icon.TryGet());
}

// Builds one row of the stat list: on the left the icon, name, value and comparison arrow, on the
// right the upgrade note. The lock and both arrows start hidden and are handed over as objects, so
// that StatField can switch them on.
void BuildStatRow(Object& rootObject) {
    Ref<Object> root(&rootObject);
    Size(root, 860, 110);
    auto row = root->Add<game::StatField>();

    auto left = Panel(root, "LeftBackground", PanelStyle::Inset);
    // The left panel ends at 0.66 of the width and the right one begins at 0.67. In a row 860 wide
    // that is about 568 and 284 units with a gap of nearly 9. Both are 10 units lower than the
    // row.
    RectOf(Own(left)).SetAnchors({0, 0}, {0.66f, 1});
    RectOf(Own(left)).SetSizeDelta({0, -10});
    left->raycastTarget = false;
    row->LeftBackground = left;

    auto icon = Icon(Own(left), "StatIcon", "Sword");
    Place(Own(icon), {0, 0.5f}, {72, 72}, {24, 0});
    row->StatIcon = icon;

    // The name ends where the value's room begins, so a long name shrinks instead of running into the number.
    auto name = Label(Own(left), "StatName", "", LabelStyle::Body);
    Fill(Own(name), {112, 6, 8, 6});
    // Narrowed after Fill, so the insets set there count from the new edges: 70 percent of the
    // left panel is about 397 units, and 112 for the icon and 8 at the right leave some 277 for
    // the name.
    RectOf(Own(name)).SetAnchors({0, 0}, {0.7f, 1});
    name->SetAlignment(TextAnchor::MiddleLeft);
    name->SetFontSize(Skin::kCaption);
    name->SetBestFit(true, Skin::kReadable);
    row->StatName = name;

    auto value = Label(Own(left), "StatValue", "", LabelStyle::Heading);
    // The 60 units kept free at the right are for the comparison arrow, which is 44 wide and
    // stands 10 in from the edge.
    Fill(Own(value), {0, 6, 60, 6});
    RectOf(Own(value)).SetAnchors({0.7f, 0}, {1, 1});
    value->SetAlignment(TextAnchor::MiddleRight);
    value->SetFontSize(Skin::kCaption);
    value->SetBestFit(true, Skin::kReadable);
    row->StatValue = value;

    auto lock = Icon(Own(left), "LockIcon", "Lock");
    Place(Own(lock), {1, 0.5f}, {64, 64}, {-50, 0});
    Own(lock)->SetActive(false);
    row->LockIcon = Own(lock);

    auto right = Panel(root, "RightBackground", PanelStyle::Bar);
    RectOf(Own(right)).SetAnchors({0.67f, 0}, {1, 1});
    RectOf(Own(right)).SetSizeDelta({0, -10});
    right->raycastTarget = false;
    row->RightBackground = Own(right);

    auto note = Label(Own(right), "UpgradeStat", "", LabelStyle::OnDark);
    Fill(Own(note), {12, 6, 12, 6});
    note->SetFontSize(Skin::kSmall);
    note->SetWrap(true);  // the longest notes take two lines of the narrow room
    row->UpgradeStat = note;

    // The comparison with the worn item stands beside the value it compares, apart from the upgrade note.
    auto better = Icon(Own(left), "ArrowBetter", "ArrowBetter");
    Place(Own(better), {1, 0.5f}, {44, 44}, {-10, 0});
    Own(better)->SetActive(false);
    row->ArrowBetter = Own(better);
    // The same picture as ArrowBetter, held as an image here and as an object there: one is for
    // changing how it looks, the other for showing and hiding it.
    row->Arrow = better;
    auto worse = Icon(Own(left), "ArrowWorse", "ArrowWorse");
    // Exactly where the better arrow stands, so at most one of the two may be active at a time.
    Place(Own(worse), {1, 0.5f}, {44, 44}, {-10, 0});
    Own(worse)->SetActive(false);
    row->ArrowWorse = Own(worse);
}

// One template serves the different currencies: it starts out with the gold picture, and
// CurrencyController holds the image through which that can be changed.
void BuildParticle(Object& rootObject) {
    Ref<Object> root(&rootObject);
    Size(root, 84, 84);
    root->Add<platform::Overhang>()->reason = "coins and stars fly over the screen to their counter";
    auto image = root->Add<Image>();
    image->SetSprite("Gold");
    image->raycastTarget = false;
    image->preserveAspect = true;
    auto particle = root->Add<game::CurrencyController>();
    particle->Image = image;
    // Looked up while the particle is being built, so the star must be registered before the first
    // particle is made.
    particle->XP = platform::Sprites::Find("Star");
}

// Mixes the tones into one named clip. Each tone brings its own delay, so a single clip can hold a
// short melody.
std::shared_ptr<platform::AudioClip> Sound(const char* name, std::vector<platform::AudioClip::Tone> tones) {
    return platform::AudioClip::Synthesize(name, tones);
}

// A tone of steady pitch, since start and end frequency are equal. The delay counts from the start
// of the clip, not from the end of the tone before.
platform::AudioClip::Tone Note(float hz, float duration, float delay = 0, float volume = 0.25f,
                               platform::AudioClip::Wave wave = platform::AudioClip::Wave::Triangle) {
    platform::AudioClip::Tone t;
    t.wave = wave;
    t.startHz = t.endHz = hz;
    t.duration = duration;
    t.delay = delay;
    t.volume = volume;
    return t;
}

// Takes a steady sine note and moves its end pitch, so the tone glides from one frequency to the
// other. It has no delay parameter and starts with the clip.
platform::AudioClip::Tone Slide(float from, float to, float duration, float volume = 0.25f) {
    platform::AudioClip::Tone t = Note(from, duration, 0, volume, platform::AudioClip::Wave::Sine);
    t.endHz = to;
    return t;
}

}  // namespace

// The template is made at the first call and lives as long as the program, so callers may keep its
// reference. The build function runs later, for each object made from it.
const platform::Template& ItemVisualPrefab() {
    static const platform::Template t{"ItemVisualPrefab", [](Object& o) { BuildItemCell(o, kCell, true); }};
    return t;
}

// The same cell at 140 instead of 200, built without the figures, so its amount and level fields
// stay unset.
const platform::Template& ItemVisualPrefabTinyNoNumbers() {
    static const platform::Template t{"ItemVisualPrefabTinyNoNumbers",
                                      [](Object& o) { BuildItemCell(o, kTinyCell, false); }};
    return t;
}

const platform::Template& StatFieldTemplate() {
    static const platform::Template t{"StatField", [](Object& o) { BuildStatRow(o); }};
    return t;
}

// The currency fly-in stores the address of this template, which holds good because the static is
// not destroyed before the program ends.
const platform::Template& CurrencyParticle() {
    static const platform::Template t{"CurrencyParticle", [](Object& o) { BuildParticle(o); }};
    return t;
}

namespace {

/// A plain triangle with a dark rim, pointing up (green: better than what is worn) or down (red: worse).
void Triangle(const std::string& name, bool up, glm::u8vec3 colour) {
    constexpr int kSize = 64;
    // Starts out all zero, that is fully transparent, so the pixels the loop skips need no
    // writing.
    std::vector<std::uint8_t> rgba(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        // Row 0 is the top; the apex is at the top for an up arrow.
        const float fromApex = float(up ? y : kSize - 1 - y) + 0.5f;
        // The triangle widens by half a unit to each side per row, so its base is as wide as its
        // height. In the last row fromApex is 63.5 and the half width 31.75, and the outermost
        // pixel centres, at 31.5, still fall inside.
        const float halfWidth = fromApex * 0.5f;
        for (int x = 0; x < kSize; ++x) {
            // Distances are taken from pixel centres to the middle of the picture, which keeps the
            // left and right halves mirror images.
            const float dx = std::abs(float(x) + 0.5f - kSize / 2.0f);
            // Skipping the first four rows from the apex blunts the tip: a distance of 3.5 is
            // dropped, and 4.5 is the first one drawn.
            if (dx > halfWidth || fromApex < 4) continue;
            // The rim is 5 units measured along the row at the slanted sides, and the last five
            // rows at the base. Near the tip the two sides meet, so the triangle is all rim there.
            const bool rim = dx > halfWidth - 5 || fromApex > kSize - 5;
            std::uint8_t* p = &rgba[std::size_t(y * kSize + x) * 4];
            // The rim is the fill at half brightness, rounded down: a channel of 60 becomes 30.
            for (int c = 0; c < 3; ++c) p[c] = rim ? colour[c] / 2 : colour[c];
            p[3] = 255;
        }
    }
    platform::Sprites::AddPixels(name, kSize, kSize, std::move(rgba));
}

}  // namespace

// May be called more than once, and BuildCurrencyFlyIn does so on its own account. Each sprite is
// added only if its name is still free, so one registered earlier under that name is kept.
void RegisterWidgets() {
    RegisterAssets();
    if (!platform::Sprites::Find("Gold")) platform::Sprites::AddEmoji("Gold", "🪙");
    if (!platform::Sprites::Find("QuestionMark")) platform::Sprites::AddEmoji("QuestionMark", "❓");
    if (!platform::Sprites::Find("ArrowBetter")) Triangle("ArrowBetter", true, {0x3C, 0xC8, 0x4B});
    if (!platform::Sprites::Find("ArrowWorse")) Triangle("ArrowWorse", false, {0xE5, 0x3B, 0x3B});
    // The first template stands for all four, which are registered together. A further one belongs
    // below this line, and anything that must run at each call belongs above it.
    if (platform::Templates::Find("Widgets/ItemVisualPrefab")) return;
    platform::Templates::Register("Widgets/ItemVisualPrefab", ItemVisualPrefab());
    platform::Templates::Register("Widgets/ItemVisualPrefabTinyNoNumbers", ItemVisualPrefabTinyNoNumbers());
    platform::Templates::Register("Widgets/StatField", StatFieldTemplate());
    platform::Templates::Register("Widgets/CurrencyParticle", CurrencyParticle());
}

// Creates the sound manager with its sources and its table of synthesized clips, and a
// VolumeManager beside it under the same parent. Only the sound manager's object is returned.
Ref<Object> BuildInterfaceSounds(Ref<Object> parent) {
    using UISound = game::UISound;
    auto root = Object::Create("UISoundManager", parent);
    root->SetActive(false);  // wired before its creation hook counts the sources
    auto sounds = root->Add<game::UISoundManager>();
    for (int i = 0; i < 4; ++i) {
        auto source = Object::Create("Source" + std::to_string(i), root)->Add<platform::AudioSource>();
        // All the sources play through the SFX mixer group, so a setting made on that group
        // reaches every interface sound.
        source->outputAudioMixerGroup = "SFX";
        sounds->audioSources.push_back(source);
    }
    // Adds one pair of sound and clip to the manager's list. The list is filled by appending, so
    // adding the same sound twice would leave two entries.
    auto add = [&](UISound sound, std::shared_ptr<platform::AudioClip> clip) {
        sounds->UISoundAudioClips.push_back({sound, std::move(clip)});
    };
    add(UISound::ButtonClick1, Sound("ButtonClick1", {Note(880, 0.05f, 0, 0.3f, platform::AudioClip::Wave::Square)}));
    add(UISound::ButtonClick2, Sound("ButtonClick2", {Note(660, 0.05f, 0, 0.3f, platform::AudioClip::Wave::Square)}));
    add(UISound::ButtonClick3, Sound("ButtonClick3", {Note(990, 0.04f, 0, 0.3f)}));
    // The second note enters at 0.07 seconds, while the first lasts until 0.08. The short overlap
    // joins them without a gap, and the clip ends at 0.19.
    add(UISound::RewardSound1, Sound("RewardSound1", {Note(784, 0.08f), Note(1175, 0.12f, 0.07f)}));
    add(UISound::RewardSound2, Sound("RewardSound2", {Note(659, 0.08f), Note(988, 0.14f, 0.07f)}));
    add(UISound::RewardSound3,
        Sound("RewardSound3", {Note(523, 0.08f), Note(659, 0.08f, 0.07f), Note(784, 0.16f, 0.14f)}));
    add(UISound::BattleSound1, Sound("BattleSound1", {Slide(220, 440, 0.2f, 0.3f)}));
    add(UISound::ArmourSound1, Sound("ArmourSound1", {Note(300, 0.1f, 0, 0.3f, platform::AudioClip::Wave::Saw)}));
    add(UISound::ArmourSound2, Sound("ArmourSound2", {Note(360, 0.1f, 0, 0.3f, platform::AudioClip::Wave::Saw)}));
    add(UISound::IslandSelectSound, Sound("IslandSelectSound", {Slide(500, 700, 0.12f)}));
    add(UISound::TalentUpgradeSound, Sound("TalentUpgradeSound", {Slide(400, 1200, 0.3f)}));
    add(UISound::DownSound, Sound("DownSound", {Note(520, 0.03f, 0, 0.2f)}));
    add(UISound::ReleaseSound, Sound("ReleaseSound", {Note(620, 0.03f, 0, 0.2f)}));
    add(UISound::ForgeAnimation,
        Sound("ForgeAnimation", {Note(180, 0.25f, 0, 0.3f, platform::AudioClip::Wave::Noise)}));
    add(UISound::ForgeStats, Sound("ForgeStats", {Slide(600, 900, 0.4f, 0.15f)}));
    add(UISound::EquipItemSound, Sound("EquipItemSound", {Note(440, 0.06f), Note(660, 0.1f, 0.05f)}));
    add(UISound::OpenChallengeMenu, Sound("OpenChallengeMenu", {Slide(330, 660, 0.15f)}));
    add(UISound::PerkChosen, Sound("PerkChosen", {Note(700, 0.08f), Note(1050, 0.12f, 0.06f)}));
    // Here each note starts just as the one before ends, at 0, 0.12 and 0.24 seconds, and the last
    // one rings until 0.54.
    add(UISound::LevelEndComplete,
        Sound("LevelEndComplete", {Note(523, 0.12f), Note(659, 0.12f, 0.12f), Note(1046, 0.3f, 0.24f)}));
    add(UISound::LevelEndDeath, Sound("LevelEndDeath", {Slide(400, 120, 0.6f, 0.3f)}));

    // Must come after the sources and clips are in place, because this is what lets the manager's
    // creation hook run.
    root->SetActive(true);
    Object::Create("VolumeManager", parent)->Add<game::VolumeManager>();
    return root;
}

// Sets up the manager that sends particles to the three counters, whose rectangles the caller
// supplies. The widgets are registered first, since the pool is built from the particle template
// and its sprites have to exist by then.
Ref<game::CurrencyAnimationManager> BuildCurrencyFlyIn(Ref<Object> parent, Ref<platform::RectTransform> gold,
                                                       Ref<platform::RectTransform> gem,
                                                       Ref<platform::RectTransform> energy) {
    RegisterWidgets();
    auto root = Node(parent, "CurrencyAnimationManager");
    Fill(root);
    root->SetActive(false);  // wired before its creation hook builds the pool
    auto manager = root->Add<game::CurrencyAnimationManager>();
    manager->Screen = Ref<platform::RectTransform>(&RectOf(root));
    manager->Gold = gold;
    manager->Gem = gem;
    manager->Energy = energy;
    manager->CurrencyParticle = &CurrencyParticle();
    manager->AmountPerSpawn = 10;
    manager->Spawns = 3;
    manager->SpawnTime = 0.05f;
    manager->MaxAmountToSpreadGold = 1000;
    manager->MaxAmountToSpreadGems = 100;
    manager->MaxAmountToSpreadEnergy = 30;
    manager->MinParticlesToSpawn = 3;
    // Activation runs the creation hook, so a field set below this line would come too late for
    // the pool.
    root->SetActive(true);
    return manager;
}

// The component sits on a root that stays active and covers the parent, and only the card is
// switched on and off. The root's rectangle thus serves as the canvas that positions are measured
// in.
Ref<game::TooltipScreen> BuildTooltip(Ref<Object> parent) {
    auto root = Node(parent, "TooltipScreen");
    Fill(root);
    auto tooltip = root->Add<game::TooltipScreen>();
    tooltip->canvasRectTransform = Ref<platform::RectTransform>(&RectOf(root));
    auto card = Panel(root, "Tooltip", PanelStyle::Card);
    auto group = Own(card);
    // Anchored at the lower left, so that its anchored position is a canvas position.
    RectOf(group).SetAnchors({0, 0}, {0, 0});
    // With the pivot in the middle of the lower edge, the card stands above its position. At x 600
    // and y 300 it covers x 320 to 880 and y 300 to 560.
    RectOf(group).SetPivot({0.5f, 0});
    RectOf(group).SetSizeDelta({560, 260});
    card->raycastTarget = false;
    tooltip->tooltipGroup = group;
    tooltip->tooltipRectTransform = Ref<platform::RectTransform>(&RectOf(group));
    // The card is its own background, so both fields point to one rectangle and a change of size
    // through either affects the other.
    tooltip->backgroundRectTransform = tooltip->tooltipRectTransform;
    auto icon = Icon(group, "Icon", "QuestionMark");
    Place(Own(icon), {0, 0.5f}, {120, 120}, {80, 0});
    tooltip->iconImage = icon;
    auto name = Label(group, "Name", "", LabelStyle::Heading);
    // Name and description share the 260 units of height without overlapping: the name takes y 150
    // to 244, the description y 16 to 150. Moving one edge means moving the other.
    Fill(Own(name), {160, 150, 24, 16});
    name->SetAlignment(TextAnchor::MiddleLeft);
    name->SetBestFit(true, Skin::kReadable);
    tooltip->nameText = name;
    auto description = Label(group, "Description", "", LabelStyle::Caption);
    Fill(Own(description), {160, 16, 24, 110});
    description->SetAlignment(TextAnchor::UpperLeft);
    description->SetBestFit(true, Skin::kReadable);
    tooltip->descriptionText = description;
    group->SetActive(false);
    return tooltip;
}

Ref<Object> BuildSettingsScreen(Ref<Object> parent) {
    auto dialog = Dialog(parent, "SettingsMenu", Term("SETTINGS_TITLE"), {920, 1060});
    auto menu = dialog.root->Add<game::SettingsMenu>();
    // Closing goes through the UIManager, which is looked up at the tap and not while building. If
    // there is none at that moment, the button just clicks.
    Rebind(dialog.close, [] {
        if (auto screens = game::UIManager::Instance()) screens->DisableSettingsMenu();
    });

    auto attackRow = Node(dialog.body, "AutoAttack");
    Size(attackRow, 800, Skin::kButtonHeight);
    auto attackLabel = Label(attackRow, "Label", Term("AUTO_ATTACK_TXT"), LabelStyle::Body);
    // Keeps 300 units free at the right for the button, which is 260 wide, so 40 remain between
    // the two.
    RectOf(Own(attackLabel)).Stretch({0, 0, 300, 0});
    attackLabel->SetAlignment(TextAnchor::MiddleLeft);
    auto attack =
        SecondaryButton(attackRow, "AutoAttackButton", "OFF", {menu, &game::SettingsMenu::SwitchAutoAttackState});
    Place(Own(attack), {1, 0.5f}, {260, Skin::kButtonHeight - 16});
    RectOf(Own(attack)).SetPivot({1, 0.5f});
    // The label is found by its name inside the button and used without a check, so it relies on
    // the kit calling a button's caption "Label". The text OFF stands there until the menu writes
    // the actual state.
    menu->AutoAttackText = Own(attack)->Find("Label")->Get<Text>();

    auto music = SliderRow(dialog.body, "MusicSlider", Term("MUSIC_TXT"), 0);
    music->SetMinValue(-80);
    music->SetMaxValue(0);
    music->SetValue(0, false);
    // Added after the range and the starting value are set, so that building the screen does not
    // call ChangeVolume. The SFX slider below follows the same order.
    music->onValueChanged.Add([menu](float v) { menu->ChangeVolume(v); }, menu.TryGet());
    menu->VolumeSlider = music;
    auto sfx = SliderRow(dialog.body, "SFXSlider", Term("SFX_TXT"), 0);
    sfx->SetMinValue(-80);
    sfx->SetMaxValue(0);
    sfx->SetValue(0, false);
    sfx->onValueChanged.Add([menu](float v) { menu->ChangeSFXVolume(v); }, menu.TryGet());
    menu->SFXSlider = sfx;

    // On a dark chip, so that the id reads in white and in the tester colour alike.
    auto chip = Panel(dialog.body, "PlayerId", PanelStyle::Bar);
    Size(Own(chip), 800, 90);
    // Half of the chip's height of 90, which gives it fully round ends.
    chip->radius = 45;
    auto id = Label(Own(chip), "PlayerIdText", "", LabelStyle::OnDark);
    Fill(Own(id), {24, 8, 24, 8});
    id->SetFontSize(Skin::kCaption);
    id->SetBestFit(true, Skin::kReadable);
    menu->PlayerIdText = id;

    SecondaryButton(dialog.footer, "CreditsButton", Term("CREDITS_TXT"), {menu, &game::SettingsMenu::OpenCreditsMenu});
    dialog.root->SetActive(false);
    return dialog.root;
}

Ref<Object> BuildCurrencyScreen(Ref<Object> parent) {
    auto dialog = Dialog(parent, "CurrencyScreen", Term("PURCHASE_COMPLETE_TXT"), {860, 760});
    // The player gets no close button here.
    Own(dialog.close)->SetActive(false);  // it closes itself once the pack is paid out
    auto screen = dialog.root->Add<game::CurrencyScreenManager>();
    auto product = Icon(dialog.body, "Product", "Chest");
    Size(Own(product), 320, 320);
    product->preserveAspect = true;
    screen->Product = product;
    // The product picture has two roles: the image is what the screen can change, and its object
    // is the socket.
    screen->CurrencyAmountSocket = Own(product);
    auto gems = Label(dialog.body, "gemAmount", "<sprite name=Gem> 0", LabelStyle::Title);
    Size(Own(gems), 700, 120);
    screen->gemAmount = gems;
    auto gold = Label(dialog.body, "goldAmount", "<sprite name=Gold> 0", LabelStyle::Title);
    Size(Own(gold), 700, 120);
    screen->goldAmount = gold;
    dialog.root->SetActive(false);
    return dialog.root;
}

// The component sits on a holder that stays active, while the view with everything visible is
// hidden and shown beneath it. The holder is what is returned, so activating it does not by itself
// open the view.
Ref<Object> BuildRewardClaimScreen(Ref<Object> parent) {
    auto holder = Node(parent, "ClaimLevelRewardsScreen");
    Fill(holder);
    auto screen = holder->Add<game::ClaimLevelRewardsScreen>();

    auto view = Panel(holder, "claimedRewardView", PanelStyle::Shade);
    // Darker than a dialog's shade: it opens over the milestone card, whose title would show through its own.
    view->SetColor(Hex(0x000000, 0.88f));
    Fill(Own(view));
    screen->claimedRewardView = Own(view);
    // The whole shade is one button. The title and both hints switch raycastTarget off, so that a
    // tap on them closes the view too.
    auto tap = Own(view)->Add<Button>();
    tap->onClick.Add([screen] { screen->TapAnyCloseButtonPressed(); }, screen.TryGet());

    auto title = Label(Own(view), "Title", Term("REWARDS_CLAIMED_TXT"), LabelStyle::Title);
    Place(Own(title), {0.5f, 0.5f}, {900, 140}, {0, 520});
    title->raycastTarget = false;

    auto few = Grid(Own(view), "ClaimedRewardParent", {kCell, kCell}, {Skin::kGap, Skin::kGap});
    // Room for three by two cells: 600 by 400 units plus the gaps between them.
    Place(few, {0.5f, 0.5f}, {3 * kCell + 2 * Skin::kGap, 2 * kCell + Skin::kGap}, {0, 60});
    screen->ClaimedRewardParent = few;
    auto many = Grid(Own(view), "ClaimedRewardParentMoreItems", {kCell * 0.8f, kCell * 0.8f}, {16, 16});
    // The grid for longer lists holds four by three cells of 160: with gaps of 16 that comes to
    // 688 by 512 units.
    Place(many, {0.5f, 0.5f}, {4 * kCell * 0.8f + 3 * 16, 3 * kCell * 0.8f + 2 * 16}, {0, 40});
    many->SetLocalScale(glm::vec3(1));
    screen->ClaimedRewardParentMoreItems = many;

    auto hint = Label(Own(view), "TapAnywhere", Term("TAP_ANYWHERE_TXT"), LabelStyle::OnDark);
    Place(Own(hint), {0.5f, 0.5f}, {900, 80}, {0, -420});
    hint->raycastTarget = false;
    screen->tapAnywheretext = Own(hint);
    auto hint2 = Label(Own(view), "TapAnywhere2", Term("TAP_TO_CONTINUE_TXT"), LabelStyle::Caption);
    Place(Own(hint2), {0.5f, 0.5f}, {900, 60}, {0, -500});
    hint2->SetColor(Skin::kLightSoft);
    hint2->raycastTarget = false;
    screen->tapAnywheretext2 = Own(hint2);

    Own(view)->SetActive(false);
    return holder;
}

// The close button and the claim button both call CloseScreen, so whatever has to happen on
// leaving the screen belongs in that one method.
Ref<Object> BuildLevelUpScreen(Ref<Object> parent) {
    auto dialog = Dialog(parent, "LevelUpscreen", Term("LEVEL_UP_TXT"), {920, 1060});
    auto screen = dialog.root->Add<game::LevelUpScreen>();
    Rebind(dialog.close, [screen] { screen->CloseScreen(); });
    auto caption = Label(dialog.body, "Reached", Term("LEVEL_REACHED_TXT"), LabelStyle::Heading);
    Size(Own(caption), 800, 80);
    auto level = Label(dialog.body, "LevelText", "1", LabelStyle::Title);
    Size(Own(level), 800, 150);
    level->SetFontSize(120);
    level->SetColor(Skin::kTabOnBottom);
    level->SetOutline(6, Skin::kOutline);
    screen->LevelText = level;
    auto rewards = Grid(dialog.body, "RewardParent", {kRewardCell, kRewardCell}, {Skin::kGap, Skin::kGap});
    // Two rows of 140 and the gap between them, so ten rewards fit; the profile screen sizes its
    // grid the same way.
    Size(rewards, 800, 2 * kRewardCell + Skin::kGap);
    screen->RewardParent = rewards;
    PrimaryButton(dialog.footer, "ClaimButton", Term("CLAIM_TXT"), {screen, &game::LevelUpScreen::CloseScreen});
    dialog.root->SetActive(false);
    return dialog.root;
}

// Shows the player's level, progress and next reward. As on the level-up screen, the corner button
// and the footer button lead to the same method.
Ref<Object> BuildProfileScreen(Ref<Object> parent) {
    auto dialog = Dialog(parent, "ProfileScreen", Term("PROFILE_TITLE"), {920, 1240});
    auto screen = dialog.root->Add<game::ProfileScreen>();
    Rebind(dialog.close, [screen] { screen->Close(); });

    auto top = Node(dialog.body, "LevelRow");
    Size(top, 800, 150);
    auto box = Panel(top, "LevelBox", PanelStyle::Bar);
    Place(Own(box), {0, 0.5f}, {150, 150});
    box->radius = Skin::kRadiusSmall;
    auto boxLevel = Label(Own(box), "LevelBoxSlider", "1", LabelStyle::Title);
    Fill(Own(boxLevel), {8, 8, 8, 8});
    boxLevel->SetBestFit(true, Skin::kReadable);
    screen->LevelBoxSlider = boxLevel;
    auto level = Label(top, "LevelText", "", LabelStyle::Heading);
    // Starts 30 units to the right of the level box, which takes the first 150 of the row.
    Fill(Own(level), {180, 0, 0, 0});
    level->SetAlignment(TextAnchor::MiddleLeft);
    screen->LevelText = level;

    auto bar = SliderRow(dialog.body, "ExpSlider", Term("USER_EXP_TXT"), 0);
    // The row serves as a progress bar here, so the player must not be able to drag it.
    bar->SetInteractable(false);
    screen->ExpSlider = bar;
    auto percent = Label(dialog.body, "PercentText", "0.0%", LabelStyle::Body);
    Size(Own(percent), 800, 70);
    screen->PercentText = percent;

    auto next = Label(dialog.body, "NextLevelRewardText", "", LabelStyle::Heading);
    Size(Own(next), 800, 80);
    screen->NextLevelRewardText = next;
    auto rewards = Grid(dialog.body, "RewardParent", {kRewardCell, kRewardCell}, {Skin::kGap, Skin::kGap});
    Size(rewards, 800, 2 * kRewardCell + Skin::kGap);
    screen->RewardParent = rewards;
    PrimaryButton(dialog.footer, "CloseButton", Term("CLOSE_TXT"), {screen, &game::ProfileScreen::Close});
    dialog.root->SetActive(false);
    return dialog.root;
}

}  // namespace content::widgets
