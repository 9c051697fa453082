// One whole editor frame on the software renderer at 1280x720: the top bar,
// the palette column on its busiest list (the decorations, each row with its
// icon), the map view at zoom 3 (the most cells) over a stage full of tiles
// and objects, the right panel with the minimap rebuilt from the whole grid,
// the stage facts and controls, and the status line. Counts SDL draw calls
// per frame; the goal is 8 ms of CPU, half a frame at 60 Hz.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/DrawCallCounter.h"
#include "editor/LevelEditor.h"

namespace {

struct FrameScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<LevelEditor> editor;

    FrameScene() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("Drevin bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        editor = std::make_unique<LevelEditor>(renderer, window);
        LevelEditor& e = *editor;
        StageData& s = e.stage;
        s.name = "THE BONE CATHEDRAL";
        s.music = "cathedral_theme";
        s.demonEnabled = true;
        s.demonScans = true;
        s.shardsNeeded = 25;
        // A fixed generator, so that every run draws the same stage.
        uint32_t seed = 12345;
        auto next = [&seed](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (auto& row : s.tiles)
            for (uint8_t& t : row) t = static_cast<uint8_t>(next(9));
        for (int i = 0; i < 200; ++i) {
            EnemySpawn en;
            en.type = static_cast<int>(next(80));
            en.x = static_cast<float>(next(4480));
            en.y = static_cast<float>(next(2180));
            s.enemies.push_back(en);
        }
        for (int i = 0; i < 100; ++i) {
            const float x = static_cast<float>(next(4480)), y = static_cast<float>(next(2180));
            s.decorations.push_back({"torch", x, y, true});
        }
        for (int i = 0; i < 20; ++i) {
            s.shards.push_back({"SH" + std::to_string(i + 1), static_cast<float>(next(4480)),
                                static_cast<float>(next(2180))});
            s.scrolls.push_back({"SC" + std::to_string(i + 1), "A LINE OF HINT TEXT", "", "",
                                 static_cast<float>(next(4480)), static_cast<float>(next(2180))});
        }
        e.zoom = 3;
        e.scrollX = (3 * kStageCols - MAP_W_PX) / 2;
        e.scrollY = 0;
        e.category = 3;
        e.paletteIndex = 2;
        e.mouseX = 630;  // over the map, so the hover cell and its text show
        e.mouseY = 375;
        e.updateHover();
        e.setStatus("Saved: data/1-1.dat", true);
        e.statusExpiresAt = 1e30;
    }
};

FrameScene& frameScene() {
    static FrameScene scene;
    return scene;
}

void BM_EditorFrame(benchmark::State& state) {
    FrameScene& scene = frameScene();
    LevelEditor& e = *scene.editor;
    int64_t calls = 0;
    for (auto _ : state) {
        e.minimapDirty = true;
        const int64_t before = drawCallCount();
        e.render();
        calls = drawCallCount() - before;
        SDL_RenderFlush(scene.renderer);  // SDL draws what the frame queued
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

// The two side panels alone, the minimap rebuilt: this file's share of the frame.
void BM_EditorSidePanels(benchmark::State& state) {
    FrameScene& scene = frameScene();
    LevelEditor& e = *scene.editor;
    int64_t calls = 0;
    for (auto _ : state) {
        e.minimapDirty = true;
        const int64_t before = drawCallCount();
        e.drawPalette();
        e.drawRightPanel();
        calls = drawCallCount() - before;
        SDL_RenderFlush(scene.renderer);
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EditorSidePanels)->Unit(benchmark::kMillisecond);

}  // namespace
