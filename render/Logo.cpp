#include "render/Logo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// The splash logo is generated rather than stored: block letters cut from
// glowing rock, licked by flames from below and above, on a transparent field.

namespace {

constexpr int kGlyphW = 7;
constexpr int kGlyphH = 9;
constexpr int kCell = 12;  // logo px per glyph cell

// "DREVIN", one glyph per letter; '#' is rock.
constexpr const char* kLetters[6][kGlyphH] = {
    {"######.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "######."},
    {"######.", "##...##", "##...##", "##...##", "######.", "##.##..", "##..##.", "##...##", "##...##"},
    {"#######", "##.....", "##.....", "##.....", "######.", "##.....", "##.....", "##.....", "#######"},
    {"##...##", "##...##", "##...##", "##...##", "##...##", ".##.##.", ".##.##.", "..###..", "...#..."},
    {"#######", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..", "#######"},
    {"##...##", "###..##", "###..##", "####.##", "##.####", "##..###", "##..###", "##...##", "##...##"},
};

constexpr int kLetterGap = 12;
constexpr int kWordW = 6 * kGlyphW * kCell + 5 * kLetterGap;  // 564
constexpr int kWordX = (kLogoWidth - kWordW) / 2;
constexpr int kWordY = 62;
constexpr int kWordH = kGlyphH * kCell;  // 108

uint32_t argb(int a, int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Small deterministic hash for texture noise (0..1).
float noise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

bool rockAt(int x, int y) {
    const int lx = x - kWordX;
    const int ly = y - kWordY;
    if (lx < 0 || ly < 0 || lx >= kWordW || ly >= kWordH) return false;
    const int pitch = kGlyphW * kCell + kLetterGap;
    const int letter = lx / pitch;
    const int inX = lx % pitch;
    if (letter > 5 || inX >= kGlyphW * kCell) return false;
    return kLetters[letter][ly / kCell][inX / kCell] == '#';
}

// Blends `over` onto `under` (both ARGB, straight alpha).
uint32_t blend(uint32_t under, uint32_t over) {
    const float a = static_cast<float>(over >> 24) / 255.0f;
    if (a <= 0.0f) return under;
    const float ua = static_cast<float>(under >> 24) / 255.0f;
    const float oa = a + ua * (1.0f - a);
    auto ch = [&](int shift) {
        const float o = static_cast<float>((over >> shift) & 0xFF);
        const float u = static_cast<float>((under >> shift) & 0xFF);
        return static_cast<int>((o * a + u * ua * (1.0f - a)) / std::max(oa, 1e-6f));
    };
    return argb(static_cast<int>(oa * 255.0f), ch(16), ch(8), ch(0));
}

}  // namespace

std::vector<uint32_t> buildLogoPixels() {
    std::vector<uint32_t> px(static_cast<size_t>(kLogoWidth) * kLogoHeight, 0u);
    auto at = [&](int x, int y) -> uint32_t& { return px[static_cast<size_t>(y) * kLogoWidth + x]; };

    // Flames rising behind the word: a ragged sheet whose tongues vary in height.
    for (int x = 0; x < kLogoWidth; ++x) {
        const float fx = static_cast<float>(x);
        float tongue = 28.0f + 18.0f * std::sin(fx * 0.071f) + 12.0f * std::sin(fx * 0.193f + 1.3f) +
                       8.0f * std::sin(fx * 0.41f + 0.4f);
        const float edge = std::min(fx - kWordX + 30.0f, kWordX + kWordW + 30.0f - fx);
        if (edge < 0.0f) continue;
        tongue *= std::min(1.0f, edge / 60.0f);
        const int base = kWordY + kWordH + 14;
        const int top = kWordY - static_cast<int>(tongue);
        for (int y = std::max(0, top); y < std::min(kLogoHeight, base); ++y) {
            const float t = static_cast<float>(y - top) / static_cast<float>(base - top);  // 0 tip .. 1 base
            const float flicker = 0.85f + 0.15f * noise(x / 3, y / 3);
            // Strongest just behind the letters, thinning to the tips and to the foot.
            const float foot = std::clamp(static_cast<float>(base - y) / 18.0f, 0.0f, 1.0f);
            const int a = static_cast<int>(std::min(1.0f, t * 2.2f) * foot * 200.0f * flicker);
            const int r = 255;
            const int g = static_cast<int>(40.0f + 150.0f * t * t);
            const int b = static_cast<int>(20.0f * t);
            at(x, y) = blend(at(x, y), argb(a, r, g, b));
        }
    }

    // Dark outline and drop shadow, then the letters themselves.
    for (int y = 0; y < kLogoHeight; ++y) {
        for (int x = 0; x < kLogoWidth; ++x) {
            if (rockAt(x, y)) continue;
            bool near = false;
            for (int dy = -4; dy <= 4 && !near; ++dy)
                for (int dx = -4; dx <= 4 && !near; ++dx)
                    if (dx * dx + dy * dy <= 16 && rockAt(x + dx, y + dy)) near = true;
            if (near) at(x, y) = blend(at(x, y), argb(255, 26, 6, 10));
            else if (rockAt(x - 6, y - 7)) at(x, y) = blend(at(x, y), argb(170, 20, 0, 4));
        }
    }
    for (int y = kWordY; y < kWordY + kWordH; ++y) {
        for (int x = kWordX; x < kWordX + kWordW; ++x) {
            if (!rockAt(x, y)) continue;
            const float t = static_cast<float>(y - kWordY) / kWordH;  // 0 top .. 1 bottom
            // Heat rises from below: molten yellow at the foot, cooling to dark red rock on top.
            float r = 150.0f + 105.0f * t;
            float g = 20.0f + 190.0f * t * t;
            float b = 18.0f + 40.0f * t * t * t;
            const float grain = noise(x / 2, y / 2) * 0.25f + 0.75f;
            r *= grain;
            g *= grain;
            b *= grain;
            // Cracks of glowing lava through the rock.
            const float crack = std::fabs(std::sin(static_cast<float>(x) * 0.13f + static_cast<float>(y) * 0.31f +
                                                   3.0f * noise(x / 9, y / 9)));
            if (crack < 0.06f) {
                r = 255.0f;
                g = 230.0f;
                b = 120.0f;
            }
            // Bevel: a lit upper-left edge and a dark lower-right edge.
            if (!rockAt(x - 3, y - 3)) {
                r += 60.0f;
                g += 50.0f;
                b += 30.0f;
            } else if (!rockAt(x + 3, y + 3)) {
                r *= 0.55f;
                g *= 0.45f;
                b *= 0.45f;
            }
            at(x, y) = argb(255, static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
        }
    }

    // Embers drifting above the word.
    for (int i = 0; i < 70; ++i) {
        const int ex = static_cast<int>(noise(i, 7) * (kLogoWidth - 8)) + 4;
        const int ey = static_cast<int>(noise(i, 13) * 58.0f) + 2;
        const int size = noise(i, 29) > 0.7f ? 2 : 1;
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                at(ex + dx, ey + dy) = blend(at(ex + dx, ey + dy), argb(230, 255, 170 + i % 60, 60));
    }

    // A lava rule beneath, dripping.
    const int ruleY = kWordY + kWordH + 26;
    for (int x = kWordX + 20; x < kWordX + kWordW - 20; ++x) {
        for (int y = ruleY; y < ruleY + 4; ++y) at(x, y) = argb(255, 255, 90 + (y - ruleY) * 30, 20);
        if (noise(x / 6, 99) > 0.82f && x % 6 == 2) {
            const int drip = 6 + static_cast<int>(noise(x, 5) * 22.0f);
            for (int y = ruleY + 4; y < std::min(kLogoHeight, ruleY + 4 + drip); ++y) {
                const bool tip = y >= ruleY + 2 + drip;  // the drop narrows to a bead
                for (int dx = tip ? 1 : 0; dx < (tip ? 3 : 4); ++dx)
                    at(x + dx, y) = argb(255, 235, 70 + (ruleY + drip - y) * 2, 14);
            }
        }
    }
    return px;
}
