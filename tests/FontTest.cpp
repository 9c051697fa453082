#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "render/Font.h"
#include "render/Renderer.h"
#include "tests/RenderTarget.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// Collects SDL_Log lines while alive.
struct LogCapture {
    LogCapture() {
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(
            [](void* self, int, SDL_LogPriority, const char* message) {
                static_cast<LogCapture*>(self)->lines.emplace_back(message);
            },
            this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous, previousData); }
    std::vector<std::string> lines;
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
};

struct RenderText : ::testing::Test {
    HeadlessWindow window;
    Renderer renderer{window.window, window.renderer};
    RenderTarget target{window.renderer};

    // The lit pixels of `text` drawn alone in white at (x, y).
    std::vector<uint32_t> draw(const std::string& text, int x, int y, int scale) {
        target.clear(0, 0, 0);
        renderer.renderText(text, x, y, 0xFFFFFFFF, scale);
        target.read();
        return target.pixels;
    }
    bool lit(int x, int y) const { return target.at(x, y) == rgb(255, 255, 255); }
};

}  // namespace

TEST(Glyphs, LowerCaseUsesUpperCaseAndHighBytesAreEmpty) {
    EXPECT_EQ(getGlyph('a'), getGlyph('A'));
    EXPECT_EQ(getGlyph('z'), getGlyph('Z'));
    EXPECT_EQ(getGlyph('A'), (Glyph{0x7C, 0x12, 0x11, 0x12, 0x7C}));
    EXPECT_EQ(getGlyph('\\'), (Glyph{0x02, 0x04, 0x08, 0x10, 0x20}));
    for (int b : {0, 32, 34, 36, 123, 126, 0x80, 0xC3, 0xFF}) EXPECT_EQ(getGlyph(static_cast<char>(b)), Glyph{}) << b;
    // The known range is 32..95 without '$', '\' and '^'; the blank and quotes are known but empty.
    EXPECT_TRUE(isKnownTextChar(' '));
    EXPECT_TRUE(isKnownTextChar('\''));
    EXPECT_TRUE(isKnownTextChar('q'));
    EXPECT_FALSE(isKnownTextChar('$'));
    EXPECT_FALSE(isKnownTextChar('\\'));
    EXPECT_FALSE(isKnownTextChar('`'));
    EXPECT_FALSE(isKnownTextChar(static_cast<char>(0xE9)));
}

TEST(Glyphs, EveryByteHasItsGlyphFromTheFontTable) {
    // The font as drawn: five column bytes in hex, bit 0 the top row; any
    // character not listed is blank, and a-z use A-Z.
    const std::pair<char, const char*> font[] = {
        {'!', "00 00 5F 00 00"}, {'6', "3C 4A 49 49 30"}, {'J', "20 40 41 3F 01"},
        {'#', "14 7F 14 7F 14"}, {'7', "01 71 09 05 03"}, {'K', "7F 08 14 22 41"},
        {'%', "23 13 08 64 62"}, {'8', "36 49 49 49 36"}, {'L', "7F 40 40 40 40"},
        {'&', "36 49 55 22 50"}, {'9', "06 49 49 29 1E"}, {'M', "7F 02 0C 02 7F"},
        {'(', "00 1C 22 41 00"}, {':', "00 36 36 00 00"}, {'N', "7F 04 08 10 7F"},
        {')', "00 41 22 1C 00"}, {';', "00 56 36 00 00"}, {'O', "3E 41 41 41 3E"},
        {'*', "2A 1C 7F 1C 2A"}, {'<', "08 14 22 41 00"}, {'P', "7F 09 09 09 06"},
        {'+', "08 08 3E 08 08"}, {'=', "14 14 14 14 14"}, {'Q', "3E 41 51 21 5E"},
        {',', "00 50 30 00 00"}, {'>', "00 41 22 14 08"}, {'R', "7F 09 19 29 46"},
        {'-', "08 08 08 08 08"}, {'?', "02 01 51 09 06"}, {'S', "46 49 49 49 31"},
        {'.', "00 60 60 00 00"}, {'@', "3E 41 5D 55 1E"}, {'T', "01 01 7F 01 01"},
        {'/', "20 10 08 04 02"}, {'A', "7C 12 11 12 7C"}, {'U', "3F 40 40 40 3F"},
        {'0', "3E 51 49 45 3E"}, {'B', "7F 49 49 49 36"}, {'V', "1F 20 40 20 1F"},
        {'1', "00 42 7F 40 00"}, {'C', "3E 41 41 41 22"}, {'W', "3F 40 38 40 3F"},
        {'2', "42 61 51 49 46"}, {'D', "7F 41 41 22 1C"}, {'X', "63 14 08 14 63"},
        {'3', "21 41 45 4B 31"}, {'E', "7F 49 49 49 41"}, {'Y', "07 08 70 08 07"},
        {'4', "18 14 12 7F 10"}, {'F', "7F 09 09 09 01"}, {'Z', "61 51 49 45 43"},
        {'5', "27 45 45 45 39"}, {'G', "3E 41 49 49 7A"}, {'[', "00 7F 41 41 00"},
        {'\\', "02 04 08 10 20"}, {'H', "7F 08 08 08 7F"}, {']', "00 41 41 7F 00"},
        {'_', "40 40 40 40 40"}, {'I', "00 41 7F 41 00"},
    };
    static_assert(std::size(font) == 59);
    std::array<Glyph, 256> want{};
    for (const auto& [c, hex] : font) {
        std::istringstream in(hex);
        for (uint8_t& column : want[static_cast<uint8_t>(c)]) {
            int v = 0;
            in >> std::hex >> v;
            column = static_cast<uint8_t>(v);
        }
    }
    for (int b = 0; b < 256; ++b) {
        const int folded = b >= 'a' && b <= 'z' ? b - 32 : b;
        EXPECT_EQ(getGlyph(static_cast<char>(b)), want[static_cast<size_t>(folded)]) << "byte " << b;
    }
}

