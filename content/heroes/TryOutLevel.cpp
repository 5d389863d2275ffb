// The hero try-out level: the chosen hero on a small arena in its signature weapon, under the usual camera, with
// a button back to the menu. The screen manager brings the menu back as it was when the menu scene loads again.

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "heroes/characters/CharacterConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Localisation.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Colors.h"
#include "shell/UIManager.h"

namespace content::heroes {

namespace {

using platform::Hex;

/// Hides the loading screen once the level stands and hands the exit button to the screen manager.
class TryOutLevel : public platform::Component {
public:
    Ref<Object> exitButton;
    Ref<platform::Text> title;
    Ref<Object> menuBackdrop;

    void OnDestroy() override {
        if (menuBackdrop) menuBackdrop->SetActive(true);
    }

    void OnStart() override {
        auto ui = game::UIManager::Instance();
        if (ui) {
            // The menu's canvas stays loaded behind the level: its backdrop would hide the arena.
            menuBackdrop = ui->Owner().Root().Find("Backdrop");
            if (menuBackdrop) menuBackdrop->SetActive(false);
            ui->TestLevelExitButton = exitButton;
            ui->DisableLoadingScreen();
            ui->EnableInGameUITestLevel();
        }
        auto run = game::GameManager::Instance();
        auto heroes = game::CharacterConfig::Instance();
        auto hero = run && heroes ? heroes->GetCharacterConfigData(run->TestCharacterType) : nullptr;
        if (hero && title) title->SetValue(platform::Term(hero->Name));
    }
};

void BuildTryOutLevel() {
    auto world = Object::Create("TryOutArena");
    auto ground = Object::Create("Ground", world);
    ground->SetLocalPosition({0, -0.05f, 0});
    auto floor = ground->Add<platform::MeshRenderer>();
    floor->mesh = platform::Mesh::Cylinder(7, 0.1f, 24);
    floor->tint = Hex(0x6FA65A);
    for (int i = 0; i < 8; ++i) {
        auto rock = Object::Create("Rock", world);
        float a = i * 0.785f;
        rock->SetLocalPosition({6 * std::cos(a), 0.4f, 6 * std::sin(a)});
        auto r = rock->Add<platform::MeshRenderer>();
        r->mesh = platform::Mesh::Sphere(0.6f, 1);
        r->tint = Hex(0x8A8F99);
    }
    Ref<platform::Camera> camera;
    auto hero = BuildHeroModel(world, {0, 0, 0}, camera);
    hero->Owner().SetName("TryOutHero");
    hero->Owner().SetLocalEulerAngles({0, 180, 0});
    camera->targetSize = {0, 0};
    camera->Owner().SetTag("MainCamera");
    camera->Owner().SetPosition({0, 6, -8});
    camera->Owner().LookAt({0, 1, 0});
    camera->fieldOfView = 45;
    camera->clearColor = Hex(0x87B5E5);

    auto safe = kit::Screen("TryOutUI", 5);
    // The arena shows through: the canvas keeps no backdrop.
    if (auto backdrop = safe->Parent()->Find("Backdrop")) backdrop->SetActive(false);
    auto level = safe->Add<TryOutLevel>();
    auto plate = kit::Panel(safe, "TitlePlate", kit::PanelStyle::Bar);
    kit::Place(Ref<Object>(&plate->Owner()), {0.5f, 1}, {700, 110}, {0, -40});
    level->title = kit::Label(Ref<Object>(&plate->Owner()), "Title", "", kit::LabelStyle::OnDark);
    kit::Fill(Ref<Object>(&level->title->Owner()));
    auto exit = kit::PrimaryButton(safe, "TestLevelExitButton", "BACK TO HEROES",
                                   kit::Action([] { platform::SceneManager::Load("UIBuildScene"); }));
    kit::Place(Ref<Object>(&exit->Owner()), {0.5f, 0}, {520, kit::Skin::kButtonHeight}, {0, 80});
    kit::RectOf(Ref<Object>(&exit->Owner())).SetPivot({0.5f, 0});
    level->exitButton = Ref<Object>(&exit->Owner());
}

}  // namespace

void RegisterTryOutLevel() {
    platform::SceneManager::Register("Character Test Level", [](platform::Scene&) { BuildTryOutLevel(); });
}

}  // namespace content::heroes
