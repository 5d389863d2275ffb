// The first-run tutorial level, "Tutorial New": a small meadow where a new player learns to walk, swing, roll,
// shoot, fight, pick a perk, use the power and open a chest. The director walks the fourteen steps in order; each
// shows a hint that names the touch control and the key, and reports itself when done. At the end it leaves for
// the menu through TutorialManager.

#include <cmath>
#include <string>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "combat/perks/PerkManager.h"
#include "content/combat/CombatControls.h"
#include "content/combat/Fighters.h"
#include "content/combat/HeroInput.h"
#include "content/economy/LevelDrops.h"
#include "content/kit/Kit.h"
#include "content/runscreens/RunScreens.h"
#include "content/tutorial/Tutorial.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "playerdata/ProfileManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace content::tutorial {

using namespace platform;
using game::EnemyTypes;

namespace {

// The hero starts 8 units short of the glowing circle, facing a walk along positive z; "back" in
// the roll step therefore means towards negative z.
constexpr glm::vec3 kStart{0, 0.05f, -6};
constexpr glm::vec3 kMarker{0, 0, 2};
// Five units ahead of the start, on the line to the circle. The chest appears here only after the
// hero has been sent back to the start.
constexpr glm::vec3 kChestAt{0, 0, -1};

Ref<Object> Part(Ref<Object> parent, const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 color) {
    auto o = Object::Create(name, parent);
    o->SetLocalPosition(at);
    auto r = o->Add<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->tint = color;
    return o;
}

/// The steps' hints, in order; each names the touch control and the key.
constexpr const char* kHints[] = {
    "Welcome, hero!",
    "Walk to the glowing circle: drag the stick, or use W A S D.",
    "Swing your sword: tap the sword button, or press J.",
    "Roll out of harm's way: tap the boots button, or press K.",
    "Roll once more: boots button, or K.",
    "Roll back: turn round with the stick (or S), then roll (K).",
    "An orc! Walk up to it and swing: sword button, or J.",
    "Shoot your bow: tap the bow button, or press L.",
    "Shoot again when the bow is ready: bow button, or L.",
    "A goblin archer! Shoot it (bow button, or L) or cut it down (sword button, or J).",
    "You grew stronger: tap a perk to take it.",
    "A spider! Cut it down: sword button, or J.",
    "Unleash your power: tap the fire button, or press Q.",
    "Walk into the chest to open it: drag the stick, or use W A S D.",
    "Well done! Off to the castle.",
};

/// Walks the tutorial's steps. Each step waits for what it teaches, then reports itself.
class TutorialDirector : public Component {
public:
    // The references are filled in by the scene builder after the component is added. The walk
    // uses the analytics, manager, listener and pool parent without a check, so they must be set
    // before the component starts; the hint, marker and power button are checked first.
    Ref<game::TutorialAnalytics> analytics;
    Ref<game::TutorialManager> manager;
    Ref<StateMachine> listener;  // hears the screens' closing broadcasts
    Ref<Text> hint;
    Ref<Object> poolParent;
    Ref<Object> marker;
    Ref<Object> powerButton;
    // Index of the hint last shown, 0 to 14.
    int step = 0;

    void OnStart() override { StartRoutine(Run()); }

    void OnUpdate() override {
        // The hero cannot die here: a low bar fills again.
        auto run = game::GameManager::Instance();
        // Checked every frame: with a maximum of 100, health of 39 triggers the refill and exactly
        // 40 does not.
        if (run && run->PlayerObject && run->CurrentHealth() < run->MaxHealth() * 0.4f) run->HealRevive(1);
    }

private:
    // The index must lie within the hint table, 0 to 14. The step is recorded even when there is
    // no label to write to.
    void Say(int index) {
        step = index;
        if (hint) hint->SetValue(kHints[index]);
    }

    // Looked up afresh on each call, so no stale hero is kept; without a hero the result is empty.
    static Ref<StateMachine> HeroMachine() {
        auto hero = HeroRig::Find();
        return hero ? hero->Machine() : Ref<StateMachine>();
    }