TEST_F(RenderText, LowerCaseDrawsExactlyAsUpperCase) {
    const auto upper = draw("ABC", 10, 10, 2);
    const auto lower = draw("abc", 10, 10, 2);
    EXPECT_EQ(upper, lower);
    EXPECT_NE(upper, draw("", 10, 10, 2));
}

TEST_F(RenderText, UnknownCharacterIsLoggedOnceAndStillAdvances) {
    LogCapture log;
    draw("A{", 10, 10, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "renderText: unknown char '{' (0x7B) in string: A{");
    draw("A{", 10, 10, 1);
    draw("{{", 10, 10, 1);
    EXPECT_EQ(log.lines.size(), 1u);

    // The brace is a blank cell of full advance: the A after it starts 6 px on.
    const auto afterBrace = draw("{A", 10, 10, 1);
    const auto afterBlank = draw(" A", 10, 10, 1);
    EXPECT_EQ(afterBrace, afterBlank);
    EXPECT_TRUE(lit(16, 12));  // the A's left stroke
}

TEST_F(RenderText, HighBytesAreUnknownCharactersNotIndices) {
    LogCapture log;
    const std::string text = std::string("X") + static_cast<char>(0xC3) + "X";
    const auto drawn = draw(text, 0, 0, 1);
    EXPECT_EQ(drawn, draw("X X", 0, 0, 1));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("(0xC3)"), std::string::npos);
}

TEST_F(RenderText, BackslashIsDrawnAndReportedQuotesAndBlankAreSilent) {
    LogCapture log;
    draw("\\", 20, 20, 1);
    EXPECT_TRUE(lit(20, 21));  // bit 1 of the first column
    EXPECT_EQ(log.lines.size(), 1u);
    const auto quiet = draw("\"' ", 20, 20, 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(quiet, draw("", 0, 0, 1));
}

TEST_F(RenderText, EmptyTextDrawsAndLogsNothing) {
    LogCapture log;
    const auto blank = draw("", 5, 5, 1);
    for (uint32_t p : blank) ASSERT_EQ(p & 0xFFFFFFu, 0u);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RenderText, ScaleTwoCellsAreTwelveWideAndFourteenHigh) {
    draw("HI", 100, 50, 2);
    int minX = 320, maxX = -1, minY = 180, maxY = -1;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (lit(x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(minY, 50);
    EXPECT_EQ(maxY, 63);
    // The I's last lit column is column 3 of the second cell; the cell itself ends at 124.
    EXPECT_EQ(maxX, 100 + 12 + 3 * 2 + 1);
    EXPECT_LT(maxX, 124);
}

TEST_F(RenderText, ScaleZeroIsAThreeByFourDotGrid) {
    draw("EE", 40, 40, 0);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}};
    for (int cell = 0; cell < 2; ++cell) {
        int count = 0;
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 3; ++dx) count += lit(40 + 3 * cell + dx, 40 + dy) ? 1 : 0;
        EXPECT_EQ(count, 8);
        for (auto [dx, dy] : expected) EXPECT_TRUE(lit(40 + 3 * cell + dx, 40 + dy)) << cell << " " << dx << "," << dy;
    }
}

