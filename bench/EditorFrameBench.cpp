// One whole editor frame on the software renderer at 1280x720: the top bar,
// the palette column on its busiest list (the decorations, each row with its
// icon), the map view at zoom 3 (the most cells) over a stage full of tiles
// and objects, the right panel with the minimap rebuilt from the whole grid,
// the stage facts and controls, and the status line. Counts SDL draw calls
// per frame; the goal is 8 ms of CPU, half a frame at 60 Hz.

#include <SDL.h>
#include <benchmark/benchmark.h>


#include "bench/BenchEditor.h"
#include "bench/DrawCallCounter.h"
#include "editor/LevelEditor.h"

namespace {

struct FrameScene : BenchEditor {
    FrameScene() {
        LevelEditor& e = *editor;
        StageData& s = e.stage;
        s.name = "THE BONE CATHEDRAL";
        s.music = "cathedral_theme";
        s.demonEnabled = true;
        s.demonScans = true;
        s.shardsNeeded = 25;
        fillBusyStage(s, false);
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
    measureFrames(state, [&] {
        e.minimapDirty = true;
        e.render();
        SDL_RenderFlush(scene.renderer);  // SDL draws what the frame queued
    });
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);

// The two side panels alone, the minimap rebuilt: this file's share of the frame.
void BM_EditorSidePanels(benchmark::State& state) {
    FrameScene& scene = frameScene();
    LevelEditor& e = *scene.editor;
    measureFrames(state, [&] {
        e.minimapDirty = true;
        e.drawPalette();
        e.drawRightPanel();
        SDL_RenderFlush(scene.renderer);
    });
}
BENCHMARK(BM_EditorSidePanels)->Unit(benchmark::kMillisecond);

}  // namespace
