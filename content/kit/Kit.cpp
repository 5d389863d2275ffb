/*
 * Builds the game's UI widgets from plain scene objects, taking colours, sizes and radii from
 * Skin. Small helpers create and place a node, surfaces and labels stand on those, and buttons,
 * switches, dialogs, tabs and lists are put together from both. Most builders return the component
 * a caller will go on using, which may sit inside the widget, so its outer object can be the
 * component's parent. Sprites and sounds are registered on first need and then shared. Children
 * are added from back to front, since later siblings are drawn on top.
 */
#include "content/kit/Kit.h"

#include <cmath>
#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"

namespace content::kit {

using namespace platform;

namespace {

// A reference to one shared slot: RegisterAssets fills it and PlayClick reads it. It is null until
// then.
std::shared_ptr<AudioClip>& ClickClip() {
    static std::shared_ptr<AudioClip> clip;
    return clip;
}

/// A short soft blip: a falling sine with a quick decay.
std::shared_ptr<AudioClip> MakeClick() {
    AudioClip::Tone blip;
    blip.startHz = 1100;
    blip.endHz = 800;
    blip.duration = 0.06f;
    blip.attack = 0.0005f;
    blip.volume = 0.3f;
    return AudioClip::Synthesize("Click", {blip});
}

// Works as ClickClip does, with AddMenuMusic as its reader.
std::shared_ptr<AudioClip>& MusicClip() {
    static std::shared_ptr<AudioClip> clip;
    return clip;
}

/// Eight seconds of soft chords that loop without a seam: each chord swells and fades within its two seconds.
std::shared_ptr<AudioClip> MakeMusic() {
    const double chords[4][3] = {
        {261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
    // Samples in one chord of two seconds; the buffer holds four of them.
    const int per = AudioClip::kSampleRate * 2;
    std::vector<float> samples(std::size_t(per) * 4);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < per; ++i) {
            const double t = double(i) / AudioClip::kSampleRate;
            // Half a sine across the chord: 0 at its start, 1 in the middle and near 0 at its end.
            // Squared below, it makes every chord begin and end in silence, so neither the joins
            // nor the loop point clicks.
            const double env = std::sin(3.14159265358979 * double(i) / per);
            double v = 0;
            for (double f : chords[c])
                v += std::sin(2 * 3.14159265358979 * f * t) + 0.3 * std::sin(4 * 3.14159265358979 * f * t);
            // Each of the three notes reaches at most 1 + 0.3, so the sum stays within 3.9, and
            // 3.9 * 1400 / 32768 is about 0.17 of full scale. Chord c fills the samples from c *
            // per onwards.
            samples[std::size_t(c) * per + i] = float(v * env * env * 1400 / 32768);
        }
    }
    return std::make_shared<AudioClip>("MenuMusic", std::move(samples));
}

void AddAction(Button& b, Action action) {
    // The click sound is hooked up first and regardless of the action, so a button without one
    // still answers a tap.
    b.onClick.Add([] { PlayClick(); });
    // The owner goes along with the call, so that the handler is registered on its behalf.
    if (action.call) b.onClick.Add(std::move(action.call), action.owner);
}

Ref<Text> ButtonLabel(Ref<Object> parent, std::string text, glm::vec4 outline, float size) {
    auto label = Label(parent, "Label", std::move(text), LabelStyle::Heading);
    Fill(label->Owner(), {24, 14, 24, 10});
    label->SetFontSize(size);
    label->SetStyle(FontStyle::Black);
    label->SetColor(Skin::kLight);
    label->SetOutline(4, outline);
    // Lets a long text shrink to fit the button, down to Skin::kReadable.
    label->SetBestFit(true, Skin::kReadable);
    label->raycastTarget = false;
    return label;
}

/// The gloss across the upper half of a rounded face.
void Gloss(Ref<Object> parent, float radius) {
    auto gloss = Node(parent, "Gloss");
    Fill(gloss, {10, 0, 10, 8});
    // Set after Fill, so the insets now apply to the part from 52% of the height upwards and not
    // to the whole face.
    RectOf(gloss).SetAnchors({0, 0.52f}, {1, 1});
    auto img = gloss->Add<Image>();
    img->SetGradient(Hex(0xFFFFFF, 0.38f), Hex(0xFFFFFF, 0.06f));
    // Eight less than the face, to follow its corner from inside; the floor at zero covers faces
    // with a radius under 8.
    img->radius = std::max(0.0f, radius - 8);
    img->raycastTarget = false;
}

}  // namespace

// Can be called at any time and as often as needed. Names and clips that already exist are left
// alone, so the widgets call it freely instead of relying on a start-up step.
void RegisterAssets() {
    struct Named {
        const char* name;
        const char* emoji;
    };
    static const Named icons[] = {
        {"Gem", "💎"},       {"GemIcon", "💎"}, {"Coin", "🪙"},   {"Energy", "⚡"},   {"Sword", "🗡"},
        {"Shield", "🛡"}, {"Bow", "🏹"},  {"Axe", "🪓"},    {"Staff", "🪄"}, {"Helmet", "⛑"},
        {"Boots", "🥾"},  {"Ring", "💍"},    {"Heart", "❤"},     {"Star", "⭐"},     {"Trophy", "🏆"},
        {"Home", "🏠"},      {"Shop", "🛒"}, {"Map", "🗺"},    {"Settings", "⚙"}, {"Close", "✖"},
        {"Lock", "🔒"},      {"Chest", "🎁"},   {"Key", "🔑"},       {"Skull", "💀"},    {"Fire", "🔥"},
        {"Hero", "🦸"},   {"Dragon", "🐉"},  {"Potion", "🧪"}, {"Scroll", "📜"},   {"Clock", "⏰"},
        {"Check", "✔"},     {"Plus", "➕"},    {"Crown", "👑"},     {"Bolt", "⚡"},     {"Paw", "🐾"},
        {"Chevron", "🔽"},
    };
    for (const Named& n : icons) {
        // A sprite already registered under the name wins over the emoji, so art loaded earlier is
        // kept.
        if (!Sprites::Find(n.name)) Sprites::AddEmoji(n.name, n.emoji);
    }
    if (!ClickClip()) ClickClip() = MakeClick();
    if (!MusicClip()) MusicClip() = MakeMusic();
}

void AddMenuMusic(Ref<Object> o) {
    RegisterAssets();
    auto source = o->Add<AudioSource>();
    source->clip = MusicClip();
    source->outputAudioMixerGroup = "Music";
    source->loop = true;
    source->volume = 0.35f;
    source->playOnAwake = true;  // again each time the screen comes back
    // Started by hand for the first showing, as the clip and flags are set only after the
    // component was added.
    source->Play();
}

void PlayClick() {
    // Silent until RegisterAssets has made the clip.
    if (ClickClip()) Audio::Play(ClickClip(), "SFX", 0.6f, false);
}

// ---- placing ----

Ref<Object> Node(Ref<Object> parent, std::string name) {
    auto o = Object::Create(std::move(name), parent);
    o->Add<RectTransform>();
    return o;
}

// Fetches the rect, or adds one to an object that was not made by Node. The reference belongs to
// the object, so do not hold it beyond the object's life.
RectTransform& RectOf(Ref<Object> o) {
    auto r = o->Get<RectTransform>();
    if (!r) r = o->Add<RectTransform>();
    return *r;
}

// The offset is measured from the anchor point of the parent, with y upwards: an anchor of {0.5,
// 1} with {0, -24} hangs 24 below the top edge. Returns the object so calls can be nested.
Ref<Object> Place(Ref<Object> o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    RectOf(o).Place(anchor, size, offset);
    return o;
}

// Insets run left, bottom, right, top. Dialog's body shows it: the second value keeps it clear of
// the footer and the fourth clear of the title.
Ref<Object> Fill(Ref<Object> o, glm::vec4 insets) {
    RectOf(o).Stretch(insets);
    return o;
}

// A negative value means "leave as it is", while zero is a real size. Size(o, -1, 150) fixes the
// height and does not touch the width.
Ref<Object> Size(Ref<Object> o, float width, float height, float flexibleWidth) {
    auto le = o->Get<LayoutElement>();
    if (!le) le = o->Add<LayoutElement>();
    if (width >= 0) {
        le->preferredWidth = width;
        // The width is also a minimum, so a row short of room may not squeeze it; the height is
        // only preferred.
        le->minWidth = width;
    }
    if (height >= 0) le->preferredHeight = height;
    if (flexibleWidth >= 0) le->flexibleWidth = flexibleWidth;
    const glm::vec2 now = RectOf(o).Size();
    // Sets the rect too, so the size holds where no layout reads the LayoutElement.
    RectOf(o).SetSize({width >= 0 ? width : now.x, height >= 0 ? height : now.y});
    return o;
}

Ref<Object> Row(Ref<Object> parent, std::string name, float spacing) {
    auto o = Node(parent, std::move(name));
    auto row = o->Add<RowLayout>();
    row->spacing = spacing;
    row->childAlignment = TextAnchor::MiddleCenter;
    // Children keep their own height in a row unless the caller turns this on, as Dialog does for
    // its footer.
    row->expandCross = false;
    return o;
}

Ref<Object> Column(Ref<Object> parent, std::string name, float spacing) {
    auto o = Node(parent, std::move(name));
    auto col = o->Add<ColumnLayout>();
    col->spacing = spacing;
    col->childAlignment = TextAnchor::UpperCenter;
    return o;
}

Ref<Object> Grid(Ref<Object> parent, std::string name, glm::vec2 cell, glm::vec2 spacing) {
    auto o = Node(parent, std::move(name));
    auto grid = o->Add<GridLayout>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    return o;
}

// ---- surfaces ----

Ref<Object> Screen(std::string name, int sortOrder) {
    // Done first, so every widget put on the screen finds its sprites and click sound.
    RegisterAssets();
    auto root = Object::Create(std::move(name));
    root->Add<Canvas>()->sortOrder = sortOrder;
    auto backdrop = Node(root, "Backdrop");
    // The backdrop lies under the root and not under the safe area, so its colour reaches the
    // edges of the display.
    Fill(backdrop);
    auto img = backdrop->Add<Image>();
    img->SetGradient(Skin::kBackdropTop, Skin::kBackdropBottom);
    img->raycastTarget = false;
    auto safe = Node(root, "Safe");
    safe->Add<SafeArea>();
    // Callers get the safe-area node, not the canvas root; the root is its parent.
    return safe;
}

Ref<Image> Panel(Ref<Object> parent, std::string name, PanelStyle style) {
    auto o = Node(parent, std::move(name));
    auto img = o->Add<Image>();
    switch (style) {
        case PanelStyle::Card:
            img->SetGradient(Skin::kPanel, Skin::kPanelBottom);
            img->radius = Skin::kRadius;
            img->outlineWidth = Skin::kEdge;
            img->outlineColor = Skin::kPanelEdge;
            img->shadowColor = Skin::kShadow;
            img->shadowOffset = {0, -14};
            img->shadowSoftness = 24;
            break;
        case PanelStyle::Inset:
            img->SetColor(Skin::kInset);
            img->radius = Skin::kRadiusSmall;
            break;
        case PanelStyle::Bar:
            img->SetColor(Skin::kBar);
            img->radius = 0;
            break;
        case PanelStyle::Shade: img->SetColor(Skin::kShade); break;
    }
    // A shade covers other widgets on purpose and states so with an Overhang and its reason. The
    // other styles carry Bounds instead.
    if (style == PanelStyle::Shade) {
        auto dims = o->Add<Overhang>();
        dims->reason = "a shade dims what lies under it";
        dims->subtree = false;
    } else {
        o->Add<Bounds>();  // a panel holds what is on it
    }
    return img;
}

Ref<Image> Icon(Ref<Object> parent, std::string name, const std::string& sprite) {
    // Makes the named sprites available even when the icon is not on a Screen().
    RegisterAssets();
    auto o = Node(parent, std::move(name));
    auto img = o->Add<Image>();
    img->SetSprite(sprite);
    img->preserveAspect = true;
    // Taps pass through to the button face or tile that lies behind the icon.
    img->raycastTarget = false;
    return img;
}

// ---- lettering ----

Ref<Text> Label(Ref<Object> parent, std::string name, std::string text, LabelStyle style) {
    auto o = Node(parent, std::move(name));
    auto t = o->Add<Text>();
    t->SetValue(std::move(text));
    // Lettering does not take taps, so a label on a button leaves them to the button's face.
    t->raycastTarget = false;
    switch (style) {
        case LabelStyle::Title:
            t->SetFontSize(Skin::kTitle);
            t->SetStyle(FontStyle::Black);
            t->SetColor(Skin::kLight);
            t->SetOutline(5, Skin::kOutline);
            break;
        case LabelStyle::Heading:
            t->SetFontSize(Skin::kHeading);
            t->SetStyle(FontStyle::Bold);
            t->SetColor(Skin::kInk);
            break;
        case LabelStyle::Body:
            t->SetFontSize(Skin::kBody);
            t->SetColor(Skin::kInk);
            break;
        case LabelStyle::Caption:
            t->SetFontSize(Skin::kCaption);
            t->SetColor(Skin::kInkSoft);
            break;
        case LabelStyle::Number:
            t->SetFontSize(Skin::kBody);
            t->SetStyle(FontStyle::Black);
            t->SetColor(Skin::kLight);
            t->SetOutline(4, Skin::kOutline);
            break;
        case LabelStyle::OnDark:
            t->SetFontSize(Skin::kBody);
            t->SetStyle(FontStyle::Bold);
            t->SetColor(Skin::kLight);
            break;
    }
    // Comes after the switch because it depends on the font size the style chose: a size of 40
    // gives 600 by 60. It is only a starting size, which Place, Fill or a layout replaces.
    RectOf(o).SetSize({600, t->FontSize() * 1.5f});
    return t;
}

// ---- controls ----

Ref<Button> StyledButton(Ref<Object> parent, std::string name, std::string text, ButtonStyle style, Action action) {
    // Primary colours are the default, and the two other styles overwrite all three.
    glm::vec4 top = Skin::kPrimaryTop, bottom = Skin::kPrimaryBottom, edge = Skin::kPrimaryEdge;
    if (style == ButtonStyle::Secondary) {
        top = Skin::kSecondaryTop;
        bottom = Skin::kSecondaryBottom;
        edge = Skin::kSecondaryEdge;
    } else if (style == ButtonStyle::Danger) {
        top = Skin::kDangerTop;
        bottom = Skin::kDangerBottom;
        edge = Skin::kDangerEdge;
    }
    auto o = Node(parent, std::move(name));
    RectOf(o).SetSize({440, Skin::kButtonHeight});
    auto face = o->Add<Image>();
    // Keeps the area that takes a finger from falling below Skin::kTouch when a caller makes the
    // button smaller, as ListRow does.
    face->minHitSize = {Skin::kTouch, Skin::kTouch};
    face->SetGradient(top, bottom);
    face->radius = Skin::kRadius;
    face->outlineWidth = Skin::kEdge;
    face->outlineColor = edge;
    face->shadowColor = edge;  // the lip under the face
    face->shadowOffset = {0, -Skin::kLip};
    // No softness gives the shadow a hard edge, so it reads as the side of a solid button.
    face->shadowSoftness = 0;
    Gloss(o, Skin::kRadius);
    ButtonLabel(o, std::move(text), edge, Skin::kHeading);
    o->Add<Bounds>();
    auto b = o->Add<Button>();
    AddAction(*b, std::move(action));
    return b;
}

Ref<Button> PrimaryButton(Ref<Object> parent, std::string name, std::string text, Action action) {
    return StyledButton(parent, std::move(name), std::move(text), ButtonStyle::Primary, std::move(action));
}

Ref<Button> SecondaryButton(Ref<Object> parent, std::string name, std::string text, Action action) {
    return StyledButton(parent, std::move(name), std::move(text), ButtonStyle::Secondary, std::move(action));
}

Ref<Button> IconButton(Ref<Object> parent, std::string name, const std::string& sprite, Action action) {
    auto o = Node(parent, std::move(name));
    RectOf(o).SetSize({Skin::kIconButton, Skin::kIconButton});
    auto face = o->Add<Image>();
    face->minHitSize = {Skin::kTouch, Skin::kTouch};
    face->SetGradient(Skin::kDangerTop, Skin::kDangerBottom);
    // Half the side length turns the square into a circle.
    face->radius = Skin::kIconButton / 2;
    face->outlineWidth = Skin::kEdge;
    face->outlineColor = Skin::kDangerEdge;
    face->shadowColor = Skin::kDangerEdge;
    face->shadowOffset = {0, -6};
    face->shadowSoftness = 0;
    auto icon = Icon(o, "Icon", sprite);
    Fill(icon->Owner(), {28, 28, 28, 28});
    o->Add<Bounds>();
    auto b = o->Add<Button>();
    AddAction(*b, std::move(action));
    return b;
}

// The row holds a label and a touch area, and the Toggle sits on the touch area. The off state is
// always drawn, and the on state is a full overlay above it that the toggle shows or hides.
// Callers who want the row itself take the returned toggle's parent.
Ref<Toggle> Switch(Ref<Object> parent, std::string name, std::string text, bool on) {
    auto row = Node(parent, std::move(name));
    RectOf(row).SetSize({800, Skin::kTouch});
    auto label = Label(row, "Label", std::move(text), LabelStyle::Body);
    // Leaves 200 free at the right for the touch area of 196.
    RectOf(label->Owner()).Stretch({0, 0, 200, 0});
    label->SetAlignment(TextAnchor::MiddleLeft);
    auto hit = Node(row, "Switch");  // a fingertip's height around the track
    Place(hit, {1, 0.5f}, {196, Skin::kTouch});
    // Fully transparent, but there has to be an image here for the tap to land on.
    hit->Add<Image>()->SetColor(Hex(0, 0));
    auto track = Node(hit, "Track");
    Place(track, {0.5f, 0.5f}, {176, 88});
    auto back = track->Add<Image>();
    back->raycastTarget = false;
    back->SetColor(Hex(0xB9A58A));
    back->radius = 44;
    auto knobOff = Node(track, "KnobOff");
    // A knob of 72 in a track of 88 leaves 8 above and below, matched by the 8 at the side.
    Place(knobOff, {0, 0.5f}, {72, 72}, {8, 0});
    auto k1 = knobOff->Add<Image>();
    k1->SetColor(Skin::kLight);
    k1->radius = 36;
    k1->raycastTarget = false;
    auto onState = Node(track, "On");
    Fill(onState);
    auto onImg = onState->Add<Image>();
    onImg->SetGradient(Skin::kPrimaryTop, Skin::kPrimaryBottom);
    onImg->radius = 44;
    onImg->raycastTarget = false;
    auto knobOn = Node(onState, "Knob");
    Place(knobOn, {1, 0.5f}, {72, 72}, {-8, 0});
    auto k2 = knobOn->Add<Image>();
    k2->SetColor(Skin::kLight);
    k2->radius = 36;
    k2->raycastTarget = false;
    auto toggle = hit->Add<Toggle>();
    toggle->targetGraphic = back;
    // This overlay covers the grey track and its left knob, so showing it is the whole change of
    // state.
    toggle->graphic = onState;
    toggle->pressedScale = 1;
    // The false sets the state without notifying listeners, and the click is attached only
    // afterwards, so building a switch makes no sound.
    toggle->SetIsOn(on, false);
    toggle->onValueChanged.Add([](bool) { PlayClick(); });
    return toggle;
}

Ref<Slider> SliderRow(Ref<Object> parent, std::string name, std::string text, float value) {
    auto row = Node(parent, std::move(name));
    RectOf(row).SetSize({800, Skin::kTouch});
    auto label = Label(row, "Label", std::move(text), LabelStyle::Body);
    // 420 for the slider and a gap of 20.
    RectOf(label->Owner()).Stretch({0, 0, 440, 0});
    label->SetAlignment(TextAnchor::MiddleLeft);
    auto track = Node(row, "Slider");
    RectOf(track).SetAnchors({1, 0.5f}, {1, 0.5f});
    RectOf(track).SetPivot({1, 0.5f});
    RectOf(track).SetSizeDelta({420, Skin::kTouch});
    auto hit = track->Add<Image>();  // the whole row height takes the finger
    hit->SetColor(Hex(0, 0));
    // The groove stops short of each end of the row, which takes the finger all along.
    auto groove = Node(track, "Groove");
    // Leaves a groove 420 - 64 = 356 wide inside the touch area.
    Fill(groove, {32, 38, 32, 38});
    auto g = groove->Add<Image>();
    g->SetColor(Hex(0x6B5640));
    g->radius = 18;
    g->raycastTarget = false;
    auto fill = Node(groove, "Fill");
    auto f = fill->Add<Image>();
    f->SetGradient(Skin::kSecondaryTop, Skin::kSecondaryBottom);
    f->radius = 18;
    f->raycastTarget = false;
    // The knob slides in the groove less half its width at each end, so that at either end it stays on the groove.
    auto area = Node(groove, "HandleArea");
    // The knob's centre then travels 356 - 64 = 292, and its own 64 fills the rest.
    Fill(area, {32, 0, 32, 0});
    auto handle = Node(area, "Handle");
    RectOf(handle).SetSizeDelta({64, 36});
    auto h = handle->Add<Image>();
    h->SetColor(Skin::kLight);
    h->radius = 32;
    h->outlineWidth = 4;
    h->outlineColor = Skin::kSecondaryEdge;
    h->raycastTarget = false;
    auto slider = track->Add<Slider>();
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(handle);
    slider->pressedScale = 1;
    // Set last, once the fill and the handle are assigned, so that both can follow the value. It
    // does not notify listeners.
    slider->SetValue(value, false);
    return slider;
}

// Returns the inner fill, so a caller moves the bar with SetFillAmount; to place or size the whole
// bar, use the fill's parent. The fraction runs from 0 to 1.
Ref<Image> ProgressBar(Ref<Object> parent, std::string name, float fraction, std::string text) {
    auto o = Node(parent, std::move(name));
    RectOf(o).SetSize({600, 56});
    o->Add<Bounds>();
    auto back = o->Add<Image>();
    back->SetColor(Skin::kProgressBack);
    back->radius = 28;
    back->raycastTarget = false;
    auto fill = Node(o, "Fill");
    Fill(fill, {6, 6, 6, 6});
    auto f = fill->Add<Image>();
    f->SetGradient(Skin::kProgressTop, Skin::kProgressBottom);
    // The outer radius of 28 less the inset of 6, so the two curves run parallel.
    f->radius = 22;
    f->SetFillAmount(fraction);
    f->raycastTarget = false;
    // An empty text makes no label at all, so there is none to fill in later.
    if (!text.empty()) {
        auto t = Label(o, "Label", std::move(text), LabelStyle::Number);
        Fill(t->Owner());
        t->SetFontSize(Skin::kSmall);
        t->SetOutline(3, Skin::kOutline);
    }
    return f;
}

// ---- compounds ----

namespace {
/// Where a dialog's body starts under the top of its card: clear of the title band.
constexpr float kDialogBodyTop = 110;
}  // namespace

DialogParts Dialog(Ref<Object> parent, std::string name, std::string title, glm::vec2 size) {
    DialogParts d;
    auto shade = Panel(parent, std::move(name), PanelStyle::Shade);
    // The shade is the dialog's root: switching it on or off shows or hides the window and
    // everything in it.
    d.root = Ref<Object>(&shade->Owner());
    Fill(d.root);
    auto card = Panel(d.root, "Window", PanelStyle::Card);
    d.window = Ref<Object>(&card->Owner());
    Place(d.window, {0.5f, 0.5f}, size, {0, -30});
    auto ribbon = Node(d.window, "Header");
    RectOf(ribbon).SetAnchors({0.5f, 1}, {0.5f, 1});
    // Sixty narrower on each side than the card: a dialog 920 wide gets a ribbon of 800.
    RectOf(ribbon).SetSizeDelta({size.x - 120, 150});
    RectOf(ribbon).SetAnchoredPosition({0, -10});
    ribbon->Add<Overhang>()->reason = "the title ribbon straddles the card's top edge";
    auto band = ribbon->Add<Image>();
    band->SetGradient(Skin::kHeaderTop, Skin::kHeaderBottom);
    band->radius = Skin::kRadius;
    band->outlineWidth = Skin::kEdge;
    band->outlineColor = Hex(0x2D3590);
    band->shadowColor = Hex(0x2D3590);
    band->shadowOffset = {0, -Skin::kLip};
    band->shadowSoftness = 0;
    Gloss(ribbon, Skin::kRadius);
    d.title = Label(ribbon, "Title", std::move(title), LabelStyle::Title);
    Fill(d.title->Owner(), {40, 12, 40, 12});
    d.title->SetBestFit(true, Skin::kReadable);
    // Needs d.root, so it is built after the shade. It hides the dialog and does not destroy it,
    // so the same one can be shown again.
    d.close = IconButton(d.window, "Close", "Close", Action([root = d.root] { root->SetActive(false); }));
    Place(Ref<Object>(&d.close->Owner()), {1, 1}, {Skin::kIconButton, Skin::kIconButton}, {10, 10});
    // With this pivot a quarter of the button, plus the offset of 10, stands out beyond the
    // corner.
    RectOf(Ref<Object>(&d.close->Owner())).SetPivot({0.75f, 0.75f});
    d.close->Owner().Add<Overhang>()->reason = "the close button sits on the card's corner";
    d.body = Column(d.window, "Body", Skin::kGap);
    // The footer's top is at kPad + kLip + kButtonHeight, so this bottom inset leaves kPad - kLip
    // between body and footer. Change the two together.
    Fill(d.body, {Skin::kPad, Skin::kButtonHeight + 2 * Skin::kPad, Skin::kPad, kDialogBodyTop});
    d.body->Get<ColumnLayout>()->expandCross = true;
    d.footer = Row(d.window, "Footer", Skin::kGap);
    RectOf(d.footer).SetAnchors({0, 0}, {1, 0});
    RectOf(d.footer).SetPivot({0.5f, 0});
    RectOf(d.footer).SetSizeDelta({-2 * Skin::kPad, Skin::kButtonHeight});
    // Raised by the lip as well, so that the edge under the buttons does not eat into the padding.
    RectOf(d.footer).SetAnchoredPosition({0, Skin::kPad + Skin::kLip});
    d.footer->Get<RowLayout>()->controlCrossSize = true;
    // Overrides the default of Row, so the buttons take the full height of the footer.
    d.footer->Get<RowLayout>()->expandCross = true;
    return d;
}

// Call it before putting buttons in the footer, as they go with it. The reference is cleared so
// nobody uses the destroyed object, and the body grows down into the freed room.
void WithoutFooter(DialogParts& dialog) {
    Destroy(dialog.footer);
    dialog.footer = {};
    Fill(dialog.body, {Skin::kPad, Skin::kPad, Skin::kPad, kDialogBodyTop});
}

TabBarParts TabBar(Ref<Object> parent, std::string name, const std::vector<Tab>& tabs, int selected) {
    TabBarParts t;
    auto bar = Panel(parent, std::move(name), PanelStyle::Bar);
    t.root = Ref<Object>(&bar->Owner());
    RectOf(t.root).SetAnchors({0, 0}, {1, 0});
    RectOf(t.root).SetPivot({0.5f, 0});
    RectOf(t.root).SetSizeDelta({0, 210});
    auto edge = Node(t.root, "Edge");
    RectOf(edge).SetAnchors({0, 1}, {1, 1});
    RectOf(edge).SetPivot({0.5f, 1});
    RectOf(edge).SetSizeDelta({0, 6});
    // The edge is a child of the same object as the RowLayout below, which would otherwise give it
    // a slot like a tab.
    edge->Add<LayoutElement>()->ignoreLayout = true;
    auto e = edge->Add<Image>();
    e->SetColor(Hex(0x5A63D8));
    e->raycastTarget = false;
    auto row = t.root->Add<RowLayout>();
    row->expandMain = true;
    row->padding = {16, 16, 22, 16};
    row->spacing = 10;
    t.group = t.root->Add<ToggleGroup>();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        auto o = Node(t.root, tab.name);
        auto hit = o->Add<Image>();
        hit->SetColor(Hex(0, 0));
        auto on = Node(o, "Selected");
        Fill(on);
        auto onImg = on->Add<Image>();
        onImg->SetGradient(Skin::kTabOn, Skin::kTabOnBottom);
        onImg->radius = Skin::kRadius;
        onImg->outlineWidth = 4;
        onImg->outlineColor = Hex(0xB86A10);
        onImg->raycastTarget = false;
        Gloss(on, Skin::kRadius);
        auto icon = Icon(o, "Icon", tab.sprite);
        Fill(icon->Owner(), {20, 62, 20, 8});
        auto label = Label(o, "Label", tab.text, LabelStyle::Number);
        Fill(label->Owner(), {4, 4, 4, 112});
        label->SetFontSize(Skin::kSmall);
        label->SetOutline(3, Skin::kOutline);
        label->SetBestFit(true, Skin::kReadable);
        auto toggle = o->Add<Toggle>();
        toggle->graphic = on;
        toggle->normalColor = {1, 1, 1, 1};
        toggle->SetGroup(t.group);
        // Set before the handler is attached and without notifying, so opening a screen makes no
        // click. An index outside the list matches no tab.
        toggle->SetIsOn(int(i) == selected, false);
        toggle->onValueChanged.Add([](bool on) {
            // Changing tabs turns one toggle on and another off; answering only the first gives
            // one click per tap and not two.
            if (on) PlayClick();
        });
        t.tabs.push_back(toggle);
    }
    return t;
}

