#pragma once

#include <string>
#include <string_view>
#include <vector>

// A row of the EASY/MEDIUM/HARD table. The defaults are the MEDIUM row.
struct DifficultyPreset {
    int id = 1;
    std::string name = "MEDIUM";
    int continues = 5;             // given when a new game starts
    int playerHealth = 5;          // at each stage load, clamped to 1..10
    float demonInterval = 18.0f;   // s; the demon's wait on a stage without triggers
    float demonScanSpeed = 35.0f;  // px/s; the beam's speed in that case
    bool flag0 = false;            // tutorial hints on every built-in stage
    bool flag1 = true;             // tutorial hints on the first two built-in stages
    bool flag2 = false, flag3 = false;  // carried, not read
};

// Progress as the save file holds it.
struct SaveData {
    int level = 1;
    int stage = 0;  // the stage index to continue from
    int highestLevel = 1;
    int highestStage = 0;
    int continues = 5;
    float playTime = 0.0f;  // s
    int difficulty = 1;
    bool valid = false;     // read from a file, or set at a stage clear
    std::vector<std::string> shards;

    bool operator==(const SaveData&) const = default;
};

// The one level the game plays: stage files 1-1 to 1-4.
constexpr int kPlayedLevel = 1;

// The stage index CONTINUE starts from `save`: the one after the last clear,
// held at the level's last stage once the level is cleared. The main menu's
// CONTINUE row names the same stage.
int continueStageIndex(const SaveData& save);

constexpr const char* kSaveFileName = "duvezu_rede.riv";
constexpr const char* kSaveHeader = "# Drevin Save File v1";

// 0 EASY, 2 HARD, anything else MEDIUM.
DifficultyPreset getDifficultyPreset(int index);

// The save file's path: beside the stage files when a data/1-1.dat is found in
// the working directory or one of its six nearest parents, else in the
// working directory. Searched afresh on every call.
std::string getSavePath();
bool saveExists();
// Not valid unless the file starts with the save header and its STAGE reads.
// Values outside what the game can use are held at the ends of their ranges.
// With `report`, a file that is no save and each value held in range say so
// in the log; the main menu, which reads the save every frame, reads quietly.
SaveData loadSave(bool report = true);
// The same from the file's text.
SaveData readSaveText(std::string_view text, bool report = true);
// The save file's ten lines; `saveTime` in whole seconds since 1970.
std::string formatSave(const SaveData& save, long long saveTime);
// Writes beside the old file and renames over it, so a failed write leaves
// the old save whole. False on any failure.
bool writeSave(const SaveData& save);
