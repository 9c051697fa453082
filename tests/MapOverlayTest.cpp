#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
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
    EXPECT_EQ(o.at(518, 349), packColor(255, 255, 136));  // both drawn lit
    EXPECT_EQ(o.at(529, 349), packColor(255, 255, 136));
    o.draw(700, 350);
    EXPECT_EQ(o.at(518, 349), packColor(255, 221, 68));
}

TEST(MapOverlay, NothingIsHoveredWhileTheMouseIsOffTheMap) {
    Overlay o;
    o.editor.stage.shards = {{"SH1", 0.0f, 500.0f}};  // at (222, 350), half under the palette
    o.draw(219, 350);
    EXPECT_EQ(o.editor.hoveredShard, -1);
    o.draw(223, 350);
    EXPECT_EQ(o.editor.hoveredShard, 0);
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
        {"platform end", [&](StageData& s) { s.movingPlatforms = {platform}; }, false, 463, 349, "L:DRAG", 444,
         359, hint},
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