Ref<Button> ItemTile(Ref<Object> parent, std::string name, const std::string& sprite, Tier tier, std::string corner,
                     Action action) {
    auto o = Node(parent, std::move(name));
    RectOf(o).SetSize({200, 200});
    o->Add<Bounds>();
    auto frame = o->Add<Image>();
    frame->minHitSize = {Skin::kTouch, Skin::kTouch};
    frame->SetGradient(Skin::TierTop(tier), Skin::TierBottom(tier));
    frame->radius = Skin::kRadiusSmall + 6;
    frame->outlineWidth = 4;
    // 55% of the tier's lower colour with its opacity unchanged, so a component of 0.8 becomes
    // 0.44.
    frame->outlineColor = Skin::TierBottom(tier) * glm::vec4(0.55f, 0.55f, 0.55f, 1);
    frame->shadowColor = Skin::kShadow;
    frame->shadowOffset = {0, -8};
    frame->shadowSoftness = 10;
    auto inner = Node(o, "Back");
    Fill(inner, {12, 12, 12, 12});
    auto back = inner->Add<Image>();
    back->SetGradient(Hex(0xFFFFFF, 0.35f), Hex(0xFFFFFF, 0.08f));
    back->radius = Skin::kRadiusSmall;
    back->raycastTarget = false;
    auto icon = Icon(o, "Icon", sprite);
    Fill(icon->Owner(), {30, 30, 30, 30});
    // Without a corner text there is no "Corner" child, so only look it up on tiles that were
    // given one.
    if (!corner.empty()) {
        // The lower part of the tile at any size: a fixed inset from the top leaves a small tile no room.
        auto label = Label(o, "Corner", std::move(corner), LabelStyle::Number);
        Fill(label->Owner(), {12, 6, 16, 0});
        // On a tile of 200 this is the lowest 80, less the bottom inset of 6.
        RectOf(label->Owner()).SetAnchors({0, 0}, {1, 0.4f});
        label->SetAlignment(TextAnchor::LowerRight);
        label->SetFontSize(Skin::kCaption);
        label->SetBestFit(true, Skin::kReadable);
    }
    auto b = o->Add<Button>();
    AddAction(*b, std::move(action));
    return b;
}

