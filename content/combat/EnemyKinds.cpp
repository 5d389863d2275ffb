/*
 * Turns an enemy type into a fixed row of looks and fighting numbers. Make picks the body plan,
 * behaviour, colours and scale for a type, and the behaviour alone decides speed, reach, warning
 * and recovery. Table runs Make over all the types once, on first use, and KindOf checks the range
 * and returns a reference into that table. The enum values serve as array indexes, so they must
 * run from zero without gaps up to none.
 */
#include "content/combat/EnemyKinds.h"

#include <array>
#include <stdexcept>

#include "platform/ui/Colors.h"

namespace content {

using game::EnemyTypes;
using platform::Hex;

namespace {

// The value of none doubles as the number of rows, so the kinds are 0 to none - 1. An enumerator
// placed after none would get no row, and KindOf would refuse it.
constexpr int kKinds = static_cast<int>(EnemyTypes::none);

// A bear, for example, becomes a Beast with the Charger numbers: speed 2.4, reach 7, warning 0.8,
// recovery 1.0, and its own scale of 1.25.
EnemyKind Make(EnemyTypes type) {
    using B = Behaviour;
    using P = BodyPlan;
    auto row = [type](P plan, B behaviour, std::uint32_t body, std::uint32_t accent, float scale = 1) {
        // The braces fill the first six members in the order the struct declares them, so
        // reordering EnemyKind would break this line. The remaining four are set by the switch.
        EnemyKind k{type, plan, behaviour, Hex(body), Hex(accent), scale};
        // Each behaviour sets all four numbers, so the defaults in the header do not survive here.
        // Scale has no part in them: a Spider at 0.8 and a TreeEnt at 1.3 both reach 1.9.
        switch (behaviour) {
            case B::Chaser: k.speed = 3.2f, k.reach = 1.9f, k.warning = 0.55f, k.recover = 0.7f; break;
            // Reach also sets the length of the rush: EnemyStrike covers reach + 2.5, here 9.5
            // units.
            case B::Charger: k.speed = 2.4f, k.reach = 7, k.warning = 0.8f, k.recover = 1.0f; break;
            case B::Archer: k.speed = 2.6f, k.reach = 9, k.warning = 0.9f, k.recover = 1.1f; break;
            case B::Lobber: k.speed = 2.2f, k.reach = 8, k.warning = 1.0f, k.recover = 1.3f; break;
            case B::Summoner: k.speed = 1.8f, k.reach = 3.4f, k.warning = 1.0f, k.recover = 1.2f; break;
            // The zeros are not put to use in a fight, because EnemyChase returns early for a
            // Still kind and so never moves on to a warning.
            case B::Still: k.speed = 0, k.reach = 0, k.warning = 0, k.recover = 0; break;
        }
        return k;
    };
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a type left out here. At run time such a type drops to the throw at the end.
    switch (type) {
        case EnemyTypes::Bear: return row(P::Beast, B::Charger, 0x7A4E2D, 0x3B2414, 1.25f);
        case EnemyTypes::Viking: return row(P::Biped, B::Chaser, 0x5F7FA8, 0xD8C080);
        case EnemyTypes::Archer: return row(P::Biped, B::Archer, 0x4E8A3E, 0x8C6A43);
        case EnemyTypes::Snake: return row(P::Squat, B::Archer, 0x6FAF3A, 0xE0D040, 0.8f);
        case EnemyTypes::Golum: return row(P::Squat, B::Chaser, 0x8A9A7A, 0x4A5A3A);
        case EnemyTypes::Spider: return row(P::Beast, B::Chaser, 0x3A2E3E, 0xC03030, 0.8f);
        case EnemyTypes::MiniBoss: return row(P::Giant, B::Summoner, 0x8A3A3A, 0xE0B040, 1.5f);
        case EnemyTypes::BigBoss: return row(P::Giant, B::Summoner, 0x5A2A6A, 0xF0C030, 1.9f);
        case EnemyTypes::Slayer: return row(P::Biped, B::Charger, 0x2E2E3A, 0xD04040, 1.2f);
        case EnemyTypes::Skeleton: return row(P::Biped, B::Chaser, 0xE8E4D0, 0x6A6A6A);
        case EnemyTypes::Magma: return row(P::Squat, B::Lobber, 0xD0501E, 0xFFD040);
        case EnemyTypes::MechBoss: return row(P::Giant, B::Summoner, 0x7A8490, 0x40C0E0, 1.8f);
        case EnemyTypes::BomberMan: return row(P::Biped, B::Lobber, 0x444450, 0xFF8020);
        case EnemyTypes::Shaman: return row(P::Biped, B::Lobber, 0x8A5AA8, 0x60E0A0);
        case EnemyTypes::BombEnemy: return row(P::Squat, B::Charger, 0x303030, 0xFF4020, 0.8f);
        case EnemyTypes::Wolf: return row(P::Beast, B::Charger, 0x8A8A90, 0x3A3A40);
        case EnemyTypes::MiniOrc: return row(P::Biped, B::Chaser, 0x6A9A4A, 0x8C6A43, 0.85f);
        case EnemyTypes::ReskinShaman: return row(P::Biped, B::Lobber, 0x3A7AA8, 0xE0E060);
        case EnemyTypes::MagmaBoss: return row(P::Giant, B::Summoner, 0xC0401A, 0xFFE060, 1.9f);
        case EnemyTypes::MechBossMagmaVariant: return row(P::Giant, B::Summoner, 0x904030, 0xFFA040, 1.8f);
        case EnemyTypes::OrcBoss: return row(P::Giant, B::Summoner, 0x4A7A2E, 0xC0A040, 1.9f);
        case EnemyTypes::Pot: return row(P::Pot, B::Still, 0xB8743A, 0x7A4A22, 0.8f);
        case EnemyTypes::VooDoo: return row(P::Squat, B::Lobber, 0x6A3A2A, 0xE060C0);
        case EnemyTypes::SummonerTracer: return row(P::Biped, B::Archer, 0x5050A0, 0xA0E0FF);
        case EnemyTypes::Boomerang: return row(P::Biped, B::Archer, 0xA07A40, 0xF0E0A0);
        case EnemyTypes::Zombie: return row(P::Biped, B::Chaser, 0x7A9A6A, 0x4A3A5A);
        case EnemyTypes::Ghoul: return row(P::Beast, B::Chaser, 0x5A6A5A, 0xC0E0A0, 0.9f);
        // Despite its name, this type shoots like an archer. The Summoner behaviour belongs to the
        // rows with the Giant plan.
        case EnemyTypes::Summoner: return row(P::Biped, B::Archer, 0x4A2A6A, 0xC080FF);
        case EnemyTypes::EliteGorilla: return row(P::Beast, B::Charger, 0x3A3A3A, 0xA0A0A0, 1.4f);
        // The smallest scale in the table, and the kind that EnemyStrike calls in as a boss's
        // minion.
        case EnemyTypes::Hatchling: return row(P::Squat, B::Chaser, 0xE0C060, 0xF08040, 0.6f);
        case EnemyTypes::BiggerHatchling: return row(P::Squat, B::Chaser, 0xD0A040, 0xE06030, 0.85f);
        case EnemyTypes::NestKeeper: return row(P::Giant, B::Summoner, 0xB08A30, 0x6A4A1A, 1.8f);
        case EnemyTypes::Werewolf: return row(P::Beast, B::Charger, 0x5A4A3A, 0xE0E0E0, 1.3f);
        case EnemyTypes::TemplateEnemy: return row(P::Biped, B::Chaser, 0x9A9AA0, 0x5A5A60);
        case EnemyTypes::StoneGolem: return row(P::Squat, B::Chaser, 0x8A8A80, 0x5A5A50, 1.3f);
        case EnemyTypes::TreeEnt: return row(P::Biped, B::Chaser, 0x6A4A2A, 0x4A9A3A, 1.3f);
        case EnemyTypes::EliteBear: return row(P::Beast, B::Charger, 0x5A3A1D, 0xFFD040, 1.45f);
        case EnemyTypes::EliteCursedKnight: return row(P::Biped, B::Chaser, 0x2A2A4A, 0x8040C0, 1.25f);
        case EnemyTypes::EliteDwarf: return row(P::Biped, B::Charger, 0x9A6A3A, 0xE0C080, 0.95f);
        case EnemyTypes::EliteFortGollum: return row(P::Squat, B::Chaser, 0x6A7A5A, 0xFFD040, 1.3f);
        case EnemyTypes::EliteKnight: return row(P::Biped, B::Chaser, 0xB0B8C8, 0xFFD040, 1.25f);
        case EnemyTypes::EliteMagma: return row(P::Squat, B::Lobber, 0xE0601E, 0xFFFF80, 1.25f);
        case EnemyTypes::EliteMutant: return row(P::Beast, B::Charger, 0x6AAA3A, 0xA040A0, 1.3f);
        case EnemyTypes::EliteOrc: return row(P::Biped, B::Chaser, 0x4A8A3A, 0xFFD040, 1.3f);
        case EnemyTypes::EliteRock: return row(P::Squat, B::Charger, 0x7A7A7A, 0xFFD040, 1.3f);
        case EnemyTypes::EliteShield: return row(P::Biped, B::Chaser, 0x6A6A8A, 0xE0E0F0, 1.25f);
        case EnemyTypes::EliteSkeleton: return row(P::Biped, B::Archer, 0xF0ECD8, 0xFFD040, 1.2f);
        case EnemyTypes::EliteSnake: return row(P::Squat, B::Archer, 0x4A9A2A, 0xFFD040, 1.1f);
        case EnemyTypes::EliteSummoner: return row(P::Biped, B::Lobber, 0x3A1A5A, 0xFFD040, 1.2f);
        case EnemyTypes::EliteundeadKnight: return row(P::Biped, B::Chaser, 0x4A5A4A, 0xFFD040, 1.25f);
        case EnemyTypes::BossGorilla: return row(P::Giant, B::Summoner, 0x2A2A2A, 0xD04040, 2.0f);
        // A separate enumerator from StoneGolem above, differing only in the case of one letter,
        // with its own colours and a scale of 1.2 against 1.3.
        case EnemyTypes::Stonegolem: return row(P::Squat, B::Chaser, 0x9A9080, 0x6A6050, 1.2f);
        case EnemyTypes::none: break;
    }
    throw std::out_of_range("no enemy kind row");
}

const std::array<EnemyKind, kKinds>& Table() {
    // Built on the first call and kept from then on. If Make throws for a type, the table stays
    // unbuilt and the next call tries again, so a single type without a row makes lookups of all
    // the others fail too.
    static const std::array<EnemyKind, kKinds> table = [] {
        std::array<EnemyKind, kKinds> t{};
        for (int i = 0; i < kKinds; ++i) t[static_cast<std::size_t>(i)] = Make(static_cast<EnemyTypes>(i));
        return t;
    }();
    return table;
}

}  // namespace

const EnemyKind& KindOf(EnemyTypes type) {
    const int i = static_cast<int>(type);
    // The array's operator[] does not check its index, so this has to. It also turns away none,
    // whose value equals kKinds.
    if (i < 0 || i >= kKinds) throw std::out_of_range("no enemy kind row");
    // The table is static, so a caller may keep the reference for the rest of the program.
    return Table()[static_cast<std::size_t>(i)];
}

}  // namespace content