    // Matches by prefix, so a name such as "Attack 2" would count as "Attack". Without a hero the
    // answer is false, and a waiting step simply keeps waiting.
    static bool InState(const char* prefix) {
        auto m = HeroMachine();
        return m && m->ActiveStateName().starts_with(prefix);
    }

    /// Waits until the hero enters a state whose name starts with `prefix`, having first been out of it.
    Routine Enter(const char* prefix) {
        while (InState(prefix)) co_await NextFrame();
        while (!InState(prefix)) co_await NextFrame();
    }

    // Rolls in other directions do not end the step; the loop waits for the next one. Each pass
    // first waits for the current roll to end, so the roll that finished the previous step is not
    // counted again.
    Routine RollBack() {
        for (;;) {
            co_await Enter("Dash");
            // Back toward the start: pulled down while rolling, or turned round before it.
            auto input = HeroInput::Find();
            auto hero = HeroRig::Find();
            // Either sign is enough, judged in the frame the roll is noticed. For a facing of
            // length 1, z below -0.3 means the hero has turned more than about 107 degrees away
            // from straight ahead.
            if ((input && input->Move().y < -0.3f) || (hero && hero->Facing().z < -0.3f)) co_return;
        }
    }

    // Takes one enemy from the pool, places and activates it, then waits for its end. If no enemy
    // can be had it returns at once, so the tutorial moves on instead of stalling.
    Routine Fight(EnemyTypes kind, glm::vec3 at) {
        // The pool manager is added to this object at the beginning of the walk, so no fight may
        // come before that.
        auto pools = poolParent->Get<game::EnemyPoolManager>();
        auto activator = pools ? pools->GetEnemy(kind, 1, at) : Ref<game::EnemyActivator>();
        if (!activator) co_return;
        Ref<game::Enemy> enemy = activator->EnemyScript;
        // Set before activation, so the flag is already in place when the enemy wakes.
        if (enemy) enemy->SpawnedByBoss = true;
        activator->ActivateEnemy();
        // Ends on whichever comes first: the enemy object is gone, its death is flagged or its
        // health has run out. Capturing by reference works because the local lives in this
        // routine's frame for as long as the wait lasts.
        co_await Until([&enemy] { return !enemy || enemy->DeadBeforAnim || enemy->CurrentHealth <= 0; });
        co_await Seconds(1.0f);
    }

    // Arms the listener, then looks once a frame until it rests in the named state. Arming also
    // clears what an earlier wait heard, so an old "Perk" cannot answer a new one.
    Routine Heard(const char* state) {
        listener->Send("Listen");
        while (listener->ActiveStateName() != state) co_await NextFrame();
    }

