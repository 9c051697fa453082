#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "editor/Minimap.h"
#include "editor/SidePanels.h"
#include "tests/EditorSurface.h"

namespace {

constexpr uint32_t kPanel = packColor(34, 18, 8);
constexpr uint32_t kThumb = packColor(153, 85, 34);
constexpr uint32_t kTrack = packColor(24, 10, 4);
constexpr uint32_t kViewFrame = packColor(255, 204, 68);

// An editor drawing its panels on a 1280x720 surface, with a reference
// surface to draw the texts it is expected to show.
struct Panels {
    EditorSurface s;
    EditorSurface ref{kPanel};
    LevelEditor ed{s.w.renderer, s.w.window};

    // True when `text` in `colour` at (x, y) is what the panel shows there,
    // over the colour of the pixel just before it.
    bool showsText(const std::string& text, int x, int y, uint32_t colour) {
        ref.clear(s.at(x - 1, y));
        uiDrawText(ref.w.renderer, text, x, y, colour);
        const int w = uiTextWidth(text) + 6;  // and nothing right after it
        return s.area(x, y, w, 7) == ref.area(x, y, w, 7);
    }
};

// A grid whose every cell differs from its neighbours, all codes 0..9.
TileGrid mixedGrid() {
    TileGrid g{};
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c) g[r][c] = static_cast<uint8_t>((r * 7 + c * 3) % 10);
    return g;
}

}  // namespace

