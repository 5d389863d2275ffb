// The hero figure: five bodies, one piece per wearable item in its tier's colours (weapons with three evolved
// looks), all built once and only switched on and off by the dresser.

#include <string>

#include "content/heroes/HeroContent.h"
#include "content/kit/MeshPart.h"
#include "content/kit/Skin.h"
#include "platform/json/Enum.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Colors.h"

namespace content::heroes {

namespace {

using game::CharacterTypes;
using game::WeaponID;
using platform::Hex;
using platform::Mesh;
using platform::MeshRenderer;

// Tiers outside 1 to 5 are clamped, so callers may ask for "one tier up" without checking: tier 3
// gives index 2, while tier 6 gives index 4, the same colour as tier 5.
glm::vec4 TierColour(int tier) {
    int index = tier < 1 ? 0 : tier > 5 ? 4 : tier - 1;
    return kit::Skin::TierTop(static_cast<kit::Tier>(index));
}

// One basic figure: `skin` colours the head and both hands, `cloth` the torso and `trousers` the
// legs.
struct Body {
    CharacterTypes type;
    glm::vec4 skin, cloth, trousers;
};

// Skin, tunic and trousers of clearly different colours, so that the figure reads at a glance.
const Body kBodies[] = {
    {CharacterTypes::Brindlecove, Hex(0xF2C9A0), Hex(0x3FA34D), Hex(0x35508F)},
    {CharacterTypes::Bruiser, Hex(0xE0A97A), Hex(0x7A8C99), Hex(0x3B4650)},
    {CharacterTypes::Warrior, Hex(0xF5D2B8), Hex(0xB04A4A), Hex(0x5A2626)},
    {CharacterTypes::Monk, Hex(0xD9A066), Hex(0xF29A1F), Hex(0x8E5A12)},
    {CharacterTypes::Samoan, Hex(0xA8724A), Hex(0x2D86E8), Hex(0x1A4F9A)},
};

// The wearable ids by slot, with the tier whose colours they wear.
struct Wearable {
    // WeaponID covers armour as well as weapons, so both kinds of piece can share the dresser's
    // one list.
    WeaponID id;
    int tier;
};
const Wearable kHelmets[] = {{WeaponID::Tier1Helmet, 1},
                             {WeaponID::Tier2Helmet, 2},
                             {WeaponID::Tier3Helmet, 3},
                             {WeaponID::Tier4Helmet, 4},
                             {WeaponID::Tier5Helmet, 5}};
const Wearable kBodiesArmour[] = {{WeaponID::Tier1UpperBody, 1},
                                  {WeaponID::Tier2UpperBody, 2},
                                  {WeaponID::Tier3UpperBody, 3},
                                  {WeaponID::Tier4UpperBody, 4},
                                  {WeaponID::Tier5UpperBody, 5}};
const Wearable kLegs[] = {{WeaponID::Tier1LowerBody, 1},
                          {WeaponID::Tier2LowerBody, 2},
                          {WeaponID::Tier3LowerBody, 3},
                          {WeaponID::Tier4LowerBody, 4},
                          {WeaponID::Tier5LowerBody, 5}};
const Wearable kGloves[] = {{WeaponID::Tier1Gloves, 1},
                            {WeaponID::Tier2Gloves, 2},
                            {WeaponID::Tier3Gloves, 3},
                            {WeaponID::Tier4Gloves, 4},
                            {WeaponID::Tier5Gloves, 5}};
// Each id here gets four looks, so the 16 ids make 64 weapon objects per figure. An id that stands
// in none of these tables gets no piece on the figure.
const WeaponID kWeapons[] = {WeaponID::Weapon5, WeaponID::Mace,    WeaponID::Axe,        WeaponID::Sword,
                             WeaponID::Hammer,  WeaponID::Club,    WeaponID::SwordTier3, WeaponID::Weapon1,
                             WeaponID::Weapon2, WeaponID::Weapon3, WeaponID::Weapon4,    WeaponID::Weapon6,
                             WeaponID::Weapon7, WeaponID::Weapon8, WeaponID::Weapon9,    WeaponID::Weapon10};
const WeaponID kShields[] = {WeaponID::Shield, WeaponID::Shield2};

template <class E>
std::string NameOf(E value) {
    // The copy into a std::string lets callers append suffixes such as "Head" to the name.
    return std::string(platform::json::EnumName(value));
}

/// A blade, haft or head: the weapon's look at one evolution stage (0 the base look).
Ref<Object> WeaponPiece(Ref<Object> hand, WeaponID id, int stage) {
    // The base look takes the plain id name and the evolved ones a suffix, so stage 2 ends in
    // "Look2" and siblings under the hand stay distinguishable.
    auto root = Object::Create(NameOf(id) + (stage ? "Look" + std::to_string(stage) : ""), hand);
    // Evolved looks start one tier above their stage number: stage 1 takes the tier 2 colour and
    // stage 3 the tier 4 colour. Stage 0 has a fixed pale metal that belongs to no tier.
    glm::vec4 metal = stage == 0 ? Hex(0xC9CDF5) : TierColour(stage + 1);
    // These four ids get a block on a haft; any other weapon id, the numbered ones included, falls
    // through to the blade and guard.
    bool heavy = id == WeaponID::Mace || id == WeaponID::Hammer || id == WeaponID::Club || id == WeaponID::Axe;
    Part(root, "Grip", Mesh::Cylinder(0.05f, 0.35f, 6), {0, -0.1f, 0}, Hex(0x6B4A2B));
    if (heavy) {
        Part(root, "Head", Mesh::Box({0.28f, 0.28f, 0.22f}), {0, 0.75f, 0}, metal);
        Part(root, "Haft", Mesh::Cylinder(0.05f, 0.7f, 6), {0, 0.35f, 0}, Hex(0x6B4A2B));
    } else {
        Part(root, "Blade", Mesh::Box({0.1f, 0.9f, 0.03f}), {0, 0.55f, 0}, metal);
        Part(root, "Guard", Mesh::Box({0.3f, 0.06f, 0.08f}), {0, 0.1f, 0}, Hex(0xF5A623));
    }
    // Evolved looks must be hidden here, because the closing loop in BuildHeroModel switches off
    // just the base `Item` of each entry.
    root->SetActive(false);
    return root;
}

}  // namespace

void CameraPicture::OnUpdate() {
    // Works on the RawImage of its own object; without one, or before `camera` is set, the frame
    // passes with no change.
    auto picture = Owner().Get<platform::RawImage>();
    // The camera's texture may be released and made again under another number.
    if (picture && camera) picture->texture = camera->TargetTexture();
}

// Builds all the pieces up front with the bodies, armour, weapons and shields hidden, so that
// showing a hero is a matter of the returned dresser switching objects on. Until then just the
// ground disc is visible.
Ref<game::ArmorManager> BuildHeroModel(Ref<Object> parent, glm::vec3 at, Ref<platform::Camera>& camera) {
    auto root = Object::Create("HeroModel", parent);
    root->SetPosition(at);
    // Turns the figure towards the camera, which stands on the negative z side. Pieces are placed
    // in the root's local space and turn with it.
    root->SetLocalEulerAngles({0, 200, 0});
    auto dresser = root->Add<game::ArmorManager>();
    Part(root, "Ground", Mesh::Cylinder(1.1f, 0.08f, 16), {0, -0.04f, 0}, Hex(0x2A2E6E));

    for (const auto& body : kBodies) {
        auto name = NameOf(body.type);
        game::BaseModel model;
        model.Type = body.type;
        model.BasicHead = Part(root, name + "Head", Mesh::Sphere(0.3f, 1), {0, 1.75f, 0}, body.skin);
        model.BasicBody = Part(root, name + "Body", Mesh::Capsule(0.34f, 0.9f, 8), {0, 1.1f, 0}, body.cloth);
        model.BasicLegs = Part(root, name + "Legs", Mesh::Box({0.5f, 0.6f, 0.3f}), {0, 0.32f, 0}, body.trousers);
        // An empty object holds both hands, so that the pair is switched as one piece like the
        // head or the legs.
        model.BasicGloves = Object::Create(name + "Hands", root);
        Part(model.BasicGloves, "Left", Mesh::Sphere(0.12f, 1), {-0.48f, 0.95f, 0}, body.skin);
        Part(model.BasicGloves, "Right", Mesh::Sphere(0.12f, 1), {0.48f, 0.95f, 0}, body.skin);
        for (const auto& piece : {model.BasicHead, model.BasicBody, model.BasicLegs, model.BasicGloves})
            piece->SetActive(false);
        // Stored after the four parts are filled in and hidden; the list keeps the order of
        // kBodies.
        dresser->BaseModels.push_back(model);
    }
    // The first row of kBodies supplies the dresser's starting parts, so the table must not be
    // empty and its order matters.
    const auto& first = dresser->BaseModels.front();
    dresser->BasicHead = first.BasicHead;
    dresser->BasicBody = first.BasicBody;
    dresser->BasicLegs = first.BasicLegs;
    dresser->BasicGloves = first.BasicGloves;

    // Registers a piece without evolved looks: the third member stays empty. Weapons bypass this
    // helper because they fill that list.
    auto add = [&](WeaponID id, Ref<Object> piece) { dresser->WeaponVisObjects.push_back({id, piece, {}}); };
    for (const auto& w : kHelmets) {
        // Armour is slightly larger than the basic part in the same place (here 0.34 against the
        // head's 0.3), so that it covers the part. Keep that margin when changing either size.
        auto helmet = Part(root, NameOf(w.id), Mesh::Sphere(0.34f, 1), {0, 1.82f, 0}, TierColour(w.tier));
        // The crest takes the next tier's colour to stand out. On the tier 5 helmet it asks for
        // tier 6, which TierColour clamps, so crest and helmet match there.
        Part(helmet, "Crest", Mesh::Box({0.08f, 0.2f, 0.4f}), {0, 0.3f, 0}, TierColour(w.tier + 1));
        add(w.id, helmet);
    }
    for (const auto& w : kBodiesArmour) {
        auto plate = Part(root, NameOf(w.id), Mesh::Capsule(0.38f, 0.7f, 8), {0, 1.15f, 0}, TierColour(w.tier));
        Part(plate, "Belt", Mesh::Cylinder(0.4f, 0.08f, 10), {0, -0.3f, 0}, Hex(0x4A3520));
        add(w.id, plate);
    }
    for (const auto& w : kLegs)
        add(w.id, Part(root, NameOf(w.id), Mesh::Box({0.56f, 0.64f, 0.34f}), {0, 0.32f, 0}, TierColour(w.tier)));
    for (const auto& w : kGloves) {
        auto gloves = Object::Create(NameOf(w.id), root);
        Part(gloves, "Left", Mesh::Sphere(0.15f, 1), {-0.48f, 0.95f, 0}, TierColour(w.tier));
        Part(gloves, "Right", Mesh::Sphere(0.15f, 1), {0.48f, 0.95f, 0}, TierColour(w.tier));
        add(w.id, gloves);
    }
    // The weapons share this one mount, so its offset and tilt pose them together; moving it moves
    // every weapon look.
    auto hand = Object::Create("WeaponHand", root);
    hand->SetLocalPosition({0.5f, 0.95f, -0.1f});
    hand->SetLocalEulerAngles({-20, 0, -15});
    for (WeaponID id : kWeapons) {
        game::ItemInGameVisual visual{id, WeaponPiece(hand, id, 0), {}};
        // Stages are added in order, so EvolvedItems[0] is stage 1 and EvolvedItems[2] is stage 3.
        for (int stage = 1; stage <= 3; ++stage) visual.EvolvedItems.push_back(WeaponPiece(hand, id, stage));
        dresser->WeaponVisObjects.push_back(visual);
    }
    for (WeaponID id : kShields) {
        auto shield = Part(root, NameOf(id), Mesh::Cylinder(0.38f, 0.08f, 12), {-0.55f, 1.0f, -0.15f},
                           id == WeaponID::Shield ? TierColour(1) : TierColour(3));
        // Tips the flat cylinder on its edge so that its round face points forwards; the boss, a
        // child placed along the cylinder's axis, turns with it.
        shield->SetLocalEulerAngles({90, 0, 0});
        Part(shield, "Boss", Mesh::Sphere(0.1f, 1), {0, 0.06f, 0}, Hex(0xF5A623));
        shield->SetActive(false);
        add(id, shield);
    }
    // Runs after the last piece is registered, since the armour pieces were added while still
    // switched on.
    for (auto& visual : dresser->WeaponVisObjects)
        if (visual.Item) visual.Item->SetActive(false);

    // A key light from the front and above while the figure is shown, so that it is modelled, not flat.
    auto key = Object::Create("KeyLight", root);
    // Light and camera are placed from `at` in world space, so the root's 200 degree turn does not
    // shift them.
    key->SetPosition(at + glm::vec3(0, 3, -3));
    key->LookAt(at + glm::vec3(0.8f, 0.6f, 0));
    auto light = key->Add<platform::Light>();
    light->intensity = 0.75f;
    light->skyAmbient = {0.52f, 0.54f, 0.64f};
    light->groundAmbient = {0.32f, 0.3f, 0.36f};

    auto eye = Object::Create("HeroCamera", root);
    eye->SetPosition(at + glm::vec3(0, 1.6f, -4.4f));
    eye->LookAt(at + glm::vec3(0, 1.0f, 0));
    // Overwrites whatever the caller's reference held. BuildTryOutLevel relies on getting the
    // camera back to replace its size, pose, field of view and clear colour.
    camera = eye->Add<platform::Camera>();
    camera->targetSize = {480, 600};
    camera->fieldOfView = 36;
    camera->clearColor = Hex(0x3A3F8F);
    return dresser;
}

}  // namespace content::heroes