    // The whole lesson in one routine: show a hint, wait for the action, report it, go on. The
    // waits at the top matter, since the steps use the loaded profile, the hero and the filled
    // pools without checking them again.
    Routine Run() {
        co_await Until([] { return game::ProfileManager::IsEverythingLoaded(); });
        auto run = game::GameManager::Instance();
        co_await Until([&run] { return run && run->PlayerObject; });
        run->HealRevive(1);
        auto pools = poolParent->Add<game::EnemyPoolManager>();
        // One enemy of each kind is enough, as each is fought once. A fight with another kind
        // needs its pool added here.
        for (EnemyTypes kind : {EnemyTypes::MiniOrc, EnemyTypes::Archer, EnemyTypes::Spider})
            pools->CreatePool(kind, 1);
        co_await Until([&pools] { return pools->PoolsCreated(); });

        Say(0);
        analytics->SendTutorialEnteredEvent();
        co_await Seconds(1.5f);

        Say(1);
        // The start is the first waypoint and the glowing circle the second, so a count of 2 means
        // the circle has been reached.
        co_await Until([&run] { return run->WayPointCount >= 2; });
        if (marker) marker->SetActive(false);
        analytics->SendWayppointStepCompleteEvent();

        Say(2);
        co_await Enter("Attack");
        analytics->SendNormalAttackStepCompleteEvent();

        Say(3);
        co_await Enter("Dash");
        analytics->SendFirstRollStepCompleteEvent();
        Say(4);
        // Needs a second, separate roll: the wait begins by letting the roll that ended the last
        // step finish.
        co_await Enter("Dash");
        analytics->SendSecondRollStepCompleteEvent();
        Say(5);
        co_await RollBack();
        analytics->SendRollBackStepCompleteEvent();

        Say(6);
        // Read now because the hero may have rolled anywhere. The orc appears 5 units further
        // along z at ground height: a hero at (1, 0.05, 3) meets it at (1, 0, 8).
        const glm::vec3 hero = HeroRig::Find()->Owner().Position();
        const glm::vec3 orcAt(hero.x, 0, hero.z + 5);
        co_await Fight(EnemyTypes::MiniOrc, orcAt);
        analytics->SendKillOrcStepCompleteEvent();

        Say(7);
        co_await Enter("Secondary");
        analytics->SendBow1StepCompleteEvent();
        Say(8);
        co_await Enter("Secondary");
        analytics->SendBow2StepCompleteEvent();

        Say(9);
        // Fixed places for the archer and later the spider, mirrored to either side of the path.
        // Both lie about 7.2 from the centre, well inside the wall ring at 14.8.
        const glm::vec3 goblinAt(4, 0, 6);
        co_await Fight(EnemyTypes::Archer, goblinAt);
        analytics->SendKillGoblintepCompleteEvent();

        Say(10);
        run->CurrentLevel = 2;  // the hero's first level-up
        if (auto perks = game::PerkManager::Instance()) perks->PerkScreenLevelUp();
        co_await Heard("Perk");
        analytics->SendPerkCompleteEvent();

        Say(11);
        const glm::vec3 spiderAt(-4, 0, 6);
        co_await Fight(EnemyTypes::Spider, spiderAt);
        analytics->SendKillSpiderCompleteEvent();

        Say(12);
        if (powerButton) powerButton->SetActive(true);
        // The on-screen button sends the power's trigger itself, so the state change shows it; the
        // Q key is watched here directly.
        co_await Until([] { return InState("Ability") || Input::KeyPressed("Q"); });
        // Sends the trigger only for the key press. If the button has already started the power, a
        // second trigger is not sent.
        if (!InState("Ability"))
            if (auto m = HeroMachine()) m->Send("Power Trigger");
        analytics->SendMAgicAbilityrCompleteEvent();
        co_await Seconds(1.0f);

        // Back to the start, with the chest a few steps ahead.
        Say(13);
        // Sent before the chest is created, so the hero is called back to the start first and then
        // has the chest ahead.
        if (auto m = HeroMachine()) m->Send("Reset Player Position");
        // The quaternion takes w first, so this is no rotation.
        Instantiate(economy::LevelChestTemplate(game::ChestTypes::TutorialChest), kChestAt, glm::quat(1, 0, 0, 0));
        co_await Heard("Chest");
        analytics->SendOpenChestCompleteEvent();

        Say(14);
        co_await RealSeconds(1.0f);
        manager->ReturnToMenuEndTutorial();
    }
};

/// The listener of the screens' broadcasts: armed by "Listen", it keeps the last one it heard.
Ref<StateMachine> BuildListener(Ref<Object> o) {
    auto m = o->Add<StateMachine>("Tutorial");
    // Creates the four states and lets "Listen" lead to "Armed" from each of them, "Armed"
    // included. They must exist before "Armed" is looked up below.
    for (const char* s : {"Idle", "Armed", "Perk", "Chest"}) m->State(s).On("Listen", "Armed");
    // Only the armed state reacts to a closing screen; a broadcast that comes while idle is
    // dropped. After hearing one, the machine stays in "Perk" or "Chest" until it is armed again,
    // which lets the director find it by polling.
    m->FindState("Armed")->On("ClosedPerkScreen", "Perk").On("ClosedChestScreen", "Chest");
    m->Start("Idle");
    return m;
}

// Puts the stick and four buttons on the overlay. The last parameter is an output: it receives the
// power button, which the director reveals when its step comes.
void BuildControls(Ref<Object> overlay, Ref<HeroInput> input, Ref<Object>& powerButton) {
    BuildTouchStick(overlay, input);

    // The actions copy the input reference, as they outlive this function, and test it on every
    // press.
    auto attack = kit::IconButton(overlay, "AttackButton", "Sword", kit::Action([input] {
                                      if (input) input->PressAttack();
                                  }));
    // Buttons are anchored to the lower right corner, so a negative x moves them left from the
    // edge.
    kit::Place(attack->Owner(), {1, 0}, {230, 230}, {-70, 110});
    auto dash = kit::IconButton(overlay, "DashButton", "Boots", kit::Action([input] {
                                    if (input) input->PressDash();
                                }));
    kit::Place(dash->Owner(), {1, 0}, {150, 150}, {-330, 90});
    auto bow = kit::IconButton(overlay, "SecondaryButton", "Bow", kit::Action([input] {
                                   if (input) input->PressSecondary();
                               }));
    kit::Place(bow->Owner(), {1, 0}, {150, 150}, {-300, 300});
    // The power is locked for a new hero; this button plays it once the tutorial reaches it.
    auto power = kit::IconButton(overlay, "PowerButton", "Fire", kit::Action([] {
                                     // The hero is looked up at each press, and the trigger is the
                                     // same one the director sends for the Q key.
                                     if (auto hero = HeroRig::Find())
                                         if (auto m = hero->Machine()) m->Send("Power Trigger");
                                 }));
    kit::Place(power->Owner(), {1, 0}, {170, 170}, {-100, 390});
    powerButton = Ref<Object>(&power->Owner());
    powerButton->SetActive(false);
}

// Builds the scene from the ground up: shared assets and enemy templates, the meadow, the hero,
// the bars and controls, and last the director's references. Later parts use earlier ones, such as
// the controls, which need the hero's input and the overlay.
void BuildTutorial() {
    kit::RegisterAssets();
    RegisterEnemyTemplates();
    Renderer3D::SetSun({-0.4f, -1, 0.35f}, {1.0f, 0.95f, 0.85f}, {0.45f, 0.47f, 0.58f});

    // A meadow with a ring of invisible walls.
    auto world = Object::Create("Stage");
    Part(world, "Ground", Mesh::Plane(140), {0, -0.03f, 0}, Hex(0x6FAE4F));
    auto floor = Object::Create("Floor", world);
    // The floor is 0.1 thick around y -0.08, so its top lies at -0.03, level with the visible
    // ground.
    floor->SetLocalPosition({0, -0.08f, 0});
    floor->SetLayer(4);
    floor->Add<BoxCollider>()->size = {140, 0.1f, 140};
    // Twenty-four walls, 15 degrees apart, close the circle. At radius 14.8 neighbours stand about
    // 3.86 apart, and each is 4.2 long, so they overlap without a gap; a larger radius or fewer
    // walls needs longer ones.
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.0f * static_cast<float>(i));
        auto wall = Object::Create("Boundary", world);
        wall->SetPosition({std::cos(a) * 14.8f, 1.5f, std::sin(a) * 14.8f});
        // Turning by the negative angle points the wall's thin side outwards and lays its long
        // side along the circle.
        wall->SetLocalEulerAngles({0, -glm::degrees(a), 0});
        wall->Add<BoxCollider>()->size = {0.6f, 3, 4.2f};
        Part(world, "Tree", Mesh::Cone(1.2f, 3.2f, 6), {std::cos(a) * 16.5f, 0, std::sin(a) * 16.5f}, Hex(0x2F6B35));
    }

    // Rocks and bushes over the meadow, clear of the path the steps take.
    const glm::vec3 props[] = {{-7, 0, -3}, {8, 0, -5}, {-9, 0, 5}, {9, 0, 3}, {-5, 0, 11}, {6, 0, 11}, {-11, 0, -8}};
    // Even entries become rocks and odd ones bushes, so the seven places give four rocks and three
    // bushes. They have no collider and do not stop the hero.
    for (std::size_t i = 0; i < std::size(props); ++i) {
        const bool rock = i % 2 == 0;
        auto prop = Part(world, rock ? "Rock" : "Bush", Mesh::Sphere(rock ? 0.8f : 1.1f, 1), props[i],
                         Hex(rock ? 0x8C8C84 : 0x3F8A3A));
        prop->SetLocalScale(rock ? glm::vec3(1.2f, 0.6f, 1) : glm::vec3(1, 0.8f, 1));
    }

    // The waypoints in order: the start, the ring to walk to, and a spare that is never reached.
    for (glm::vec3 at : {glm::vec3(kStart.x, 0, kStart.z), kMarker, glm::vec3(0, 0, 60)}) {
        // The last place, at z 60, is far outside the wall ring, so the hero cannot walk there.
        auto waypoint = Object::Create("WayPoint", world);
        waypoint->SetTag("WayPoint");
        waypoint->SetPosition(at);
    }
    auto marker = Part(world, "Marker", Mesh::Cylinder(1.6f, 0.08f, 16), kMarker, Hex(0xFFE066));
    marker->Get<MeshRenderer>()->emission = {0.6f, 0.5f, 0.1f};
    auto inView = marker->Add<InView>();
    // The same radius as the disc drawn above; change the two together.
    inView->radius = 1.6f;
    inView->height = 0.1f;

    // The hero, its references and the in-run bars; the tutorial shows only the controls.
    auto hero = BuildHero(kStart);
    auto refs = hero->Parent()->Add<game::PlayerReferences>();
    // The machines are found by name among those of the hero's rig, so these names must match the
    // rig's.
    if (auto rig = hero->Get<HeroRig>()) {
        refs->EnemyHealthUI = StateMachine::Find(*rig->machines, "Enemy Health UI");
        refs->PerkFSM = StateMachine::Find(*rig->machines, "Perks");
    }
    auto hud = Object::Create("InGameCanvas");
    hud->Add<Canvas>()->sortOrder = -6;
    auto area = kit::Node(hud, "Safe");
    area->Add<SafeArea>();
    // Comes before the lines below, which read the bars, the pause button and the input overlay
    // from the same references.
    runscreens::BuildRunHud(area, *refs);
    if (refs->InGameUI) refs->InGameUI->SetActive(false);
    if (refs->PauseButton) refs->PauseButton->SetActive(false);

    // Made before the controls, because they write the power button straight into its field.
    auto director = Object::Create("TutorialDirector")->Add<TutorialDirector>();
    BuildControls(refs->InGameInputOverlay, hero->Get<HeroInput>(), director->powerButton);

    // The hint card over the meadow.
    auto card = kit::Panel(area, "HintCard", kit::PanelStyle::Card);
    kit::Place(card->Owner(), {0.5f, 1}, {980, 200}, {0, -80});
    kit::RectOf(Ref<Object>(&card->Owner())).SetPivot({0.5f, 1});
    // Neither the card nor its text takes input, so touches on them can reach what lies beneath.
    card->raycastTarget = false;
    // The first hint is already visible while the director is still waiting for the profile and
    // the pools.
    auto hint = kit::Label(Ref<Object>(&card->Owner()), "Hint", kHints[0], kit::LabelStyle::Body);
    kit::Fill(hint->Owner(), {30, 16, 30, 16});
    hint->SetWrap(true);
    hint->SetBestFit(true, kit::Skin::kReadable);
    hint->raycastTarget = false;

    BuildFollowCamera(hero, hud, Hex(0x9CC7E8));

    director->analytics = director->Owner().Add<game::TutorialAnalytics>();
    director->manager = director->Owner().Add<game::TutorialManager>();
    director->listener = BuildListener(Ref<Object>(&director->Owner()));
    director->hint = hint;
    // Starts as an empty object; the director adds the pool manager to it, and each fight fetches
    // it from there.
    director->poolParent = Object::Create("Pool Parent");
    director->marker = marker;
}

}  // namespace

void RegisterTutorialScene() {
    SceneManager::Register("Tutorial New", [](Scene&) { BuildTutorial(); });
}

}  // namespace content::tutorial
