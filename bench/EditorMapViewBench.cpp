// The editor's map view over a busy stage: every cell holds a tile, mixed at
// random, with 200 enemies, 100 decorations, 50 moving platforms, shards,
// scrolls and demon triggers, drawn with the software renderer at 1280x720.
// BM_EditorMapView draws the whole view (frame and grid, tiles, objects, hover
// cell and scrollbars) as after a scroll, the tiles' draw lists built afresh;
// BM_EditorMapTiles draws only the tiles, as on a frame where nothing moved.
// Each counts SDL draw calls per frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/DrawCallCounter.h"
#include "editor/LevelEditor.h"

namespace {

struct MapScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<LevelEditor> editor;

    MapScene() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("Drevin bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        editor = std::make_unique<LevelEditor>(renderer, window);
        StageData& s = editor->stage;
        // A fixed generator, so that every run draws the same stage.
        uint32_t seed = 12345;
        auto next = [&seed](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        for (auto& row : s.tiles)
            for (uint8_t& t : row) t = static_cast<uint8_t>(1 + next(8));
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
        for (int i = 0; i < 5; ++i) s.demonTriggers.push_back({static_cast<float>(600 + 700 * i), 400.0f, i % 2});
        editor->mouseX = 630;  // over the map, so the hover cell shows
        editor->mouseY = 375;
    }

    // The view in the middle of the stage at zoom `z`.
    void view(int z) {
        editor->zoom = z;
        editor->scrollX = std::max(0, (z * kStageCols - MAP_W_PX) / 2);
        editor->scrollY = std::max(0, (z * kStageRows - MAP_H_PX) / 2);
        editor->updateHover();
    }
};

MapScene& scene() {
    static MapScene s;
    return s;
}

void BM_EditorMapView(benchmark::State& state) {
    MapScene& s = scene();
    s.view(static_cast<int>(state.range(0)));
    LevelEditor& e = *s.editor;
    int64_t calls = 0;
    for (auto _ : state) {
        const int64_t before = drawCallCount();
        e.tileBatch.invalidate();
        e.drawMapFrame();
        e.drawMapTiles();
        e.drawMapObjects();
        e.drawMapHover();
        calls = drawCallCount() - before;
        SDL_RenderFlush(s.renderer);  // SDL draws what was queued here
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EditorMapView)->Arg(3)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_EditorMapTiles(benchmark::State& state) {
    MapScene& s = scene();
    s.view(static_cast<int>(state.range(0)));
    LevelEditor& e = *s.editor;
    int64_t calls = 0;
    for (auto _ : state) {
        const int64_t before = drawCallCount();
        e.drawMapTiles();
        calls = drawCallCount() - before;
        SDL_RenderFlush(s.renderer);
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EditorMapTiles)->Arg(3)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
