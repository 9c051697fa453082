#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "render/Font.h"

// The editor's drawing kit: rectangles, clipping, bitmap text, the dialog
// frame and the controls of the property dialogs, drawn straight onto the
// editor's 1280x720 logical surface. Nothing here keeps state between frames;
// hover looks come from the mouse position the caller passes in.

// Packed colour: red in the lowest byte, then green, blue and alpha.
constexpr uint32_t packColor(int r, int g, int b, int a = 255) {
    return static_cast<uint32_t>(r & 255) | (static_cast<uint32_t>(g & 255) << 8) |
           (static_cast<uint32_t>(b & 255) << 16) | (static_cast<uint32_t>(a & 255) << 24);
}
constexpr int colorR(uint32_t c) { return static_cast<int>(c & 255); }
constexpr int colorG(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
constexpr int colorB(uint32_t c) { return static_cast<int>((c >> 16) & 255); }
constexpr int colorA(uint32_t c) { return static_cast<int>(c >> 24); }

// The kit's palette.
namespace uicolor {
constexpr uint32_t kLabel = packColor(170, 128, 80);
constexpr uint32_t kText = packColor(255, 240, 204);
constexpr uint32_t kAccent = packColor(255, 187, 68);
constexpr uint32_t kTitle = packColor(255, 204, 68);
constexpr uint32_t kPanel = packColor(34, 18, 8);
constexpr uint32_t kRaised = packColor(56, 32, 16);
constexpr uint32_t kIdleRow = packColor(46, 24, 12);
constexpr uint32_t kEdge = packColor(102, 60, 30);
constexpr uint32_t kOrange = packColor(255, 136, 34);
constexpr uint32_t kTick = packColor(68, 255, 136);
constexpr uint32_t kWarn = packColor(255, 85, 68);
}  // namespace uicolor

// Primitives. A colour with alpha below 255 is drawn blended; the blend mode
// is NONE again afterwards.
void uiDrawRect(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour, bool filled);
void uiFillRect(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour);
void uiDrawRectOutline(SDL_Renderer* r, int x, int y, int w, int h, uint32_t colour);
void uiDrawLine(SDL_Renderer* r, int x1, int y1, int x2, int y2, uint32_t colour);
void uiSetClip(SDL_Renderer* r, int x, int y, int w, int h);
void uiClearClip(SDL_Renderer* r);

// Bitmap text: one 6*scale px cell per character, no kerning, no line
// breaks. A character is a byte, or one of the UTF-8 symbols the editor's
// own texts use (arrows, the long dash, plus-minus), which takes one cell.
// A byte the editor has no glyph for draws as a star, one cell a byte.
struct TextCell {
    Glyph glyph{};
    size_t bytes = 1;    // of the text the cell takes
    bool known = false;  // false: drawn as the star
};
TextCell editorTextCell(const std::string& text, size_t at);
size_t uiTextCells(const std::string& text);
void uiDrawText(SDL_Renderer* r, const std::string& text, int x, int y, uint32_t colour,
                int scale = 1);
inline int uiTextWidth(const std::string& text, int scale = 1) { return textWidth(uiTextCells(text), scale); }

// Controls.
void drawDialogFrame(SDL_Renderer* r, int x, int y, int w, int h, const std::string& title);
void uiDrawButton(SDL_Renderer* r, int x, int y, int w, int h, const std::string& label,
                  bool active, uint32_t colour);
// A one-line field, its label inside at the left. A value too long for the
// box shows its end (the caret's side) behind "..".
void uiDrawTextField(SDL_Renderer* r, int x, int y, int w, const std::string& label,
                     const std::string& value, bool focused);
// The text a field of width w shows after `label` for `value`.
std::string textFieldText(const std::string& label, const std::string& value, bool focused, int w);
void drawCheckbox(SDL_Renderer* r, int x, int y, bool checked, bool focused);
void drawSystemCheckbox(SDL_Renderer* r, int x, int y, bool checked, bool focused);
// The "Enabled"/"Disabled" word sits 80 px left of the row's right edge
// unless `wordX` places it (a short row with a long label needs that).
void drawToggleRow(SDL_Renderer* r, int mouseX, int mouseY, int x, int y, int w,
                   const std::string& label, bool checked, bool focused, int wordX = -1);

// A property dialog's column: its left edge dx and width dw, and a running y
// for the controls that stack downwards.
struct DialogColumn {
    SDL_Renderer* r = nullptr;
    int dx = 0, dw = 0, y = 0;
    int mouseX = 0, mouseY = 0;
    void drawCheckboxRow(int rowY, bool checked, bool enabled, const std::string& label) const;
    void drawCounterField(const std::string& label, const std::string& value, bool focused,
                          int limit);
};

// The text a counter field shows for `value` in a field of width dw.
std::string counterFieldText(const std::string& value, int dw);

// The right panel's label/value lines, with a running y.
struct InfoColumn {
    SDL_Renderer* r = nullptr;
    int y = 0;
    void drawInfoLine(const std::string& label, const std::string& value, uint32_t colour);
};

// The text an info line shows for `value`.
std::string infoLineText(const std::string& value);

// A modal window over the editor: until `open` turns false, every pending
// event goes to `handle`, and each pass redraws the editor's frame
// (`backdrop`), dims it and draws the window with `draw`, about 70 times a
// second. Without a renderer nothing is drawn.
void runModal(SDL_Renderer* r, const std::function<void()>& backdrop, const std::function<bool()>& open,
              const std::function<void(const SDL_Event&)>& handle, const std::function<void()>& draw);
// After a modal window: drops the input that queued while it was up, so none
// of it reaches the editor, and puts back a quit the window took (cancelling
// itself) for the editor's loop to handle.
void endModal(bool quitRequested);

// The decoration previews' offset helpers: editor/DecorationPreviews.h.
