#pragma once

#include <string>
#include <vector>

#include "core/StageData.h"

// What the game needs of a built-in stage besides its grid and shards.
struct StageDef {
    std::string name;
    bool demonEnabled = false;
    bool demonScans = false;
    float demonWait = 999.0f;  // s
    std::string music;
    std::string spare;
};

struct Level {
    std::string name;
    int number = 0;
    std::vector<StageDef> stages;
    std::vector<TileGrid> grids;                // one per stage
    std::vector<std::vector<ShardDef>> shards;  // one list per stage

    int stageCount() const { return static_cast<int>(stages.size()); }
    // True when `index` names one of this level's stages.
    bool hasStage(int index) const { return index >= 0 && index < stageCount(); }
};

// The levels built into the program; the game falls back to them when a stage
// file is missing. One instance, made on first use.
class LevelRegistry {
public:
    static LevelRegistry& instance();
    void ensureBuilt();
    // The first level with that number, or null.
    const Level* findLevel(int number) const;

    bool built = false;
    std::vector<Level> levels;
};

// "The Descent": the four stages of level 1 (BuiltinStages.cpp).
Level buildDescentLevel();

// Stage count of level 1 as the registry holds it, 4 when it has no level 1.
int levelOneStageCount();
