// A picture of a small fight, for a person to judge the world's look by: a tiled arena in a biome's palette with
// walls and props, a hero built from primitives, enemies of two body plans, blob shadows, telegraphs, a hit flash,
// sparks and the HUD over it all. The picture goes to pictures/ in the test's working folder.

#include <filesystem>

#include <gtest/gtest.h>

#include "content/kit/Gallery.h"
#include "content/kit/Kit.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldRenderers.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "support/OffscreenDisplay.h"

namespace platform {
namespace {

namespace kit = content::kit;

/// One biome's colours.
struct Palette {
    // tileA and tileB alternate over the floor, grout shows in the gaps, and moss serves tiles,
    // pillar tops and bushes alike. The order matters, since a palette is filled by position.
    glm::vec4 tileA, tileB, grout, grass, stone, stoneDark, moss, wood, leaves, trunk;
};

const Palette kMossyRuins{Hex(0xE3CD9E), Hex(0xCFB583), Hex(0x8F7A57), Hex(0x74B04F), Hex(0x8E99AE),
                          Hex(0x6C7790), Hex(0x6E9E4A), Hex(0xA8743F), Hex(0x4F9A47), Hex(0x7A5234)};

// Makes a child object with one tinted mesh; the position, angles in degrees and scale are local
// to the parent. An empty parent gives a top-level object. The renderer is returned so that a
// caller can go on to set its blobShadow.
Ref<MeshRenderer> Part(Ref<Object> parent, const std::string& name, std::shared_ptr<Mesh> mesh, glm::vec3 at,
                       glm::vec4 tint, glm::vec3 euler = {0, 0, 0}, glm::vec3 scale = {1, 1, 1}) {
    auto o = Object::Create(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalEulerAngles(euler);
    o->SetLocalScale(scale);
    auto r = o->Add<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->tint = tint;
    return r;
}

// Figures are modelled with their feet at y = 0 and their face towards +Z, so placing and turning
// this root places and turns the whole figure. A shadow of 0 adds no renderer.
Ref<Object> Root(const std::string& name, glm::vec3 at, float yaw, float shadow) {
    auto o = Object::Create(name);
    o->SetPosition(at);
    o->SetEulerAngles({0, yaw, 0});
    if (shadow > 0) o->Add<MeshRenderer>()->blobShadow = shadow;  // no mesh: the figure's shadow
    return o;
}

/// The hero: boots, legs, a tunic, arms, a head with hair, a sword held forward and a round shield.
Ref<Object> Hero(glm::vec3 at, float yaw) {
    auto hero = Root("Hero", at, yaw, 0.75f);
    const glm::vec4 skin = Hex(0xF2C29B), tunic = Hex(0x3D7BD9), trim = Hex(0xF5C542), leather = Hex(0x6B4526),
                    steel = Hex(0xDDE6F0), hair = Hex(0x8A4B22);
    // Left is -X and right is +X throughout the figure. Boxes and balls are placed by their
    // centre, cylinders and cones by their base.
    Part(hero, "LegL", Mesh::Capsule(0.14f, 0.7f), {-0.16f, 0.36f, 0}, Hex(0x2E3A59));
    Part(hero, "LegR", Mesh::Capsule(0.14f, 0.7f), {0.16f, 0.36f, 0}, Hex(0x2E3A59));
    Part(hero, "BootL", Mesh::Box({0.24f, 0.16f, 0.34f}), {-0.16f, 0.08f, 0.04f}, leather);
    Part(hero, "BootR", Mesh::Box({0.24f, 0.16f, 0.34f}), {0.16f, 0.08f, 0.04f}, leather);
    Part(hero, "Body", Mesh::Capsule(0.36f, 0.95f), {0, 0.98f, 0}, tunic);
    Part(hero, "Belt", Mesh::Cylinder(0.37f, 0.1f, 10), {0, 0.72f, 0}, leather);
    Part(hero, "Buckle", Mesh::Box({0.12f, 0.1f, 0.05f}), {0, 0.77f, 0.36f}, trim);
    // A negative X angle swings the lower end of an arm forward: 20 degrees for the shield arm, 55
    // for the sword arm below.
    Part(hero, "ArmL", Mesh::Capsule(0.11f, 0.6f), {-0.44f, 1.05f, 0.05f}, tunic, {-20, 0, -12});
    Part(hero, "ArmR", Mesh::Capsule(0.11f, 0.6f), {0.44f, 1.05f, 0.12f}, tunic, {-55, 0, 10});
    Part(hero, "Head", Mesh::Sphere(0.3f, 1), {0, 1.72f, 0}, skin);
    // A slightly larger ball than the head, flattened, raised and pushed back. Its front reaches
    // about z = 0.24 at eye height, so the eyes at 0.28 stay uncovered.
    Part(hero, "Hair", Mesh::Sphere(0.32f, 1), {0, 1.82f, -0.06f}, hair, {0, 0, 0}, {1, 0.7f, 1});
    Part(hero, "EyeL", Mesh::Box({0.06f, 0.09f, 0.03f}), {-0.1f, 1.74f, 0.28f}, Hex(0x1E1B2E));
    Part(hero, "EyeR", Mesh::Box({0.06f, 0.09f, 0.03f}), {0.1f, 1.74f, 0.28f}, Hex(0x1E1B2E));
    // The sword has an object of its own so that its parts can be laid out upright along Y and
    // then tilted together. The 70 degrees about X bring the blade's up direction forward, leaving
    // it rising slightly.
    auto sword = Object::Create("Sword", hero);
    sword->SetLocalPosition({0.5f, 0.88f, 0.42f});
    sword->SetLocalEulerAngles({70, 0, 0});
    Part(sword, "Grip", Mesh::Cylinder(0.045f, 0.26f, 6), {0, -0.13f, 0}, leather);
    Part(sword, "Guard", Mesh::Box({0.34f, 0.07f, 0.09f}), {0, 0.15f, 0}, trim);
    Part(sword, "Blade", Mesh::Box({0.11f, 0.9f, 0.035f}), {0, 0.63f, 0}, steel);
    // Turned -90 about X, the wedge's 0.16 depth runs along the blade. It is centred at 1.14 and
    // the blade ends at 0.63 + 0.45 = 1.08, so the two overlap a little and leave no gap.
    Part(sword, "Tip", Mesh::Wedge({0.11f, 0.035f, 0.16f}), {0, 1.14f, 0}, steel, {-90, 0, 0});
    auto shield = Object::Create("Shield", hero);
    shield->SetLocalPosition({-0.58f, 1.0f, 0.2f});
    // The 90 about Z stands the flat cylinder on its edge.
    shield->SetLocalEulerAngles({0, -70, 90});
    Part(shield, "Face", Mesh::Cylinder(0.34f, 0.08f, 10), {0, 0, 0}, Hex(0xC8423B));
    // Shares the face's origin but is 0.04 taller, so it isn't swallowed by the face.
    Part(shield, "Boss", Mesh::Cylinder(0.12f, 0.12f, 8), {0, 0, 0}, trim);
    return hero;
}

/// A slime: a squashed ball with a shine and two eyes. Two of them differ only by colour and size.
Ref<Object> Slime(const std::string& name, glm::vec3 at, float yaw, glm::vec4 color, float size) {
    // The root stays unscaled, so the shadow is scaled here by hand: size 0.8 gives 0.62 * 0.8,
    // about 0.5.
    auto slime = Root(name, at, yaw, 0.62f * size);
    auto body = Object::Create("Body", slime);
    // This node carries the size, so the parts below keep the measures of a slime of size 1.
    body->SetLocalScale(glm::vec3(size));
    // Flattened to 0.72, the ball is 0.43 high either side of its centre at 0.42, so it rests on
    // the floor.
    Part(body, "Blob", Mesh::Sphere(0.6f, 2), {0, 0.42f, 0}, color, {0, 0, 0}, {1, 0.72f, 1});
    Part(body, "Drip", Mesh::Sphere(0.3f, 1), {0.25f, 0.16f, 0.25f}, color, {0, 0, 0}, {1, 0.5f, 1});
    Part(body, "Shine", Mesh::Sphere(0.1f, 1), {-0.22f, 0.7f, 0.22f}, {1, 1, 1, 0.7f}, {0, 0, 0}, {1, 0.6f, 1});
    for (float side : {-1.0f, 1.0f}) {
        Part(body, "Eye", Mesh::Sphere(0.12f, 1), {side * 0.18f, 0.55f, 0.46f}, Hex(0xFFFFFF));
        // The pupil reaches z = 0.62 and the white 0.58, so it shows in front. It also sits 0.01
        // nearer the middle.
        Part(body, "Pupil", Mesh::Sphere(0.06f, 1), {side * 0.17f, 0.55f, 0.56f}, Hex(0x1E1B2E));
    }
    return slime;
}

/// A horned brute with a club, raised for a blow.
Ref<Object> Brute(const std::string& name, glm::vec3 at, float yaw) {
    auto brute = Root(name, at, yaw, 1.0f);
    const glm::vec4 hide = Hex(0xB4583C), belly = Hex(0xE39A6F), horn = Hex(0xF3E7CF), cloth = Hex(0x5B3F8C);
    Part(brute, "LegL", Mesh::Capsule(0.22f, 0.8f), {-0.3f, 0.4f, 0}, hide);
    Part(brute, "LegR", Mesh::Capsule(0.22f, 0.8f), {0.3f, 0.4f, 0}, hide);
    Part(brute, "Body", Mesh::Sphere(0.7f, 1), {0, 1.35f, 0}, hide, {0, 0, 0}, {1.05f, 1, 0.85f});
    Part(brute, "Belly", Mesh::Sphere(0.5f, 1), {0, 1.2f, 0.28f}, belly, {0, 0, 0}, {1, 1, 0.7f});
    Part(brute, "Loincloth", Mesh::Box({0.9f, 0.3f, 0.72f}), {0, 0.78f, 0}, cloth);
    Part(brute, "Head", Mesh::Sphere(0.36f, 1), {0, 2.15f, 0.12f}, hide);
    // A positive Z angle leans the horn towards -X, so the two horns take opposite signs to spread
    // outwards.
    Part(brute, "HornL", Mesh::Cone(0.1f, 0.4f, 6), {-0.24f, 2.38f, 0.1f}, horn, {0, 0, 35});
    Part(brute, "HornR", Mesh::Cone(0.1f, 0.4f, 6), {0.24f, 2.38f, 0.1f}, horn, {0, 0, -35});
    Part(brute, "EyeL", Mesh::Box({0.09f, 0.06f, 0.04f}), {-0.13f, 2.2f, 0.46f}, Hex(0xFFE45C));
    Part(brute, "EyeR", Mesh::Box({0.09f, 0.06f, 0.04f}), {0.13f, 2.2f, 0.46f}, Hex(0xFFE45C));
    Part(brute, "ArmL", Mesh::Capsule(0.18f, 0.9f), {-0.8f, 1.4f, 0.1f}, hide, {0, 0, -25});
    // The raised arm hangs from its own pivot at the shoulder, and its parts are laid out upwards
    // from there. The pivot's angles lean it back and outwards, and the club goes with it.
    auto arm = Object::Create("ArmR", brute);
    arm->SetLocalPosition({0.78f, 1.75f, 0.05f});
    arm->SetLocalEulerAngles({-30, 0, -35});
    Part(arm, "Upper", Mesh::Capsule(0.18f, 0.9f), {0, 0.35f, 0}, hide);
    // The club starts at 0.7 and is 1.1 long, so it ends at 1.8, where its head is centred.
    Part(arm, "Club", Mesh::Cylinder(0.1f, 1.1f, 6), {0, 0.7f, 0}, Hex(0x8B5A2B));
    Part(arm, "ClubHead", Mesh::Sphere(0.26f, 0), {0, 1.8f, 0}, Hex(0x8B5A2B));
    return brute;
}

/// The floor: tiles in two tones over grout, and grass around it.
void Arena(const Palette& p, glm::ivec2 tiles) {
    // The tiles go into one mesh with their colours stored per quad, so the whole floor is a
    // single part.
    auto floor = std::make_shared<Mesh>();
    // Centres the floor on the origin: 6 by 12 tiles run from x = -3 to 3 and from z = -6 to 6.
    const glm::vec2 half = glm::vec2(tiles) * 0.5f;
    for (int x = 0; x < tiles.x; ++x) {
        for (int z = 0; z < tiles.y; ++z) {
            // Each tile is drawn in by 0.05 on every side, leaving a gap of 0.1 to its neighbour:
            // the first of six columns runs from -2.95 to -2.05.
            const float x0 = float(x) - half.x + 0.05f, x1 = float(x + 1) - half.x - 0.05f;
            const float z0 = float(z) - half.y + 0.05f, z1 = float(z + 1) - half.y - 0.05f;
            // Scatters the variations by position instead of by random numbers, so the floor is
            // the same on each run. The result is 0 to 10: x = 1, z = 0 gives 7, a cracked tile.
            const int hash = (x * 7 + z * 13) % 11;
            // Darkens a tile by 0 to 0.048 and leaves its alpha alone.
            const float wobble = float(hash % 5) * 0.012f;
            glm::vec4 tone = ((x + z) % 2 ? p.tileA : p.tileB) - glm::vec4(wobble, wobble, wobble, 0);
            // Besides hash 3 anywhere, even hashes in the last row, along the back wall, turn
            // mossy: x = 0, z = 11 gives 143 % 11 = 0.
            if (hash == 3 || (z == tiles.y - 1 && hash % 2 == 0)) tone = glm::mix(tone, p.moss, 0.45f);  // moss
            if (hash == 7) {  // a cracked tile, in two halves
                const float xm = (x0 + x1) * 0.5f + 0.08f;
                // The crack is 0.06 wide and slants 0.09 to the left on its way to z0. Like the
                // whole tile below, both halves list their corners from the far left by the far
                // right to the near side, which makes them face up.
                floor->AddQuad({x0, 0, z1}, {xm - 0.03f, 0, z1}, {xm - 0.12f, 0, z0}, {x0, 0, z0}, tone);
                floor->AddQuad({xm + 0.03f, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {xm - 0.06f, 0, z0}, tone * 0.96f);
                // Without this the whole tile would be added too and cover the crack.
                continue;
            }
            floor->AddQuad({x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {x0, 0, z0}, tone);
        }
    }
    // The three floor layers lie at y = 0, -0.01 and -0.03, because surfaces at one height would
    // flicker into each other. The extra 0.2 leaves a rim of 0.1 around the tiles.
    Part({}, "Grout", Mesh::Plane(1), {0, -0.01f, 0}, p.grout, {0, 0, 0},
         {float(tiles.x) + 0.2f, 1, float(tiles.y) + 0.2f});
    // A white tint leaves the colours stored in the mesh as they are.
    Part({}, "Tiles", floor, {0, 0, 0}, {1, 1, 1, 1});
    Part({}, "Grass", Mesh::Plane(80), {0, -0.03f, 0}, p.grass);
}

// The half size must match the tile count given to Arena: 6 by 12 tiles go with {3, 6}. Walls are
// 0.6 thick and centred 0.3 outside the floor, so their inner faces stand on its edge.
void Walls(const Palette& p, glm::vec2 half) {
    auto walls = Object::Create("Walls");
    const float h = 1.1f;
    // Back and sides, with crenellations; the near side stays open towards the camera.
    Part(walls, "Back", Mesh::Box({half.x * 2 + 1.2f, h, 0.6f}), {0, h / 2, half.y + 0.3f}, p.stone);
    Part(walls, "Left", Mesh::Box({0.6f, h, half.y * 2}), {-half.x - 0.3f, h / 2, 0}, p.stone);
    Part(walls, "Right", Mesh::Box({0.6f, h, half.y * 2}), {half.x + 0.3f, h / 2, 0}, p.stone);
    // Runs over x = -3, -1.8 and so on to 3. The 0.01 keeps the last merlon when rounding carries
    // the sum just past 3.
    for (float x = -half.x; x <= half.x + 0.01f; x += 1.2f) {
        Part(walls, "Merlon", Mesh::Box({0.6f, 0.4f, 0.6f}), {x, h + 0.2f, half.y + 0.3f}, p.stoneDark);
    }
    // Starts 0.6 in from the near edge: -5.4, -3.6 up to 5.4 for a half size of 6, seven on each
    // side.
    for (float z = -half.y + 0.6f; z <= half.y; z += 1.8f) {
        Part(walls, "Merlon", Mesh::Box({0.6f, 0.4f, 0.6f}), {-half.x - 0.3f, h + 0.2f, z}, p.stoneDark);
        Part(walls, "Merlon", Mesh::Box({0.6f, 0.4f, 0.6f}), {half.x + 0.3f, h + 0.2f, z}, p.stoneDark);
    }
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            const glm::vec3 at{sx * (half.x + 0.3f), 0, sz * (half.y + 0.3f)};
            Part(walls, "Pillar", Mesh::Cylinder(0.55f, 2.0f, 8), at, p.stoneDark);
            Part(walls, "PillarTop", Mesh::Cone(0.7f, 0.8f, 8), at + glm::vec3(0, 2.0f, 0), p.moss);
        }
    }
}

void Props(const Palette& p) {
    auto props = Object::Create("Props");
    // Takes the middle of the crate's underside, so the centred box is raised by half its size.
    const auto crate = [&](glm::vec3 at, float yaw, float size) {
        Part(props, "Crate", Mesh::Box(glm::vec3(size)), at + glm::vec3(0, size / 2, 0), p.wood, {0, yaw, 0})
            ->blobShadow = size * 0.8f;
        // Made 0.02 wider than the crate so that it shows around the outside; equal sides would
        // coincide.
        Part(props, "Band", Mesh::Box({size + 0.02f, size * 0.14f, size + 0.02f}), at + glm::vec3(0, size * 0.55f, 0),
             Hex(0x6B4526), {0, yaw, 0});
    };
    crate({-2.3f, 0, 5.1f}, 10, 0.9f);
    crate({-1.4f, 0, 5.5f}, -15, 0.7f);
    // Stands on the first crate: its height of 0.9 is that crate's size.
    crate({-2.1f, 0.9f, 5.15f}, 30, 0.6f);
    Part(props, "Barrel", Mesh::Cylinder(0.36f, 0.9f, 10), {2.4f, 0, 5.2f}, Hex(0x9A6334))->blobShadow = 0.5f;
    Part(props, "Hoop", Mesh::Cylinder(0.38f, 0.08f, 10), {2.4f, 0.65f, 5.2f}, Hex(0x4B4B55));
    // Takes the centre, not the underside, so low values sink a rock into the ground: the first is
    // 0.35 high either side of y = 0.2.
    const auto rock = [&](glm::vec3 at, glm::vec3 scale, float yaw) {
        Part(props, "Rock", Mesh::Sphere(0.5f, 0), at, p.stone, {0, yaw, 0}, scale)->blobShadow = scale.x * 0.5f;
    };
    rock({2.3f, 0.2f, -4.2f}, {1.1f, 0.7f, 0.9f}, 20);
    rock({-2.4f, 0.15f, -1.0f}, {0.8f, 0.5f, 0.7f}, 60);
    rock({1.7f, 0.1f, -4.5f}, {0.5f, 0.35f, 0.45f}, 75);
    // Three overlapping balls in slightly different colours, with offsets that grow with the size.
    // The different turns keep their facets from lining up.
    const auto bush = [&](glm::vec3 at, float size) {
        Part(props, "Bush", Mesh::Sphere(0.5f * size, 0), at + glm::vec3(0, 0.3f * size, 0), p.leaves, {0, 10, 0})
            ->blobShadow = 0.6f * size;
        Part(props, "Bush", Mesh::Sphere(0.38f * size, 0), at + glm::vec3(0.42f, 0.22f, 0.1f) * size, p.leaves * 0.9f,
             {0, 40, 0});
        Part(props, "Bush", Mesh::Sphere(0.32f * size, 0), at + glm::vec3(-0.4f, 0.18f, -0.05f) * size, p.moss,
             {0, 70, 0});
    };
    bush({-2.3f, 0, -4.0f}, 1.1f);
    bush({2.4f, 0, 1.6f}, 0.8f);
    bush({-2.4f, 0, 3.6f}, 0.9f);
    // A fallen column, broken in two, with moss in the cracks.
    Part(props, "Stump", Mesh::Cylinder(0.42f, 0.6f, 8), {2.1f, 0, -2.5f}, p.stone)->blobShadow = 0.5f;
    // Turned 90 about X the drum lies on its side, and y = 0.42, its radius, puts it on the
    // ground.
    Part(props, "Drum", Mesh::Cylinder(0.42f, 1.1f, 8), {2.3f, 0.42f, -1.2f}, p.stone, {90, 70, 0})->blobShadow = 0.6f;
    Part(props, "Moss", Mesh::Sphere(0.2f, 0), {2.05f, 0.6f, -2.45f}, p.moss, {0, 0, 0}, {1.4f, 0.4f, 1.2f});
    for (glm::vec3 at : {glm::vec3(-2.6f, 0, 0.4f), glm::vec3(-2.6f, 0, 2.2f), glm::vec3(2.6f, 0, -3.3f),
                         glm::vec3(0.6f, 0, 5.6f), glm::vec3(-0.8f, 0, 5.7f)}) {
        for (int i = 0; i < 3; ++i) {  // a tuft of grass blades
            // The blades fan out from the middle one: the first stands 0.09 to the left and leans
            // left by 20 degrees, and the third mirrors it.
            Part(props, "Blade", Mesh::Cone(0.07f, 0.35f, 4), at + glm::vec3(float(i) * 0.09f - 0.09f, 0, 0),
                 p.leaves + glm::vec4(0.05f, 0.05f, 0, 0), {float(i - 1) * 18, 0, float(i - 1) * -20});
        }
    }
    const auto tree = [&](glm::vec3 at, float size) {
        Part(props, "Trunk", Mesh::Cylinder(0.18f * size, 0.8f * size, 6), at, p.trunk)->blobShadow = 0.9f * size;
        // Three cones, each narrower than the one below. They are 1.0 tall but start only 0.55
        // apart, so they overlap, and the lowest starts at 0.6 to hide the top of the 0.8 trunk.
        for (int i = 0; i < 3; ++i) {
            const float f = float(i);
            Part(props, "Leaves", Mesh::Cone((0.95f - f * 0.2f) * size, 1.0f * size, 7),
                 at + glm::vec3(0, (0.6f + f * 0.55f) * size, 0), p.leaves - glm::vec4(f * 0.04f, 0, f * 0.02f, 0),
                 {0, f * 25, 0});
        }
    };
    // The trees stand outside the walls, whose outer faces are at x = 3.6 either way and z = 6.6.
    tree({-4.4f, 0, 3.5f}, 1.2f);
    tree({4.5f, 0, 2.0f}, 1.0f);
    tree({-4.6f, 0, -2.0f}, 0.9f);
    tree({4.4f, 0, 7.0f}, 1.3f);
    tree({-3.6f, 0, 8.0f}, 1.1f);
    tree({4.8f, 0, -3.5f}, 1.1f);
    // Torches on the back wall, with flames.
    for (float x : {-1.8f, 1.8f}) {
        Part(props, "Torch", Mesh::Cylinder(0.07f, 0.7f, 6), {x, 1.1f, 5.7f}, Hex(0x5A3A22));
        // Turned upside down, the cone opens upwards. Its tip comes to 2.0 - 0.2 = 1.8, just where
        // the torch's handle ends.
        Part(props, "Bowl", Mesh::Cone(0.2f, 0.2f, 6), {x, 2.0f, 5.7f}, Hex(0x4B4B55), {180, 0, 0});
        auto flame = Object::Create("Flame", props);
        flame->SetPosition({x, 1.95f, 5.7f});
        // Points the flame's local +Z straight up.
        flame->SetEulerAngles({-90, 0, 0});
        auto ps = flame->Add<ParticleSystem>();
        ps->rateOverTime = 40;
        ps->startLifetime = {0.35f, 0.6f};
        ps->startSpeed = {0.8f, 1.4f};
        ps->startSize = {0.25f, 0.4f};
        ps->startColour = MinMaxColour({1, 0.55f, 0.15f, 1}, {1, 0.85f, 0.3f, 1});
        ps->radius = 0.08f;
        ps->angle = 12;
        ps->simulationSpace = SimulationSpace::World;
        auto pr = flame->Add<ParticleRenderer>();
        pr->blend = ParticleBlend::Additive;
        pr->endSize = 0.3f;
    }
}

/// A canvas over the world, without the kit's backdrop: the top bar, bars and numbers that follow figures, the hero
/// view in a frame and the skill buttons.
Ref<Object> Hud(Camera& world, Camera& heroView, Ref<Object> hero, const std::vector<Ref<Object>>& enemies,
                Ref<Object> hit) {
    // Bars and the damage number are placed from screen positions computed once in here. Camera
    // and figures must therefore already stand as the picture shows them; a later move would leave
    // the HUD behind.
    auto safe = kit::Screen("Hud");
    // The backdrop lies beside the safe area, under the same parent, and would hide the world.
    safe->Parent()->Find("Backdrop")->SetActive(false);
    kit::BuildTopBar(safe);
    auto wave = kit::Label(safe, "Wave", "Wave 3 / 5", kit::LabelStyle::Number);
    kit::Place(wave->Owner(), {0.5f, 1}, {500, 80}, {0, -170});
    wave->SetOutline(4, kit::Skin::kOutline);
    // Projects a point above the figure to the screen, then shifts the bar left by half its width
    // to centre it there. The component returned by ProgressBar sits on a child, so its parent is
    // what gets placed.
    const auto over = [&](Ref<Object> figure, float height, float width, float fraction, const std::string& name) {
        const glm::vec3 at = world.WorldToScreen(figure->Position() + glm::vec3(0, height, 0));
        auto bar = kit::ProgressBar(safe, name, fraction);
        auto o = bar->Owner().Parent();
        kit::Place(o, {0, 0}, {width, 34}, {at.x - width / 2, at.y});
        return bar;
    };
    over(hero, 2.35f, 240, 0.8f, "HeroHealth");
    // The height goes by name: anything not called Brute gets the slime's 1.35.
    for (const auto& e : enemies) over(e, e->Name() == "Brute" ? 2.9f : 1.35f, 170, 0.55f, "EnemyHealth");
    const glm::vec3 hitAt = world.WorldToScreen(hit->Position() + glm::vec3(0, 1.5f, 0));
    auto damage = kit::Label(safe, "Damage", "-24", kit::LabelStyle::Number);
    kit::Place(damage->Owner(), {0, 0}, {200, 90}, {hitAt.x - 40, hitAt.y + 30});
    damage->SetFontSize(76);
    damage->SetColor(Hex(0xFFE066));
    damage->SetOutline(6, Hex(0x7A1E0E));
    auto frame = kit::Panel(safe, "HeroPortrait", kit::PanelStyle::Card);
    kit::Place(frame->Owner(), {0, 0}, {250, 250}, {40, 60});
    // Half of the 250 side, which rounds the card into a circle.
    frame->radius = 125;
    auto view = kit::Node(Ref<Object>(&frame->Owner()), "HeroView");
    kit::Fill(view, {12, 12, 12, 12});
    auto raw = view->Add<RawImage>();
    raw->texture = heroView.TargetTexture();
    // The view is inset by 12 on each side, so it measures 226 and its circle needs 113.
    raw->radius = 113;
    auto skills = kit::Row(safe, "Skills", 30);
    kit::Place(skills, {1, 0}, {420, 180}, {-40, 80});
    // Puts the pivot in the corner the row is anchored to, so the offsets count from its lower
    // right corner.
    kit::RectOf(skills).SetPivot({1, 0});
    kit::IconButton(skills, "Fireball", "Fire");
    kit::IconButton(skills, "Guard", "Shield");
    return safe;
}

class WorldPicture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The display has to be open before the test builds its world. A failed assertion here
        // makes GoogleTest skip the test body, though TearDown still runs.
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        Errors::Reset();
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        // The engine goes first, so its objects are torn down while the display is still open.
        Engine::Shutdown();
        Display::Close();
    }
};

// The order matters: build the world, let the flames burn in, emit the bursts and the flash, run a
// few frames, and add the HUD last, when nothing moves any more.
TEST_F(WorldPicture, ArenaFightFromAThreeQuarterViewWithTheHud) {
    kit::RegisterAssets();
    const Palette& p = kMossyRuins;
    Arena(p, {6, 12});
    Walls(p, {3, 6});
    Props(p);

    auto sun = Object::Create("Sun");
    sun->SetEulerAngles({52, -28, 0});
    sun->Add<Light>();

    // Yaw 0 looks along +Z, away from the camera. The hero's 25 turns him towards the green slime,
    // and the enemies' 150 to 200 turn them back towards him.
    auto hero = Hero({-0.4f, 0, -1.6f}, 25);
    auto slimeA = Slime("Slime", {0.9f, 0, 0.2f}, 200, Hex(0x7ED957), 1.0f);
    auto slimeB = Slime("Slime", {-1.8f, 0, 1.5f}, 150, Hex(0xB07CE8), 0.8f);
    auto brute = Brute("Brute", {1.4f, 0, 3.4f}, 195);

    // The brute's blow is telegraphed: a ring where it lands and a band that fills towards the hero.
    auto ring = Object::Create("Telegraph");
    // Raised 0.03 so that the telegraph doesn't flicker against the tiles at y = 0. The filled
    // area below uses the same radius of 1.5.
    ring->SetPosition({1.0f, 0.03f, 2.1f});
    auto ringLine = ring->Add<LineRenderer>();
    ringLine->SetCircle(1.5f, 40);
    ringLine->facing = LineRenderer::Facing::Ground;
    ringLine->width = 0.12f;
    ringLine->color = Hex(0xFF3B30, 0.95f);
    Part(ring, "Area", Mesh::Cylinder(1.5f, 0.01f, 24), {0, 0, 0}, Hex(0xFF3B30, 0.22f));
    auto lane = Object::Create("Charge");
    auto laneLine = lane->Add<LineRenderer>();
    // Runs from under the second slime at (-1.8, 1.5) to just short of the hero at (-0.4, -1.6), a
    // little above the ring's height.
    laneLine->points = {{-1.8f, 0.04f, 1.5f}, {-0.8f, 0.04f, -1.1f}};
    laneLine->facing = LineRenderer::Facing::Ground;
    laneLine->width = 0.55f;
    laneLine->color = Hex(0xFF9500, 0.55f);
    laneLine->fill = 0.65f;

    // A coin lies on the floor; the brute is alarmed.
    Sprites::AddEmoji("Alert", "\xE2\x9D\x97");
    auto alert = Object::Create("Alert", brute);
    alert->SetLocalPosition({-0.5f, 3.1f, 0});
    auto alertSprite = alert->Add<SpriteRenderer>();
    alertSprite->sprite = Sprites::Find("Alert");
    // Multiplying the width by the sprite's aspect keeps its proportions at a height of 0.9.
    alertSprite->size = glm::vec2(alertSprite->sprite->Aspect(), 1) * 0.9f;
    for (glm::vec3 at : {glm::vec3(1.1f, 0.35f, -3.5f), glm::vec3(-1.5f, 0.35f, -3.4f)}) {
        auto coin = Object::Create("Coin");
        coin->SetPosition(at);
        auto s = coin->Add<SpriteRenderer>();
        s->sprite = Sprites::Find("Coin");
        s->size = {0.5f, 0.5f};
    }

    // The hero's blow lands on the green slime: it flashes and sparks fly.
    auto sparks = Object::Create("Sparks");
    sparks->SetPosition({0.55f, 0.7f, -0.35f});
    auto burst = sparks->Add<ParticleSystem>();
    burst->looping = false;
    // With no rate and no looping the system gives off nothing by itself; the sparks come from
    // Emit further down. The dust is set up the same way.
    burst->rateOverTime = 0;
    burst->shape = ParticleShape::Sphere;
    burst->radius = 0.1f;
    burst->startLifetime = {0.3f, 0.5f};
    burst->startSpeed = {2.5f, 4.5f};
    burst->startSize = {0.12f, 0.22f};
    burst->startColour = MinMaxColour({1, 0.95f, 0.6f, 1}, {1, 0.6f, 0.2f, 1});
    burst->gravityModifier = 0.4f;
    burst->simulationSpace = SimulationSpace::World;
    auto burstLook = sparks->Add<ParticleRenderer>();
    burstLook->blend = ParticleBlend::Additive;
    burstLook->endSize = 0.4f;
    auto dust = Object::Create("Dust");
    dust->SetPosition({1.4f, 0.1f, 3.4f});
    auto puff = dust->Add<ParticleSystem>();
    puff->looping = false;
    puff->rateOverTime = 0;
    puff->shape = ParticleShape::Sphere;
    puff->radius = 0.6f;
    puff->startLifetime = 1.2f;
    puff->startSpeed = {0.3f, 0.7f};
    puff->startSize = {0.5f, 0.8f};
    puff->startColour = MinMaxColour({0.85f, 0.8f, 0.7f, 0.6f});
    puff->simulationSpace = SimulationSpace::World;
    dust->Add<ParticleRenderer>()->endSize = 1.6f;

    // The camera follows the hero from behind and above; a second one looks the hero in the face.
    auto eye = Object::Create("MainCamera");
    // The tag marks this camera as the main one, which the check on Camera::Main() below confirms.
    eye->SetTag("MainCamera");
    eye->SetPosition(hero->Position() + glm::vec3(0, 10.5f, -8.2f));
    // Aims 2 units beyond the hero, which puts him below the middle of the picture and leaves room
    // for the enemies ahead.
    eye->LookAt(hero->Position() + glm::vec3(0, 0.5f, 2.0f));
    auto cam = eye->Add<Camera>();
    cam->fieldOfView = 42;
    cam->clearColor = Hex(0x9ED6F0);
    auto face = Object::Create("HeroCamera", hero);
    face->SetLocalPosition({1.2f, 1.9f, 1.2f});  // from the front, on the lit side
    // LookAt takes a world point, so the spot at face height is converted from the hero's own
    // space, which is turned by 25 degrees.
    face->LookAt(hero->TransformPoint({0, 1.55f, 0}));
    auto heroView = face->Add<Camera>();
    heroView->targetSize = {256, 256};
    heroView->fieldOfView = 38;
    heroView->clearColor = Hex(0x6FB3E0);
    heroView->depth = -1;

    // Half a second at 40 particles a second: each flame has given off about 20 by then.
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60);  // the torches burn
    // Emitted after the warm-up because sparks live 0.3 to 0.5 seconds and would be gone after
    // those 30 frames. From here to the picture 8 frames pass, about 0.13 seconds, so sparks, dust
    // and the 0.2 second flash are still showing.
    burst->Emit(40);
    puff->Emit(14);
    FlashAll(*slimeA, {1, 1, 1}, 0.2f);
    for (int i = 0; i < 7; ++i) Engine::Frame(1.0 / 60);  // the flash is half gone

    EXPECT_EQ(Camera::Main(), cam.TryGet());
    Hud(*cam, *heroView, hero, {slimeA, slimeB, brute}, slimeA);
    Engine::Frame(1.0 / 60);

    const auto dir = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "arena.png").string();
    std::string error;
    ASSERT_TRUE(CanvasSystem::DrawToPng(path, {1080, 1920}, error)) << error;
    // Read straight after drawing, so that the counts belong to the picture.
    const Renderer3D::Stats drawn = Renderer3D::Last();
    std::printf("picture: %s (%d cameras, %d world draw calls, %d meshes, %d triangles, %d culled)\n", path.c_str(),
                drawn.cameras, drawn.drawCalls, drawn.meshes, drawn.triangles, drawn.culled);
    EXPECT_EQ(drawn.cameras, 2) << "the hero view is drawn on its first frame";
    // Figures repeat their shapes, as with the hero's two legs, so drawing equal shapes together
    // must take fewer calls than there are meshes.
    EXPECT_LT(drawn.drawCalls, drawn.meshes) << "parts of one shape share a call";
}

}  // namespace
}  // namespace platform
