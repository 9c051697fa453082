#include <set>
#include <vector>

#include "render/Font.h"
#include "render/Renderer.h"

namespace {

// Reports each character the font cannot show once per run, on its first use.
void warnUnknownChars(const std::string& text) {
    static std::set<uint8_t> warned;
    for (char c : text) {
        if (isKnownTextChar(c)) continue;
        auto b = static_cast<uint8_t>(c);
        if (b >= 'a' && b <= 'z') b = static_cast<uint8_t>(b - 32);
        if (!warned.insert(b).second) continue;
        SDL_Log("renderText: unknown char '%c' (0x%02X) in string: %s", static_cast<char>(b), b, text.c_str());
    }
}

}  // namespace

void Renderer::renderText(const std::string& text, int x, int y, uint32_t colour, int scale) {
    warnUnknownChars(text);
    // A negative scale has no size to draw at: nothing is drawn.
    if (scale < 0 || text.empty()) return;
    setDrawColor(colour);

    if (scale == 0) {
        // Half size: every other column and row of the glyph as single dots.
        static std::vector<SDL_Point> points;
        points.clear();
        int px = x;
        for (char c : text) {
            const Glyph g = getGlyph(c);
            for (int col = 0; col < 5; col += 2)
                for (int row = 0; row < 7; row += 2)
                    if (g[static_cast<size_t>(col)] & (1u << row)) points.push_back({px + col / 2, y + row / 2});
            px += 3;
        }
        if (!points.empty()) SDL_RenderDrawPoints(renderer, points.data(), static_cast<int>(points.size()));
        return;
    }

    // All lit pixels of the string in one call: the same pixels as one fill
    // per pixel, at a fraction of the calls.
    static std::vector<SDL_Rect> cells;
    cells.clear();
    int px = x;
    for (char c : text) {
        const Glyph g = getGlyph(c);
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 7; ++row)
                if (g[static_cast<size_t>(col)] & (1u << row))
                    cells.push_back({px + col * scale, y + row * scale, scale, scale});
        px += 6 * scale;
    }
    if (!cells.empty()) SDL_RenderFillRects(renderer, cells.data(), static_cast<int>(cells.size()));
}
