#pragma once

#include <string>
#include <vector>

struct DifficultyPreset {
    int id = 1;
    std::string name = "MEDIUM";
    int continues = 5;
    int playerHealth = 5;
    float demonInterval = 18.0f;   // s
    float demonScanSpeed = 35.0f;  // px/s
    bool flag0 = false, flag1 = true, flag2 = false, flag3 = false;
};

struct SaveData {
    int level = 1;
    int stage = 0;
    int highestLevel = 1;
    int highestStage = 0;
    int continues = 5;
    float playTime = 0.0f;  // s
    int difficulty = 1;
    bool valid = false;
    std::vector<std::string> shards;
};

// Placeholders until the save file lands.
std::string getSavePath();
bool saveExists();
SaveData loadSave();
