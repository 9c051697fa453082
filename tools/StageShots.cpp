// Pictures of the shipped stages and of the editor, for the README and for
// looking the stages over. Run from the repository root (the game finds its
// data/ there), in a real window; scripts/screenshots.sh runs it under
// xvfb-run.
//
//   drevin_stage_shots play <stage index> <out.png> [x y [steps [hold]]]
//       Loads the stage, skips its countdown, puts the player at (x, y) when
//       given (world px, top-left of the body), runs `steps` updates (75 by
//       default: enemies take a second to appear) and shoots the frame.
//       `hold` is what the player holds meanwhile: any of "right", "left",
//       "run", "jump", "down" joined by "+", or "none"; "demon" in it calls
//       the demon at the first update.
//   drevin_stage_shots overview <stage index> <out.png> <x0> <y0> <x1> <y1>
//       The world box from (x0, y0) to (x1, y1) at one pixel per world pixel,
//       pieced together from views with the HUD and the status strip cut off,
//       after 75 updates, the player kept out of sight.
//   drevin_stage_shots editor <stage file> <out.png> [column row [zoom]]
//       Opens the file in the level editor, at `zoom` px per tile when given,
//       scrolls its map so that the tile (column, row) is at the view's
//       top-left, and shoots a frame.

#include <SDL.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "editor/LevelEditor.h"

namespace {

bool savePng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) return false;
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

PlayerInput parseHold(const std::string& text) {
    PlayerInput in;
    auto has = [&](const char* word) { return text.find(word) != std::string::npos; };
    in.right = has("right");
    in.left = has("left");
    in.run = has("run");
    in.jumpHeld = has("jump");
    in.down = has("down");
    return in;
}

int shootPlay(SDL_Window* window, SDL_Renderer* renderer, int argc, char** argv) {
    const int index = std::atoi(argv[2]);
    const std::string out = argv[3];
    GameState game(window, renderer);
    game.mode = PLAYING;
    game.loadStage(index);
    game.countdownActive = false;
    if (argc >= 6) {
        game.player.x = static_cast<float>(std::atof(argv[4]));
        game.player.y = static_cast<float>(std::atof(argv[5]));
        game.camera.centerOn(game.player.x + 5.0f, game.player.y + 9.0f);
    }
    const int steps = argc >= 7 ? std::atoi(argv[6]) : 75;
    const PlayerInput hold = argc >= 8 ? parseHold(argv[7]) : PlayerInput{};
    if (argc >= 8 && std::string(argv[7]).find("demon") != std::string::npos) game.demon.trigger();
    for (int i = 0; i < steps; ++i) {
        SDL_PumpEvents();
        PlayerInput in = hold;
        in.jumpPressed = hold.jumpHeld && i == 0;
        game.frameInput = in;
        game.popupOpen = false;  // a hint read on the way would stop the world
        game.update(kStep);
    }
    // Presenting twice lets a real window settle before it is read.
    for (int i = 0; i < 2; ++i) game.render(0.0f);
    game.renderWorldFrame(0.0f);
    const bool ok = savePng(renderer, out);
    std::printf("%s: stage %d, player (%.0f, %.0f), %zu enemies\n", out.c_str(), index,
                static_cast<double>(game.player.x), static_cast<double>(game.player.y), game.enemies.size());
    return ok ? 0 : 1;
}

int shootOverview(SDL_Window* window, SDL_Renderer* renderer, char** argv) {
    constexpr int kScale = 4;              // window px per world px
    constexpr int kTop = 20, kBottom = 160;  // the view rows between the HUD and the status strip
    const int index = std::atoi(argv[2]);
    const int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), x1 = std::atoi(argv[6]), y1 = std::atoi(argv[7]);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return 2;
    GameState game(window, renderer);
    game.mode = PLAYING;
    game.loadStage(index);
    game.countdownActive = false;
    game.player.x = 2240.0f;
    game.player.y = -500.0f;
    for (int i = 0; i < 75; ++i) {
        game.player.y = -500.0f;
        game.player.vy = 0.0f;
        game.update(kStep);
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    std::vector<unsigned char> view(static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4);
    std::vector<unsigned char> image(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    for (int cy = y0; cy < y1; cy += kBottom - kTop)
        for (int cx = x0; cx < x1; cx += 320) {
            game.camera.x = static_cast<float>(cx);
            game.camera.y = static_cast<float>(cy - kTop);
            game.renderWorldFrame(0.0f);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, view.data(), outW * 4);
            // The camera may have been held inside the world: place what it shows.
            const int shownX = static_cast<int>(game.camera.x), shownY = static_cast<int>(game.camera.y);
            for (int vy = kTop; vy < kBottom; ++vy)
                for (int vx = 0; vx < 320; ++vx) {
                    const int ix = shownX + vx - x0, iy = shownY + vy - y0;
                    if (ix < 0 || iy < 0 || ix >= w || iy >= h) continue;
                    const size_t from = (static_cast<size_t>(vy * kScale) * static_cast<size_t>(outW) +
                                         static_cast<size_t>(vx * kScale)) * 4;
                    const size_t to = (static_cast<size_t>(iy) * static_cast<size_t>(w) + static_cast<size_t>(ix)) * 4;
                    for (int k = 0; k < 3; ++k) image[to + k] = view[from + k];
                    image[to + 3] = 255;
                }
        }
    return stbi_write_png(argv[3], w, h, 4, image.data(), w * 4) != 0 ? 0 : 1;
}

int shootEditor(SDL_Window* window, SDL_Renderer* renderer, int argc, char** argv) {
    LevelEditor editor(renderer, window);
    editor.beginSession();
    if (!editor.openFile(argv[2])) {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 1;
    }
    if (argc >= 7) editor.zoom = std::atoi(argv[6]);
    if (argc >= 6) {
        editor.scrollX = std::atoi(argv[4]) * editor.zoom;
        editor.scrollY = std::atoi(argv[5]) * editor.zoom;
    }
    editor.minimapDirty = true;
    for (int i = 0; i < 3; ++i) {
        SDL_PumpEvents();
        editor.render();
        SDL_RenderPresent(renderer);
    }
    editor.render();
    const bool ok = savePng(renderer, argv[3]);
    editor.endSession();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc >= 2 ? argv[1] : "";
    if (!((what == "play" && argc >= 4) || (what == "editor" && argc >= 4) || (what == "overview" && argc >= 8))) {
        std::fprintf(stderr,
                     "usage: %s play <stage index> <out.png> [x y [steps [hold]]]\n"
                     "       %s overview <stage index> <out.png> <x0> <y0> <x1> <y1>\n"
                     "       %s editor <stage file> <out.png> [column row [zoom]]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) < 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Drevin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 320, 180);
    const int rc = what == "play"       ? shootPlay(window, renderer, argc, argv)
                   : what == "overview" ? shootOverview(window, renderer, argv)
                                        : shootEditor(window, renderer, argc, argv);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return rc;
}
