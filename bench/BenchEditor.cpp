/*
 * Sets up the editor benchmarks' shared fixture and their stage. The constructor brings up SDL
 * with a hidden window and a software renderer and hands both to a LevelEditor. fillBusyStage
 * fills a StageData from a fixed pseudo-random sequence, so every run draws the same tiles and
 * puts objects in the same places.
 */
#include "bench/BenchEditor.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// A last setenv argument of 0 keeps any driver already chosen in the environment. The logical size
// equals the window's, so editor coordinates are window pixels one to one.
BenchEditor::BenchEditor() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Drevin bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    editor = std::make_unique<LevelEditor>(renderer, window);
}

void fillBusyStage(StageData& s, bool noAir) {
    // A fixed generator, so that every run draws the same stage.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // A linear congruential step; the high bits are used because the low bits of such a
        // generator repeat with short periods. next(9) gives 0..8, and 1 + next(8) gives 1..8.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // Every list below is appended to, so a stage filled twice holds twice the objects.
    for (auto& row : s.tiles)
        for (uint8_t& t : row) t = static_cast<uint8_t>(noAir ? 1 + next(8) : next(9));
    for (int i = 0; i < 200; ++i) {
        EnemySpawn e;
        e.type = static_cast<int>(next(80));
        e.x = static_cast<float>(next(4480));
        e.y = static_cast<float>(next(2180));
        s.enemies.push_back(e);
    }
    for (int i = 0; i < 100; ++i)
        s.decorations.push_back({"torch", static_cast<float>(next(4480)), static_cast<float>(next(2180)), true});
    for (int i = 0; i < 50; ++i) {
        MovingPlatformDef p;
        p.x0 = static_cast<float>(next(4400));
        p.y0 = static_cast<float>(next(2180));
        p.x1 = p.x0 + 80.0f;
        p.y1 = p.y0;
        p.id = i + 1;
        s.movingPlatforms.push_back(p);
    }
    for (int i = 0; i < 20; ++i) {
        s.shards.push_back({"SH" + std::to_string(i + 1), static_cast<float>(next(4480)),
                            static_cast<float>(next(2180))});
        s.scrolls.push_back({"SC" + std::to_string(i + 1), "A LINE OF HINT TEXT", "", "",
                             static_cast<float>(next(4480)), static_cast<float>(next(2180))});
    }
    // Triggers sit at x 600, 1300, 2000, 2700 and 3400, with the last field alternating 0, 1, 0,
    // 1, 0.
    for (int i = 0; i < 5; ++i) s.demonTriggers.push_back({static_cast<float>(600 + 700 * i), 400.0f, i % 2});
}