// Returns the amount's text so that the caller can update it; the chip itself is that text's
// parent.
Ref<Text> CurrencyChip(Ref<Object> parent, std::string name, const std::string& sprite, std::string amount,
                       Action add) {
    auto o = Node(parent, std::move(name));
    RectOf(o).SetSize({add.call ? 340.0f : 300.0f, 84});
    o->Add<Bounds>();
    auto pill = o->Add<Image>();
    pill->SetColor(Skin::kChip);
    pill->radius = 42;
    pill->outlineWidth = 3;
    pill->outlineColor = Hex(0x5A63D8, 0.8f);
    auto icon = Icon(o, "Icon", sprite);
    Place(icon->Owner(), {0, 0.5f}, {84, 84}, {14, 0});
    auto value = Label(o, "Amount", std::move(amount), LabelStyle::Number);
    // With a plus the number stops 104 from the right edge, 4 short of the button's 100.
    Fill(value->Owner(), {96, 4, add.call ? 104.0f : 24.0f, 4});
    value->SetAlignment(TextAnchor::MiddleRight);
    value->SetBestFit(true, Skin::kReadable);
    if (add.call) {
        auto plus = Node(o, "Add");
        Place(plus, {1, 0.5f}, {100, Skin::kTouch}, {0, 0});
        auto hit = plus->Add<Image>();
        hit->SetColor(Hex(0, 0));
        hit->minHitSize = {Skin::kTouch, Skin::kTouch};
        auto dot = Node(plus, "Dot");
        Place(dot, {0.5f, 0.5f}, {64, 64});
        auto face = dot->Add<Image>();
        face->SetGradient(Skin::kPrimaryTop, Skin::kPrimaryBottom);
        face->radius = 32;
        face->outlineWidth = 3;
        face->outlineColor = Skin::kPrimaryEdge;
        face->raycastTarget = false;
        auto sign = Label(dot, "Plus", "+", LabelStyle::Number);
        Fill(sign->Owner(), {0, 4, 0, 0});
        sign->SetFontSize(44);
        auto b = plus->Add<Button>();
        // The action is moved away only here, after the last test of add.call.
        AddAction(*b, std::move(add));
    }
    return value;
}