TEST(Minimap, ShowsTheTopLeftTileOfEachBlockInItsEditorColour) {
    Panels p;
    p.ed.stage.tiles = mixedGrid();
    p.ed.drawRightPanel();
    const std::vector<uint32_t> px = p.s.area(MINIMAP_X, MINIMAP_Y, MINIMAP_W, MINIMAP_H);
    const SDL_Rect v = minimapViewRect(0, 0, p.ed.zoom);
    auto onFrame = [&v](int x, int y) {
        const bool inX = x >= v.x && x < v.x + v.w, inY = y >= v.y && y < v.y + v.h;
        return (inY && (x == v.x || x == v.x + v.w - 1)) || (inX && (y == v.y || y == v.y + v.h - 1));
    };
    int wrong = 0;
    for (int r = 0; r < MINIMAP_H; ++r)
        for (int c = 0; c < MINIMAP_W; ++c) {
            if (onFrame(MINIMAP_X + c, MINIMAP_Y + r)) continue;
            wrong += px[static_cast<size_t>(r * MINIMAP_W + c)] != tileColor(p.ed.stage.tiles[2 * r][2 * c]);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(p.ed.minimapDirty);
}

TEST(Minimap, OneTextureRewrittenOnlyWhenDirty) {
    Panels p;
    p.ed.scrollX = 2000;  // the view's frame away from the corner read below
    p.ed.drawRightPanel();
    SDL_Texture* const texture = p.ed.minimapTexture;
    ASSERT_NE(texture, nullptr);
    const int x = MINIMAP_X + 5, y = MINIMAP_Y + 5;
    EXPECT_EQ(p.s.at(x, y), tileColor(0));

    p.ed.stage.tiles[10][10] = 6;
    p.ed.drawRightPanel();  // not dirty: the old picture
    EXPECT_EQ(p.s.at(x, y), tileColor(0));

    p.ed.minimapDirty = true;
    p.ed.drawRightPanel();
    EXPECT_EQ(p.s.at(x, y), tileColor(6));
    EXPECT_EQ(p.ed.minimapTexture, texture);

    // A texture of another size is made again, and drawn afresh.
    p.ed.stage.tiles[10][10] = 4;
    p.ed.minimapW = 100;
    p.ed.drawRightPanel();
    EXPECT_EQ(p.ed.minimapW, MINIMAP_W);
    EXPECT_EQ(p.s.at(x, y), tileColor(4));
}

TEST(Minimap, ViewRectangleFollowsZoomAndScroll) {
    struct Case {
        int zoom, scrollX, scrollY;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {6, 0, 0, {1048, 84, 68, 54}},
        {3, 0, 0, {1048, 84, 136, 108}},
        {12, 0, 0, {1048, 84, 34, 27}},
        {6, 600, 303, {1098, 109, 68, 54}},  // 303/6/2 = 25.25
        {3, 528, 4, {1136, 84, 136, 108}},   // the right end of the stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const SDL_Rect r = minimapViewRect(c.scrollX, c.scrollY, c.zoom);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
    // On screen: the outline's far corner is the last pixel of the rectangle.
    for (int zoom : {6, 3}) {
        SCOPED_TRACE(zoom);
        Panels p;
        p.ed.zoom = zoom;
        p.ed.drawRightPanel();
        const int w = zoom == 6 ? 68 : 136, h = zoom == 6 ? 54 : 108;
        EXPECT_EQ(p.s.at(1048 + w - 1, 84 + h - 1), kViewFrame);
        EXPECT_EQ(p.s.at(1048 + w - 1, 84 + 20), kViewFrame);
        EXPECT_NE(p.s.at(1048 + w, 84 + 20), kViewFrame);
        EXPECT_EQ(p.s.at(1048 + 20, 84 + h - 1), kViewFrame);
        if (zoom == 6) {
            EXPECT_NE(p.s.at(1048 + 20, 84 + h), kViewFrame);
        }
    }
}

TEST(RightPanel, StageInfoLinesInOrder) {
    const uint32_t label = uicolor::kLabel, text = uicolor::kText, accent = uicolor::kAccent;
    const uint32_t green = packColor(85, 255, 136);
    struct Line {
        const char* label;
        std::string value;
        uint32_t colour;
    };
    struct Case {
        const char* what;
        bool demon;
        int shards;
        std::string music;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"demon off, shards short", false, 2, "",
         {{"NAME:", "CRYPT", text}, {"MUSIC:", "none", label}, {"DEMON:", "NO", label},
          {"SHARDS:", "2 need 3", accent}, {"TILES:", "3 tiles", text}, {"SCROLLS:", "1", text},
          {"DECOS:", "2", text}}},
        {"demon on, shards complete", true, 3, "crypt_theme",
         {{"NAME:", "CRYPT", text}, {"MUSIC:", "crypt_theme", packColor(255, 204, 68)},
          {"DEMON:", "YES", packColor(255, 85, 68)}, {"SCANS:", "YES", accent}, {"WAIT:", "30s", text},
          {"SHARDS:", "3 need 3", green}, {"TILES:", "3 tiles", text}, {"SCROLLS:", "1", text},
          {"DECOS:", "2", text}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panels p;
        StageData& st = p.ed.stage;
        st.name = "CRYPT";
        st.music = c.music;
        st.demonEnabled = c.demon;
        st.demonScans = true;
        st.demonWait = 30.0f;
        st.shardsNeeded = 3;
        st.shards.resize(static_cast<size_t>(c.shards));
        st.scrolls.resize(1);
        st.decorations.resize(2);
        st.tiles[0][0] = 1;
        st.tiles[217][447] = 9;
        st.tiles[100][200] = 6;
        p.ed.drawRightPanel();
        int y = 235;
        for (const Line& l : c.lines) {
            SCOPED_TRACE(l.label);
            EXPECT_TRUE(p.showsText(l.label, 1048, y, label));
            EXPECT_TRUE(p.showsText(l.value, 1054, y + 11, l.colour));
            y += 24;
        }
        // The next line's place is empty.
        EXPECT_TRUE(p.showsText("", 1048, y, label));
    }
}

TEST(RightPanel, AMusicNameWithoutAnMp3IsShownAsSuch) {
    testsupport::TempWorkDir dir;
    testsupport::writeFile("data/music/crypt.mp3", "");
    Panels p;
    p.ed.stage.music = "tomb";
    p.ed.render();
    EXPECT_TRUE(p.showsText("tomb (no MP3)", 1054, 270, uicolor::kWarn));
    p.ed.stage.music = "crypt";  // chosen since: looked up again
    p.ed.render();
    EXPECT_TRUE(p.showsText("crypt", 1054, 270, uicolor::kTitle));
}

TEST(RightPanel, EmptyNameZoomAndControls) {
    Panels p;
    p.ed.stage.name.clear();
    p.ed.zoom = 4;
    p.ed.drawRightPanel();
    EXPECT_TRUE(p.showsText("untitled", 1054, 246, uicolor::kLabel));
    EXPECT_TRUE(p.showsText("Zoom: 67%  [-] [+]", 1048, 58, packColor(136, 204, 255)));
    EXPECT_TRUE(p.showsText("L-Click", 1046, 570, packColor(255, 204, 136)));
    EXPECT_TRUE(p.showsText("Zoom", 1102, 660, packColor(136, 102, 68)));
    EXPECT_TRUE(p.showsText("M", 1046, 670, packColor(255, 204, 136)));
}

TEST(RightPanel, LegendSwatchesShowTheirTileColours) {
    const struct {
        const char* letter;
        uint32_t colour;
    } legend[] = {{"S", packColor(96, 58, 34)},   {"P", packColor(187, 128, 34)}, {"C", packColor(37, 114, 58)},
                  {"B", packColor(102, 68, 170)}, {"L", packColor(255, 68, 0)},   {"X", packColor(221, 68, 255)}};
    Panels p;
    p.ed.drawRightPanel();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(legend[i].letter);
        const int x = 1048 + 20 * i;
        EXPECT_EQ(p.s.at(x + 2, 201), legend[i].colour);  // inside the swatch's outline
        EXPECT_EQ(p.s.at(x, 199), packColor(102, 60, 30));
        EXPECT_TRUE(p.showsText(legend[i].letter, x + 7, 199, uicolor::kLabel));
    }
}

TEST(Palette, ThumbHeightAndTravel) {
    Panels p;
    p.ed.category = 4;  // 80 enemies: 3200 px of rows, 102 px of thumb
    p.ed.drawPalette();
    EXPECT_EQ(p.s.at(217, 94), kThumb);
    EXPECT_EQ(p.s.at(217, 195), kThumb);
    EXPECT_EQ(p.s.at(217, 196), kTrack);
    // Scrolled to the end, and past it: the thumb's foot at the track's.
    for (int scroll : {3200 - 572, 9000}) {
        SCOPED_TRACE(scroll);
        p.ed.paletteScroll = scroll;
        p.ed.drawPalette();
        EXPECT_EQ(p.s.at(217, 563), kTrack);
        EXPECT_EQ(p.s.at(217, 564), kThumb);
        EXPECT_EQ(p.s.at(217, 665), kThumb);
    }
    // Nine floor tiles fit: no scrollbar.
    p.ed.category = 0;
    p.ed.paletteScroll = 0;
    p.ed.drawPalette();
    EXPECT_NE(p.s.at(217, 300), kTrack);
    EXPECT_NE(p.s.at(217, 120), kThumb);
}

TEST(Palette, RowsAreCulledAtBothEdgesOfTheList) {
    EXPECT_FALSE(paletteRowShown(53));
    EXPECT_TRUE(paletteRowShown(54));
    EXPECT_TRUE(paletteRowShown(666));
    EXPECT_FALSE(paletteRowShown(667));

    // The lower edge on screen: the selected row 20 of the enemies, its top
    // at 666 (drawn) or 667 (not), just above the MOVE ITEM button.
    Panels p;
    p.ed.category = 4;
    p.ed.paletteIndex = 20;
    p.ed.paletteScroll = 94 + 800 - 666;
    p.ed.drawPalette();
    EXPECT_NE(p.s.at(100, 666), kPanel);
    EXPECT_EQ(p.s.at(100, 668), packColor(102, 60, 30));  // the button's outline
    p.ed.paletteScroll -= 1;
    p.ed.drawPalette();
    EXPECT_EQ(p.s.at(100, 666), packColor(102, 60, 30));  // row 19's separator
    EXPECT_EQ(p.s.at(100, 667), kPanel);
}

TEST(Palette, IconsOfRowsAboveTheListStayOffTheTabs) {
    Panels p;
    p.ed.category = 3;
    p.ed.paletteScroll = 0;
    p.ed.drawPalette();
    const std::vector<uint32_t> tabs = p.s.area(0, 50, 220, 44);
    for (int scroll : {40, 30, 14}) {  // row 0's top at 54, 64 and 80
        SCOPED_TRACE(scroll);
        p.ed.paletteScroll = scroll;
        p.ed.drawPalette();
        EXPECT_EQ(p.s.area(0, 50, 220, 44), tabs);
    }
}

TEST(Palette, RowsSwatchesAndTabs) {
    Panels p;
    p.ed.category = 0;
    p.ed.paletteIndex = 1;
    p.ed.drawPalette();
    // Row 1, SOLID, selected: bar, blended overlay, swatch with its edges
    // and the white mark of a tile that is not air.
    const int y = 134;
    const uint32_t bar = p.s.at(1, y + 20);  // under the overlay of its own colour
    EXPECT_NEAR(colorG(bar), 187, 2);
    EXPECT_NEAR(colorB(bar), 68, 2);
    const uint32_t over = p.s.at(100, y + 5);
    EXPECT_NEAR(colorR(over), 56 + (255 - 56) * 20 / 255, 2);
    EXPECT_EQ(p.s.at(10, y + 15), packColor(96, 58, 34));
    EXPECT_EQ(p.s.at(10, y + 11), packColor(156, 88, 54));  // light top edge
    EXPECT_EQ(p.s.at(23, y + 15), packColor(48, 29, 17));   // dark right edge
    EXPECT_EQ(p.s.at(10, y + 28), packColor(48, 29, 17));   // dark bottom edge
    EXPECT_NEAR(colorR(p.s.at(21, y + 26)), 96 + (255 - 96) * 80 / 255, 2);
    EXPECT_EQ(p.s.at(100, y + 39), packColor(102, 60, 30));
    EXPECT_TRUE(p.showsText("SOLID", 28, y + 16, uicolor::kAccent));
    EXPECT_TRUE(p.showsText("S", 208, y + 16, packColor(102, 68, 34)));
    // Row 0, AIR: no white mark.
    EXPECT_EQ(p.s.at(21, 94 + 26), tileColor(0));
    // The current tab's stripe and body, the others idle; the separators.
    EXPECT_EQ(p.s.at(30, 51), packColor(96, 58, 34));
    EXPECT_EQ(p.s.at(30, 60), uicolor::kRaised);
    EXPECT_EQ(p.s.at(100, 51), uicolor::kIdleRow);
    EXPECT_EQ(p.s.at(72, 60), packColor(102, 60, 30));
    EXPECT_EQ(p.s.at(109, 80), packColor(102, 60, 30));
    EXPECT_EQ(p.s.at(100, 90), packColor(153, 85, 34));

    // Decorations: the skull's icon inside its framed swatch.
    p.ed.category = 3;
    p.ed.paletteIndex = 5;
    p.ed.drawPalette();
    EXPECT_EQ(p.s.at(8 + 3, 94 + 13 + 6), packColor(24, 18, 16));  // an eye socket
    EXPECT_EQ(p.s.at(6, 94 + 11), packColor(85, 68, 51));
    EXPECT_EQ(p.s.at(5, 70), packColor(255, 68, 0));  // the stripe of "Decorations"
    EXPECT_EQ(p.s.at(5, 75), uicolor::kRaised);
    EXPECT_EQ(p.s.at(30, 51), uicolor::kIdleRow);
}

TEST(Palette, MoveButtonShowsTheMode) {
    Panels p;
    p.ed.drawPalette();
    EXPECT_EQ(p.s.at(100, 690), uicolor::kRaised);
    EXPECT_EQ(p.s.at(100, 669), packColor(85, 51, 24));
    EXPECT_EQ(p.s.at(12, 684), packColor(85, 51, 24));  // the move sign's centre
    EXPECT_TRUE(p.showsText("MOVE ITEM", 24, 680, uicolor::kText));
    p.ed.moveMode = true;
    p.ed.drawPalette();
    const uint32_t green = packColor(51, 255, 136);
    EXPECT_EQ(p.s.at(100, 690), packColor(8, 34, 14));
    EXPECT_EQ(p.s.at(100, 669), green);
    EXPECT_EQ(p.s.at(0, 690), green);
    EXPECT_EQ(p.s.at(12, 684), green);
    EXPECT_TRUE(p.showsText("MOVE [active]", 24, 680, green));
}
