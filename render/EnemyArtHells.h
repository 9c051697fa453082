#pragma once

#include <array>

#include "render/EnemyPaint.h"

// The hell enemies' drawings, one table per hell with its six types in type
// order: Infernal Caverns 20-25, Lava Abyss 26-31, Bone Cathedral 32-37,
// Demon Citadel 38-43, Frozen Torment 44-49, Plague Marshes 50-55, Soul
// Furnace 56-61, Blood Wastes 62-67, Void Abyss 68-73, Pandemonium 74-79.
using HellArt = std::array<EnemyArtFn, 6>;

constexpr int kFirstHellType = 20;

// EnemyArtHellsFire.cpp
extern const HellArt kInfernalCavernsArt;
extern const HellArt kLavaAbyssArt;
// EnemyArtHellsBoneCitadel.cpp
extern const HellArt kBoneCathedralArt;
extern const HellArt kDemonCitadelArt;
// EnemyArtHellsFrostPlague.cpp
extern const HellArt kFrozenTormentArt;
extern const HellArt kPlagueMarshesArt;
// EnemyArtHellsFurnaceBlood.cpp
extern const HellArt kSoulFurnaceArt;
extern const HellArt kBloodWastesArt;
// EnemyArtHellsVoidChaos.cpp
extern const HellArt kVoidAbyssArt;
extern const HellArt kPandemoniumArt;
