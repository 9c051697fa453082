#pragma once

#include <SDL.h>

#include <memory>

#include "editor/LevelEditor.h"

// One headless editor drawing at 1280x720 with the software renderer;
// benchmarks keep it for the whole run.
struct BenchEditor {
    BenchEditor();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<LevelEditor> editor;
};

// A busy stage, the same on every run: every cell a tile drawn at random (air
// among them unless `noAir`), 200 enemies of every kind, 100 decorations, 50
// moving platforms, 20 shards, 20 scrolls and 5 demon triggers.
void fillBusyStage(StageData& s, bool noAir);