// Cells with a positive width give a grid, and anything else gives a column. Rows go under
// content, while root is the window to place or size.
ScrollParts ScrollList(Ref<Object> parent, std::string name, glm::vec2 cell) {
    ScrollParts s;
    s.root = Node(parent, std::move(name));
    auto catcher = s.root->Add<Image>();  // empty room between rows still takes a drag
    catcher->SetColor(Hex(0, 0));
    s.root->Add<RectMask>();
    s.content = Node(s.root, "Content");
    auto& cr = RectOf(s.content);
    cr.SetAnchors({0, 1}, {1, 1});
    // Pinned by its top edge, so the content grows downwards as rows are added.
    cr.SetPivot({0.5f, 1});
    cr.SetSizeDelta({0, 0});
    if (cell.x > 0) {
        auto grid = s.content->Add<GridLayout>();
        grid->cellSize = cell;
        grid->spacing = {Skin::kGap, Skin::kGap};
        grid->padding = {Skin::kGap, Skin::kGap, Skin::kGap, Skin::kGap};
        grid->sizeToContent = true;
    } else {
        auto col = s.content->Add<ColumnLayout>();
        col->spacing = Skin::kGap;
        col->padding = {Skin::kGap, Skin::kGap, Skin::kGap, Skin::kGap};
        // The content takes its height from its rows, which tells the ScrollRect how far there is
        // to scroll.
        col->sizeToContent = true;
    }
    s.scroll = s.root->Add<ScrollRect>();
    s.scroll->content = Ref<RectTransform>(&cr);
    return s;
}

