#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "core/GameState.h"
#include "tests/support/Headless.h"

namespace playtest {

// A flat stage: air above a solid floor at `floorRow` across `width` columns.
// The player spawns above column 5 and lands with its top at y = 10 * floorRow - 18.
inline std::string flatStage(const std::string& records, int floorRow = 20, int width = 80,
                             const std::vector<std::string>& rowsAbove = {}) {
    std::string text = "# Drevin Level File v1\n" + records + "MAP\n";
    for (int r = 0; r < floorRow; ++r) {
        const size_t fromBottom = static_cast<size_t>(floorRow - 1 - r);
        text += fromBottom < rowsAbove.size() ? rowsAbove[rowsAbove.size() - 1 - fromBottom] : "_";
        text += "\n";
    }
    text += std::string(static_cast<size_t>(width), 'S') + "\nEND_MAP\n";
    return text;
}

// Keeps SDL's log lines while alive.
struct LogLines {
    LogLines() {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(&LogLines::collect, this);
    }
    ~LogLines() { SDL_LogSetOutputFunction(previous, previousData); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    static void collect(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogLines*>(self)->lines.emplace_back(message);
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    std::vector<std::string> lines;
};

// A game in a temporary work dir whose stage files the test writes.
struct PlayGame {
    testsupport::TempWorkDir dir;
    testsupport::HeadlessWindow window;
    GameState game{window.window, window.renderer};

    // Writes `text` as the stage file of `index`, loads it, skips the
    // countdown and lets the player land.
    void load(const std::string& text, int index = 0) {
        write(text, index);
        game.loadStage(index);
        game.countdownActive = false;
        for (int i = 0; i < 120 && !game.player.onGround; ++i) step();
        game.player.invulnerableTimer = 0.0f;
    }
    void write(const std::string& text, int index) {
        testsupport::writeFile("data/1-" + std::to_string(index + 1) + ".dat", text);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) game.update(kStep);
    }
};

// Steps a float the way the game sums it: updates until it reaches or passes `limit`.
inline int stepsToReach(float limit, float start = 0.0f) {
    float t = start;
    int n = 0;
    while (!(t >= limit)) {
        t += kStep;
        ++n;
    }
    return n;
}

inline int stepsPast(float limit, float start = 0.0f) {
    float t = start;
    int n = 0;
    while (!(t > limit)) {
        t += kStep;
        ++n;
    }
    return n;
}

}  // namespace playtest