TEST_F(RenderText, PackedColourIsRedInTheLowestByte) {
    EXPECT_EQ(packColor(204, 119, 68), 0xFF4477CCu);
    target.clear(0, 0, 0);
    renderer.renderText("I", 0, 0, 0xFF4477CC, 1);
    target.read();
    EXPECT_EQ(target.at(2, 3), rgb(204, 119, 68));
}

TEST(TextWidth, CellsOfSixTimesTheScaleHeldAtTheCap) {
    // The cap's both sides: 11,184,810 cells of 6 px fit under 2^26, one more does not.
    const struct {
        size_t length;
        int scale;
        int width;
    } cases[] = {
        {0, 1, 0},
        {3, 1, 18},
        {3, 2, 36},
        {3, 0, 9},
        {3, -1, 0},
        {11184810, 1, 67108860},
        {11184811, 1, kMaxTextWidth},
        {180000000, 2, kMaxTextWidth},  // a NAME of 180 M characters
        {SIZE_MAX, 4, kMaxTextWidth},
    };
    for (const auto& c : cases) EXPECT_EQ(textWidth(c.length, c.scale), c.width) << c.length << " x" << c.scale;
}

TEST(TextWidth, VisibleGlyphsAreTheOnesThatCanLandOnTheSurface) {
    // Cells of 12 px with glyphs 10 px wide on a 320 px surface.
    const struct {
        size_t length;
        int x;
        size_t first, last;
    } cases[] = {
        {5, 0, 0, 5},
        {100, 0, 0, 27},     // glyph 26 starts at 312, glyph 27 at 324
        {100, 8, 0, 26},     // glyph 25 starts at 308, glyph 26 at 320
        {100, -10, 1, 28},   // glyph 0 covers [-10, 0): off the surface
        {100, -9, 0, 28},    // glyph 0's last column is on it
        {100, 320, 0, 0},
        {100, 319, 0, 1},
        {3, -36, 0, 0},
        {SIZE_MAX, -2000000000, 166666666, 166666694},
    };
    for (const auto& c : cases) {
        const GlyphSpan span = visibleGlyphs(c.length, c.x, 12, 10, 320);
        EXPECT_EQ(span.first, c.first) << c.length << " at " << c.x;
        EXPECT_EQ(span.last, c.last) << c.length << " at " << c.x;
    }
}

TEST_F(RenderText, LongTextDrawsTheSameAsItsPartOnTheScreen) {
    // A million characters from far left: the same pixels as the few that
    // reach the screen, the first of them cut by the left edge.
    std::string text(1000000, 'M');
    text += "ZQ";
    const int x = 50 - 6 * 1000000;
    const auto whole = draw(text, x, 20, 1);
    const size_t k = 999990;
    EXPECT_EQ(whole, draw(text.substr(k), x + 6 * static_cast<int>(k), 20, 1));
    EXPECT_TRUE(lit(50, 20));  // the Z's top row

    // And from near the right edge: four glyphs, the last cut by the edge.
    EXPECT_EQ(draw(text, 300, 60, 2), draw(text.substr(0, 2), 300, 60, 2));
    EXPECT_EQ(draw(text, 310, 60, 0), draw(text.substr(0, 4), 310, 60, 0));
}

TEST_F(RenderText, OnlyCharactersThatCanBeDrawnAreCheckedForWarnings) {
    LogCapture log;
    std::string text(100000, 'A');
    text[50000] = '\x7F';
    draw(text, 0, 0, 1);
    EXPECT_TRUE(log.lines.empty());
    draw(text, -6 * 50000, 0, 1);
    EXPECT_EQ(log.lines.size(), 1u);
}
