/*
 * Lists the enemy groups as one enum and repeats its names for JSON, so a group added to the enum
 * has to be added to the JSON_ENUM list as well.
 */
#pragma once
// Named enemy groups that an arena's preset spawn list names.

#include "platform/json/Enum.h"

namespace game {

// The numbers are explicit and run without a gap from 0 to 31, so an entry's place in the list
// doesn't decide its value: a new group can take the next number and leave the existing ones
// unchanged. A value-initialised variable is `none`.
enum class PresetSpawnGroups {
    none = 0,
    Ramparts1Orcand1Archer = 1,
    Ramparts1Shield = 2,
    Ramparts2Archers = 3,
    RampartsShieldandOrc = 4,
    RampartsShieldWolf = 5,
    RampartsTwoOrcs = 6,
    Backally1tracer2orcs = 7,
    Backally2wolf1Boomerang = 8,
    Backally4Archers = 9,
    Bridge2boomerang = 10,
    BridgeArchersandshield = 11,
    BridgeWolfOrcShieldBoomerang = 12,
    Castlewall4archers1wolf = 13,
    Castlewalltracerorcwolf = 14,
    CastleWallWolfsandOrc = 15,
    Crossroad2tracers1shield = 16,
    Crossroad2wolves2archers = 17,
    Crossroad3orcs = 18,
    FarmArchersandShield = 19,
    FarmOrcandShield = 20,
    Forestpath2wolves1orc = 21,
    ForestPathBoomerang2shields = 22,
    ForestPathWolf2orcs = 23,
    ForestTrees3shields = 24,
    ForestTrees3Wolves = 25,
    ForestTrees4archers1Tracer = 26,
    ShrineOrcandCrawlers = 27,
    ShrineOrcandShield = 28,
    Castlewallboss = 29,
    ForestPath2Archers2Orcs = 30,
    BridgeArchersandorc = 31,
};
// The spellings have to match the enumerators letter for letter, mixed case included:
// `Castlewall4archers1wolf` stands beside `CastleWallWolfsandOrc`, and `Forestpath2wolves1orc`
// beside `ForestPathWolf2orcs`.
JSON_ENUM(PresetSpawnGroups, none, Ramparts1Orcand1Archer, Ramparts1Shield, Ramparts2Archers, RampartsShieldandOrc,
          RampartsShieldWolf, RampartsTwoOrcs, Backally1tracer2orcs, Backally2wolf1Boomerang, Backally4Archers,
          Bridge2boomerang, BridgeArchersandshield, BridgeWolfOrcShieldBoomerang, Castlewall4archers1wolf,
          Castlewalltracerorcwolf, CastleWallWolfsandOrc, Crossroad2tracers1shield, Crossroad2wolves2archers,
          Crossroad3orcs, FarmArchersandShield, FarmOrcandShield, Forestpath2wolves1orc, ForestPathBoomerang2shields,
          ForestPathWolf2orcs, ForestTrees3shields, ForestTrees3Wolves, ForestTrees4archers1Tracer,
          ShrineOrcandCrawlers, ShrineOrcandShield, Castlewallboss, ForestPath2Archers2Orcs, BridgeArchersandorc);

}  // namespace game
