/*
 * Draws the editor's controls with SDL2 primitives. Rectangles and lines go through setColour,
 * which turns blending on only for a translucent colour, and endBlend, which sets the mode back to
 * NONE, so a shape never leaves a blend mode for the next one. Text is cut into cells by
 * editorTextCell, and both uiTextCells (used for widths and truncation) and uiDrawText walk that
 * same cutting, so a measured width and a drawn width count the same cells. The controls build
 * fixed pixel layouts from these primitives, and DialogColumn and InfoColumn advance their own
 * running y. runModal and endModal run a dialog's own event and draw loop over a dimmed redraw of
 * the editor.
 */
#include "editor/UiKit.h"

#include <algorithm>
#include <cstdio>

#include "editor/LevelEditor.h"

namespace {

// Blending is switched on only for translucent colours, so opaque shapes overwrite pixels outright
// and only translucent ones mix with what lies below.
void setColour(SDL_Renderer* r, uint32_t c) {
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(colorR(c)), static_cast<Uint8>(colorG(c)),
                           static_cast<Uint8>(colorB(c)), static_cast<Uint8>(colorA(c)));
    SDL_SetRenderDrawBlendMode(r, colorA(c) < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void endBlend(SDL_Renderer* r) { SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE); }

}  // namespace

void uiDrawRect(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour, bool filled) {
    setColour(r, colour);
    const SDL_Rect rect{x, y, w, h};
    if (filled)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
    endBlend(r);
}

void uiFillRect(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour) {
    uiDrawRect(r, x, y, w, h, colour, true);
}

void uiDrawRectOutline(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour) {
    uiDrawRect(r, x, y, w, h, colour, false);
}

void uiDrawLine(SDL_Renderer* r, int x1, int y1, int x2, int y2, uint32_t colour) {
    setColour(r, colour);
    SDL_RenderDrawLine(r, x1, y1, x2, y2);
    endBlend(r);
}

void uiSetClip(SDL_Renderer* r, int x, int y, int w, int h) {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderSetClipRect(r, &rect);
}

void uiClearClip(SDL_Renderer* r) { SDL_RenderSetClipRect(r, nullptr); }

