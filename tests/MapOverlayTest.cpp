#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "tests/EditorEvents.h"
#include "tests/EditorSurface.h"

namespace {

constexpr uint32_t kBackground = packColor(18, 8, 3);

// An editor at zoom 6, scroll (0, 0), drawing on a 1280x720 surface at scale
// 1: a world point (wx, wy) lies at (222 + 0.6 wx, 50 + 0.6 wy).
struct Overlay : EditorSurface {
    LevelEditor editor{w.renderer, w.window};
    Overlay() : EditorSurface(kBackground) {}
    void draw(int mouseX, int mouseY) {
        editor.mouseX = mouseX;
        editor.mouseY = mouseY;
        clear(kBackground);
        editor.drawMapObjects();
    }
    // The mouse moved there, as the dispatcher sees it: the hover cell and the
    // objects under it found anew, then the overlay drawn.
    void moveTo(int mouseX, int mouseY) {
        editor.handleEvent(editortest::motion(mouseX, mouseY));
        clear(kBackground);
        editor.drawMapObjects();
    }
    // Whether the status line shows the hovered cell's "COL .. ROW .." text.
    bool statusShowsCell() {
        editor.drawStatusBar();
        for (bool b : mask(400, 706, 480, 7, packColor(170, 128, 80)))
            if (b) return true;
        return false;
    }
    // Which pixels of the area show `colour`, row by row.
    std::vector<bool> mask(int x, int y, int width, int height, uint32_t colour) const {
        std::vector<bool> out;
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) out.push_back(at(x + i, y + j) == colour);
        return out;
    }
    // Whether the pixels of `colour` along the line of text from (x, y),
    // with a cell to spare either side, are exactly those of `text` drawn
    // there. Redraws the surface: call it after the checks of the frame.
    bool showsOnly(const std::string& text, int x, int y, uint32_t colour) {
        const int width = uiTextWidth(text) + 12;
        const std::vector<bool> drawn = mask(x - 6, y, width, 7, colour);
        clear(kBackground);
        uiDrawText(w.renderer, text, x, y, colour);
        const bool same = drawn == mask(x - 6, y, width, 7, colour);
        clear(kBackground);
        editor.drawMapObjects();
        return same;
    }
};

}  // namespace