ListRowParts ListRow(Ref<Object> parent, std::string name, const std::string& sprite, std::string title,
                     std::string caption, std::string buttonText, Action action) {
    ListRowParts r;
    auto card = Panel(parent, std::move(name), PanelStyle::Inset);
    r.root = Ref<Object>(&card->Owner());
    RectOf(r.root).SetSize({900, 200});
    // Gives a layout the row's height, while the line above sets the rect for use outside one.
    Size(r.root, -1, 200);
    auto tile = Node(r.root, "IconTile");
    Place(tile, {0, 0.5f}, {130, 130}, {20, 0});
    auto back = tile->Add<Image>();
    back->SetGradient(Skin::kHeaderTop, Skin::kHeaderBottom);
    back->radius = Skin::kRadiusSmall;
    back->raycastTarget = false;
    Fill(Ref<Object>(&Icon(tile, "Icon", sprite)->Owner()), {18, 18, 18, 18});
    // The button takes 250 plus 24 from the edge, so 300 leaves 26 between it and the text.
    const float right = buttonText.empty() ? 30.0f : 300.0f;
    r.title = Label(r.root, "Title", std::move(title), LabelStyle::Heading);
    // A title's line over two of caption.
    Fill(r.title->Owner(), {175, 122, right, 14});
    r.title->SetFontSize(Skin::kBody);
    r.title->SetAlignment(TextAnchor::MiddleLeft);
    r.title->SetBestFit(true, Skin::kReadable);
    r.caption = Label(r.root, "Caption", std::move(caption), LabelStyle::Caption);
    // In a row of 200 the caption spans 14 to 122 and the title 122 to 186, so they meet without
    // overlapping. Both share the same right inset.
    Fill(r.caption->Owner(), {175, 14, right, 78});
    r.caption->SetAlignment(TextAnchor::MiddleLeft);
    r.caption->SetWrap(true);
    r.caption->SetBestFit(true, Skin::kReadable);
    // Without a button text r.button stays null and the action is dropped.
    if (!buttonText.empty()) {
        r.button = PrimaryButton(r.root, "Button", std::move(buttonText), std::move(action));
        Place(Ref<Object>(&r.button->Owner()), {1, 0.5f}, {250, 116}, {-24, 4});
        // Depends on the child name that ButtonLabel uses; renaming it there breaks this lookup.
        r.button->Owner().Find("Label")->Get<Text>()->SetFontSize(Skin::kBody);
    }
    return r;
}

