/*
 * Holds the built-in levels in one registry made on first use and finds them by number.
 */
#include "core/LevelRegistry.h"

LevelRegistry& LevelRegistry::instance() {
    static LevelRegistry registry;
    return registry;
}

void LevelRegistry::ensureBuilt() {
    if (built) return;
    // Set before building, so only the first call adds the level.
    built = true;
    levels.push_back(buildDescentLevel());
}

const Level* LevelRegistry::findLevel(int number) const {
    for (const Level& level : levels)
        if (level.number == number) return &level;
    return nullptr;
}

int levelOneStageCount() {
    constexpr int kFallbackStageCount = 4;
    // Does not build the registry, so before ensureBuilt runs this returns 4.
    const Level* level = LevelRegistry::instance().findLevel(1);
    return level ? level->stageCount() : kFallbackStageCount;
}