namespace {

// The code point of the UTF-8 sequence of two or three bytes at `at`, and
// its length; 0 bytes when there is none there.
uint32_t decodeUtf8(const std::string& text, size_t at, size_t& bytes) {
    // Reads text[at] without a check, so at must be below text.size(); the size test below also
    // keeps the loop inside the string. A four-byte lead or a stray continuation byte matches
    // neither pattern and gives 0 bytes.
    const auto lead = static_cast<uint8_t>(text[at]);
    bytes = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (bytes == 0 || text.size() - at < bytes) {
        bytes = 0;
        return 0;
    }
    // Example: C3 A9 gives 0xC3 & 0x1F = 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 =
    // 0xE9, with bytes = 2.
    uint32_t codePoint = lead & (bytes == 2 ? 0x1Fu : 0x0Fu);
    for (size_t i = 1; i < bytes; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            bytes = 0;
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    return codePoint;
}

}  // namespace

// Precondition: at < text.size(). In every case bytes is at least 1, which is what lets the loops
// in uiTextCells, uiDrawText and textFieldText always move forward.
TextCell editorTextCell(const std::string& text, size_t at) {
    TextCell cell;
    const char c = text[at];
    if (static_cast<uint8_t>(c) >= 0x80) {
        size_t bytes = 0;
        const uint32_t codePoint = decodeUtf8(text, at, bytes);
        // A sequence that is broken, four bytes long, or without a symbol glyph falls through to
        // the star with bytes left at 1, so each of its remaining bytes is then read as a star of
        // its own: an unknown three-byte symbol draws three stars.
        if (bytes > 0 && symbolGlyph(codePoint, cell.glyph)) {
            cell.bytes = bytes;
            cell.known = true;
            return cell;
        }
    } else {
        cell.glyph = getGlyph(c);  // a-z as A-Z
        // The blank counts as known whatever getGlyph gives it; any other byte is known when
        // getGlyph returns a glyph other than the empty Glyph{}, or when symbolGlyph has one for
        // it.
        cell.known = c == ' ' || cell.glyph != Glyph{} || symbolGlyph(static_cast<uint8_t>(c), cell.glyph);
        if (cell.known) return cell;
    }
    cell.glyph = getGlyph('*');
    return cell;
}

size_t uiTextCells(const std::string& text) {
    size_t cells = 0;
    // Counts cells, not bytes: the byte a followed by the pair C3 A9 counts 2 cells if the pair
    // has a symbol glyph and 3 if it does not.
    for (size_t at = 0; at < text.size(); at += editorTextCell(text, at).bytes) ++cells;
    return cells;
}

void uiDrawText(SDL_Renderer* r, const std::string& text, int x, int y, uint32_t colour,
                int scale) {
    // The colour's alpha is ignored, so text is always drawn opaque with blending off, and this
    // state is set even when the early return below draws nothing.
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(colorR(colour)), static_cast<Uint8>(colorG(colour)),
                           static_cast<Uint8>(colorB(colour)), 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    if (scale < 1 || text.empty()) return;
    // Only up to the surface's right edge: a name or hint read from a file
    // may be megabytes long. One call for the whole text: the editor draws
    // hundreds of labels a frame.
    const long long advance = 6LL * scale, glyphWidth = 5LL * scale;
    const long long right = drawSurfaceWidth(r);
    // Static so its capacity survives between calls; it is cleared on each call, so no rectangles
    // carry over from the previous text.
    static std::vector<SDL_Rect> cells;
    cells.clear();
    // Positions are long long so that 6*scale and the running x are computed without int overflow
    // even for a large scale or x.
    long long px = x;
    for (size_t at = 0; at < text.size() && px < right;) {
        const TextCell cell = editorTextCell(text, at);
        // Cells wholly left of the surface are skipped but still advance. With scale 2 (advance
        // 12, glyph 10) and x = -15, the first cell ends at -5 and is skipped; the second starts
        // at -3 and is drawn.
        if (px + glyphWidth > 0) appendGlyphCells(cells, cell.glyph, static_cast<int>(px), y, scale);
        at += cell.bytes;
        px += advance;
    }
    if (!cells.empty()) SDL_RenderFillRects(r, cells.data(), static_cast<int>(cells.size()));
}

void drawDialogFrame(SDL_Renderer* r, int x, int y, int w, int h, const std::string& title) {
    // The shadow is drawn first, 4 px down and right at alpha 160, so the body drawn next covers
    // all of it except its offset strip.
    uiFillRect(r, x + 4, y + 4, w, h, packColor(0, 0, 0, 160));
    uiFillRect(r, x, y, w, h, packColor(34, 18, 8));
    uiDrawRectOutline(r, x, y, w, h, packColor(153, 85, 34));
    // A second, darker outline one pixel inside the first, then a 20 px title bar whose lower edge
    // is the line drawn below.
    uiDrawRectOutline(r, x + 1, y + 1, w - 2, h - 2, packColor(102, 51, 17));
    uiFillRect(r, x, y, w, 20, packColor(56, 26, 10));
    uiDrawLine(r, x, y + 20, x + w, y + 20, packColor(153, 85, 34));
    // Centres by byte count: 3 px per byte is half of a 6 px cell.
    uiDrawText(r, title, x + w / 2 - 3 * static_cast<int>(title.size()), y + 7, uicolor::kTitle);
}

void uiDrawButton(SDL_Renderer* r, int x, int y, int w, int h, const std::string& label,
                  bool active, uint32_t colour) {
    // The clip is cleared first, so a button is drawn whole whatever clip the caller left set.
    uiClearClip(r);
    uiFillRect(r, x, y, w, h, active ? uicolor::kRaised : uicolor::kPanel);
    // The active outline forces alpha to 255; the top highlight line keeps the colour's RGB at
    // alpha 80, so it is blended.
    uiDrawRectOutline(r, x, y, w, h, active ? (colour | 0xFF000000u) : uicolor::kEdge);
    if (active) uiDrawLine(r, x + 1, y + 1, x + w - 2, y + 1, (colour & 0x00FFFFFFu) | (80u << 24));
    uiDrawText(r, label, x + (w - uiTextWidth(label)) / 2, y + (h - 7) / 2,
               active ? uicolor::kAccent : uicolor::kText);
}

std::string textFieldText(const std::string& label, const std::string& value, bool focused, int w) {
    // The caret is a trailing underscore and counts as one more cell when the field is focused.
    const std::string shown = focused ? value + "_" : value;
    // The text starts 10 px in, after the label, and its last lit column
    // stays 4 px inside the box's right edge; a cell is 6 px with 5 lit.
    const int room = (w - 13 - uiTextWidth(label)) / 6;
    const size_t cells = uiTextCells(shown);
    if (static_cast<int>(cells) <= room) return shown;
    // Below two cells there is no room for ".." plus text, so only room dots are shown; a negative
    // room shows nothing.
    if (room < 2) return std::string(static_cast<size_t>(std::max(room, 0)), '.');
    // The end being typed stays in view, behind "..".
    size_t skip = cells - static_cast<size_t>(room - 2), at = 0;
    // Skipping by cells keeps a multibyte symbol whole. Example: room 10 and 15 cells skips 7,
    // leaving 8 cells after "..", 10 in all.
    for (; skip > 0; --skip) at += editorTextCell(shown, at).bytes;
    return ".." + shown.substr(at);
}

void uiDrawTextField(SDL_Renderer* r, int x, int y, int w, const std::string& label,
                     const std::string& value, bool focused) {
    // The box is 26 px high; focus changes both its fill and its border.
    uiFillRect(r, x, y, w, 26, focused ? packColor(42, 20, 8) : packColor(28, 12, 4));
    uiDrawRectOutline(r, x, y, w, 26, focused ? packColor(255, 204, 68) : packColor(85, 51, 17));
    uiDrawText(r, label, x + 4, y + 9, uicolor::kLabel);
    // The value starts 6 px after the label's end, the 10 px offset that textFieldText's room
    // assumes.
    uiDrawText(r, textFieldText(label, value, focused, w), x + 10 + uiTextWidth(label), y + 9, uicolor::kText);
}

void drawCheckbox(SDL_Renderer* r, int x, int y, bool checked, bool focused) {
    uiFillRect(r, x, y, 13, 13, focused ? uicolor::kRaised : uicolor::kIdleRow);
    uiDrawRectOutline(r, x, y, 13, 13, focused ? uicolor::kOrange : uicolor::kEdge);
    if (checked) {
        uiDrawLine(r, x + 2, y + 6, x + 5, y + 10, uicolor::kTick);
        uiDrawLine(r, x + 5, y + 10, x + 11, y + 3, uicolor::kTick);
    }
}

void drawSystemCheckbox(SDL_Renderer* r, int x, int y, bool checked, bool focused) {
    // A light 16 px box with a sunken edge: dark outer and mid inner lines along the top and left,
    // a light line along the bottom and right.
    uiFillRect(r, x, y, 16, 16, packColor(240, 236, 232));
    const uint32_t outer = packColor(136, 120, 112), inner = packColor(200, 192, 184),
                   light = packColor(255, 252, 248);
    uiDrawLine(r, x, y, x + 15, y, outer);
    uiDrawLine(r, x, y, x, y + 15, outer);
    uiDrawLine(r, x + 1, y + 1, x + 14, y + 1, inner);
    uiDrawLine(r, x + 1, y + 1, x + 1, y + 14, inner);
    uiDrawLine(r, x + 15, y + 1, x + 15, y + 15, light);
    uiDrawLine(r, x + 1, y + 15, x + 15, y + 15, light);
    // The focus ring sits one pixel outside the box, 18 px square.
    if (focused) uiDrawRectOutline(r, x - 1, y - 1, 18, 18, packColor(0, 120, 212));
    if (checked) {
        const uint32_t black = packColor(0, 0, 0);
        // Each stroke of the tick is drawn twice, the second one pixel lower, giving a mark two
        // pixels thick.
        uiDrawLine(r, x + 3, y + 8, x + 6, y + 11, black);
        uiDrawLine(r, x + 3, y + 9, x + 6, y + 12, black);
        uiDrawLine(r, x + 6, y + 11, x + 12, y + 4, black);
        uiDrawLine(r, x + 6, y + 12, x + 12, y + 5, black);
    }
}

void drawToggleRow(SDL_Renderer* r, int mouseX, int mouseY, int x, int y, int w,
                   const std::string& label, bool checked, bool focused, int wordX) {
    // Half-open ranges: a pointer at x + w or y + 28 is outside the row.
    const bool hovered = mouseX >= x && mouseX < x + w && mouseY >= y && mouseY < y + 28;
    // Focus and hover share the raised fill; for the border, focus wins over hover.
    uiFillRect(r, x, y, w, 28, focused || hovered ? uicolor::kRaised : uicolor::kIdleRow);
    uiDrawRectOutline(r, x, y, w, 28,
                      focused   ? packColor(0, 120, 212)
                      : hovered ? packColor(153, 85, 34)
                                : uicolor::kEdge);
    // The 16 px checkbox at y + 6 leaves 6 px above and below it in the 28 px row.
    drawSystemCheckbox(r, x + 8, y + 6, checked, focused);
    uiDrawText(r, label, x + 30, y + 10, uicolor::kText);
    if (wordX < 0) wordX = x + w - 80;
    if (checked)
        uiDrawText(r, "Enabled", wordX, y + 10, packColor(68, 204, 68));
    else
        uiDrawText(r, "Disabled", wordX, y + 10, uicolor::kLabel);
}

void DialogColumn::drawCheckboxRow(int rowY, bool checked, bool enabled,
                                   const std::string& label) const {
    // Tests against rowY rather than the running y, and the method is const, so it never advances
    // y.
    const bool hovered =
        mouseX >= dx + 10 && mouseX < dx + dw - 10 && mouseY >= rowY && mouseY < rowY + 26;
    // A disabled row keeps the idle fill under the mouse and gets a dimmer border and label, so
    // only enabled rows react to hover.
    uiFillRect(r, dx + 10, rowY, dw - 20, 26,
               enabled && hovered ? uicolor::kRaised : uicolor::kIdleRow);
    uiDrawRectOutline(r, dx + 10, rowY, dw - 20, 26, enabled ? uicolor::kEdge : packColor(68, 56, 46));
    uiFillRect(r, dx + 18, rowY + 6, 13, 13, enabled ? uicolor::kRaised : uicolor::kIdleRow);
    uiDrawRectOutline(r, dx + 18, rowY + 6, 13, 13, enabled ? uicolor::kOrange : uicolor::kEdge);
    if (checked) {
        uiDrawLine(r, dx + 20, rowY + 12, dx + 23, rowY + 16, uicolor::kTick);
        uiDrawLine(r, dx + 23, rowY + 16, dx + 29, rowY + 9, uicolor::kTick);
    }
    uiDrawText(r, label, dx + 36, rowY + 9, enabled ? uicolor::kText : uicolor::kLabel);
}

std::string counterFieldText(const std::string& value, int dw) {
    std::string shown = value;
    bool cut = false;
    // Counts 7 px per byte, not per cell, and keeps bytes while their width fits in dw - 16.
    // Example: dw = 100 allows 84 px, which is 12 bytes, so a 15-byte value is cut to its first
    // 12.
    while (!shown.empty() && 7 * static_cast<int>(shown.size()) > dw - 16) {
        shown.pop_back();
        cut = true;
    }
    // The cut is marked by overwriting the first two bytes, so the example shows ".." and then
    // bytes 3 to 12; a field under 16 px wide is emptied entirely and shows just "..".
    if (cut) shown.replace(0, shown.size() < 2 ? shown.size() : 2, "..");
    return shown;
}

void DialogColumn::drawCounterField(const std::string& label, const std::string& value,
                                    bool focused, int limit) {
    uiDrawText(r, label, dx + 10, y, uicolor::kLabel);
    // No counter is drawn when limit is 0 or below; the count is of bytes and turns the warning
    // colour once it is above limit.
    if (limit > 0) {
        char counter[32];
        std::snprintf(counter, sizeof counter, "%d/%d", static_cast<int>(value.size()), limit);
        uiDrawText(r, counter, dx + dw - 30, y,
                   static_cast<int>(value.size()) > limit ? uicolor::kWarn : uicolor::kLabel);
    }
    // The field's 26 px box starts 11 px below the label, and y ends 41 px lower, ready for the
    // next control.
    y += 11;
    uiFillRect(r, dx + 10, y, dw, 26, focused ? packColor(42, 20, 8) : packColor(28, 12, 4));
    uiDrawRectOutline(r, dx + 10, y, dw, 26, focused ? packColor(255, 204, 68) : packColor(85, 51, 17));
    std::string shown = counterFieldText(value, dw);
    // The caret is added after the cut, so the width test does not count it.
    if (focused) shown += "_";
    uiDrawText(r, shown, dx + 14, y + 10, uicolor::kText);
    y += 30;
}

std::string infoLineText(const std::string& value) {
    // Values of 37 bytes or more become their first 34 bytes plus "..", 36 bytes in all; a 36-byte
    // value is shown whole, so no line exceeds 36 bytes.
    return value.size() >= 37 ? value.substr(0, 34) + ".." : value;
}

void InfoColumn::drawInfoLine(const std::string& label, const std::string& value, uint32_t colour) {
    // Fixed columns on the right panel; the value is indented 6 px under its label, and each line
    // takes 24 px of y.
    uiDrawText(r, label, 1048, y, uicolor::kLabel);
    y += 11;
    uiDrawText(r, infoLineText(value), 1054, y, colour);
    y += 13;
}

// The kit bound to an editor: its renderer, and its mouse for hover looks.

void LevelEditor::drawRectOutline(int x, int y, int w, int h, uint32_t colour) {
    uiDrawRectOutline(renderer, x, y, w, h, colour);
}

void LevelEditor::drawRect(int x, int y, int w, int h, uint32_t colour, bool filled) {
    uiDrawRect(renderer, x, y, w, h, colour, filled);
}

void LevelEditor::setClip(int x, int y, int w, int h) { uiSetClip(renderer, x, y, w, h); }

void LevelEditor::drawText(const std::string& text, int x, int y, uint32_t colour, int scale) {
    uiDrawText(renderer, text, x, y, colour, scale);
}

void LevelEditor::drawButton(int x, int y, int w, int h, const std::string& label, bool active,
                             uint32_t colour) {
    uiDrawButton(renderer, x, y, w, h, label, active, colour);
}

// Unlike the other wrappers, this one draws on the renderer it is given, not on the editor's own.
void LevelEditor::drawTextField(SDL_Renderer* r, int x, int y, int w, const std::string& label,
                                const std::string& value, bool focused) {
    uiDrawTextField(r, x, y, w, label, value, focused);
}

void runModal(SDL_Renderer* r, const std::function<void()>& backdrop, const std::function<bool()>& open,
              const std::function<void(const SDL_Event&)>& handle, const std::function<void()>& draw) {
    while (open()) {
        SDL_Event e;
        while (open() && SDL_PollEvent(&e)) handle(e);
        // A window closed by the events just handled is not drawn again.
        if (!open()) break;
        if (r) {
            // The clip is cleared both before and after backdrop, so neither the editor's redraw
            // nor the dim layer and window inherit a clip set by the other.
            SDL_RenderSetClipRect(r, nullptr);
            if (backdrop) backdrop();
            SDL_RenderSetClipRect(r, nullptr);
            // Alpha 140 makes uiFillRect blend, dimming the redrawn editor under the window.
            uiFillRect(r, 0, 0, 1280, 720, packColor(0, 0, 0, 140));
            draw();
            SDL_RenderPresent(r);
        }
        // Waits about 14 ms each pass, with or without a renderer.
        SDL_Delay(14);
    }
}

void endModal(bool quitRequested) {
    SDL_PumpEvents();
    // SDL2 numbers its input events in one block from SDL_KEYDOWN to SDL_MULTIGESTURE: keys, text
    // input, mouse, joystick, controller, touch and gestures. The pump first moves pending input
    // into the queue so the flush sees it too. SDL_QUIT lies outside that block.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    if (quitRequested) {
        // The window's handler consumed the original quit, so a fresh one is queued for the
        // editor's loop.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}
