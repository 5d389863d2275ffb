/*
 * Numbers the enemy kinds and registers their names with the JSON layer through a second list that
 * repeats the enum.
 */
#pragma once
// The enemy kinds; `StoneGolem` (34) and `Stonegolem` (51) are two kinds, `none` means no kind. `EnemyConfig`
// has an alias.

#include "platform/json/Enum.h"

namespace game {

// The values are written out, so a kind added in the middle doesn't renumber the others. They also
// set the order in which a `std::map` keyed by kind, such as `EnemyPools`, is walked.
enum class EnemyTypes {
    Bear = 0,
    Viking = 1,
    Archer = 2,
    Snake = 3,
    Golum = 4,
    Spider = 5,
    MiniBoss = 6,
    BigBoss = 7,
    Slayer = 8,
    Skeleton = 9,
    Magma = 10,
    MechBoss = 11,
    BomberMan = 12,
    Shaman = 13,
    BombEnemy = 14,
    Wolf = 15,
    MiniOrc = 16,
    ReskinShaman = 17,
    MagmaBoss = 18,
    MechBossMagmaVariant = 19,
    OrcBoss = 20,
    Pot = 21,
    VooDoo = 22,
    SummonerTracer = 23,
    Boomerang = 24,
    Zombie = 25,
    Ghoul = 26,
    Summoner = 27,
    EliteGorilla = 28,
    Hatchling = 29,
    BiggerHatchling = 30,
    NestKeeper = 31,
    Werewolf = 32,
    TemplateEnemy = 33,
    // Differs from `Stonegolem` only in the case of one letter, so a comparison that ignores case
    // would mix up 34 and 51.
    StoneGolem = 34,
    TreeEnt = 35,
    EliteBear = 36,
    EliteCursedKnight = 37,
    EliteDwarf = 38,
    EliteFortGollum = 39,
    EliteKnight = 40,
    EliteMagma = 41,
    EliteMutant = 42,
    EliteOrc = 43,
    EliteRock = 44,
    EliteShield = 45,
    EliteSkeleton = 46,
    EliteSnake = 47,
    EliteSummoner = 48,
    EliteundeadKnight = 49,
    BossGorilla = 50,
    Stonegolem = 51,
    // Not zero: a zeroed value reads as `Bear`, so "no kind" has to be set explicitly.
    none = 52,
};
// A new enumerator has to be added here as well as above.
JSON_ENUM(EnemyTypes, Bear, Viking, Archer, Snake, Golum, Spider, MiniBoss, BigBoss, Slayer, Skeleton, Magma, MechBoss, BomberMan, Shaman, BombEnemy, Wolf, MiniOrc, ReskinShaman, MagmaBoss, MechBossMagmaVariant, OrcBoss, Pot, VooDoo, SummonerTracer, Boomerang, Zombie, Ghoul, Summoner, EliteGorilla, Hatchling, BiggerHatchling, NestKeeper, Werewolf, TemplateEnemy, StoneGolem, TreeEnt, EliteBear, EliteCursedKnight, EliteDwarf, EliteFortGollum, EliteKnight, EliteMagma, EliteMutant, EliteOrc, EliteRock, EliteShield, EliteSkeleton, EliteSnake, EliteSummoner, EliteundeadKnight, BossGorilla, Stonegolem, none);

}  // namespace game
