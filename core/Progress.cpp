/*
 * Reads, checks and writes the save file, picks difficulty presets and starts a new game.
 * getSavePath finds where the save lives. loadSave reads that file's text and passes it to
 * readSaveText, which parses key-value lines and then holds each value inside the range the game
 * can use. writeSave turns a SaveData into text with formatSave, writes it to a temporary file,
 * syncs it to disk and renames it over the old save. applyDifficulty and startNewGame copy the
 * chosen preset into the game state.
 */
#include "core/Progress.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/FileText.h"
#include "core/GameState.h"
#include "core/Log.h"

namespace {

// Columns follow DifficultyPreset's field order, and the row at each index has the same id, so
// getDifficultyPreset can index the table directly. mostContinues takes 10 from this table as the
// cap on a saved CONTINUES.
const std::array<DifficultyPreset, 3> kPresets = {{
    // id name      cont hp  interval scan  flag0  flag1  flag2  flag3
    {0, "EASY",     10,  7,  30.0f,   25.0f, true,  false, true,  true},
    {1, "MEDIUM",    5,  5,  18.0f,   35.0f, false, true,  false, false},
    {2, "HARD",      3,  4,  10.0f,   50.0f, false, false, false, false},
}};

bool opensForReading(const std::string& path) {
    std::ifstream in(path);
    return in.is_open();
}

// Reads one whole number after the key; false leaves `field` as it was.
bool readInt(std::istringstream& words, int& field) {
    // Reading into a long long first means an oversized value such as 5000000000 is held at
    // INT32_MAX instead of failing the read.
    long long value = 0;
    if (!(words >> value)) return false;
    field = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    return true;
}

// The level's four stages are indices 0..3; a save after clearing the last
// one holds 4.
constexpr int kMaxSavedStage = 4;

// The most continues any preset gives; a game never holds more.
int mostContinues() {
    int most = 0;
    for (const DifficultyPreset& p : kPresets) most = std::max(most, p.continues);
    return most;
}

void holdInRange(const char* key, int& field, int low, int high, bool report) {
    const int held = std::clamp(field, low, high);
    // The log line is written only when the value actually moves: CONTINUES 12 against a cap of 10
    // logs once and stores 10.
    if (held == field) return;
    if (report) gameLog("Save file: %s %d is outside %d..%d; read as %d", key, field, low, high, held);
    field = held;
}

// Truncated toward zero; out-of-range values are held at the ends of the range.
long long wholeSeconds(float seconds) {
    // NaN and infinities become 0, and clamping as a double keeps the cast inside long long's
    // range.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<long long>(std::clamp(static_cast<double>(seconds), -9.0e18, 9.0e18));
}

}  // namespace

// Any index other than 0 or 2, such as -1 or 7, gives the MEDIUM row.
DifficultyPreset getDifficultyPreset(int index) {
    if (index == 0) return kPresets[0];
    if (index == 2) return kPresets[2];
    return kPresets[1];
}

std::string getSavePath() {
    std::string prefix;
    // The first prefix where data/1-1.dat opens wins, so a nearer data directory shadows any
    // farther one.
    for (int k = 0; k <= 6; ++k) {
        if (opensForReading(prefix + "data/1-1.dat")) return prefix + "data/" + kSaveFileName;
        prefix += "../";
    }
    return kSaveFileName;
}

bool saveExists() { return opensForReading(getSavePath()); }