Ref<Image> Cooldown(Ref<Object> tile, float remaining) {
    auto o = Node(tile, "Cooldown");
    // The same insets as the "Back" panel of ItemTile, so the tile's coloured rim stays bright.
    Fill(o, {12, 12, 12, 12});
    auto img = o->Add<Image>();
    img->SetColor(Hex(0x0B0C24, 0.62f));
    img->radius = Skin::kRadiusSmall;
    img->fillMethod = Image::FillMethod::Radial;
    // The fraction still to wait: 1 covers the whole tile and 0 none of it. Keep the returned
    // image to update it.
    img->SetFillAmount(remaining);
    // The tile under the overlay still receives taps, so whoever handles them has to refuse one
    // that comes too early.
    img->raycastTarget = false;
    return img;
}

Ref<Text> Badge(Ref<Object> parent, std::string text) {
    auto dot = Node(parent, "Badge");
    Place(dot, {1, 1}, {64, 64}, {8, 8});
    RectOf(dot).SetPivot({0.75f, 0.75f});
    dot->Add<Overhang>()->reason = "a badge sits on its parent's corner";
    auto img = dot->Add<Image>();
    img->SetGradient(Skin::kDangerTop, Skin::kDangerBottom);
    img->radius = 32;
    img->outlineWidth = 4;
    img->outlineColor = Skin::kLight;
    img->raycastTarget = false;
    auto label = Label(dot, "Count", text, LabelStyle::Number);
    Fill(label->Owner(), {4, 6, 4, 4});
    label->SetFontSize(Skin::kSmall);
    label->SetOutline(2, Skin::kDangerEdge);
    label->SetBestFit(true, Skin::kReadable);
    // The text was copied into the label above because it is tested here. An empty badge is
    // hidden, and setting a value later does not show it: the label's parent must be activated
    // too.
    dot->SetActive(!text.empty());
    return label;
}

namespace Skin {
// The switch names every tier and has no default, so a new one needs a case here and in
// TierBottom. The return after it gives a value outside the enum the Common colour.
glm::vec4 TierTop(Tier tier) {
    switch (tier) {
        case Tier::Common: return Hex(0xC3CAD3);
        case Tier::Uncommon: return Hex(0x8BE07A);
        case Tier::Rare: return Hex(0x6FB6FF);
        case Tier::Epic: return Hex(0xC98BFF);
        case Tier::Legendary: return Hex(0xFFD166);
    }
    return Hex(0xC3CAD3);
}
// The darker end of the tier's gradient, which ItemTile also darkens further for its outline.
glm::vec4 TierBottom(Tier tier) {
    switch (tier) {
        case Tier::Common: return Hex(0x8792A0);
        case Tier::Uncommon: return Hex(0x3FA34A);
        case Tier::Rare: return Hex(0x2F6FE0);
        case Tier::Epic: return Hex(0x8034D6);
        case Tier::Legendary: return Hex(0xF08A1C);
    }
    return Hex(0x8792A0);
}
}  // namespace Skin

}  // namespace content::kit