TEST(MapOverlay, ShardsAreHoveredWithinSixPixelsAndTheLaterOneWins) {
    Overlay o;
    o.editor.stage.shards = {{"SH1", 500.0f, 500.0f}};  // on screen at (522, 350)
    struct Case {
        int mouseX, mouseY, hovered;
    };
    const Case cases[] = {
        {516, 344, 0}, {528, 356, 0}, {515, 350, -1}, {529, 350, -1}, {522, 343, -1}, {522, 357, -1},
    };
    for (const Case& c : cases) {
        o.draw(c.mouseX, c.mouseY);
        EXPECT_EQ(o.editor.hoveredShard, c.hovered) << c.mouseX << "," << c.mouseY;
    }
    o.editor.stage.shards.push_back({"SH2", 505.0f, 500.0f});  // at (525, 350)
    o.draw(523, 350);
    EXPECT_EQ(o.editor.hoveredShard, 1);
    // Only the one a press takes is drawn lit, and the press takes that one.
    EXPECT_EQ(o.at(518, 349), packColor(255, 221, 68));
    EXPECT_EQ(o.at(529, 349), packColor(255, 255, 136));
    o.editor.handleEvent(editortest::press(523, 350, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(o.editor.menuOpen);
    EXPECT_EQ(o.editor.menuTarget, 1);
}

TEST(MapOverlay, NothingIsHoveredWhileTheMouseIsOffTheMap) {
    Overlay o;
    o.editor.stage.shards = {{"SH1", 0.0f, 500.0f}};  // at (222, 350), half under the palette
    o.draw(219, 350);
    EXPECT_EQ(o.editor.hoveredShard, -1);
    o.draw(223, 350);
    EXPECT_EQ(o.editor.hoveredShard, 0);
}

// Over the scrollbars and the corner where they meet no press reaches the
// map: nothing hidden beneath them is lit, hinted or counted on the status
// line. Just beside them it is, as a press there acts on it.
TEST(MapOverlay, NothingUnderTheScrollbarsIsLitHintedOrCounted) {
    Overlay o;
    const uint32_t accent = packColor(255, 187, 68);
    auto enemyAt = [](float x, float y) {
        EnemySpawn e;
        e.x = x;
        e.y = y;
        return e;
    };
    // At (522, 689) under the horizontal bar, (1029, 689) under the corner
    // and (1029, 299) under the vertical bar.
    o.editor.stage.enemies = {enemyAt(500.0f, 1065.0f), enemyAt(1345.0f, 1065.0f), enemyAt(1345.0f, 415.0f)};
    struct Case {
        const char* where;
        int x, y;
        int enemy;  // lit and hinted; -1: none
        bool cell;  // the hover cell and its COL/ROW show
    } cases[] = {
        {"horizontal bar", 522, 690, -1, false},
        {"corner", 1030, 690, -1, false},
        {"vertical bar", 1030, 300, -1, false},
        {"above the horizontal bar", 522, 682, 0, false},
        {"left of the vertical bar", 1020, 300, 2, false},
        {"clear of everything", 600, 400, -1, true},
    };
    const SDL_Point at[] = {{522, 689}, {1029, 689}, {1029, 299}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        o.moveTo(c.x, c.y);
        EXPECT_EQ(o.editor.inBounds(o.editor.hoverCol, o.editor.hoverRow), c.cell);
        for (int i = 0; i < 3; ++i) {
            // Lit: the outline's corner at (x - 2, y - 2) in the accent colour.
            EXPECT_EQ(o.at(at[i].x - 2, at[i].y - 2) == accent, i == c.enemy) << i;
            // The hint "L/R:EDIT" 14 px above, as far as the map shows it.
            const int left = at[i].x - 24, width = std::min(48, MAP_X + MAP_W_PX - left);
            const std::vector<bool> hint = o.mask(left, at[i].y - 14, width, 7, accent);
            EXPECT_EQ(std::count(hint.begin(), hint.end(), true) > 0, i == c.enemy) << i;
        }
        EXPECT_EQ(o.statusShowsCell(), c.cell);
    }
}

// What is lit under the mouse is what a press there acts on, and the hover
// cell shows only where a press acts on the cell.
TEST(MapOverlay, OnlyWhatAPressActsOnIsLit) {
    const uint32_t accent = packColor(255, 187, 68);
    EnemySpawn enemy;  // at (522, 350)
    enemy.x = enemy.y = 500.0f;
    DemonTrigger trigger;  // zone (492, 296) to (552, 404)
    trigger.x = trigger.y = 500.0f;
    const Decoration decoration{"skull", 500.0f, 500.0f, true};
    struct Case {
        const char* what;
        std::function<void(StageData&)> place;
        SDL_Point unlitAt;  // the mouse where the object is surely not lit
        int x, y;
        SDL_Point probe;    // a pixel of the object's marker that lighting changes
        bool lit;
        bool cell;
    } cases[] = {
        // Both buttons open the trigger: the enemy in its zone is not lit (the
        // zone, drawn over it, is lit in both pictures), the zone is.
        {"enemy in a trigger's zone", [&](StageData& s) { s.enemies = {enemy}; s.demonTriggers = {trigger}; },
         {545, 300}, 522, 350, {520, 348}, false, false},
        {"that trigger's zone", [&](StageData& s) { s.enemies = {enemy}; s.demonTriggers = {trigger}; },
         {900, 600}, 522, 350, {540, 390}, true, false},
        {"enemy, 10 px off", [&](StageData& s) { s.enemies = {enemy}; }, {900, 600}, 532, 360, {520, 348}, true,
         false},
        {"enemy, 11 px off", [&](StageData& s) { s.enemies = {enemy}; }, {900, 600}, 533, 350, {520, 348}, false,
         true},
        // The right button's menu reaches 7 px; the left button places at the cell.
        {"decoration, 7 px off", [&](StageData& s) { s.decorations = {decoration}; }, {900, 600}, 529, 350,
         {522, 350}, true, true},
        {"decoration, 8 px off", [&](StageData& s) { s.decorations = {decoration}; }, {900, 600}, 530, 350,
         {522, 350}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overlay o;
        c.place(o.editor.stage);
        o.moveTo(c.unlitAt.x, c.unlitAt.y);
        const uint32_t unlit = o.at(c.probe.x, c.probe.y);
        ASSERT_NE(unlit, accent);
        o.moveTo(c.x, c.y);
        EXPECT_EQ(o.at(c.probe.x, c.probe.y) != unlit, c.lit);
        EXPECT_EQ(o.editor.inBounds(o.editor.hoverCol, o.editor.hoverRow), c.cell);
    }
}

// A scroll's marker reaches 16 px below its point, further than the press
// reach of 12 around it: a press anywhere on the marker takes the scroll,
// and it is lit wherever a press takes it.
TEST(MapOverlay, AScrollIsLitAndPressedOverItsWholeMarkerAndReach) {
    const ScrollDef scroll{"SC1", "HELLO", "", "", 500.0f, 300.0f};  // at (522, 230)
    const uint32_t litBody = packColor(255, 221, 153), body = packColor(204, 153, 85);
    struct Case {
        int x, y;
        bool takes;
    } cases[] = {
        {522, 242, true}, {517, 245, true}, {526, 245, true}, {522, 246, false},  // the marker's foot
        {515, 230, true}, {514, 230, false}, {529, 230, true}, {530, 230, false},  // the reach either side
        {522, 219, true}, {522, 218, false},                                        // and above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Overlay o;
        for (auto& row : o.editor.stage.tiles) row.fill(1);
        o.editor.stage.scrolls = {scroll};
        o.moveTo(c.x, c.y);
        EXPECT_EQ(o.editor.hoveredScroll, c.takes ? 0 : -1);
        EXPECT_EQ(o.at(518, 236), c.takes ? litBody : body);
        o.editor.handleEvent(editortest::press(c.x, c.y, SDL_BUTTON_RIGHT));
        EXPECT_EQ(o.editor.menuOpen, c.takes);
        EXPECT_EQ(filledCellCount(o.editor.stage.tiles), kStageCols * kStageRows - (c.takes ? 0 : 1));
        o.editor.handleEvent(editortest::release(c.x, c.y, SDL_BUTTON_RIGHT));
        o.editor.menuOpen = false;
        o.editor.handleEvent(editortest::press(c.x, c.y));
        EXPECT_EQ(o.editor.scrollDrag, c.takes);
    }
}

TEST(MapOverlay, ScrollTooltipIsSizedByItsFirstLineAndShowsEighteenCharacters) {
    Overlay o;
    o.editor.stage.scrolls = {{"SC01", std::string(30, 'W'), "", "", 500.0f, 300.0f}};  // at (522, 230)
    o.draw(522, 232);
    ASSERT_EQ(o.editor.hoveredScroll, 0);
    // Box: w = 6*30 + 12 = 192, x = 522 - 96 = 426, y = 230 - 22 = 208.
    const uint32_t edge = packColor(255, 255, 170);
    EXPECT_EQ(o.at(426, 213), edge);
    EXPECT_EQ(o.at(617, 213), edge);
    EXPECT_NE(o.at(618, 213), edge);
    const uint32_t text = packColor(255, 238, 204);
    int lit = 0;
    for (bool b : o.mask(430, 211, 6 * 18, 7, text)) lit += b;
    EXPECT_GT(lit, 0);
    for (bool b : o.mask(430 + 6 * 18, 211, 12, 7, text)) EXPECT_FALSE(b);  // no 19th character

    // Empty: "(empty)" in a box of the least width, 60 px from x = 492.
    o.editor.stage.scrolls[0].line1.clear();
    o.draw(522, 232);
    EXPECT_EQ(o.at(492, 213), edge);
    EXPECT_EQ(o.at(551, 213), edge);
    EXPECT_NE(o.at(552, 213), edge);
}

TEST(MapOverlay, EnemyOfAnUnknownTypeIsDrawnAsTheLastType) {
    Overlay o;
    EnemySpawn e;
    e.type = 95;
    e.x = 500.0f;
    e.y = 500.0f;  // at (522, 350)
    o.editor.stage.enemies = {e};
    o.draw(700, 600);
    const EnemyColour c = kEnemyTypes[79].colour;
    EXPECT_EQ(o.at(522, 351), packColor(c.r, c.g, c.b));
    EXPECT_EQ(o.at(521, 349), packColor(255, 255, 170));  // an eye
    // The name in the hint colour below it, 8 px down at zoom 6.
    const uint32_t hint = packColor(170, 128, 80);
    int lit = 0;
    for (bool b : o.mask(504, 358, 6 * 10, 7, hint)) lit += b;
    EXPECT_GT(lit, 0);
}

TEST(MapOverlay, PlatformBarIsCentredBetweenItsEndsAndItsLabelHidesAtZoomThree) {
    Overlay o;
    MovingPlatformDef p;
    p.x0 = 400.0f;
    p.y0 = 500.0f;
    p.x1 = 600.0f;
    p.y1 = 500.0f;  // middle at (522, 350)
    p.widthTiles = 3;
    p.id = 4;
    o.editor.stage.movingPlatforms = {p};
    o.draw(700, 600);
    const uint32_t path = packColor(68, 204, 255);
    EXPECT_EQ(o.at(513, 350), path);  // 18 px: 513..530
    EXPECT_EQ(o.at(530, 350), path);
    EXPECT_NE(o.at(512, 351), path);
    EXPECT_NE(o.at(531, 351), path);
    const uint32_t hint = packColor(170, 128, 80);
    auto labelPixels = [&](int x, int y) {
        int n = 0;
        for (bool b : o.mask(x, y, 60, 7, hint)) n += b;
        return n;
    };
    EXPECT_GT(labelPixels(513, 355), 0);
    o.editor.zoom = 3;  // middle at (372, 200), bar 9 px from 368
    o.draw(700, 600);
    EXPECT_EQ(o.at(372, 200), path);
    EXPECT_EQ(labelPixels(368, 205), 0);
    // Hovering it lights the path.
    o.draw(372, 204);
    EXPECT_EQ(o.editor.hoveredPlatform, 0);
    EXPECT_EQ(o.at(372, 200), packColor(136, 255, 255));
}

TEST(MapOverlay, TimerTriggerLabelShowsItsSecondsAndThePlusMinusSign) {
    Overlay o;
    DemonTrigger t;
    t.x = 500.0f;
    t.y = 500.0f;  // zone from (450, 410): (492, 296)
    t.mode = 1;
    t.seconds = 30.0f;
    t.random = true;
    o.editor.stage.demonTriggers = {t};
    o.draw(300, 600);
    const uint32_t orange = packColor(255, 136, 34);
    EXPECT_TRUE(o.showsOnly("DEMON TIMER 30s \xC2\xB1" "5s", 495, 299, orange));
}

TEST(MapOverlay, EachHintNamesWhatTheButtonsAndKeysDoToItsObject) {
    // Every object at world (500, 500), on screen at (522, 350), the mouse on
    // it; hints are centred on the object's x.
    const uint32_t hint = packColor(170, 128, 80), accent = packColor(255, 187, 68);
    EnemySpawn enemy;
    enemy.x = enemy.y = 500.0f;
    DemonTrigger trigger;  // zone (492, 296) to (552, 404)
    trigger.x = trigger.y = 500.0f;
    MovingPlatformDef platform;  // A at (462, 350), B at (582, 350), a bar of 18 px between
    platform.x0 = 400.0f;
    platform.x1 = 600.0f;
    platform.y0 = platform.y1 = 500.0f;
    platform.widthTiles = 3;
    const ScrollDef scroll{"SC1", "HELLO", "", "", 500.0f, 500.0f};
    const ShardDef shard{"SH1", 500.0f, 500.0f};
    const Decoration decoration{"skull", 500.0f, 500.0f, true};
    struct Case {
        const char* what;
        std::function<void(StageData&)> place;
        bool moveMode;
        int mouseX, mouseY;
        const char* text;  // drawn from (x, y) in `colour`
        int x, y;
        uint32_t colour;
    } cases[] = {
        {"enemy", [&](StageData& s) { s.enemies = {enemy}; }, false, 522, 350, "L/R:EDIT", 498, 336, accent},
        {"trigger", [&](StageData& s) { s.demonTriggers = {trigger}; }, false, 522, 350, "L/R:EDIT", 495, 394,
         accent},
        {"scroll", [&](StageData& s) { s.scrolls = {scroll}; }, false, 522, 352,
         "L:DRAG R:MENU E:EDIT DEL:ERASE", 432, 370, hint},
        {"shard", [&](StageData& s) { s.shards = {shard}; }, false, 522, 350, "R:MENU DEL:ERASE", 474, 366, hint},
        {"shard, move mode", [&](StageData& s) { s.shards = {shard}; }, true, 522, 350, "L:DRAG R:MENU DEL:ERASE",
         453, 366, hint},
        {"decoration", [&](StageData& s) { s.decorations = {decoration}; }, false, 522, 350, "R:MENU", 504, 365,
         hint},
        {"decoration, move mode", [&](StageData& s) { s.decorations = {decoration}; }, true, 522, 350,
         "L:DRAG R:MENU", 483, 365, hint},
        // In a box above the bar, or below the end the left button drags.
        {"platform", [&](StageData& s) { s.movingPlatforms = {platform}; }, false, 522, 351,
         "L:EDIT R:MENU DEL:ERASE", 453, 337, hint},
        // The platform whose end a press drags is under the mouse: Delete takes it.
        {"platform end", [&](StageData& s) { s.movingPlatforms = {platform}; }, false, 463, 349,
         "L:DRAG DEL:ERASE", 414, 359, hint},
        {"platform, move mode", [&](StageData& s) { s.movingPlatforms = {platform}; }, true, 522, 351,
         "R:MENU DEL:ERASE", 474, 337, hint},
    };
    for (const Case& c : cases) {
        Overlay o;
        c.place(o.editor.stage);
        o.editor.moveMode = c.moveMode;
        o.draw(c.mouseX, c.mouseY);
        EXPECT_TRUE(o.showsOnly(c.text, c.x, c.y, c.colour)) << c.what;
    }

    // An enemy in a trigger's zone: both buttons open the trigger, so the
    // enemy shows no hint and the trigger's names both.
    Overlay o;
    o.editor.stage.enemies = {enemy};
    o.editor.stage.demonTriggers = {trigger};
    o.draw(522, 350);
    EXPECT_TRUE(o.showsOnly("", 498, 336, accent));
    EXPECT_TRUE(o.showsOnly("L/R:EDIT", 495, 394, accent));
    // The left button at a shard in the zone opens the trigger, the right
    // one the shard's menu.
    o.editor.stage.enemies.clear();
    o.editor.stage.shards = {shard};
    o.draw(522, 350);
    EXPECT_TRUE(o.showsOnly("R:MENU DEL:ERASE", 474, 366, hint));
    EXPECT_TRUE(o.showsOnly("L:EDIT", 495, 394, accent));
}

TEST(MapOverlay, HoverCellIsFilledAndOutlinedInItsOwnColours) {
    Overlay o;
    o.editor.zoom = 12;
    o.editor.hoverCol = 2;
    o.editor.hoverRow = 1;  // cell at (246, 62)
    o.clear(kBackground);
    o.editor.drawMapHover();
    // A light orange fill at alpha 45 and an outline at alpha 200 over it.
    auto blend = [](int dst, int src, int alpha) { return dst + (src - dst) * alpha / 255.0; };
    const uint32_t inside = o.at(252, 68), edge = o.at(246, 62);
    const double fillR = blend(18, 255, 45), fillG = blend(8, 170, 45), fillB = blend(3, 34, 45);
    EXPECT_NEAR(colorR(inside), fillR, 2.0);
    EXPECT_NEAR(colorG(inside), fillG, 2.0);
    EXPECT_NEAR(colorB(inside), fillB, 2.0);
    EXPECT_NEAR(colorR(edge), blend(static_cast<int>(fillR), 255, 200), 2.0);
    EXPECT_NEAR(colorG(edge), blend(static_cast<int>(fillG), 187, 200), 2.0);
    EXPECT_NEAR(colorB(edge), blend(static_cast<int>(fillB), 68, 200), 2.0);
    EXPECT_EQ(o.at(257, 73), edge);  // the far corner
    EXPECT_EQ(o.at(258, 74), kBackground);
    o.editor.hoverCol = -1;
    o.clear(kBackground);
    o.editor.drawMapHover();
    EXPECT_EQ(o.at(252, 68), kBackground);
}
