/*
 * Builds the CombatArena scene and the bot that plays it. BuildArena puts up the managers, the
 * world, the hero and the overlay, and hands the overlay's banner and loot display to
 * ArenaDirector. The director's routine waits for the profile, the enemy table and the pools, then
 * sends the waves one after another through the level's arena tracker. HealthBar and the director
 * read the shared GameManager and HeroRig each frame. The bot knows nothing of the director: it
 * looks at the scene and answers with key and pointer input.
 */
#include "content/combat/CombatArena.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "combat/damage/ComboHitDisplay.h"
#include "combat/damage/DmgDisplayLogic.h"
#include "combat/damage/DmgDisplayManager.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "combat/perks/PerkManager.h"
#include "content/combat/CombatControls.h"
#include "content/combat/Fighters.h"
#include "content/combat/HeroInput.h"
#include "content/combat/RunEffects.h"
#include "content/combat/StandAloneServices.h"
#include "content/kit/Kit.h"
#include "content/kit/MeshPart.h"
#include "content/perks/PerkScreens.h"
#include "content/perks/PerkTemplates.h"
#include "economy/chests/Chest.h"
#include "economy/loot/InGameUILootManager.h"
#include "economy/loot/LootManager.h"
#include "foundation/icons/IconConfig.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Autoplay.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/widgets/NumberCounter.h"