SaveData readSaveText(std::string_view text, bool report) {
    SaveData save;
    bool headerSeen = false;
    bool stageRead = false;
    bool first = true;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        // Stripping the carriage return first lets the header of a CRLF file match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            // Only the very first line can be the header, so a file that starts with a blank line
            // is not a save.
            headerSeen = line == kSaveHeader;
            first = false;
        }
        // The header starts with '#', so after the check it is skipped like any other comment.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "LEVEL") {
            readInt(words, save.level);
        } else if (key == "STAGE") {
            // Once any STAGE line has read, a later malformed one keeps the earlier value and the
            // file stays valid.
            stageRead = readInt(words, save.stage) || stageRead;
        } else if (key == "HIGHEST_LEVEL") {
            readInt(words, save.highestLevel);
        } else if (key == "HIGHEST_STAGE") {
            readInt(words, save.highestStage);
        } else if (key == "CONTINUES") {
            readInt(words, save.continues);
        } else if (key == "PLAY_TIME") {
            // formatSave writes whole seconds; a text such as 12.5 still reads as 12, because the
            // stream stops at the dot.
            int seconds = 0;
            if (readInt(words, seconds)) save.playTime = static_cast<float>(seconds);
        } else if (key == "DIFFICULTY") {
            readInt(words, save.difficulty);
        } else if (key == "SHARDS") {
            // Every word after the key is one id. Duplicates are kept, and repeated SHARDS lines
            // append to the same list.
            std::string id;
            while (words >> id) save.shards.push_back(id);
        }
    }
    if (!headerSeen || !stageRead) {
        if (report)
            gameLog("Save file: %s; not a save, ignored",
                    !headerSeen ? "the first line is not \"# Drevin Save File v1\"" : "no STAGE line with a number");
        // Returns the defaults with valid left false, so nothing from a rejected file leaks
        // through.
        return SaveData{};
    }

    // The menu shows highestStage + 1, CONTINUE loads `stage` and each death
    // counts continues down: what a file holds is held where that stays sound.
    holdInRange("STAGE", save.stage, 0, kMaxSavedStage, report);
    holdInRange("HIGHEST_STAGE", save.highestStage, 0, kMaxSavedStage, report);
    holdInRange("CONTINUES", save.continues, 0, mostContinues(), report);
    if (save.difficulty < 0 || save.difficulty > 2) {
        // Read as MEDIUM anyway, the way a preset index outside the table is.
        if (report) gameLog("Save file: DIFFICULTY %d is not 0..2; read as 1", save.difficulty);
        save.difficulty = 1;
    }
    if (save.playTime < 0.0f) {
        if (report) gameLog("Save file: PLAY_TIME %.0f is negative; read as 0", static_cast<double>(save.playTime));
        save.playTime = 0.0f;
    }
    save.valid = true;
    return save;
}

SaveData loadSave(bool report) {
    const std::string path = getSavePath();
    std::string text;
    switch (readFileText(path, text)) {
        case FileText::Read: return readSaveText(text, report);
        case FileText::Missing: return SaveData{};  // no save yet
        case FileText::Unreadable: break;
    }
    if (report) gameLog("Save file %s cannot be read; ignored", path.c_str());
    return SaveData{};
}

// Keys are written in the order readSaveText knows them; SAVE_TIME is written but readSaveText
// does not read it back.
std::string formatSave(const SaveData& save, long long saveTime) {
    std::ostringstream out;
    out << kSaveHeader << "\n";
    out << "LEVEL " << save.level << "\n";
    out << "STAGE " << save.stage << "\n";
    out << "HIGHEST_LEVEL " << save.highestLevel << "\n";
    out << "HIGHEST_STAGE " << save.highestStage << "\n";
    out << "CONTINUES " << save.continues << "\n";
    out << "PLAY_TIME " << wholeSeconds(save.playTime) << "\n";
    out << "DIFFICULTY " << save.difficulty << "\n";
    out << "SHARDS";
    for (const std::string& id : save.shards) out << " " << id;
    out << "\n";
    out << "SAVE_TIME " << saveTime << "\n";
    return out.str();
}

bool writeSave(const SaveData& save) {
    const std::string path = getSavePath();
    const std::string temp = path + ".tmp";
    {
        // Binary mode keeps "\n" untranslated, so the file has the same bytes on every platform.
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        if (!out.is_open()) return false;
        out << formatSave(save, static_cast<long long>(std::time(nullptr)));
        out.flush();
        if (!out.good()) {
            out.close();
            // A partial temporary file is removed, and the old save is never touched.
            std::remove(temp.c_str());
            return false;
        }
    }
    // The data must be on disk before the rename makes it the save.
    const int fd = ::open(temp.c_str(), O_RDONLY);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    // If the sync or the rename fails, the temporary file is removed and the old save stays in
    // place.
    if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// A cleared level saves stage 4, which continues at stage 3. Stage 2 stays 2.
int continueStageIndex(const SaveData& save) { return std::clamp(save.stage, 0, kMaxSavedStage - 1); }

void GameState::applyDifficulty() {
    // startHealth takes the same clamped value, so the HUD shows as many pips as the player starts
    // with.
    player.health = player.startHealth = std::clamp(difficulty.playerHealth, 1, 10);
    // continues are kept: only a new game, leaving GAME_OVER and CONTINUE set them.
    if (demonTriggers.empty()) {
        // Stages that have demon triggers keep their own timing, and the preset's interval and
        // scan speed do not apply there.
        demon.setInterval(difficulty.demonInterval);
        demon.setScanSpeed(difficulty.demonScanSpeed);
    }
}

void GameState::startNewGame() {
    difficulty = getDifficultyPreset(difficultyIndex);
    // Unlike applyDifficulty, a new game resets continues from the preset.
    continues = difficulty.continues;
    // A pending respawn or fade from the last game is cleared, so neither carries into stage 0.
    respawnPending = false;
    fadingOut = fadingIn = false;
    fadeAlpha = 0.0f;
    loadStage(0);
}
