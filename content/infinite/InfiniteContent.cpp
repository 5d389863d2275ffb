/*
 * Turns a wave tile's JSON into level events and builds the dialog that offers to resume or
 * abandon a saved run. Registration ties a component name to MakeLevelEvents, which hangs a holder
 * with a hidden piece at a named place in the bundle, fills the piece with a chest or a fairy, and
 * gives the controller an animator group that raises it. Bad event data throws
 * std::invalid_argument. The dialog is independent of the events: it wires kit widgets into a
 * ProgressSavedScreen and stays hidden until a caller shows it.
 */
#include "content/infinite/InfiniteContent.h"

#include <string>

#include "combat/perks/display/PerkIngameUIManager.h"
#include "content/combat/Fighters.h"
#include "content/economy/LevelDrops.h"
#include "content/kit/Kit.h"
#include "economy/chests/ChestTypes.h"
#include "levelruns/assets/BundleBuilder.h"
#include "levelruns/screens/ProgressSavedScreen.h"
#include "levelruns/stage/LevelEventsController.h"
#include "platform/core/Localisation.h"
#include "platform/json/Enum.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "shell/UIManager.h"
#include "shell/widgets/ParentGroupAnimator.h"
#include "shell/widgets/ParentObjectAnimationSequencer.h"

namespace content::infinite {

using namespace platform;

namespace {

Ref<Object> OwnerOf(Component& c) {
    return Ref<Object>(&c.Owner());
}

/// Seconds that a raised piece takes to come up out of the ground (and to sink back).
constexpr float kRiseSeconds = 0.8f;

/// A fairy on a wave tile: the hero walking into her opens the trader, once per showing.
class WaveFairy : public Component {
public:
    // Set by the first greeting and cleared in OnEnable, so stepping in and out of the sphere
    // opens the trader once, while hiding and raising her again rearms her.
    bool greeted = false;
    void OnEnable() override { greeted = false; }
    void OnTriggerEnter(Collider& other) override {
        if (greeted || !other.CompareTag("Player")) return;
        greeted = true;
        SpawnRing(Owner().Position(), 2.2f, Hex(0xB58CF2));
        if (auto ui = game::UIManager::Instance()) ui->EnablePerkTrader();
    }
};

Ref<Object> Piece(Ref<Object> parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 colour) {
    auto o = Object::Create(name, parent);
    o->SetLocalPosition(at);
    auto r = o->Add<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->tint = colour;
    return o;
}

void BuildFairy(Ref<Object> parent) {
    auto fairy = Object::Create("Fairy", parent);
    auto glow = Piece(fairy, "Glow", Mesh::Sphere(0.45f, 1), {0, 1.6f, 0}, Hex(0xE6D2FF));
    glow->Get<MeshRenderer>()->emission = {0.5f, 0.4f, 0.7f};
    glow->Get<MeshRenderer>()->blobShadow = 0.5f;
    Piece(fairy, "WingL", Mesh::Box({0.7f, 0.5f, 0.04f}), {-0.45f, 1.7f, -0.1f}, Hex(0xC9B3F2));
    Piece(fairy, "WingR", Mesh::Box({0.7f, 0.5f, 0.04f}), {0.45f, 1.7f, -0.1f}, Hex(0xC9B3F2));
    auto trigger = Object::Create("GreetTrigger", fairy);
    auto sphere = trigger->Add<SphereCollider>();
    sphere->radius = 1.6f;
    sphere->isTrigger = true;
    // The component shares an object with the trigger sphere whose entries it handles, and its
    // ring springs from that object's position.
    trigger->Add<WaveFairy>();
}

/// One event of a wave tile: a group that raises `piece` out of the ground, and sinks and hides it on reverse.
Ref<game::ParentGroupAnimator> RaisingGroup(Ref<Object> holder, Ref<Object> piece) {
    auto sequencer = holder->Add<game::ParentObjectAnimationSequencer>();
    game::ObjectToAnimate entry;
    entry.objectToAnimate = piece;
    entry.ActivateObject = true;
    // The piece starts inactive, so the entry has to switch it on as well as move it.
    entry.ActivateDelay = 0.01f;
    entry.MovePosition = true;
    // Runs from 1.4 below the resting place up to it, so the piece must be built around its own
    // origin at ground level.
    entry.Movement = {{kRiseSeconds, 0, {0, -1.4f, 0}, {0, 0, 0}}};
    // 0.8 + 0.2 gives one second for the whole entry, a little longer than the movement itself.
    entry.WholeAnimationDuration = kRiseSeconds + 0.2f;
    sequencer->Animations.push_back(entry);
    auto group = holder->Add<game::ParentGroupAnimator>();
    // The same sequencer serves both lists, so sinking plays back the very entry that raised the
    // piece.
    group->AnimationsToStart = {sequencer};
    group->AnimationsToReverse = {sequencer};
    return group;
}

/// {"type": "LevelEventsController", "events": [{"EventType": "ChestEvent", "at": "ChestSpawns",
///  "raises": "chest", "chest": "RareChest"}, {"EventType": "FairyEvent", "at": "ChestSpawns", "raises": "fairy"}]}
void MakeLevelEvents(Object& object, const json::Value& fields, const game::BundleBuilder::Resolve& resolve) {
    // Added before the events are looked up, so a tile without an "events" field still gets a
    // controller, with no groups in it.
    auto controller = object.Add<game::LevelEventsController>();
    const json::Value* events = fields.Find("events");
    if (!events) return;
    for (const json::Value& event : events->Items()) {
        const std::string kind = event.Find("EventType") ? event.Find("EventType")->AsString() : std::string();
        // A missing EventType arrives here as an empty string and goes through the same lookup as
        // a misspelt one.
        auto type = json::EnumFromName<game::LevelEvents>(kind);
        if (!type) throw std::invalid_argument("unknown level event \"" + kind + "\"");
        auto at = resolve(event.Find("at") ? event.Find("at")->AsString() : std::string());
        if (!at) throw std::invalid_argument("level event " + kind + " has no place");
        // The animators go on the holder and not on the piece, because the piece is switched off
        // while it waits and the holder is not.
        auto holder = Object::Create(kind, at);
        auto piece = Object::Create("Raised", holder);
        piece->SetActive(false);
        // What a player walks up to once it stands (the autoplay bot looks for it too).
        piece->SetTag("Visit");
        piece->Add<InView>();
        const std::string raises = event.Find("raises") ? event.Find("raises")->AsString() : std::string();
        if (raises == "chest") {
            // Only an absent field falls back to CommonChest; a name that is present but unknown
            // throws.
            const std::string chest = event.Find("chest") ? event.Find("chest")->AsString() : "CommonChest";
            auto chestType = json::EnumFromName<game::ChestTypes>(chest);
            if (!chestType) throw std::invalid_argument("unknown chest \"" + chest + "\"");
            Instantiate(economy::LevelChestTemplate(*chestType), piece);
        } else if (raises == "fairy") {
            BuildFairy(piece);
        } else {
            // A missing "raises" also ends here, so no event can raise an empty piece.
            throw std::invalid_argument("level event " + kind + " raises nothing known");
        }
        controller->EventsGroupAnimator.push_back({*type, RaisingGroup(holder, piece)});
    }
}

// The template is a function-local static, so its address stays valid for the rest of the program
// and the screen can keep a pointer to it.
const Template& SavedPerkCell() {
    static const Template t{"PerkItemDisplay", [](Object& o) {
                                Ref<Object> cell(&o);
                                kit::Size(cell, 120, 120);
                                auto display = o.Add<game::PerkItemDisplay>();
                                display->Frame = kit::Panel(cell, "Rim", kit::PanelStyle::Inset);
                                kit::Fill(display->Frame->Owner());
                                display->PerkBackground = kit::Panel(cell, "Back", kit::PanelStyle::Card);
                                // Insets of 8 and then 20 in a 120 cell leave a back of 104 and an
                                // icon of 80, so the rim shows around both.
                                kit::Fill(display->PerkBackground->Owner(), glm::vec4(8));
                                display->Icon = kit::Icon(cell, "Icon", "");
                                kit::Fill(display->Icon->Owner(), glm::vec4(20));
                            }};
    return t;
}

}  // namespace

void RegisterWaveTileComponents() {
    // The name must equal the "type" string that bundles use.
    game::BundleBuilder::RegisterComponent("LevelEventsController", MakeLevelEvents);
}

Ref<Object> BuildSavedProgressScreen(Ref<Object> parent) {
    auto d = kit::Dialog(parent, "ProgressSavedScreen", Term("SAVED_RUN_TITLE"), {920, 1060});
    auto screen = d.root->Add<game::ProgressSavedScreen>();
    using S = game::ProgressSavedScreen;
    screen->levelText = kit::Label(d.body, "LevelText", "", kit::LabelStyle::Heading);
    // A width of -1 leaves the width to the dialog's body column and fixes only the height.
    kit::Size(OwnerOf(*screen->levelText), -1, 80);
    screen->progressText = kit::Label(d.body, "ProgressText", "", kit::LabelStyle::Body);
    kit::Size(OwnerOf(*screen->progressText), -1, 130);
    auto caption = kit::Label(d.body, "PerksCaption", Term("SAVED_RUN_PERKS"), kit::LabelStyle::Caption);
    kit::Size(OwnerOf(*caption), -1, 60);
    auto perks = kit::Grid(d.body, "PerkDisplayLocation", {120, 120}, {14, 14});
    // Three rows fit: 3 * 120 + 2 * 14 = 388, within 390.
    kit::Size(perks, -1, 390);
    screen->PerkDisplayLocation = perks;
    screen->PerkItemDisplay = &SavedPerkCell();
    kit::SecondaryButton(d.footer, "Cancel", Term("SAVED_RUN_ABANDON"), {screen, &S::Cancel});
    kit::PrimaryButton(d.footer, "ConfirmLoadProgress", Term("SAVED_RUN_RESUME"), {screen, &S::ConfirmLoadProgress});
    // The dialog's own close button would only hide the root, running neither Cancel nor
    // ConfirmLoadProgress, so the player is left with the two footer buttons.
    d.close->Owner().SetActive(false);
    d.root->SetActive(false);
    return d.root;
}

}  // namespace content::infinite
