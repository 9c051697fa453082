#pragma once

#include <string>
#include <vector>

// Placeholder until the built-in levels land: an empty registry.
struct StageDef {
    std::string name;
};

struct Level {
    std::string name;
    int number = 0;
    std::vector<StageDef> stages;
    int stageCount() const { return static_cast<int>(stages.size()); }
    bool hasStage(int index) const { return index >= 0 && index < stageCount(); }
};

class LevelRegistry {
public:
    static LevelRegistry& instance() {
        static LevelRegistry registry;
        return registry;
    }
    void ensureBuilt() {}
    const Level* findLevel(int number) const {
        for (const Level& l : levels)
            if (l.number == number) return &l;
        return nullptr;
    }
    bool built = false;
    std::vector<Level> levels;
};