namespace content {

using namespace platform;
using game::EnemyTypes;

namespace {

/// The waves of the arena: every behaviour, then the boss.
const std::vector<std::vector<EnemyTypes>>& Waves() {
    // A wave of a single kind is staged as a boss fight: Run places it straight ahead at level 2.
    // The last entry is announced as the boss whatever it holds, so a new wave belongs before it.
    static const std::vector<std::vector<EnemyTypes>> waves = {
        {EnemyTypes::Viking, EnemyTypes::Skeleton, EnemyTypes::MiniOrc},
        {EnemyTypes::Wolf, EnemyTypes::Archer, EnemyTypes::Viking},
        {EnemyTypes::Shaman, EnemyTypes::Bear, EnemyTypes::Snake, EnemyTypes::Zombie},
        {EnemyTypes::OrcBoss},
    };
    return waves;
}

Ref<Object> GameObjectWithTag(const char* tag) {
    return FindWithTag(tag);
}

/// Runs the arena: waits for the profile and tables, keeps the level's one arena tracker, and sends the waves.
class ArenaDirector : public Component {
public:
    // Run uses this without a check, while the banner and the loot display may be left empty.
    Ref<Object> poolParent;
    Ref<Text> banner;
    Ref<game::InGameUILootManager> lootUi;
    // -1 until the waves begin, then the index of the current one; after the last wave it equals
    // the number of waves.
    int wave = -1;
    bool cleared = false;

private:
    // Remembers that the defeat is being shown, so the text is set once per death and not on every
    // frame.
    bool defeated_ = false;

public:
    void OnStart() override { StartRoutine(Run()); }
    void OnUpdate() override {
        auto hero = HeroRig::Find();
        if (!hero || !banner) return;
        if (hero->dead && !defeated_) {
            defeated_ = true;
            banner->SetValue(Term("COMBAT_DEFEATED"));
            // The hero is up again: the banner goes away and the next death can show it anew.
            banner->Owner().SetActive(true);
        } else if (!hero->dead && defeated_) {
            defeated_ = false;
            banner->Owner().SetActive(false);
        }
    }

private:
    // The whole course of the arena as one routine. Its locals live as long as it does, so
    // references into them stay valid over the waits.
    Routine Run() {
        co_await Until([] { return game::ProfileManager::IsEverythingLoaded(); });
        auto profile = game::ProfileManager::Instance();
        // A profile that is still due for the tutorial has it completed here, before the run
        // starts.
        if (profile && profile->StartTutorial) game::ProfileManager::CompleteTutorial();
        co_await Until([] {
            auto enemies = game::EnemyConfig::Instance();
            return enemies && enemies->EnemyConfigLoaded;
        });
        auto levels = game::LevelManager::Instance();
        // The level and this routine share one list of trackers, so what a wave adds below is what
        // the level's code sees.
        auto trackers = std::make_shared<std::vector<std::shared_ptr<game::ArenaTracker>>>();
        trackers->push_back(std::make_shared<game::ArenaTracker>());
        trackers->front()->ArenaNumber = 1;
        trackers->front()->ArenaEnemyTracker.emplace();
        if (levels) {
            levels->ArenaTrackerList() = trackers;
            levels->CountTilesCompleted = 0;
            // Each kill updates the arena's display, and with it the loot counters.
            if (lootUi) levels->UpdateArenaUI.Add(lootUi.TryGet(), &game::InGameUILootManager::UpdateLoot);
        }
        if (auto run = game::GameManager::Instance()) {
            // Set before the start signal below, so that its listeners already find the hero in
            // the run.
            run->PlayerObject = GameObjectWithTag("Player");
            run->enableCombo = true;
        }
        // The run starts as a level's does: the run, the loot and the perks hear it.
        game::GameManager::OnGamestart();

        // The pools for the kinds of all waves are asked for up front, so no wave has to wait for
        // one later. Viking stands in two waves, so CreatePool is called for it twice.
        auto pools = poolParent->Add<game::EnemyPoolManager>();
        for (const auto& kinds : Waves())
            for (EnemyTypes kind : kinds) pools->CreatePool(kind, 2);
        // GetEnemy is not called before this has passed, so the first wave finds its pools ready.
        co_await Until([&pools] { return pools->PoolsCreated(); });

        for (wave = 0; wave < static_cast<int>(Waves().size()); ++wave) {
            if (banner)
                banner->SetValue(wave + 1 < static_cast<int>(Waves().size()) ? "WAVE " + std::to_string(wave + 1)
                                                                             : "THE BOSS");
            if (banner) banner->Owner().SetActive(true);
            co_await Seconds(1.2f);
            if (banner) banner->Owner().SetActive(false);
            auto& list = *trackers->front()->ArenaEnemyTracker;
            // Drops the entries of the wave before; they are dead by now, as the wait at the end
            // of the loop saw to.
            list.clear();
            const auto& kinds = Waves()[static_cast<std::size_t>(wave)];
            // Spreads the wave over an arc from 200 to 340 degrees at distance 9, on the side away
            // from the hero's start. Three enemies stand at 200, 270 and 340; the middle one lands
            // at (0, 0, 9). The max keeps a wave of one from dividing by zero, and that one is
            // placed at (0, 0, 8) instead.
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                const float a =
                    glm::radians(200.0f + 140.0f * static_cast<float>(i) / std::max<std::size_t>(1, kinds.size() - 1));
                const glm::vec3 at =
                    kinds.size() == 1 ? glm::vec3(0, 0, 8) : glm::vec3(std::cos(a) * 9, 0, -std::sin(a) * 9);
                const int level = kinds.size() == 1 ? 2 : 1;
                auto activator = pools->GetEnemy(kinds[i], level, at);
                // An enemy that could not be had is left out of the list, so the wave does not
                // wait for its death.
                if (!activator) continue;
                game::EnemyObject entry;
                entry.EnemyScript = activator->EnemyScript;
                entry.EnemyActivate = activator;
                entry.Type = kinds[i];
                entry.Level = level;
                entry.position = at;
                list.push_back(entry);
                // Activated after its entry is in the list, so the tracker knows the enemy by the
                // time it starts to act.
                activator->ActivateEnemy();
            }
            // The wave is over when two groups are down. Listed enemies count once their death
            // animation has finished, and an entry whose script is gone counts as dead. Those a
            // boss called in are not in the list, so they are looked for in the scene, and for
            // them the start of the death is enough.
            co_await Until([&list] {
                for (const auto& e : list)
                    if (e.EnemyScript && !e.EnemyScript->DeadAfteAnim) return false;
                for (auto& enemy : FindObjectsOfType<game::Enemy>())
                    if (enemy->SpawnedByBoss && !enemy->DeadBeforAnim) return false;
                return true;
            });
        }
        cleared = true;
        if (banner) {
            banner->SetValue(Term("COMBAT_CLEARED"));
            banner->Owner().SetActive(true);
        }
    }
};

/// The in-run health bar over the run's health.
class HealthBar : public Component {
public:
    Ref<Image> fill;
    Ref<Text> text;
    // Until the run and the profile are there, the bar keeps what it showed last.
    void OnUpdate() override {
        auto run = game::GameManager::Instance();
        if (!run || !game::ProfileManager::IsEverythingLoaded()) return;
        // At least 1, so the division below is defined even while the run reports no maximum.
        const float max = std::max(1.0f, run->MaxHealth());
        const float now = std::max(0.0f, run->CurrentHealth());
        // Health is rounded up in the text so that a hero who still lives does not read 0: with
        // 0.4 of 100 left it says 1 / 100.
        if (fill) fill->SetFillAmount(now / max);
        if (text)
            text->SetValue(std::to_string(static_cast<int>(std::ceil(now))) + " / " +
                           std::to_string(static_cast<int>(max)));
    }
};

void BuildWorld() {
    Renderer3D::SetSun({-0.4f, -1, 0.35f}, {1.0f, 0.95f, 0.85f}, {0.45f, 0.47f, 0.58f});
    auto world = Object::Create("Arena");
    Part(world, "Grass", Mesh::Plane(90), {0, -0.02f, 0}, Hex(0x6FA84E));
    auto floor = Part(world, "Floor", Mesh::Cylinder(14.5f, 0.1f, 24), {0, -0.08f, 0}, Hex(0xD8C39A));
    // The collider is 90 wide like the grass, not the size of the round floor, so there is ground
    // beyond the pillars too.
    auto ground = floor->Add<BoxCollider>();
    ground->size = {90, 0.1f, 90};
    floor->SetLayer(4);
    for (int ring = 0; ring < 3; ++ring)
        Part(world, "Flagstones", Mesh::Cylinder(4.0f + ring * 4.0f, 0.02f, 24), {0, 0.01f + ring * 0.001f, 0},
             ring % 2 ? Hex(0xCDB68C) : Hex(0xC4AC80));
    // Sixteen pillars at 22.5 degrees close the circle. High and low ones alternate, and the cap's
    // offset follows the pillar's height: 3.0 goes with 3.1, 2.2 with 2.3.
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(22.5f * static_cast<float>(i));
        const glm::vec3 at{std::cos(a) * 15.2f, 0, std::sin(a) * 15.2f};
        auto pillar = Part(world, "Pillar", Mesh::Cylinder(0.55f, i % 2 ? 2.2f : 3.0f, 6), at, Hex(0x9A8F85), 0.8f);
        Part(pillar, "Cap", Mesh::Box({1.3f, 0.3f, 1.3f}), {0, i % 2 ? 2.3f : 3.1f, 0}, Hex(0xB5AAA0));
    }
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees puts each tree behind one of the low pillars, where more
        // of it shows.
        const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f);
        const glm::vec3 at{std::cos(a) * 19, 0, std::sin(a) * 19};
        auto tree = Part(world, "Tree", Mesh::Cylinder(0.3f, 1.4f, 6), at, Hex(0x7A5234), 1.2f);
        Part(tree, "Leaves", Mesh::Cone(1.5f, 3.0f, 7), {0, 1.3f, 0}, Hex(0x4F9A47));
    }
    const glm::vec3 props[] = {{-6, 0.45f, 5}, {6.5f, 0.45f, -4}, {-3, 0.45f, -8}};
    for (const glm::vec3& at : props) {
        auto crate = Part(world, "Crate", Mesh::Box({0.9f, 0.9f, 0.9f}), at, Hex(0xA0632B), 0.7f);
        // The turn is taken from the position so that the crates do not line up: x = -6 gives -54
        // degrees, 6.5 gives 58.5.
        crate->SetLocalEulerAngles({0, at.x * 9, 0});
        crate->Add<BoxCollider>();
    }
}

