/*
 * Draws one editor frame in a fixed back-to-front order: clear, top bar, palette, the map's frame,
 * tiles, objects and hover mark, then the right panel, the status line and, only when open, the
 * dialog and the context menu above everything. The draw helpers here reset the clip rectangle
 * before they start, and the map frame clips itself to the map area while it draws its grid, so no
 * helper depends on a clip left by the one before. Hover highlights are worked out from mouseX and
 * mouseY while drawing. The top bar also pushes the window title built from filePath and dirty on
 * every frame.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "editor/ContextMenu.h"
#include "editor/LevelEditor.h"
#include "editor/Scrollbar.h"
#include "editor/UiKit.h"

// One whole editor frame: top bar, side panels, the map with its frame and
// scrollbars, the status line, and the dialog and context menu over them.

namespace {

// One top-bar button: x and w are its left edge and width in pixels. Every button shares the band
// y 8..41 that drawTopBar hard-codes.
struct TopBarButton {
    int x, w;
    const char* label;  // as drawn
    uint32_t colour;
};

// Listed left to right in drawing order. NEW, for example, spans x 366..425, and there is a gap
// between SAVE AS (ending at 617) and UNDO (starting at 640).
constexpr TopBarButton kTopBarButtons[] = {
    {366, 60, "NEW", packColor(68, 136, 255)},      {430, 60, "OPEN", packColor(68, 187, 68)},
    {494, 60, "SAVE", packColor(255, 187, 34)},     {558, 60, "SAVE AS", packColor(255, 153, 34)},
    {640, 60, "UNDO", packColor(170, 85, 255)},     {704, 60, "REDO", packColor(85, 170, 255)},
    {770, 88, "SETTINGS", packColor(255, 119, 68)}, {866, 24, "-", packColor(68, 204, 255)},
    {894, 24, "+", packColor(68, 255, 136)},        {922, 60, "EXIT", packColor(255, 68, 68)},
};
// Adding or removing a button without changing this count fails to compile.
static_assert(std::size(kTopBarButtons) == 10);

constexpr const char* kEmDash = "\xE2\x80\x94";

// Integer centring: a 60 px box with text 24 px wide puts the text at x + 18. Text wider than the
// box gets a negative margin and starts left of x.
int centredX(int x, int w, const std::string& text) { return x + (w - uiTextWidth(text)) / 2; }

}  // namespace

// Any code not listed, including 0 and negative codes, gets the same colour as the empty map fill
// in drawMapFrame, so such cells blend into the background.
uint32_t tileColor(int code) {
    switch (code) {
        case 1: return packColor(96, 58, 34);     // solid
        case 2: return packColor(187, 128, 34);   // one-way platform
        case 3: return packColor(37, 114, 58);    // cover block
        case 4: return packColor(102, 68, 170);   // pushable crate
        case 5: return packColor(221, 68, 255);   // exit
        case 6: return packColor(255, 68, 0);     // lava
        case 7:
        case 8: return packColor(136, 85, 24);    // rope platform, rope
        default: return packColor(18, 8, 3);      // air
    }
}

void LevelEditor::render() {
    // The lookup runs only on frames where the stage's music name differs from the one recorded in
    // musicLookedUp, not on every frame.
    if (stage.music != musicLookedUp) lookUpMusicFile();  // a new name: is its MP3 here?
    // Starts the frame with no clip, so nothing drawn before the map frame is cut by a clip left
    // over from the last frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 20, 10, 4, 255);
    SDL_RenderClear(renderer);

    // The map is drawn back to front: frame and grid first, then tiles, then objects, and the
    // hover mark last so it shows on top.
    drawTopBar();
    drawPalette();
    drawMapFrame();
    drawMapTiles();
    drawMapObjects();
    drawMapHover();

    // Cleared again so the panels and overlays can draw across the whole window, whatever clip the
    // map drawing left set.
    SDL_RenderSetClipRect(renderer, nullptr);
    drawRightPanel();
    drawStatusBar();
    if (dialog != DIALOG_NONE) drawDialog();
    // The context menu is drawn after the dialog, so it sits above it when both are open.
    if (menuOpen) drawContextMenu();
}

// Uses only the file-name part of filePath, or untitled.dat when there is no path, and appends "
// *" while there are unsaved changes. For example, a dirty "/levels/a.dat" ends in "  a.dat  *".
std::string LevelEditor::windowTitle() const {
    const std::string name =
        filePath.empty() ? std::string("untitled.dat") : std::filesystem::path(filePath).filename().string();
    return std::string("Drevin  ") + kEmDash + "  Level Editor  " + kEmDash + "  " + name +
           (dirty ? "  *" : "");
}

void LevelEditor::updateWindowTitle() {
    // Does nothing when there is no window.
    if (window) SDL_SetWindowTitle(window, windowTitle().c_str());
}

void LevelEditor::drawTopBar() {
    SDL_RenderSetClipRect(renderer, nullptr);
    for (int y = 0; y < TOPBAR_H; ++y) {
        // Vertical gradient: t = y / 50, so row 25 gets t = 0.5 and the colour (48, 24, 10).
        const float t = static_cast<float>(y) / 50.0f;
        uiDrawLine(renderer, 0, y, 1280, y,
                   packColor(static_cast<int>(40 + 16 * t), static_cast<int>(20 + 8 * t),
                             static_cast<int>(8 + 4 * t)));
    }
    uiFillRect(renderer, 0, 49, 1280, 1, packColor(136, 68, 34));

    for (const TopBarButton& b : kTopBarButtons) {
        const bool hovered = mouseX >= b.x && mouseX < b.x + b.w && mouseY >= 8 && mouseY < 42;
        if (hovered) {
            // A halo 2 px wider on every side, in the button's colour with its top byte replaced
            // by 40.
            uiFillRect(renderer, b.x - 2, 6, b.w + 4, 38, (b.colour & 0x00FFFFFFu) | (40u << 24));
            uiFillRect(renderer, b.x, 8, b.w, 34, packColor(56, 32, 16));
            uiDrawRectOutline(renderer, b.x, 8, b.w, 34, b.colour);
        } else {
            uiFillRect(renderer, b.x, 8, b.w, 34, packColor(46, 24, 12));
            uiDrawRectOutline(renderer, b.x, 8, b.w, 34, packColor(102, 60, 30));
        }
        // The 2 px colour strip is drawn after the outline, so it covers the outline's top edge.
        uiFillRect(renderer, b.x, 8, b.w, 2, b.colour);
        uiDrawText(renderer, b.label, centredX(b.x, b.w, b.label), 21,
                   hovered ? packColor(255, 187, 68) : packColor(255, 240, 204));
    }

    // PLAY / STOP.
    const bool playHover = mouseX >= 1172 && mouseX < 1232 && mouseY >= 12 && mouseY < 38;
    // Without a music name, the box shows NO FILE in dim colours and gets no hover colouring.
    if (!stage.music.empty()) {
        const uint32_t orange = packColor(255, 136, 34), note = packColor(255, 204, 68);
        uiFillRect(renderer, 1172, 12, 60, 26, playHover ? packColor(56, 32, 16) : packColor(46, 24, 12));
        uiDrawRectOutline(renderer, 1172, 12, 60, 26, musicPlaying ? orange : packColor(102, 60, 30));
        if (musicPlaying) uiFillRect(renderer, 1172, 12, 60, 2, orange);
        // The note glyph is built from three lines and two small filled heads.
        uiDrawLine(renderer, 1176, 17, 1176, 29, note);
        uiDrawLine(renderer, 1176, 17, 1181, 15, note);
        uiDrawLine(renderer, 1181, 15, 1181, 25, note);
        uiFillRect(renderer, 1174, 27, 5, 4, note);
        uiFillRect(renderer, 1179, 23, 5, 4, note);
        uiDrawText(renderer, musicPlaying ? "STOP" : "PLAY", 1186, 21,
                   playHover ? packColor(255, 187, 68) : packColor(170, 128, 80));
    } else {
        uiFillRect(renderer, 1172, 12, 60, 26, packColor(46, 24, 12));
        uiDrawRectOutline(renderer, 1172, 12, 60, 26, packColor(68, 56, 46));
        uiDrawText(renderer, "NO FILE", 1178, 21, packColor(85, 68, 56));
    }

    // OPEN MUSIC.
    const bool browseHover = mouseX >= 1078 && mouseX < 1166 && mouseY >= 12 && mouseY < 38;
    uiFillRect(renderer, 1078, 12, 88, 26, browseHover ? packColor(56, 32, 16) : packColor(46, 24, 12));
    uiDrawRectOutline(renderer, 1078, 12, 88, 26,
                      browseHover ? packColor(68, 136, 255) : packColor(102, 60, 30));
    uiFillRect(renderer, 1078, 12, 88, 2, packColor(68, 136, 255));
    uiDrawText(renderer, "OPEN MUSIC", 1084, 21,
               browseHover ? packColor(255, 187, 68) : packColor(170, 128, 80));

    // The music name, right-aligned before OPEN MUSIC.
    if (!stage.music.empty()) {
        // A name of 30 characters or more is cut to 27 and given "..", so at most 29 characters
        // are shown. A 35-character name becomes 29.
        const std::string shown =
            stage.music.size() >= 30 ? stage.music.substr(0, 27) + ".." : stage.music;
        const int n = static_cast<int>(shown.size());
        // Both positions assume 6 px per character, so the text ends at x 1068, inside a backing
        // box that ends at 1071. With n = 10 the box starts at 1002 and the text at 1008.
        uiFillRect(renderer, 1062 - 6 * n, 13, 6 * n + 10, 24, packColor(20, 10, 4));
        uiDrawText(renderer, shown, 1068 - 6 * n, 21, packColor(255, 204, 85));
    }

    // Called on every frame, so the title follows changes to the file name and the dirty flag
    // without any other caller having to refresh it.
    updateWindowTitle();
}

void LevelEditor::drawMapFrame() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX, packColor(16, 6, 2));
    // The outline lies 1 px outside the map area and is drawn before setClip, so the clip does not
    // cut it off.
    uiDrawRectOutline(renderer, MAP_X - 1, MAP_Y - 1, MAP_W_PX + 2, MAP_H_PX + 2, packColor(102, 60, 30));
    setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
    uiFillRect(renderer, MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX, packColor(18, 8, 3));

    // Cell grid.
    const uint32_t grid = packColor(48, 26, 10, 60);
    // z is the number of pixels per cell and is used as a divisor, so zoom must be positive.
    const int z = zoom;
    const int lastCol = std::min((scrollX + MAP_W_PX) / z + 1, kStageCols);
    // The loop starts at the first column whose left edge is at or before scrollX. With zoom 10
    // and scrollX 95, column 9 lands at MAP_X - 5, and the clip hides it. The last column is
    // capped at kStageCols, so the stage's right edge still gets its line.
    for (int c = scrollX / z; c <= lastCol; ++c) {
        const int x = MAP_X + c * z - scrollX;
        // Lines run down to STATUS_Y, and the map clip trims them at the map's bottom.
        uiDrawLine(renderer, x, MAP_Y, x, STATUS_Y, grid);
    }
    const int lastRow = std::min((scrollY + MAP_H_PX) / z + 1, kStageRows);
    for (int r = scrollY / z; r <= lastRow; ++r) {
        const int y = MAP_Y + r * z - scrollY;
        uiDrawLine(renderer, MAP_X, y, MAP_X + MAP_W_PX, y, grid);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void LevelEditor::drawScrollbars() {
    SDL_RenderSetClipRect(renderer, nullptr);
    const uint32_t track = packColor(22, 12, 4), trackLine = packColor(58, 32, 10);
    const uint32_t grip = packColor(255, 204, 119, 100);
    auto thumbFill = [](bool hovered) { return hovered ? packColor(153, 102, 51) : packColor(102, 68, 34); };
    auto thumbEdge = [](bool hovered) { return hovered ? packColor(187, 136, 68) : packColor(136, 85, 34); };

    // Horizontal.
    uiFillRect(renderer, MAP_X, 686, HSCROLL_TRACK, 14, track);
    uiDrawLine(renderer, MAP_X, 686, MAP_X + HSCROLL_TRACK, 686, trackLine);
    {
        // The thumb length and its offset along the track come from the stage width in pixels at
        // the current zoom and from scrollX.
        const Scrollbar b = scrollbar(kStageCols * zoom, HSCROLL_TRACK, scrollX);
        const int tw = b.thumb, o = b.offset;
        const bool hovered = mouseX >= MAP_X + o && mouseX < MAP_X + o + tw && mouseY >= 686 && mouseY < 700;
        // The thumb is drawn inset 2 px at each end, while the hover test covers its full length
        // tw.
        uiFillRect(renderer, MAP_X + 2 + o, 688, tw - 4, 10, thumbFill(hovered));
        uiDrawRectOutline(renderer, MAP_X + 2 + o, 688, tw - 4, 10, thumbEdge(hovered));
        // The three grip lines are 3 px apart: at the thumb's centre minus 3, at the centre, and
        // at the centre plus 3.
        const int gx = MAP_X + o + tw / 2 - 3;
        for (int i = 0; i < 3; ++i) uiDrawLine(renderer, gx + 3 * i, 690, gx + 3 * i, 695, grip);
    }

    // Vertical.
    uiFillRect(renderer, 1024, MAP_Y, 14, VSCROLL_TRACK, track);
    uiDrawLine(renderer, 1024, MAP_Y, 1024, MAP_Y + VSCROLL_TRACK, trackLine);
    {
        const Scrollbar b = scrollbar(kStageRows * zoom, VSCROLL_TRACK, scrollY);
        const int th = b.thumb, o = b.offset;
        const bool hovered = mouseY >= MAP_Y + o && mouseY < MAP_Y + o + th && mouseX >= 1024 && mouseX < 1038;
        uiFillRect(renderer, 1026, MAP_Y + 2 + o, 10, th - 4, thumbFill(hovered));
        uiDrawRectOutline(renderer, 1026, MAP_Y + 2 + o, 10, th - 4, thumbEdge(hovered));
        const int gy = MAP_Y + o + th / 2 - 3;
        for (int i = 0; i < 3; ++i) uiDrawLine(renderer, 1028, gy + 3 * i, 1033, gy + 3 * i, grip);
    }

    // Fills the corner square where the two tracks meet.
    uiFillRect(renderer, 1024, 686, 14, 14, packColor(58, 32, 10));
}

void LevelEditor::drawStatusBar() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, 0, STATUS_Y, 1280, 20, packColor(24, 10, 4));
    uiFillRect(renderer, 0, STATUS_Y, 1280, 1, packColor(102, 60, 30));
    if (statusVisible())
        uiDrawText(renderer, statusText, 8, 706, statusOk ? packColor(85, 255, 136) : packColor(255, 85, 68));
    char text[96];
    // The coordinates show only while the hovered cell is inside the stage. px is the centre of a
    // 10 px cell, so column 3, row 7 reads (px 35,75).
    if (inBounds(hoverCol, hoverRow)) {
        std::snprintf(text, sizeof text, "  COL %d  ROW %d  (px %d,%d)", hoverCol, hoverRow,
                      10 * hoverCol + 5, 10 * hoverRow + 5);
        // Centred on x 640 using the measured text width.
        uiDrawText(renderer, text, 640 - uiTextWidth(text) / 2, 706, packColor(170, 128, 80));
    }
    std::snprintf(text, sizeof text, "U:%d R:%d", static_cast<int>(undoStack.size()),
                  static_cast<int>(redoStack.size()));
    uiDrawText(renderer, text, 1200, 706, packColor(102, 68, 34));
}

void LevelEditor::drawContextMenu() {
    SDL_RenderSetClipRect(renderer, nullptr);
    // A menuKind outside the table draws nothing instead of indexing past kContextMenus.
    if (menuKind < 0 || menuKind >= static_cast<int>(std::size(kContextMenus))) return;
    const ContextMenuItems& menu = kContextMenus[menuKind];
    const std::string title = menu.title;
    const int n = menu.count;
    const int h = kMenuRowH * n;
    const SDL_Point at = contextMenuOrigin();
    const int x = at.x, y = at.y;

    // A shadow offset 3 px right and down, behind a box 24 px taller than the rows: a 20 px title
    // plus a margin.
    uiFillRect(renderer, x + 3, y + 3, 160, h + 24, packColor(0, 0, 0, 80));
    uiFillRect(renderer, x, y, 160, h + 24, packColor(46, 24, 12));
    uiDrawRectOutline(renderer, x, y, 160, h + 24, packColor(153, 85, 34));
    uiFillRect(renderer, x, y, 160, 20, packColor(56, 32, 16));
    uiDrawRectOutline(renderer, x, y, 160, 20, packColor(102, 60, 30));
    uiDrawText(renderer, title, x + 80 - uiTextWidth(title) / 2, y + 6, packColor(255, 187, 68));
    for (int i = 0; i < n; ++i) {
        const std::string item = menu.items[i];
        // Row i starts 22 px below the one before, under the 20 px title. Row 2, for example,
        // starts at y + 64.
        const int top = y + 20 + 22 * i;
        // A menuHover that matches no row index highlights nothing.
        if (i == menuHover) uiFillRect(renderer, x + 1, top, 158, 22, packColor(56, 32, 16));
        // Separators go between rows, never above the first one.
        if (i > 0) uiFillRect(renderer, x + 4, top, 152, 1, packColor(102, 60, 30));
        // The red marker depends on an exact match with the label "Delete".
        const bool del = item == "Delete";
        uiFillRect(renderer, x + 8, y + 27 + 22 * i, 8, 8, del ? packColor(255, 85, 68) : packColor(255, 187, 68));
        uiDrawText(renderer, item, x + 22, y + 28 + 22 * i,
                   i == menuHover ? packColor(255, 187, 68) : packColor(255, 240, 204));
    }
}
