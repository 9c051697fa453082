#include "editor/MapTileBatch.h"

#include <algorithm>
#include <cstring>

#include "editor/EditorLayout.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

namespace {

// From zoom 8 up a tile has edges on all four sides and an inner pattern.
constexpr int kDetailZoom = 8;

int kindOf(uint8_t code) { return code <= 8 ? code : 9; }

struct KindColours {
    uint32_t fill, light, dark, pattern;
};

KindColours coloursOf(int kind, int z) {
    const uint32_t c = tileColor(kind);  // kind 9 stands for every code above 8
    const int r = colorR(c), g = colorG(c), b = colorB(c);
    KindColours k{};
    k.fill = c;
    if (z < kDetailZoom) {
        k.light = packColor(std::min(r + 50, 255), std::min(g + 25, 255), std::min(b + 15, 255));
        k.dark = packColor(5 * r / 8, 5 * g / 8, 5 * b / 8);
    } else {
        k.light = packColor(std::min(r + 70, 255), std::min(g + 35, 255), std::min(b + 20, 255));
        k.dark = packColor(r / 2, g / 2, b / 2);
    }
    switch (kind) {
        case 1:
        case 2:
        case 7: k.pattern = packColor(6 * r / 8, 6 * g / 8, 6 * b / 8); break;
        case 3: k.pattern = packColor(std::min(r + 40, 255), std::min(g + 60, 255), 5 * b / 8); break;
        case 4: k.pattern = packColor(6 * r / 8, 6 * g / 8, 5 * b / 8); break;
        case 6: k.pattern = packColor(std::min(r + 80, 255), std::min(g + 40, 255), 0); break;
        default: k.pattern = c; break;
    }
    return k;
}

void setColour(SDL_Renderer* r, uint32_t c) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(colorR(c)), static_cast<Uint8>(colorG(c)),
                           static_cast<Uint8>(colorB(c)), 255);
}

// Both diagonals of the square with its top-left pixel at (x, y) and `side`
// px a side.
void addCross(RectBatch& out, int x, int y, int side) {
    out.addLine(x, y, x + side - 1, y + side - 1);
    out.addLine(x + side - 1, y, x, y + side - 1);
}

}  // namespace

void MapTileBatch::update(const TileGrid& tiles, int z, int scrollX, int scrollY) {
    if (built_ && z == zoom_ && scrollX == scrollX_ && scrollY == scrollY_ &&
        std::memcmp(&tiles, &tiles_, sizeof tiles) == 0)
        return;
    zoom_ = z;
    scrollX_ = scrollX;
    scrollY_ = scrollY;
    tiles_ = tiles;
    build(tiles);
    built_ = true;
}

void MapTileBatch::build(const TileGrid& tiles) {
    for (int k = 0; k < kKinds; ++k)
        for (RectBatch* layer : {&fills_[k], &lights_[k], &darks_[k], &patterns_[k]}) layer->rects.clear();

    const int z = zoom_;
    if (z <= 0) return;
    // One cell of margin before the view and two after it.
    const int c0 = std::max(0, scrollX_ / z - 1), c1 = std::min(kStageCols, (scrollX_ + MAP_W_PX) / z + 2);
    const int r0 = std::max(0, scrollY_ / z - 1), r1 = std::min(kStageRows, (scrollY_ + MAP_H_PX) / z + 2);
    for (int row = r0; row < r1; ++row) {
        const int y = MAP_Y + row * z - scrollY_;
        const auto& line = tiles[row];
        int col = c0;
        while (col < c1) {
            const uint8_t code = line[col];
            if (code == 0) {
                ++col;
                continue;
            }
            const int kind = kindOf(code);
            int end = col + 1;
            while (end < c1 && line[end] != 0 && kindOf(line[end]) == kind) ++end;
            addRun(kind, MAP_X + col * z - scrollX_, y, end - col);
            col = end;
        }
    }
}

void MapTileBatch::addRun(int kind, int x, int y, int cells) {
    const int z = zoom_;
    const int w = z * cells;
    if (z < kDetailZoom) {
        // Top row light, bottom row dark, the rows between in the fill.
        lights_[kind].add(x, y, w, 1);
        fills_[kind].add(x, y + 1, w, z - 2);
        darks_[kind].add(x, y + z - 1, w, 1);
        return;
    }
    // Light top and left, dark right and bottom; a dark edge wins the corner
    // it shares with a light one, as it is drawn after it. The fills stay one
    // per cell: SDL fills rows of 16 px and more with streaming stores, and
    // the edges drawn over them right after would then miss the cache.
    lights_[kind].add(x, y, w, 1);
    darks_[kind].add(x, y + z - 1, w, 1);
    for (int i = 0; i < cells; ++i) {
        const int cx = x + i * z;
        fills_[kind].add(cx, y, z, z);
        lights_[kind].add(cx, y, 1, z);
        darks_[kind].add(cx + z - 1, y, 1, z);
        addPattern(kind, cx, y);
    }
}

void MapTileBatch::addPattern(int kind, int x, int y) {
    const int z = zoom_;
    RectBatch& p = patterns_[kind];
    switch (kind) {
        case 1: addCross(p, x + 2, y + 2, z - 4); break;
        case 2:
        case 7:
            for (int yy = y + 3; yy < y + z - 2; yy += 4) p.add(x + 2, yy, z - 4, 1);
            break;
        case 3: addCross(p, x + 3, y + 3, z - 6); break;
        case 4: {
            const int s = z - 6;  // the outline's side
            p.add(x + 3, y + 3, s, 1);
            p.add(x + 3, y + 3 + s - 1, s, 1);
            p.add(x + 3, y + 3, 1, s);
            p.add(x + 3 + s - 1, y + 3, 1, s);
            addCross(p, x + 3, y + 3, z - 6);
            break;
        }
        case 6: {
            const int h = z / 2;
            for (int yy = y + 3; yy < y + z - 2; yy += 4) {
                p.addLine(x + 2, yy, x + h - 1, yy - 2);
                p.addLine(x + h - 1, yy - 2, x + h + 1, yy + 2);
                p.addLine(x + h + 1, yy + 2, x + z - 3, yy);
            }
            break;
        }
        default: break;
    }
}

void MapTileBatch::draw(SDL_Renderer* r) const {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const std::array<RectBatch, kKinds>* layers[] = {&fills_, &lights_, &darks_, &patterns_};
    for (int pass = 0; pass < 4; ++pass) {
        for (int kind = 1; kind < kKinds; ++kind) {
            const std::vector<SDL_Rect>& rects = (*layers[pass])[kind].rects;
            if (rects.empty()) continue;
            const KindColours k = coloursOf(kind, zoom_);
            const uint32_t colours[] = {k.fill, k.light, k.dark, k.pattern};
            setColour(r, colours[pass]);
            SDL_RenderFillRects(r, rects.data(), static_cast<int>(rects.size()));
        }
    }
}
