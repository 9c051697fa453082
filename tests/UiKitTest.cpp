#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "render/BackgroundThemes.h"
#include "tests/EditorSurface.h"

using Surface = EditorSurface;

namespace {

// The string literals of a C++ source with their escapes decoded; comments
// and character literals are passed over.
std::vector<std::string> stringLiterals(const std::string& src) {
    std::vector<std::string> out;
    size_t i = 0;
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i != std::string::npos) i += 2;
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i++];
            std::string text;
            for (; i < src.size() && src[i] != quote; ++i) {
                if (src[i] != '\\' || i + 1 >= src.size()) {
                    text += src[i];
                    continue;
                }
                const char e = src[++i];
                if (e == 'x') {
                    int v = 0;
                    while (i + 1 < src.size() && std::isxdigit(static_cast<unsigned char>(src[i + 1])))
                        v = v * 16 + std::stoi(std::string(1, src[++i]), nullptr, 16);
                    text += static_cast<char>(v);
                } else if (isOctal(e)) {
                    int v = e - '0';
                    for (int k = 0; k < 2 && i + 1 < src.size() && isOctal(src[i + 1]); ++k) v = v * 8 + (src[++i] - '0');
                    text += static_cast<char>(v);
                } else {
                    text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                }
            }
            ++i;
            if (quote == '"') out.push_back(text);
        } else {
            ++i;
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(UiKit, TextFoldsLowerCaseAndDrawsAStarForUnknownBytes) {
    Surface s;
    uiDrawText(s.w.renderer, "abc", 0, 0, uicolor::kText);
    uiDrawText(s.w.renderer, "ABC", 0, 10, uicolor::kText);
    EXPECT_EQ(s.area(0, 0, 18, 7), s.area(0, 10, 18, 7));
    uiDrawText(s.w.renderer, "^\xE9", 0, 20, uicolor::kText);
    uiDrawText(s.w.renderer, "**", 0, 30, uicolor::kText);
    EXPECT_EQ(s.area(0, 20, 12, 7), s.area(0, 30, 12, 7));
    uiDrawText(s.w.renderer, "%", 0, 40, uicolor::kText);  // the font's own, not the star
    EXPECT_NE(s.area(0, 40, 6, 7), s.area(0, 30, 6, 7));
    uiDrawText(s.w.renderer, "", 100, 100, uicolor::kText);
    EXPECT_EQ(s.at(100, 100), packColor(0, 0, 0));
    // Scale 2: the "I" stem (middle column, all seven rows) is 2 px wide.
    uiDrawText(s.w.renderer, "I", 200, 200, uicolor::kText, 2);
    EXPECT_EQ(s.at(204, 200), uicolor::kText);
    EXPECT_EQ(s.at(205, 213), uicolor::kText);
    EXPECT_EQ(s.at(206, 206), packColor(0, 0, 0));
}

TEST(UiKit, TheEditorsSymbolsTakeOneCellAndEveryOtherUnknownByteAStar) {
    // Each cell of the text in order: K for a glyph of its own, * for the star.
    const struct {
        const char* text;
        const char* cells;
    } cases[] = {
        {"\xE2\x86\x92", "K"},            // an arrow
        {"\xC2\xB1" "5s", "KKK"},          // plus-minus, then "5s"
        {"a\xE2\x80\x94z", "KKK"},        // the long dash between letters
        {"|", "K"},
        {"\xE2\x86", "**"},                // cut short
        {"\xE2" "A\x92", "*K*"},           // broken by a plain byte
        {"\xE2\x82\xAC", "***"},          // a symbol the editor has no glyph for
        {"\xC3\xA9", "**"},
        {"\t\"", "**"},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        std::string cells;
        for (size_t at = 0; at < text.size(); at += editorTextCell(text, at).bytes)
            cells += editorTextCell(text, at).known ? 'K' : '*';
        EXPECT_EQ(cells, c.cells) << c.text;
        EXPECT_EQ(uiTextWidth(text), 6 * static_cast<int>(cells.size())) << c.text;
    }
}

TEST(UiKit, ButtonCentresItsLabel) {
    Surface s;
    uiDrawButton(s.w.renderer, 100, 100, 60, 26, "HELLO", false, packColor(255, 0, 0));
    // "H" has a full first column: five characters in 60 px start 15 px in.
    EXPECT_EQ(s.at(115, 109), uicolor::kText);
    EXPECT_EQ(s.at(115, 115), uicolor::kText);
    EXPECT_EQ(s.at(114, 112), uicolor::kPanel);
    EXPECT_EQ(s.at(100, 100), uicolor::kEdge);
}

TEST(UiKit, DialogShadowBlendsAndBodyDoesNot) {
    Surface s(packColor(255, 255, 255));
    drawDialogFrame(s.w.renderer, 100, 100, 200, 100, "Title");
    const uint32_t shadow = s.at(302, 150);
    EXPECT_NEAR(colorR(shadow), 95, 2);  // white under black at alpha 160
    EXPECT_EQ(s.at(150, 150), packColor(34, 18, 8));
    EXPECT_EQ(s.at(102, 110), packColor(56, 26, 10));  // title bar
}

TEST(UiKit, LongValuesAreCut) {
    EXPECT_EQ(infoLineText(std::string(36, 'a')), std::string(36, 'a'));
    EXPECT_EQ(infoLineText(std::string(40, 'a')), std::string(34, 'a') + "..");
    const std::string shown = counterFieldText("abcdefghijklmnopqrstuvwxyz0123", 200);
    EXPECT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown, "..cdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(counterFieldText("short", 200), "short");
}

TEST(UiKit, TextFieldKeepsTheEndOfALongValueInsideItsBox) {
    // A field 100 px wide with the label "ID:" has room for 11 cells.
    const std::string arrow = "\xE2\x86\x92";  // one cell of three bytes
    const struct {
        const char* value;
        bool focused;
        std::string shown;
    } cases[] = {
        {"0123456789", true, "0123456789_"},
        {"0123456789A", true, "..3456789A_"},
        {"0123456789A", false, "0123456789A"},
        {"0123456789AB", false, "..3456789AB"},
        {"", true, "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(textFieldText("ID:", c.value, c.focused, 100), c.shown) << c.value;
    std::string arrows;
    for (int i = 0; i < 12; ++i) arrows += arrow;
    EXPECT_EQ(textFieldText("ID:", arrows, true, 100), ".." + arrows.substr(3 * 4) + "_");

    Surface s;
    uiDrawTextField(s.w.renderer, 100, 100, 100, "ID:", "0123456789AB", true);
    EXPECT_TRUE(s.showsText("..456789AB_", 128, 109, uicolor::kText, packColor(42, 20, 8)));
    for (int x = 196; x < 260; ++x)
        for (int y = 109; y < 116; ++y) ASSERT_NE(s.at(x, y), uicolor::kText) << x << "," << y;
}

TEST(UiKit, TileColoursByCode) {
    const struct {
        int code;
        uint32_t colour;
    } cases[] = {{0, packColor(18, 8, 3)},   {1, packColor(96, 58, 34)},  {2, packColor(187, 128, 34)},
                 {3, packColor(37, 114, 58)}, {4, packColor(102, 68, 170)}, {5, packColor(221, 68, 255)},
                 {6, packColor(255, 68, 0)},  {7, packColor(136, 85, 24)},  {8, packColor(136, 85, 24)},
                 {9, packColor(18, 8, 3)},   {255, packColor(18, 8, 3)}};
    for (const auto& c : cases) EXPECT_EQ(tileColor(c.code), c.colour) << c.code;
}

TEST(ViewFrame, ContextMenuStaysOnScreen) {
    Surface s;
    LevelEditor editor(s.w.renderer, nullptr);
    editor.menuOpen = true;
    editor.menuKind = 0;  // scroll: two items
    editor.menuX = 1200;
    editor.menuY = 690;
    editor.drawContextMenu();
    EXPECT_EQ(s.at(1116, 680), packColor(153, 85, 34));  // left edge at 1116
    EXPECT_EQ(s.at(1115, 680), packColor(0, 0, 0));
    EXPECT_EQ(s.at(1130, 648), packColor(102, 60, 30));  // top edge at 692 - 44
}

TEST(ViewFrame, StatusLineShowsTheHoveredCell) {
    Surface s;
    LevelEditor editor(s.w.renderer, nullptr);
    editor.hoverCol = 10;
    editor.hoverRow = 20;
    editor.setStatus("Saved: a.dat", true);
    editor.drawStatusBar();
    // The status text's first glyph "S" starts at (8, 706) in green.
    EXPECT_EQ(s.at(9, 706), packColor(85, 255, 136));
    // "  COL 10  ROW 20  (px 105,205)" is 30 characters, centred on 640.
    const int start = 640 - 30 * 6 / 2;
    EXPECT_EQ(s.at(start + 12, 707), packColor(170, 128, 80));  // "C", left column
    editor.statusExpiresAt = 0;
    editor.drawStatusBar();
    EXPECT_EQ(s.at(9, 706), packColor(24, 10, 4));
}

// Column and row differ, and so do the two stack depths, so a swap of either
// pair shows; the pixel position is the cell's centre.
TEST(ViewFrame, StatusLineShowsTheCellCentreAndBothStackDepths) {
    Surface s;
    LevelEditor editor(s.w.renderer, nullptr);
    for (uint8_t code = 1; code <= 4; ++code) {
        editor.pushUndo();
        editor.stage.tiles[0][code] = code;
    }
    editor.undo();
    ASSERT_EQ(editor.undoStack.size(), 3u);
    ASSERT_EQ(editor.redoStack.size(), 1u);
    editor.hoverCol = 10;
    editor.hoverRow = 20;
    editor.drawStatusBar();
    const uint32_t bar = packColor(24, 10, 4);
    // 30 characters centred on 640.
    EXPECT_TRUE(s.showsText("  COL 10  ROW 20  (px 105,205)", 550, 706, packColor(170, 128, 80), bar));
    EXPECT_TRUE(s.showsText("U:3 R:1", 1200, 706, packColor(102, 68, 34), bar));
}

TEST(ViewFrame, TopBarShowsNoFileWithoutMusicAndCutsLongNames) {
    Surface s;
    LevelEditor editor(s.w.renderer, nullptr);
    editor.stage.music.clear();
    editor.drawTopBar();
    EXPECT_EQ(s.at(1172, 20), packColor(68, 56, 46));  // the NO FILE outline
    editor.stage.music = std::string(29, 'm');
    editor.drawTopBar();
    EXPECT_EQ(s.at(1062 - 6 * 29, 20), packColor(20, 10, 4));  // name box for 29 characters
    editor.stage.music = std::string(30, 'm');
    editor.drawTopBar();
    EXPECT_EQ(s.at(1062 - 6 * 29, 20), packColor(20, 10, 4));  // 27 + ".."
    EXPECT_NE(s.at(1062 - 6 * 30, 20), packColor(20, 10, 4));
}

TEST(UiKit, CheckboxesAndToggleRowShowTheirState) {
    Surface s;
    drawCheckbox(s.w.renderer, 10, 10, true, false);
    EXPECT_EQ(s.at(10, 10), uicolor::kEdge);
    EXPECT_EQ(s.at(15, 20), uicolor::kTick);  // the tick's corner (x+5, y+10)
    drawCheckbox(s.w.renderer, 40, 10, false, true);
    EXPECT_EQ(s.at(40, 10), uicolor::kOrange);
    EXPECT_EQ(s.at(45, 20), uicolor::kRaised);

    drawToggleRow(s.w.renderer, 0, 0, 100, 100, 300, "Fireballs active", true, true);
    EXPECT_EQ(s.at(100, 100), packColor(0, 120, 212));      // focused outline
    EXPECT_EQ(s.at(320, 113), packColor(68, 204, 68));      // "E" of "Enabled" at x + w - 80
    EXPECT_EQ(s.at(111, 114), packColor(0, 0, 0));          // the system box's black tick
    drawToggleRow(s.w.renderer, 0, 0, 100, 200, 300, "Fireballs active", false, false);
    EXPECT_EQ(s.at(100, 200), uicolor::kEdge);
    EXPECT_EQ(s.at(320, 213), uicolor::kLabel);             // "D" of "Disabled"
}

TEST(UiKit, EveryCharacterOfTheEditorsTextsHasAGlyphOfItsOwn) {
    // Every text the editor draws (its file prompt's among them) is a
    // literal of its sources, or comes from the tables below. Control
    // characters are never drawn (they are line ends of the files it writes).
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    const std::filesystem::path root = DREVIN_SOURCE_DIR;
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(root / "editor")) sources.push_back(entry.path());
    for (const auto& path : sources)
        for (const std::string& text : stringLiterals(readFile(path)))
            texts.emplace_back(path.filename().string(), text);
    // The scan found what it should.
    auto found = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.second == text; });
    };
    ASSERT_TRUE(found("Zoom: %d%%  [-] [+]"));
    ASSERT_TRUE(found("(none \xE2\x80\x94 click Browse)"));
    ASSERT_TRUE(found("\xE2\x86\x95"));
    ASSERT_TRUE(found("(NO MATCHING FILES)"));  // the file prompt's

    for (const EnemyType& type : kEnemyTypes) texts.emplace_back("enemy types", type.name);
    for (int category = 0; category < 5; ++category)
        for (const PaletteEntry& entry : LevelEditor::buildPalette(category))
            texts.emplace_back("palette", entry.label);
    for (int theme = 0; theme < kBackgroundThemeCount; ++theme)
        texts.emplace_back("backgrounds", backgroundThemeName(theme));

    for (const auto& [where, text] : texts)
        for (size_t at = 0; at < text.size();) {
            const TextCell cell = editorTextCell(text, at);
            EXPECT_TRUE(cell.known || static_cast<unsigned char>(text[at]) < 0x20)
                << where << ": \"" << text << "\" at byte " << at;
            at += cell.bytes;
        }
}
