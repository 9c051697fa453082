#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "tests/EditorSurface.h"

namespace {

constexpr uint32_t kBack = packColor(1, 2, 3);  // no icon draws this
constexpr int kOx = 100, kOy = 100;              // the icon's origin

// An editor on a cleared surface; `icon` draws one preview at the origin and
// returns the square from one pixel before the 14x14 box to two after it.
struct Previews {
    EditorSurface s{kBack};
    LevelEditor ed{s.w.renderer, s.w.window};

    std::vector<uint32_t> icon(const std::string& kind) {
        s.clear(kBack);
        ed.drawDecorationPreview(kind, kOx, kOy);
        return s.area(kOx - 2, kOy - 2, 18, 18);
    }
    uint32_t px(int dx, int dy) const { return s.at(kOx + dx, kOy + dy); }
};

}  // namespace

TEST(DecorationPreviews, EveryPaletteKindDrawsItsOwnIconInsideItsBox) {
    Previews p;
    const std::vector<uint32_t> fallback = p.icon("no_such_kind");
    for (const PaletteEntry& e : LevelEditor::buildDecorationPalette()) {
        SCOPED_TRACE(e.key);
        const std::vector<uint32_t> icon = p.icon(e.key);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(p.s.w.renderer, &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
        int drawn = 0, outside = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                if (icon[static_cast<size_t>(y * 18 + x)] == kBack) continue;
                ++drawn;
                // Box pixels 0..13; a glow or a line's end may reach -1 and 14.
                const int dx = x - 2, dy = y - 2;
                outside += dx < -1 || dx > 14 || dy < -1 || dy > 14;
            }
        EXPECT_GT(drawn, 20);
        EXPECT_EQ(outside, 0);
        // The rocks have no icon of their own; every other kind does, so a
        // misspelt name in either list shows here as the fallback.
        const bool rock = e.key == "rock" || e.key == "rock_large";
        EXPECT_EQ(icon == fallback, rock);
    }
}

TEST(DecorationPreviews, UnknownKindsAndOtherCasesDrawTheFallback) {
    Previews p;
    const std::vector<uint32_t> rock = p.icon("rock");
    EXPECT_EQ(p.px(0, 0), kBack);
    EXPECT_EQ(p.px(1, 1), packColor(136, 102, 68));
    EXPECT_EQ(p.px(12, 12), packColor(136, 102, 68));
    EXPECT_EQ(p.px(2, 2), packColor(170, 136, 85));
    EXPECT_EQ(p.px(11, 11), packColor(170, 136, 85));
    EXPECT_EQ(p.px(13, 13), kBack);
    for (const char* kind : {"Skull", "SKULL", "skull ", "", "torch_"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(p.icon(kind), rock);
    }
}

TEST(DecorationPreviews, TellingPixels) {
    Previews p;
    struct Spot {
        const char* kind;
        int dx, dy;
        uint32_t colour;
    };
    const Spot spots[] = {
        {"skull", 1, 5, packColor(204, 204, 187)},       // a cheek
        {"skull", 3, 4, packColor(255, 255, 238)},       // the lit face
        {"skull", 3, 6, packColor(24, 18, 16)},          // an eye socket over the face
        {"skull", 6, 11, packColor(85, 85, 68)},         // the jaw over the teeth
        {"skull", 7, 11, packColor(34, 24, 20)},         // a gap over the jaw
        {"bg_archway", 0, 10, packColor(68, 40, 20)},    // a pillar
        {"bg_archway", 2, 10, packColor(119, 85, 51)},   // the line down the pillar
        {"bg_archway", 2, 14, packColor(119, 85, 51)},   // the line's last pixel, past the box
        {"bg_archway", 6, 3, packColor(85, 51, 24)},     // the lintel
        {"bg_archway", 6, 10, packColor(34, 20, 8)},     // the opening
        {"stalagmite", 5, 3, packColor(136, 119, 85)},   // a point
        {"bg_dark_sky", 4, 0, packColor(255, 255, 204)}, // a star
        {"bg_dark_sky", 2, 10, packColor(34, 24, 68)},   // a star the ground hides
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.kind) + " " + std::to_string(s.dx) + "," + std::to_string(s.dy));
        p.icon(s.kind);
        EXPECT_EQ(p.px(s.dx, s.dy), s.colour);
    }
}

TEST(DecorationPreviews, EmbersBlendTheirGlowAtAThirdOfTheirAlpha) {
    Previews p;
    p.s.clear(packColor(0, 0, 0));
    p.ed.drawDecorationPreview("ember_float", kOx, kOy);
    // (6, 7) lies in the glow of the ember at (7, 8), alpha 220 / 3 = 73,
    // and in no core: (255, 204, 102) at 73/255 over black.
    const uint32_t glow = p.px(6, 7);
    EXPECT_NEAR(colorR(glow), 73, 2);
    EXPECT_NEAR(colorG(glow), 58, 2);
    EXPECT_NEAR(colorB(glow), 29, 2);
    // The ember at (3, 11) is opaque (alpha 255) and its glow covers it at 85.
    const uint32_t core = p.px(3, 11);
    EXPECT_NEAR(colorR(core), 255, 2);
    EXPECT_NEAR(colorG(core), 136 + (204 - 136) * 85 / 255, 2);
}