// Expects a hero that already has its HeroInput, and fills in the director's loot display and
// banner on the way. The order of the calls is the drawing order, with later parts over earlier
// ones.
Ref<Object> BuildOverlay(Ref<Object> hero, Ref<ArenaDirector> director) {
    auto screen = Object::Create("CombatHud");
    screen->Add<Canvas>()->sortOrder = 5;
    auto safe = kit::Node(screen, "Safe");
    safe->Add<SafeArea>();
    auto input = hero->Get<HeroInput>();

    // Damage numbers under everything else of the overlay.
    BuildDamageNumbers(safe);

    // Health, top left.
    auto bar = kit::ProgressBar(safe, "HealthBar", 1, "");
    // The kit returns the bar's fill image; the object to place and to hang the text on is its
    // parent.
    auto barRoot = bar->Owner().Parent();
    kit::Place(barRoot, {0, 1}, {560, 56}, {40, -60});
    auto health = barRoot->Add<HealthBar>();
    health->fill = bar;
    auto hp = kit::Label(barRoot, "HealthText", "", kit::LabelStyle::OnDark);
    kit::Fill(hp->Owner());
    hp->SetAlignment(TextAnchor::MiddleCenter);
    health->text = hp;

    // The run's loot, top right: coins and hero crystals count up as they drop.
    auto lootRow = kit::Node(safe, "RunLoot");
    kit::Place(lootRow, {1, 1}, {420, 70}, {-40, -60});
    auto lootUi = lootRow->Add<game::InGameUILootManager>();
    const struct {
        const char* name;
        const char* sprite;
        float x;
    } chips[] = {{"GoldText", "Coin", 0}, {"CrystalText", "Gem", 210}};
    for (const auto& chip : chips) {
        auto panel = kit::Panel(lootRow, std::string(chip.name) + "Chip", kit::PanelStyle::Shade);
        kit::Place(panel->Owner(), {0, 0.5f}, {200, 70}, {chip.x, 0});
        auto icon = kit::Icon(panel->Owner(), "Icon", chip.sprite);
        kit::Place(icon->Owner(), {0, 0.5f}, {56, 56}, {10, 0});
        auto amount = kit::Label(panel->Owner(), chip.name, "0", kit::LabelStyle::OnDark);
        kit::Place(amount->Owner(), {1, 0.5f}, {120, 60}, {-12, 0});
        amount->SetAlignment(TextAnchor::MiddleRight);
        auto counter = amount->Owner().Add<game::NumberCounter>();
        // The chip's name decides which counter of the loot display it feeds, so renaming GoldText
        // in the table above needs the same change here.
        if (std::string(chip.name) == "GoldText")
            lootUi->Gold.text = counter;
        else
            lootUi->Materials[1].text = counter;  // hero crystals
    }
    director->lootUi = lootUi;

    BuildComboCounter(safe);

    // The banner of the waves.
    auto banner = kit::Label(safe, "WaveBanner", "", kit::LabelStyle::Title);
    kit::Place(banner->Owner(), {0.5f, 0.78f}, {1000, 140});
    banner->SetAlignment(TextAnchor::MiddleCenter);
    // Hidden until the director has something to say. The director sits on an object of its own,
    // so switching the banner off does not stop its routine.
    banner->Owner().SetActive(false);
    director->banner = banner;

    BuildFightControls(safe, input);

    auto keys = kit::Label(safe, "Keys", Term("COMBAT_KEYS"), kit::LabelStyle::Caption);
    kit::Place(keys->Owner(), {0.5f, 0}, {1000, 60}, {0, 20});
    keys->SetAlignment(TextAnchor::MiddleCenter);
    return screen;
}

