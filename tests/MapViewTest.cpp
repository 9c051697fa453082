/*
 * Checks that the level editor's batched tile drawing gives exactly the pixels of a plain per-cell
 * reference drawing, and that a redraw follows tile edits and scrolling. The reference routine
 * clips to the same 816x650 map area at 222,50 that MapSurface reads back, so both drawings are
 * compared over the same pixels. Each capture must run clear, then draw, then read; otherwise
 * pixels from the previous drawing remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "tests/EditorSurface.h"

namespace {

// An editor drawing on a 1280x720 surface at scale 1.
struct MapSurface : EditorSurface {
    LevelEditor editor{w.renderer, w.window};
    void clear() { EditorSurface::clear(packColor(18, 8, 3)); }
    std::vector<uint32_t> map() const { return area(222, 50, 816, 650); }
};

void colour(SDL_Renderer* r, int red, int green, int blue) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 255);
}

// The tiles drawn the plain way, cell by cell and line by line, as the map's
// rules state them: what the batched drawing must match to the pixel.
void drawTilesCellByCell(SDL_Renderer* rr, const TileGrid& tiles, int z, int scrollX, int scrollY) {
    const SDL_Rect clip{222, 50, 816, 650};
    SDL_RenderSetClipRect(rr, &clip);
    // Only columns that can touch the view are visited, with one cell of margin on each side,
    // clamped to the grid's 448 columns. For example, zoom 6 with scrollX 1886 gives c0 = 1886/6 -
    // 1 = 313 and c1 = min(448, 2702/6 + 2 = 452) = 448.
    const int c0 = std::max(0, scrollX / z - 1), c1 = std::min(448, (scrollX + 816) / z + 2);
    const int r0 = std::max(0, scrollY / z - 1), r1 = std::min(218, (scrollY + 650) / z + 2);
    for (int row = r0; row < r1; ++row)
        for (int col = c0; col < c1; ++col) {
            const int t = tiles[row][col];
            if (t == 0) continue;
            const uint32_t c = tileColor(t);
            const int r = colorR(c), g = colorG(c), b = colorB(c);
            // The map area's corner plus the cell's offset at this zoom, minus the scroll; cells
            // scrolled off the view land outside the clip rectangle, which trims them.
            const int x = 222 + col * z - scrollX, y = 50 + row * z - scrollY;
            colour(rr, r, g, b);
            const SDL_Rect cell{x, y, z, z};
            SDL_RenderFillRect(rr, &cell);
            // Below zoom 8 a cell gets only a lighter top edge and a darker bottom edge, with no
            // side edges and no pattern.
            if (z < 8) {
                colour(rr, std::min(r + 50, 255), std::min(g + 25, 255), std::min(b + 15, 255));
                SDL_RenderDrawLine(rr, x, y, x + z - 1, y);
                colour(rr, 5 * r / 8, 5 * g / 8, 5 * b / 8);
                SDL_RenderDrawLine(rr, x, y + z - 1, x + z - 1, y + z - 1);
                continue;
            }
            // From zoom 8 up, the top and left edges are lightened (clamped to 255), the right and
            // bottom edges are halved, and a per-code pattern goes over the fill.
            colour(rr, std::min(r + 70, 255), std::min(g + 35, 255), std::min(b + 20, 255));
            SDL_RenderDrawLine(rr, x, y, x + z - 1, y);
            SDL_RenderDrawLine(rr, x, y, x, y + z - 1);
            colour(rr, r / 2, g / 2, b / 2);
            SDL_RenderDrawLine(rr, x + z - 1, y, x + z - 1, y + z - 1);
            SDL_RenderDrawLine(rr, x, y + z - 1, x + z - 1, y + z - 1);
            // Codes without a case, such as 200 from mixedTiles, keep only the fill and edges.
            switch (t) {
                case 1:
                    colour(rr, 6 * r / 8, 6 * g / 8, 6 * b / 8);
                    SDL_RenderDrawLine(rr, x + 2, y + 2, x + z - 3, y + z - 3);
                    SDL_RenderDrawLine(rr, x + z - 3, y + 2, x + 2, y + z - 3);
                    break;
                case 2:
                case 7:
                    colour(rr, 6 * r / 8, 6 * g / 8, 6 * b / 8);
                    // One line every 4 pixels from 3 below the top, stopping before the bottom 2
                    // rows; at zoom 12 that gives rows y+3 and y+7.
                    for (int yy = y + 3; yy < y + z - 2; yy += 4) SDL_RenderDrawLine(rr, x + 2, yy, x + z - 3, yy);
                    break;
                case 3:
                    colour(rr, std::min(r + 40, 255), std::min(g + 60, 255), 5 * b / 8);
                    SDL_RenderDrawLine(rr, x + 3, y + 3, x + z - 4, y + z - 4);
                    SDL_RenderDrawLine(rr, x + z - 4, y + 3, x + 3, y + z - 4);
                    break;
                case 4: {
                    colour(rr, 6 * r / 8, 6 * g / 8, 5 * b / 8);
                    const SDL_Rect box{x + 3, y + 3, z - 6, z - 6};
                    SDL_RenderDrawRect(rr, &box);
                    SDL_RenderDrawLine(rr, x + 3, y + 3, x + z - 4, y + z - 4);
                    SDL_RenderDrawLine(rr, x + z - 4, y + 3, x + 3, y + z - 4);
                    break;
                }
                case 6: {
                    colour(rr, std::min(r + 80, 255), std::min(g + 40, 255), 0);
                    const int h = z / 2;
                    for (int yy = y + 3; yy < y + z - 2; yy += 4) {
                        SDL_RenderDrawLine(rr, x + 2, yy, x + h - 1, yy - 2);
                        SDL_RenderDrawLine(rr, x + h - 1, yy - 2, x + h + 1, yy + 2);
                        SDL_RenderDrawLine(rr, x + h + 1, yy + 2, x + z - 3, yy);
                    }
                    break;
                }
                default: break;
            }
        }
    SDL_RenderSetClipRect(rr, nullptr);
}

// Every code, alone and in runs of every length, and a code the game does not
// know; rows of one code to make long runs.
TileGrid mixedTiles() {
    TileGrid tiles{};
    uint32_t seed = 99;
    for (int row = 0; row < 218; ++row)
        for (int col = 0; col < 448; ++col) {
            seed = seed * 1103515245u + 12345u;
            const uint32_t roll = (seed >> 16) % 12;
            // Rolls 0 to 9 are used as codes, 10 becomes 200, and 11 repeats the left neighbour to
            // build runs; at column 0 that neighbour is the cell itself, still 0 from the zeroed
            // grid.
            tiles[row][col] = static_cast<uint8_t>(roll == 10 ? 200 : roll == 11 ? tiles[row][std::max(0, col - 1)] : roll);
        }
    // Row 7 becomes runs of 40 equal cells cycling through codes 1 to 8; for example, columns 80
    // to 119 hold 3.
    for (int col = 0; col < 448; ++col) tiles[7][col] = static_cast<uint8_t>(1 + (col / 40) % 8);
    return tiles;
}

}  // namespace

TEST(MapView, BatchedTilesMatchTheCellByCellDrawingAtEveryZoom) {
    MapSurface s;
    s.editor.stage.tiles = mixedTiles();
    struct View {
        int zoom, scrollX, scrollY;
    };
    // Zooms below 8 and from 8 up cover both drawing styles. Scrolls such as 1886,1000 at zoom 6
    // reach past the grid's right and bottom edges (2688 and 1308 pixels), so the empty margins
    // are compared too.
    const View views[] = {{3, 0, 0}, {4, 17, 3}, {6, 0, 0}, {6, 1886, 1000}, {8, 5, 7},
                          {10, 1234, 567}, {12, 4560, 1966}, {12, 11, 13}};
    for (const View& v : views) {
        s.editor.zoom = v.zoom;
        s.editor.scrollX = v.scrollX;
        s.editor.scrollY = v.scrollY;
        s.clear();
        s.editor.drawMapTiles();
        const std::vector<uint32_t> batched = s.map();
        s.clear();
        drawTilesCellByCell(s.w.renderer, s.editor.stage.tiles, v.zoom, v.scrollX, v.scrollY);
        const std::vector<uint32_t> plain = s.map();
        const auto diff = std::mismatch(batched.begin(), batched.end(), plain.begin());
        ASSERT_TRUE(diff.first == batched.end())
            << "zoom " << v.zoom << " scroll " << v.scrollX << "," << v.scrollY << ": first difference at map pixel "
            << (diff.first - batched.begin()) % 816 << "," << (diff.first - batched.begin()) / 816;
    }
}

TEST(MapView, TilesFollowAnEditAndAScrollBetweenFrames) {
    MapSurface s;
    s.editor.zoom = 6;
    s.clear();
    s.editor.drawMapTiles();
    // Pixel 225,53 is 3,3 inside cell 0,0, which spans x 222 to 227 at zoom 6.
    EXPECT_EQ(s.at(225, 53), packColor(18, 8, 3));  // air: nothing drawn
    s.editor.stage.tiles[0][0] = 1;
    s.clear();
    s.editor.drawMapTiles();
    // At zoom 6 no pattern is drawn and the edge lines lie on rows 0 and 5, so 3,3 shows the plain
    // fill colour.
    EXPECT_EQ(s.at(225, 53), tileColor(1));
    // Scrolling 6 pixels moves cell 0,0 to x 216 to 221, left of the clip, and puts column 1,
    // still air, under the pixel.
    s.editor.scrollX = 6;  // the cell leaves the view
    s.clear();
    s.editor.drawMapTiles();
    EXPECT_EQ(s.at(225, 53), packColor(18, 8, 3));
}
