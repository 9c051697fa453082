// The editor's map view over a busy stage: every cell holds a tile, mixed at
// random, with 200 enemies, 100 decorations, 50 moving platforms, shards,
// scrolls and demon triggers, drawn with the software renderer at 1280x720.
// BM_EditorMapView draws the whole view (frame and grid, tiles, objects, hover
// cell and scrollbars) as after a scroll, the tiles' draw lists built afresh;
// BM_EditorMapTiles draws only the tiles, as on a frame where nothing moved.
// Each counts SDL draw calls per frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>


#include "bench/BenchEditor.h"
#include "bench/DrawCallCounter.h"
#include "editor/LevelEditor.h"

namespace {

struct MapScene : BenchEditor {
    MapScene() {
        fillBusyStage(editor->stage, true);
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
    measureFrames(state, [&] {
        e.tileBatch.invalidate();
        e.drawMapFrame();
        e.drawMapTiles();
        e.drawMapObjects();
        e.drawMapHover();
        SDL_RenderFlush(s.renderer);  // SDL draws what was queued here
    });
}
BENCHMARK(BM_EditorMapView)->Arg(3)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_EditorMapTiles(benchmark::State& state) {
    MapScene& s = scene();
    s.view(static_cast<int>(state.range(0)));
    LevelEditor& e = *s.editor;
    measureFrames(state, [&] {
        e.drawMapTiles();
        SDL_RenderFlush(s.renderer);
    });
}
BENCHMARK(BM_EditorMapTiles)->Arg(3)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