// The order matters: the enemy templates must exist before the director makes pools of them, and
// the hero must exist before the overlay and the camera that are tied to it.
void BuildArena() {
    kit::RegisterAssets();
    RegisterEnemyTemplates();
    // Perk offers are built only when the stand-alone services bring a screen owner to hang them
    // on.
    if (auto screens = BuildStandAloneServices()) BuildPerkOffers(Ref<Object>(&screens->Owner()), *screens);
    Object::Create("LevelManager")->Add<game::LevelManager>();
    Object::Create("LootManager")->Add<game::LootManager>();
    BuildWorld();
    auto hero = BuildHero({0, 0.05f, -3});

    auto director = Object::Create("ArenaDirector")->Add<ArenaDirector>();
    // Filled in right after the director is made, before its routine gets through its waits and
    // uses it.
    director->poolParent = Object::Create("Pool Parent");
    // The overlay is built first, as an argument, because the camera call takes its screen.
    BuildFollowCamera(hero, BuildOverlay(hero, director), Hex(0x9CC7E8));
    BuildFader(50);
    BuildSlowMotion();
}

// ---- the bot ----

/// Holds the keys a player would, from what is on screen. A practised player steps out of warned ground, walks to
/// the nearest enemy (a boss first), swings, dashes through danger, shoots at range and fires the ability when it
/// is charged; a new player walks to the nearest enemy and holds the attack down near it, and nothing else.
class Bot {
public:
    // One step of play, to be called once a frame: offers first, then a direction, then the keys.
    // Each early return lets go of the keys, so the hero does not run on while a screen is open or
    // after death.
    void Frame(Autoplay::Style style) {
        if (TakeOffers()) return Release();
        auto hero = HeroRig::Find();
        if (!hero || hero->dead || !game::ProfileManager::IsEverythingLoaded()) return Release();
        // Counts the frames in which the bot steers, so the key rhythms and the dash pause stand
        // still during offers.
        ++frame_;
        const bool practised = style == Autoplay::Style::Practised;
        // Heights are dropped here and below; distances are measured on the ground.
        const glm::vec3 me{hero->Owner().Position().x, 0, hero->Owner().Position().z};
        Ref<game::Enemy> nearest;
        float best = 1e9f;
        glm::vec3 danger{0};
        for (const auto& enemy : LiveEnemies()) {
            const glm::vec3 p{enemy->Owner().Position().x, 0, enemy->Owner().Position().z};
            const float d = glm::distance(p, me);
            // Bosses first: their minions stop coming once the boss is down.
            const float weight = practised && enemy->thisEnemyStats.Boss ? d - 3 : d;
            // With the bonus of 3, a boss 9 away weighs 6 and is chosen over a minion 7 away, but
            // a minion at 5 still comes first.
            if (weight < best) best = weight, nearest = enemy;
            if (!practised) continue;
            auto brain = enemy->Owner().Get<EnemyBrain>();
            auto behaviour = brain ? brain->Behaviour() : Ref<StateMachine>();
            // Danger counts during the warning alone. The text must match the state's name in the
            // enemy's state machine, or the bot would not dodge at all.
            if (!behaviour || behaviour->ActiveStateName() != "Warn") continue;
            const EnemyKind& kind = brain->Kind();
            // A lobber endangers the spot it aims at, other enemies the ground around themselves;
            // 1.2 is added to their reach as a margin.
            const glm::vec3 from = kind.behaviour == Behaviour::Lobber ? brain->aimPoint : p;
            const float reach = kind.behaviour == Behaviour::Lobber ? 2.4f : kind.reach + 1.2f;
            if (kind.behaviour == Behaviour::Archer || kind.behaviour == Behaviour::Charger) {
                // Off the lane, sideways.
                const glm::vec3 rel = me - p;
                // Splits the way from enemy to hero into a part along the aim and a part across
                // it. With the aim at (0, 0, 1) and the hero at (1, 0, 5) from the enemy, along is
                // 5 and side is (1, 0, 0): inside 1.8, so the bot steps further to +x. On the line
                // itself the sideways part is too short to normalise, and a perpendicular of the
                // aim is used.
                const float along = glm::dot(rel, brain->aim);
                const glm::vec3 side = rel - brain->aim * along;
                if (along > -1 && glm::length(side) < 1.8f)
                    danger +=
                        glm::length(side) > 0.05f ? glm::normalize(side) : glm::cross(brain->aim, glm::vec3(0, 1, 0));
            } else if (glm::distance(me, from) < reach) {
                // The small offset keeps the vector from being zero when the hero stands exactly
                // on the point, which normalize could not handle.
                danger += glm::normalize(me - from + glm::vec3(0.01f, 0, 0));
            }
        }
        glm::vec3 want{0};
        bool attack = false, dash = false;
        // Pushes from several enemies are summed. Two that cancel out leave almost nothing, and
        // the bot then fights on as if unthreatened.
        if (glm::length(danger) > 0.01f) {
            want = glm::normalize(danger);
            // More than 40 steered frames must lie between two dashes.
            dash = frame_ - lastDash_ > 40;
        } else if (nearest) {
            const glm::vec3 p{nearest->Owner().Position().x, 0, nearest->Owner().Position().z};
            // Measured again because best may hold a boss's weight, which is 3 below its real
            // distance.
            best = glm::distance(p, me);
            // Walking stops at 1.9 but swinging starts within 2.6, so the last steps are made
            // while attacking.
            if (best > 1.9f) want = glm::normalize(p - me);
            attack = best < 2.6f;
        } else if (auto place = PlaceToVisit()) {
            // Nothing to fight: walk up to the arena's unopened chest, or to what a wave event raised.
            const glm::vec3 p{place->Position().x, 0, place->Position().z};
            if (glm::distance(p, me) > 0.5f) want = glm::normalize(p - me);
        }
        // Stay off the arena's edge.
        if (glm::length(me) > 11.5f) want = glm::normalize(want - me * 0.2f);
        // The wish is in world directions but the keys work in screen directions, so it is turned
        // by the main camera. The threshold of 0.3 yields eight directions: (0.97, 0.26) holds D
        // alone, (0.9, 0.44) holds D and W.
        const glm::vec2 keys = ScreenAxes::OfMainCamera().ToScreen(want);
        Hold("D", keys.x > 0.3f);
        Hold("A", keys.x < -0.3f);
        Hold("W", keys.y > 0.3f);
        Hold("S", keys.y < -0.3f);
        if (!practised) {
            // A new player holds the sword button down while a foe is near.
            Hold("J", attack);
            return;
        }
        // Pressed on every sixth frame and released by the next call, so this has to run each
        // frame, also with nothing to attack.
        Tap("J", attack && frame_ % 6 == 0);
        if (dash) {
            Tap("K", true);
            lastDash_ = frame_;
        } else {
            // Called without a press so that the K of the frame before is let go.
            Tap("K", false);
        }
        auto run = game::GameManager::Instance();
        // An ability cooldown of zero does not count as charged, although the counter would have
        // reached it.
        const bool charged = run && run->CooldownHitCounter >= run->AbilityCooldown() && run->AbilityCooldown() > 0;
        Tap("Q", charged && best < 4.5f && frame_ % 20 == 0);
        Tap("L", nearest && best > 4 && best < 10 && frame_ % 50 == 0);
    }

private:
    // Sends an event when the state changes and none otherwise, so it can be called every frame
    // with the same wish.
    void Hold(const std::string& key, bool down) {
        const bool held = Input::KeyHeld(key);
        if (down && !held) Input::KeyDown(key);
        if (!down && held) Input::KeyUp(key);
    }
    // A held key is released whatever press says, so a tap lasts from one call to the next and two
    // presses cannot follow directly.
    void Tap(const std::string& key, bool press) {
        if (Input::KeyHeld(key))
            Input::KeyUp(key);
        else if (press)
            Input::KeyDown(key);
    }
    /// While a perk offer is open, taps what a player would: the first card, the trader's first card, the devil's
    /// refusal, or the replace screen's new perk and then its discard. True while an offer is open.
    bool TakeOffers() {
        // The release comes before the screens are looked at, since the press may already have
        // closed the one it hit. It goes to the place of the press, which makes the two a click.
        if (pointerDown_) {
            Input::PointerUp(0, pointerAt_);
            pointerDown_ = false;
            return true;
        }
        auto ui = game::UIManager::Instance();
        if (!ui) return false;
        const auto shown = [](const Ref<Object>& screen) { return screen && screen->ActiveInHierarchy(); };
        // The replace screen takes two taps: NewPerk first, and once that press was really made,
        // Discard.
        if (shown(ui->PerkChoiceScreen))
            return TapFirst(ui->PerkChoiceScreen, selectedNew_ ? "Discard" : "NewPerk", &selectedNew_);
        // Reached when the replace screen is closed, so the next one starts again with the new
        // perk.
        selectedNew_ = false;
        if (shown(ui->PerkTraderDevil)) return TapFirst(ui->PerkTraderDevil, "Reject");
        if (shown(ui->PlaystyleScreen)) {
            // The confirm button belongs to the second phase of the window; until that shows, a
            // card has to be picked.
            const auto confirm = ui->PlaystyleScreen->Find("Window/Body/Phase2");
            return TapFirst(ui->PlaystyleScreen, confirm && confirm->ActiveInHierarchy() ? "Confirm" : "AbilityCard");
        }
        for (const auto& screen : {ui->PerkScreen, ui->PerkTrader, ui->PerkScreenFirst3})
            if (shown(screen)) return TapFirst(screen, screen == ui->PerkScreenFirst3 ? "Take" : "PerkCard");
        return false;
    }
    /// The opening trigger of a chest in play that has not been opened yet; none when there is no such chest.
    /// Where the hero goes when nothing is left to fight: an unopened chest, else a raised chest or trader.
    static Ref<Object> PlaceToVisit() {
        if (auto chest = UnopenedChest()) return chest;
        return FindWithTag("Visit");
    }
    static Ref<Object> UnopenedChest() {
        // A chest counts as unopened while its OpenTrigger is active in the scene.
        for (const auto& chest : FindObjectsOfType<game::Chest>())
            if (auto trigger = chest->Owner().Find("OpenTrigger"); trigger && trigger->ActiveInHierarchy())
                return trigger;
        return {};
    }
    /// Presses the first reachable object of that name under `screen`; the release follows next frame.
    bool TapFirst(const Ref<Object>& screen, const std::string& name, bool* done = nullptr) {
        Ref<Object> target;
        // Searches depth first and takes the first match, so the order of the children decides
        // which card is picked. Hidden objects are passed over. It is a std::function because it
        // calls itself.
        std::function<void(Object&)> search = [&](Object& o) {
            if (target) return;
            if (o.Name() == name && o.ActiveInHierarchy()) target = Ref<Object>(&o);
            o.ForEachChild(search);
        };
        search(*screen);
        // Still true without a press: the offer is open, so the bot waits and tries again on the
        // next frame.
        if (!target) return true;
        // The rectangle holds two corners, so the centre is their mean: edges at 100 and 300 give
        // 200.
        const platform::UiRect r = platform::CanvasSystem::VisibleRect(target);
        const glm::vec2 centre{(r.x + r.z) / 2, (r.y + r.w) / 2};
        // Something else lies over the target at that point, so the press is put off.
        if (!platform::CanvasSystem::Reaches(target, centre)) return true;
        Input::PointerDown(0, centre);
        pointerAt_ = centre;
        pointerDown_ = true;
        // Set after a real press and not before, so a step that had to wait is repeated.
        if (done) *done = true;
        return true;
    }
    glm::vec2 pointerAt_{0};
    bool pointerDown_ = false;
    bool selectedNew_ = false;

    void Release() {
        // Has to name each key that Frame uses; one left out would stay held through offers and
        // after death.
        for (const char* key : {"W", "A", "S", "D", "J", "K", "L", "Q"})
            if (Input::KeyHeld(key)) Input::KeyUp(key);
    }
    long frame_ = 0;
    // Far enough back for the first dash to be free at once: 1 - (-100) is over 40.
    long lastDash_ = -100;
};

}  // namespace

// Makes the arena available by name and hands the bot to Autoplay; the scene itself is built when
// it is loaded.
void RegisterCombat() {
    RegisterEnemyTemplates();
    SceneManager::Register("CombatArena", [](Scene&) { BuildArena(); });
    // Static because the registered function goes on using it after this returns. Its counters
    // therefore carry over from one scene to the next.
    static Bot bot;
    Autoplay::Register([](Autoplay::Style style) { bot.Frame(style); });
}

}  // namespace content
