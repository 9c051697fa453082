/*
 * Draws the two side panels each frame. drawPalette draws the category tabs, then the list from
 * buildPalette as one drawPaletteRow per visible row, clipped to the list band. It adds a
 * scrollbar thumb when the list overflows, then the move button. drawRightPanel draws the zoom
 * line, the minimap with its legend, the stage's figures and the controls list. zoomLine returns
 * both the zoom text and the boxes of its [-] and [+] marks, and paletteThumb places the list's
 * thumb from paletteScroll.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/LevelEditor.h"
#include "editor/SidePanels.h"
#include "editor/UiKit.h"

// The two side panels: on the left the palette column (category tabs, the
// current category's list, the MOVE ITEM button), on the right the zoom, the
// minimap with its legend, the stage's facts and the controls.

namespace {

struct CategoryTab {
    const char* name;
    int x, y, w;
    uint32_t colour;  // the current tab's stripe
    bool separator;   // a rule at its right edge, before the next tab of the row
};

// Tabs follow category numbers 0 to 4 as buildPalette reads them; each row of tabs adds up to 220
// px (73 + 73 + 74 and 110 + 110).
constexpr CategoryTab kTabs[] = {
    {"Floor Tiles", 0,   50, 73,  packColor(96, 58, 34),   true},
    {"Items",       73,  50, 73,  packColor(255, 221, 68), true},
    {"Triggers",    146, 50, 74,  packColor(255, 136, 68), false},
    {"Decorations", 0,   70, 110, packColor(255, 68, 0),   true},
    {"Enemies",     110, 70, 110, packColor(68, 255, 136), false},
};
static_assert(std::size(kTabs) == 5);

constexpr uint32_t kRule = packColor(102, 60, 30);

struct Segment {
    int x1, y1, x2, y2;
};

// The MOVE ITEM button's sign: a cross with an arrow head on each arm.
constexpr Segment kMoveSign[] = {
    {6, 684, 18, 684},  {12, 678, 12, 690},                                       // the cross
    {8, 682, 6, 684},   {6, 684, 8, 686},   {16, 682, 18, 684}, {18, 684, 16, 686},  // left, right
    {10, 680, 12, 678}, {12, 678, 14, 680}, {10, 688, 12, 690}, {12, 690, 14, 688},  // up, down
};
static_assert(std::size(kMoveSign) == 10);

struct LegendEntry {
    const char* letter;
    int tileCode;
};

// Each letter labels the minimap colour of its tile code: S solid 1, P platform 2, C cover 3, B
// crate 4, L lava 6, X exit 5, as kTileRows names those codes.
constexpr LegendEntry kLegend[] = {{"S", 1}, {"P", 2}, {"C", 3}, {"B", 4}, {"L", 6}, {"X", 5}};
static_assert(std::size(kLegend) == 6);

struct ControlRow {
    const char* key;
    const char* meaning;
};

constexpr ControlRow kControls[] = {
    {"L-Click", "Place / Drag"},
    {"R-Click", "Menu / Erase"},
    {"Wheel",   "Scroll map"},
    {"Ctrl+Z",  "Undo"},
    {"Ctrl+Y",  "Redo"},
    {"Ctrl+S",  "Save"},
    {"Ctrl+N",  "New stage"},
    {"F2",      "Settings"},
    {"Home",    "Reset view"},
    {"- / +",   "Zoom"},
    {"M",       "Move items"},
};
static_assert(std::size(kControls) == 11);

// Darkens a colour for a swatch's bottom and right edges by halving each channel.
uint32_t halved(uint32_t c) { return packColor(colorR(c) / 2, colorG(c) / 2, colorB(c) / 2); }

// Lightens a colour for the top and left edges, most in red: the shard colour (255, 221, 68)
// becomes (255, 251, 88).
uint32_t lit(uint32_t c) {
    return packColor(std::min(colorR(c) + 60, 255), std::min(colorG(c) + 30, 255),
                     std::min(colorB(c) + 20, 255));
}

struct PaletteThumb {
    bool shown = false;  // only when the list is taller than its band
    int top = 0, height = 0;
};

PaletteThumb paletteThumb(int entries, int scroll) {
    const int m = paletteScrollMax(entries);
    if (m == 0) return {};
    // Thumb length is the shown band scaled by the share of the list it shows, at least 16 px.
    // Were the band 400 px and rows 40 px, 58 entries would give 160000 / 2320 = 68 px.
    const int h = std::max(16, PALETTE_LIST_SHOWN * PALETTE_LIST_SHOWN / (PALETTE_ROW_H * entries));
    // The scroll is clamped to 0..m, so the thumb runs from PALETTE_LIST_Y at scroll 0 down to the
    // band's bottom less its length at scroll m.
    return {true, PALETTE_LIST_Y + std::clamp(scroll, 0, m) * (PALETTE_LIST_SHOWN - h) / m, h};
}

}  // namespace

ZoomLine zoomLine(int zoom) {
    char text[64];
    // Zoom 6 reads as 100%; zoom 4 gives 66.67, rounded to 67%.
    std::snprintf(text, sizeof text, "Zoom: %d%%  [-] [+]", static_cast<int>(std::lround(zoom * 100 / 6.0)));
    ZoomLine line{text, {}, {}};
    // A mark's drawn pixels: its characters less the last one's blank column,
    // seven rows high.
    auto markBox = [&](const char* mark) {
        constexpr int kMargin = 2;
        // The mark's x is the drawn width of the text before it, so the box follows the text
        // whatever the number of digits in the percentage.
        const int x = ZOOM_LINE_X + uiTextWidth(line.text.substr(0, line.text.find(mark)));
        // Example: a mark 20 px wide by uiTextWidth gives a box 19 + 4 = 23 px wide and 11 px
        // high, starting 2 px before the mark.
        return SDL_Rect{x - kMargin, ZOOM_LINE_Y - kMargin, uiTextWidth(mark) - 1 + 2 * kMargin, 7 + 2 * kMargin};
    };
    line.minus = markBox("[-]");
    line.plus = markBox("[+]");
    return line;
}

void LevelEditor::drawPalette() {
    // Any clip left from earlier drawing is removed so that the panel background covers its whole
    // area.
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, 0, 50, PALETTE_W, 650, uicolor::kPanel);
    uiFillRect(renderer, PALETTE_W, 50, 2, 650, packColor(85, 48, 24));

    for (int i = 0; i < 5; ++i) {
        const CategoryTab& t = kTabs[i];
        const bool current = i == category;
        // The rule between the two tab rows is drawn when the first tab of the second row comes
        // up.
        if (i == 3) uiFillRect(renderer, 0, 70, PALETTE_W, 1, kRule);
        uiFillRect(renderer, t.x, t.y, t.w, 20, current ? uicolor::kRaised : uicolor::kIdleRow);
        if (current) uiFillRect(renderer, t.x, t.y, t.w, 3, t.colour);
        if (t.separator) uiFillRect(renderer, t.x + t.w - 1, t.y + 3, 1, 14, kRule);
        const std::string name = t.name;
        uiDrawText(renderer, name, t.x + (t.w - uiTextWidth(name)) / 2, t.y + 6,
                   current ? uicolor::kAccent : uicolor::kLabel);
    }
    uiFillRect(renderer, 0, 90, PALETTE_W, 1, packColor(153, 85, 34));

    const std::vector<PaletteEntry> entries = buildPalette(category);
    const int count = static_cast<int>(entries.size());
    // Rows are clipped to the band from the list top to the status bar, so a partly scrolled row
    // is cut off instead of painting over the tabs.
    setClip(0, PALETTE_LIST_Y, PALETTE_W, STATUS_Y - PALETTE_LIST_Y);
    for (int i = 0; i < count; ++i) {
        // Row i sits PALETTE_ROW_H * i below the list top, moved up by paletteScroll;
        // paletteRowShown skips rows that would not be seen.
        const int y = PALETTE_LIST_Y - paletteScroll + PALETTE_ROW_H * i;
        if (paletteRowShown(y)) drawPaletteRow(entries[static_cast<size_t>(i)], y, i == paletteIndex);
    }
    SDL_RenderSetClipRect(renderer, nullptr);

    const PaletteThumb thumb = paletteThumb(count, paletteScroll);
    if (thumb.shown) {
        uiFillRect(renderer, 216, PALETTE_LIST_Y, 4, PALETTE_LIST_SHOWN, packColor(24, 10, 4));
        uiFillRect(renderer, 216, thumb.top, 4, thumb.height, packColor(153, 85, 34));
    }
    drawMoveButton();
}

void LevelEditor::drawPaletteRow(const PaletteEntry& e, int y, bool selected) {
    uiFillRect(renderer, 0, y, PALETTE_W, PALETTE_ROW_H, selected ? uicolor::kRaised : uicolor::kPanel);
    if (selected) {
        uiFillRect(renderer, 0, y, 3, PALETTE_ROW_H, uicolor::kAccent);
        // A layer of the accent colour at alpha 20 of 255 tints the whole selected row.
        uiFillRect(renderer, 0, y, PALETTE_W, PALETTE_ROW_H, (uicolor::kAccent & 0x00FFFFFFu) | (20u << 24));
    }
    uiFillRect(renderer, 0, y + 39, PALETTE_W, 1, kRule);

    // Decorations show a drawn preview of their key instead of a flat swatch.
    if (category == 3 && !e.key.empty() && !e.isTile) {
        uiFillRect(renderer, 6, y + 11, 18, 18, packColor(24, 16, 8));
        // The icon stays inside the list's clip, so a row scrolled up under
        // the tabs does not paint over them.
        drawDecorationPreview(e.key, 8, y + 13);
        uiDrawRectOutline(renderer, 6, y + 11, 18, 18, packColor(85, 68, 51));
    } else {
        uiFillRect(renderer, 6, y + 11, 18, 18, e.colour);
        uiDrawLine(renderer, 6, y + 11, 22, y + 11, lit(e.colour));
        uiDrawLine(renderer, 6, y + 11, 6, y + 27, lit(e.colour));
    }
    // The darker bottom and right edges are drawn for both kinds of swatch.
    uiDrawLine(renderer, 23, y + 11, 23, y + 28, halved(e.colour));
    uiDrawLine(renderer, 6, y + 28, 23, y + 28, halved(e.colour));
    // Every tile but AIR (code 0) gets a translucent white corner mark.
    if (e.isTile && e.tileCode != 0) uiFillRect(renderer, 19, y + 24, 5, 5, packColor(255, 255, 255, 80));

    uiDrawText(renderer, e.label, 28, y + 16, selected ? uicolor::kAccent : uicolor::kText);
    // The label's first character is repeated at the row's right end.
    if (!e.label.empty()) uiDrawText(renderer, e.label.substr(0, 1), 208, y + 16, packColor(102, 68, 34));
}

void LevelEditor::drawMoveButton() {
    const uint32_t green = packColor(51, 255, 136), dim = packColor(85, 51, 24);
    const int y = MOVE_BUTTON_Y;
    uiFillRect(renderer, 0, y, PALETTE_W, 32, moveMode ? packColor(8, 34, 14) : uicolor::kRaised);
    uiFillRect(renderer, 0, y, PALETTE_W, 2, moveMode ? green : dim);
    uiDrawRectOutline(renderer, 0, y, PALETTE_W, 32, moveMode ? green : kRule);
    for (const Segment& l : kMoveSign) uiDrawLine(renderer, l.x1, l.y1, l.x2, l.y2, moveMode ? green : dim);
    if (moveMode)
        uiDrawText(renderer, "MOVE [active]", 24, 680, green);
    else
        uiDrawText(renderer, "MOVE ITEM", 24, 680, uicolor::kText);
}

void LevelEditor::drawRightPanel() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, RPANEL_X, 50, 240, 650, uicolor::kPanel);
    uiFillRect(renderer, RPANEL_X - 2, 50, 2, 650, packColor(85, 48, 24));
    uiFillRect(renderer, RPANEL_X, 50, 240, 1, kRule);

    uiDrawText(renderer, zoomLine(zoom).text, ZOOM_LINE_X, ZOOM_LINE_Y, packColor(136, 204, 255));

    uiDrawText(renderer, "MAP OVERVIEW", 1048, 70, uicolor::kAccent);
    uiFillRect(renderer, MINIMAP_X - 1, MINIMAP_Y - 1, MINIMAP_W + 2, MINIMAP_H + 2, packColor(153, 85, 34));
    drawMinimap();

    for (int i = 0; i < static_cast<int>(std::size(kLegend)); ++i) {
        const int x = MINIMAP_X + 20 * i;
        uiFillRect(renderer, x, 199, 6, 6, tileColor(kLegend[i].tileCode));
        uiDrawRectOutline(renderer, x, 199, 6, 6, kRule);
        uiDrawText(renderer, kLegend[i].letter, x + 7, 199, uicolor::kLabel);
    }

    uiFillRect(renderer, 1044, 215, 232, 1, kRule);
    uiDrawText(renderer, "STAGE INFO", 1048, 221, uicolor::kAccent);
    InfoColumn info{renderer, 235};
    char text[64];
    info.drawInfoLine("NAME:", stage.name.empty() ? "untitled" : stage.name,
                      stage.name.empty() ? uicolor::kLabel : uicolor::kText);
    if (stage.music.empty())
        info.drawInfoLine("MUSIC:", "none", uicolor::kLabel);
    else if (stage.music == musicLookedUp && !musicMp3Found)
        info.drawInfoLine("MUSIC:", stage.music + " (no MP3)", uicolor::kWarn);
    else
        info.drawInfoLine("MUSIC:", stage.music, uicolor::kTitle);
    info.drawInfoLine("DEMON:", stage.demonEnabled ? "YES" : "NO",
                      stage.demonEnabled ? uicolor::kWarn : uicolor::kLabel);
    // The scans and wait lines appear only for a stage with the demon enabled.
    if (stage.demonEnabled) {
        info.drawInfoLine("SCANS:", stage.demonScans ? "YES" : "NO",
                          stage.demonScans ? uicolor::kAccent : uicolor::kLabel);
        std::snprintf(text, sizeof text, "%.0fs", static_cast<double>(stage.demonWait));
        info.drawInfoLine("WAIT:", text, uicolor::kText);
    }
    const int shards = static_cast<int>(stage.shards.size());
    std::snprintf(text, sizeof text, "%d need %d", shards, stage.shardsNeeded);
    info.drawInfoLine("SHARDS:", text,
                      shards < stage.shardsNeeded ? uicolor::kAccent : packColor(85, 255, 136));
    info.drawInfoLine("TILES:", std::to_string(filledCellCount(stage.tiles)) + " tiles", uicolor::kText);
    info.drawInfoLine("SCROLLS:", std::to_string(stage.scrolls.size()), uicolor::kText);
    info.drawInfoLine("DECOS:", std::to_string(stage.decorations.size()), uicolor::kText);

    uiFillRect(renderer, 1044, 552, 232, 1, kRule);
    uiDrawText(renderer, "CONTROLS", 1048, 558, uicolor::kAccent);
    int y = 570;
    for (const ControlRow& c : kControls) {
        uiDrawText(renderer, c.key, 1046, y, packColor(255, 204, 136));
        uiDrawText(renderer, c.meaning, 1102, y, packColor(136, 102, 68));
        // Rows are 10 px apart, so the 11 controls run from y 570 to y 670.
        y += 10;
    }
}
