#include <algorithm>
#include <cmath>
#include <climits>
#include <set>
#include <vector>

#include "render/Font.h"
#include "render/Renderer.h"

namespace {

// Reports each character the font cannot show once per run, on its first use.
// Only the characters that can be drawn are looked at: a text from a file may
// be megabytes long.
void warnUnknownChars(const std::string& text, GlyphSpan span) {
    static std::set<uint8_t> warned;
    for (size_t i = span.first; i < span.last; ++i) {
        const char c = text[i];
        if (isKnownTextChar(c)) continue;
        auto b = static_cast<uint8_t>(c);
        if (b >= 'a' && b <= 'z') b = static_cast<uint8_t>(b - 32);
        if (!warned.insert(b).second) continue;
        SDL_Log("renderText: unknown char '%c' (0x%02X) in string: %s", static_cast<char>(b), b, text.c_str());
    }
}

}  // namespace

int textWidth(size_t length, int scale) {
    if (scale < 0) return 0;
    const long long advance = scale == 0 ? 3 : 6LL * scale;
    const long long held = std::min<size_t>(length, kMaxTextWidth);
    return static_cast<int>(std::min<long long>(held * advance, kMaxTextWidth));
}

GlyphSpan visibleGlyphs(size_t length, int x, int advance, int glyphWidth, int surfaceWidth) {
    if (advance <= 0 || length == 0) return {};
    // Glyph i covers [x + i*advance, x + i*advance + glyphWidth).
    const long long pen = x;
    const long long adv = advance;
    long long first = 0;
    if (pen + glyphWidth <= 0) first = (-pen - glyphWidth) / adv + 1;
    long long last = 0;
    if (surfaceWidth > pen) last = (surfaceWidth - pen + adv - 1) / adv;
    const long long n = static_cast<long long>(std::min<size_t>(length, static_cast<size_t>(LLONG_MAX)));
    last = std::min(last, n);
    if (first >= last) return {};
    return {static_cast<size_t>(first), static_cast<size_t>(last)};
}

int drawSurfaceWidth(SDL_Renderer* renderer) {
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    int pixelsW = 0, pixelsH = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &pixelsW, &pixelsH);
    else
        SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const float unscaled = scaleX > 0.0f ? std::ceil(static_cast<float>(pixelsW) / scaleX) : 0.0f;
    return std::max(logicalW, static_cast<int>(std::min(unscaled, static_cast<float>(kMaxTextWidth))));
}

void Renderer::renderText(const std::string& text, int x, int y, uint32_t colour, int scale) {
    // A negative scale has no size to draw at: nothing is drawn.
    if (scale < 0 || text.empty()) return;
    const int advance = scale == 0 ? 3 : 6 * scale;
    const int glyphWidth = scale == 0 ? 3 : 5 * scale;
    const GlyphSpan span = visibleGlyphs(text.size(), x, advance, glyphWidth, drawSurfaceWidth(renderer));
    warnUnknownChars(text, span);
    if (span.first == span.last) return;
    setDrawColor(colour);
    // Within the span the pen stays on or near the surface, so it fits an int.
    const int penStart = static_cast<int>(x + static_cast<long long>(span.first) * advance);

    if (scale == 0) {
        // Half size: every other column and row of the glyph as single dots.
        static std::vector<SDL_Point> points;
        points.clear();
        int px = penStart;
        for (size_t i = span.first; i < span.last; ++i) {
            const Glyph g = getGlyph(text[i]);
            for (int col = 0; col < 5; col += 2)
                for (int row = 0; row < 7; row += 2)
                    if (g[static_cast<size_t>(col)] & (1u << row)) points.push_back({px + col / 2, y + row / 2});
            px += 3;
        }
        if (!points.empty()) SDL_RenderDrawPoints(renderer, points.data(), static_cast<int>(points.size()));
        return;
    }

    // All lit pixels of the span in one call: the same pixels as one fill
    // per pixel, at a fraction of the calls.
    static std::vector<SDL_Rect> cells;
    cells.clear();
    int px = penStart;
    for (size_t i = span.first; i < span.last; ++i) {
        appendGlyphCells(cells, getGlyph(text[i]), px, y, scale);
        px += advance;
    }
    if (!cells.empty()) SDL_RenderFillRects(renderer, cells.data(), static_cast<int>(cells.size()));
}

void appendGlyphCells(std::vector<SDL_Rect>& cells, const Glyph& glyph, int x, int y, int scale) {
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 7; ++row)
            if (glyph[static_cast<size_t>(col)] & (1u << row))
                cells.push_back({x + col * scale, y + row * scale, scale, scale});
}
