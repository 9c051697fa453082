/*
 * Checks the stage text reader. readStageText fills a StageData from text and returns
 * StageReadNotes, which count what it renamed, dropped or ignored. loadStageFile does the same
 * from a path; once the file opens, it first resets the stage to defaults. The local readText
 * helper starts each case from a default StageData and can hand back the notes. Tests cover the
 * defaults and deep copies, every key read from a fixture, CRLF lines, missing, malformed and
 * out-of-range values, scroll text, the MAP block, lava points, and the log lines written for
 * objects that lack an id or kind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/StageFile.h"
#include "tests/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

// Starts from a fresh StageData on each call, so any default seen in a case comes from the reader
// and not from an earlier case.
StageData readText(const std::string& text, StageReadNotes* notes = nullptr) {
    StageData stage;
    const StageReadNotes n = readStageText(text, stage);
    if (notes) *notes = n;
    return stage;
}

// Fixtures are found under the source tree through DREVIN_SOURCE_DIR, so the path does not depend
// on the working directory.
std::string fixture(const char* name) { return std::string(DREVIN_SOURCE_DIR) + "/tests/fixtures/stages/" + name; }

// Gives a full-width row by default; rowOf('S', 500), for example, gives a row longer than the
// grid.
std::string rowOf(char c, size_t n = kStageCols) { return std::string(n, c); }

}  // namespace

TEST(StageData, DefaultsAndDeepCopies) {
    StageData a;
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.stage, 1);
    EXPECT_EQ(a.name, "New Stage");
    EXPECT_EQ(a.music, "level1_s1");
    EXPECT_FALSE(a.demonEnabled);
    EXPECT_FLOAT_EQ(a.demonWait, 999.0f);
    EXPECT_FLOAT_EQ(a.legacyTriggerX, -1.0f);
    EXPECT_FALSE(a.boss.present);
    EXPECT_EQ(a.boss.hitPoints, 5);
    EXPECT_FLOAT_EQ(a.boss.entryDelay, 10.0f);
    EXPECT_TRUE(a.fireballConfig.enabled);
    EXPECT_EQ(a.fireballConfig.height, 4);
    EXPECT_FLOAT_EQ(a.fireballConfig.period, 2.0f);
    EXPECT_FLOAT_EQ(a.fireballConfig.speed, 1.0f);
    // Lines that leave these values out get these defaults: fireball direction 6, and a decoration
    // drawn behind the tiles.
    EXPECT_EQ(EnemySpawn{}.fireballDirection, 6);
    EXPECT_TRUE(Decoration{}.behindTiles);
    // A new stage holds air, code 0, in every tile.
    for (const auto& row : a.tiles)
        for (uint8_t code : row) ASSERT_EQ(code, 0);

    // The copy is taken after a lava point and a tile are added, and then the original is changed.
    // The copy must still hold 1.0 and 3, so StageData keeps its lists and grid by value.
    a.lavaZones.push_back({});
    a.lavaZones[0].points.push_back({1.0f, 2.0f});
    a.tiles[5][6] = 3;
    StageData copy = a;  // an undo snapshot must not share anything
    a.lavaZones[0].points[0].x = 9.0f;
    a.tiles[5][6] = 0;
    EXPECT_FLOAT_EQ(copy.lavaZones[0].points[0].x, 1.0f);
    EXPECT_EQ(copy.tiles[5][6], 3);

    StageData moved;
    // After the move, copy's lava list is empty while moved carries the zone and the grid.
    moved = std::move(copy);
    EXPECT_TRUE(copy.lavaZones.empty());
    ASSERT_EQ(moved.lavaZones.size(), 1u);
    EXPECT_EQ(moved.tiles[5][6], 3);
}

// The fixture is written the way the editor writes a stage (header, scalar
// keys, DTRIG, the map, then the object lists, lava lines indented), plus the
// two keys only the reader knows.
TEST(StageFile, EveryKeyReadFieldByField) {
    StageData s;
    s.name = "left over";
    // The name is set first to show that loading replaces it.
    ASSERT_TRUE(loadStageFile(fixture("every_key.dat"), s));

    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.stage, 3);
    EXPECT_EQ(s.name, " Gate of  Ash ");
    EXPECT_EQ(s.music, "hell2_s3");
    EXPECT_TRUE(s.demonEnabled);
    EXPECT_TRUE(s.demonScans);
    EXPECT_FLOAT_EQ(s.demonWait, 12.5f);
    EXPECT_EQ(s.shardsNeeded, 4);
    EXPECT_EQ(s.background, 6);
    EXPECT_EQ(s.demonRandom, 3);
    // legacyTriggerX keeps its -1 default even though the fixture has DEMON_TRIGGER_X; that key's
    // value arrives as the third trigger instead.
    EXPECT_FLOAT_EQ(s.legacyTriggerX, -1.0f);

    ASSERT_EQ(s.demonTriggers.size(), 3u);
    const DemonTrigger& t0 = s.demonTriggers[0];
    EXPECT_FLOAT_EQ(t0.x, 120.0f);
    EXPECT_FLOAT_EQ(t0.y, 340.0f);
    EXPECT_EQ(t0.mode, 0);
    EXPECT_FLOAT_EQ(t0.seconds, 30.0f);
    EXPECT_FALSE(t0.random);
    EXPECT_EQ(t0.level, 2);
    const DemonTrigger& t1 = s.demonTriggers[1];
    EXPECT_EQ(t1.mode, 1);
    EXPECT_FLOAT_EQ(t1.seconds, 45.5f);
    EXPECT_TRUE(t1.random);
    EXPECT_EQ(t1.level, 4);
    // Only x comes from DEMON_TRIGGER_X; y, mode, seconds and level hold the same defaults a bare
    // DTRIG gets.
    const DemonTrigger& t2 = s.demonTriggers[2];  // DEMON_TRIGGER_X
    EXPECT_FLOAT_EQ(t2.x, 900.0f);
    EXPECT_FLOAT_EQ(t2.y, 0.0f);
    EXPECT_EQ(t2.mode, 0);
    EXPECT_FLOAT_EQ(t2.seconds, 30.0f);
    EXPECT_EQ(t2.level, 1);

    for (int c = 0; c < kStageCols; ++c) {
        ASSERT_EQ(s.tiles[0][c], 1) << c;
        ASSERT_EQ(s.tiles[2][c], 1) << c;
        ASSERT_EQ(s.tiles[3][c], 0) << c;
    }
    // Tile codes follow the characters: '_' 0, 'S' 1, 'P' 2, 'C' 3, 'B' 4, 'X' 5, 'L' 6, 'R' 7,
    // 'r' 8.
    const uint8_t row1[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};  // "_SPCBXLRr?_": unknown characters are air
    for (int c = 0; c < 11; ++c) EXPECT_EQ(s.tiles[1][c], row1[c]) << c;

    ASSERT_EQ(s.shards.size(), 1u);
    EXPECT_EQ(s.shards[0].id, "s1");
    EXPECT_FLOAT_EQ(s.shards[0].x, 55.5f);
    EXPECT_FLOAT_EQ(s.shards[0].y, 120.0f);

    ASSERT_EQ(s.scrolls.size(), 1u);
    EXPECT_EQ(s.scrolls[0].id, "note");
    EXPECT_FLOAT_EQ(s.scrolls[0].x, 30.0f);
    EXPECT_FLOAT_EQ(s.scrolls[0].y, 110.0f);
    EXPECT_EQ(s.scrolls[0].line1, "Push the");
    EXPECT_EQ(s.scrolls[0].line2, "crate into");
    EXPECT_EQ(s.scrolls[0].line3, "the gap");

    ASSERT_EQ(s.decorations.size(), 2u);
    EXPECT_EQ(s.decorations[0].kind, "torch");
    EXPECT_FLOAT_EQ(s.decorations[0].x, 200.0f);
    EXPECT_FLOAT_EQ(s.decorations[0].y, 1980.0f);
    EXPECT_TRUE(s.decorations[0].behindTiles);  // no layer value: behind
    EXPECT_FALSE(s.decorations[1].behindTiles);  // layer 0: in front

    ASSERT_EQ(s.movingPlatforms.size(), 1u);
    const MovingPlatformDef& p = s.movingPlatforms[0];
    EXPECT_EQ(p.id, 7);
    EXPECT_FLOAT_EQ(p.x0, 1000.0f);
    EXPECT_FLOAT_EQ(p.y0, 1800.0f);
    EXPECT_FLOAT_EQ(p.x1, 1200.0f);
    EXPECT_FLOAT_EQ(p.y1, 1700.0f);
    EXPECT_FLOAT_EQ(p.speed, 45.5f);
    EXPECT_EQ(p.widthTiles, 4);
    EXPECT_FALSE(p.startAtPointA);

    EXPECT_FALSE(s.fireballConfig.enabled);
    EXPECT_EQ(s.fireballConfig.height, 6);
    EXPECT_FLOAT_EQ(s.fireballConfig.period, 1.5f);
    EXPECT_FLOAT_EQ(s.fireballConfig.speed, 1.25f);

    ASSERT_EQ(s.lavaZones.size(), 1u);
    const LavaZone& z = s.lavaZones[0];
    EXPECT_EQ(z.param0, 1);
    EXPECT_EQ(z.param1, 2);
    EXPECT_FLOAT_EQ(z.flowSpeed, 12.5f);
    EXPECT_TRUE(z.dormant);
    EXPECT_FLOAT_EQ(z.extra0, 0.5f);
    EXPECT_FLOAT_EQ(z.extra1, 1.5f);
    EXPECT_FLOAT_EQ(z.extra2, 21.0f);
    EXPECT_FLOAT_EQ(z.extra3, 41.0f);
    ASSERT_EQ(z.points.size(), 2u);
    EXPECT_FLOAT_EQ(z.points[1].x, 1600.0f);
    EXPECT_FLOAT_EQ(z.points[1].y, 2050.0f);

    ASSERT_EQ(s.enemies.size(), 1u);
    const EnemySpawn& e = s.enemies[0];
    EXPECT_EQ(e.type, 12);
    EXPECT_EQ(e.pattern, 3);
    EXPECT_FLOAT_EQ(e.x, 400.0f);
    EXPECT_FLOAT_EQ(e.y, 1500.0f);
    EXPECT_FLOAT_EQ(e.range, 120.0f);
    EXPECT_FALSE(e.reverseAtEdge);
    EXPECT_TRUE(e.firesFireballs);
    EXPECT_EQ(e.fireballSpeedClass, 2);
    EXPECT_EQ(e.fireballsPerSecond, 5);
    EXPECT_EQ(e.fireballDirection, 4);
    EXPECT_EQ(e.fireballSize, 1);
    EXPECT_FLOAT_EQ(e.houndDuration, 2.5f);
    EXPECT_EQ(e.houndCycles, 3);

    EXPECT_TRUE(s.boss.present);
    EXPECT_EQ(s.boss.variant, 4);
    EXPECT_FLOAT_EQ(s.boss.entryDelay, 7.5f);
    EXPECT_EQ(s.boss.entryMode, 2);
    EXPECT_EQ(s.boss.hitPoints, 9);
}

TEST(StageFile, CrlfLinesReadLikeLf) {
    const std::string lf =
        "# Drevin Level File v1\nNAME Crlf Cave\nMUSIC m1\nLEVEL 3\nMAP\nSSB_\nEND_MAP\n"
        "SCROLL a 1 2 one | two | three\nSHARD s 4 5\n";
    std::string crlf;
    // Turns each LF into CR LF, so every line, END_MAP included, ends in a CR.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    const StageData a = readText(lf);
    const StageData b = readText(crlf);
    EXPECT_EQ(b.name, "Crlf Cave");
    EXPECT_EQ(b.music, "m1");
    EXPECT_EQ(b.level, 3);
    ASSERT_EQ(b.scrolls.size(), 1u);
    EXPECT_EQ(b.scrolls[0].line3, "three");
    ASSERT_EQ(b.shards.size(), 1u);  // END_MAP\r closed the block
    EXPECT_EQ(a.tiles, b.tiles);
    // In the row "SSB_", column 2 is 'B', which is tile code 4.
    EXPECT_EQ(b.tiles[0][2], 4);
    EXPECT_EQ(b.tiles[0][4], 0);  // the CR is not a tile
}

TEST(StageFile, MissingAndMalformedValues) {
    // A missing value keeps the default; a malformed one reads as 0 and the
    // rest of its line is not read.
    struct Case {
        const char* line;
        DemonTrigger want;
    };
    // Fields in order are x, y, mode, seconds, random and level. Reading stops at the first
    // malformed, NaN, infinite or overflowing number: that field becomes 0, and every later field
    // keeps its default of 30 s, not random, level 1. Underflow to 0 does not stop reading, and
    // any nonzero random value, such as 7, means true.
    const Case cases[] = {
        {"DTRIG", {0, 0, 0, 30.0f, false, 1}},
        {"DTRIG 5 6", {5, 6, 0, 30.0f, false, 1}},
        {"DTRIG 5 abc 1 10 1 3", {5, 0, 0, 30.0f, false, 1}},
        {"DTRIG 5 6 1 nan 1 3", {5, 6, 1, 0.0f, false, 1}},
        {"DTRIG 5 6 1 inf 1 3", {5, 6, 1, 0.0f, false, 1}},
        {"DTRIG 1e39 6", {0, 0, 0, 30.0f, false, 1}},            // overflows a float
        {"DTRIG 5 6 2147483648 9", {5, 6, 0, 30.0f, false, 1}},  // overflows an int
        {"DTRIG 1e-50 6 +2 -4.5 7 3", {0, 6, 2, -4.5f, true, 3}},  // underflow is just 0
        {"DTRIG 5 6 1.5 2", {5, 6, 1, 0.5f, true, 1}},  // an int stops at the point, as a stream reads
        {"DTRIG\t-3\t\t4 ", {-3, 4, 0, 30.0f, false, 1}},
    };
    for (const Case& c : cases) {
        const StageData s = readText(std::string(c.line) + "\n");
        ASSERT_EQ(s.demonTriggers.size(), 1u) << c.line;
        const DemonTrigger& t = s.demonTriggers[0];
        EXPECT_FLOAT_EQ(t.x, c.want.x) << c.line;
        EXPECT_FLOAT_EQ(t.y, c.want.y) << c.line;
        EXPECT_EQ(t.mode, c.want.mode) << c.line;
        EXPECT_FLOAT_EQ(t.seconds, c.want.seconds) << c.line;
        EXPECT_EQ(t.random, c.want.random) << c.line;
        EXPECT_EQ(t.level, c.want.level) << c.line;
    }

    // A value-less LEVEL leaves 4 in place, while malformed STAGE and BG values and a NaN
    // DEMON_WAIT each read as 0. Object lines that give only their leading values take defaults
    // for the rest: an MPLAT gets speed 30, width 3 and a start at point A. A LAVA line gets flow
    // speed 30 and extra3 40, and a bare BOSS is present with 5 hit points.
    const StageData s = readText(
        "LEVEL 4\nLEVEL\nSTAGE x\nBG 99999999999\nMUSIC\nDEMON_WAIT nan\nSHARDS_NEEDED 2\nSHARDS_NEEDED 3\n"
        "MPLAT 9 1 2\nLAVA 5\nBOSS\nSHARD lone\nDECO flame 7\n");
    EXPECT_EQ(s.level, 4);  // a value-less line changes nothing
    EXPECT_EQ(s.stage, 0);
    EXPECT_EQ(s.background, 0);
    EXPECT_EQ(s.music, "");  // a MUSIC line without a name is a stage without music
    EXPECT_FLOAT_EQ(s.demonWait, 0.0f);
    EXPECT_EQ(s.shardsNeeded, 3);  // the last value wins
    ASSERT_EQ(s.movingPlatforms.size(), 1u);
    EXPECT_EQ(s.movingPlatforms[0].id, 9);
    EXPECT_FLOAT_EQ(s.movingPlatforms[0].y0, 2.0f);
    EXPECT_FLOAT_EQ(s.movingPlatforms[0].speed, 30.0f);
    EXPECT_EQ(s.movingPlatforms[0].widthTiles, 3);
    EXPECT_TRUE(s.movingPlatforms[0].startAtPointA);
    ASSERT_EQ(s.lavaZones.size(), 1u);
    EXPECT_EQ(s.lavaZones[0].param0, 5);
    EXPECT_FLOAT_EQ(s.lavaZones[0].flowSpeed, 30.0f);
    EXPECT_FLOAT_EQ(s.lavaZones[0].extra3, 40.0f);
    EXPECT_TRUE(s.boss.present);
    EXPECT_EQ(s.boss.hitPoints, 5);
    // A SHARD with only its id sits at 0, and a DECO with only x sits at y 0, behind the tiles.
    ASSERT_EQ(s.shards.size(), 1u);
    EXPECT_EQ(s.shards[0].id, "lone");
    EXPECT_FLOAT_EQ(s.shards[0].x, 0.0f);
    ASSERT_EQ(s.decorations.size(), 1u);
    EXPECT_FLOAT_EQ(s.decorations[0].x, 7.0f);
    EXPECT_FLOAT_EQ(s.decorations[0].y, 0.0f);
    EXPECT_TRUE(s.decorations[0].behindTiles);
}

TEST(StageFile, EnemyOptionalValuesStopAtTheFirstGap) {
    // A default EnemySpawn, to compare against the fields the line does not reach.
    const EnemySpawn d;
    {
        // Four values set type, pattern, x and y; range stays at its default of 80 and
        // reverseAtEdge at true.
        const StageData s = readText("ENEMY 3 4 10 20\n");
        const EnemySpawn& e = s.enemies.at(0);
        EXPECT_EQ(e.type, 3);
        EXPECT_FLOAT_EQ(e.y, 20.0f);
        EXPECT_FLOAT_EQ(e.range, 80.0f);
        EXPECT_TRUE(e.reverseAtEdge);
    }
    {
        // The fifth and sixth values are range and reverseAtEdge, here turned off; every later
        // field keeps its default, direction 6 included.
        const StageData s = readText("ENEMY 3 4 10 20 50 0\n");
        const EnemySpawn& e = s.enemies.at(0);
        EXPECT_FLOAT_EQ(e.range, 50.0f);
        EXPECT_FALSE(e.reverseAtEdge);
        EXPECT_EQ(e.firesFireballs, d.firesFireballs);
        EXPECT_EQ(e.fireballsPerSecond, d.fireballsPerSecond);
        EXPECT_EQ(e.fireballDirection, 6);
        EXPECT_EQ(e.houndCycles, d.houndCycles);
    }
    {
        // An unreadable optional value keeps its default, and so does every later one.
        const StageData s = readText("ENEMY 3 4 10 20 50 0 1 2 x 4 2 9 9\n");
        const EnemySpawn& e = s.enemies.at(0);
        EXPECT_TRUE(e.firesFireballs);
        EXPECT_EQ(e.fireballSpeedClass, 2);
        EXPECT_EQ(e.fireballsPerSecond, 1);
        EXPECT_EQ(e.fireballDirection, 6);
        EXPECT_EQ(e.fireballSize, 0);
        EXPECT_FLOAT_EQ(e.houndDuration, 3.0f);
        EXPECT_EQ(e.houndCycles, 2);
    }
    {
        // The five leading values read a malformed number as 0.
        const StageData s = readText("ENEMY 3 y 10 20 50 0\n");
        // The 'y' for pattern reads as 0 and ends the line, so x stays 0 and range and
        // reverseAtEdge keep their defaults although numbers follow.
        const EnemySpawn& e = s.enemies.at(0);
        EXPECT_EQ(e.type, 3);
        EXPECT_EQ(e.pattern, 0);
        EXPECT_FLOAT_EQ(e.x, 0.0f);
        EXPECT_FLOAT_EQ(e.range, 80.0f);
        EXPECT_TRUE(e.reverseAtEdge);
    }
}

TEST(StageFile, ScrollTextSplitsAtTheFirstTwoBars) {
    struct Case {
        const char* text;  // after "SCROLL id 1 2"
        const char* l1;
        const char* l2;
        const char* l3;
    };
    const Case cases[] = {
        {" one | two | three", "one", "two", "three"},
        {" one|two|three", "one", "two", "three"},
        {" no bar at all", "no bar at all", "", ""},
        {" only | one bar", "only", "one bar", ""},
        {" a | b | c | d", "a", "b", "c | d"},
        {"  indented |  two  | end ", " indented", " two ", "end "},
        {" x | y |", "x", "y", ""},
        {" ||", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // The id and the two coordinates come first; the scroll text is everything after them.
        const StageData s = readText(std::string("SCROLL id 1 2") + c.text + "\n");
        ASSERT_EQ(s.scrolls.size(), 1u) << c.text;
        EXPECT_EQ(s.scrolls[0].line1, c.l1) << c.text;
        EXPECT_EQ(s.scrolls[0].line2, c.l2) << c.text;
        EXPECT_EQ(s.scrolls[0].line3, c.l3) << c.text;
    }
}

TEST(StageFile, NameKeepsEverythingAfterTheSeparatingBlank) {
    // Only the single blank after NAME is removed; a second leading blank and any trailing blanks
    // stay.
    EXPECT_EQ(readText("NAME  Two blanks\n").name, " Two blanks");
    EXPECT_EQ(readText("NAME Trailing  \n").name, "Trailing  ");
    EXPECT_EQ(readText("NAME\n").name, "");
}

TEST(StageFile, ObjectsWithoutTheirFirstWordAreNamedOrDroppedAndReported) {
    testsupport::LogCapture log;
    StageData stage;
    // Two SCROLLs lack an id, one bare and one followed only by a tab, beside one named SC09.
    // There is a bare SHARD, and three DECOs, of which two lack a usable kind (none, or a control
    // character) and are dropped.
    const StageReadNotes notes =
        readStageText("SCROLL\nSCROLL SC09 0 0 x\nSCROLL\t\nSHARD\nDECO\nDECO \x01\nDECO rock 1 2 0\n", stage);
    EXPECT_EQ(notes.scrollsNamed, 2);
    EXPECT_EQ(notes.shardsNamed, 1);
    EXPECT_EQ(notes.decorationsDropped, 2);
    ASSERT_EQ(stage.scrolls.size(), 3u);
    // The new ids come after SC09, even for the scroll read before it, so they are chosen with the
    // file's later SC09 already known; the named scroll keeps SC09.
    EXPECT_EQ(stage.scrolls[0].id, "SC10");
    EXPECT_EQ(stage.scrolls[2].id, "SC11");
    ASSERT_EQ(stage.decorations.size(), 1u);
    // The surviving decoration is the rock, whose layer value 0 puts it in front.
    EXPECT_FALSE(stage.decorations[0].behindTiles);
    // Each kind of repair is logged once as a total, not once per line.
    EXPECT_EQ(log.count("Stage file: 2 SCROLL lines without an id given new ids"), 1);
    EXPECT_EQ(log.count("Stage file: 1 SHARD lines without an id given new ids"), 1);
    EXPECT_EQ(log.count("Stage file: 2 DECO lines without a kind dropped"), 1);
}

TEST(StageFile, MapRowsShortLongAndBeyondTheGrid) {
    // Row 0 has 500 'S' and is cut at the grid width, and row 1 has 10 'B' with air after them.
    // The comment and blank lines take no row. Then kStageRows + 1 lava rows follow from row 2,
    // which is three more than fit, giving rowsIgnored of 3.
    std::string text = "MAP\n" + rowOf('S', 500) + "\n" + rowOf('B', 10) + "\n# not a row\n\n";
    for (int r = 2; r < kStageRows + 3; ++r) text += rowOf('L') + "\n";
    // END_MAP is still recognised with blanks before it and a tab after it.
    text += "  END_MAP \t\nLEVEL 9\n";

    StageReadNotes notes;
    const StageData s = readText(text, &notes);
    EXPECT_EQ(s.tiles[0][447], 1);
    for (int c = 0; c < kStageCols; ++c) ASSERT_EQ(s.tiles[1][c], c < 10 ? 4 : 0) << c;
    EXPECT_EQ(s.tiles[2][0], 6);
    EXPECT_EQ(s.tiles[kStageRows - 1][447], 6);
    EXPECT_EQ(notes.rowsIgnored, 3);
    EXPECT_FALSE(notes.mapNotClosed);
    EXPECT_EQ(s.level, 9);  // the trimmed END_MAP closed the block
}

TEST(StageFile, MapNeverClosedRunsToTheEndAndIsReported) {
    StageReadNotes notes;
    // With no END_MAP the block runs to the end of the text, so the later LEVEL line is read as a
    // map row and level keeps its value of 2.
    const StageData s = readText("LEVEL 2\nMAP\nSS\nLEVEL 5\n", &notes);
    EXPECT_TRUE(notes.mapNotClosed);
    EXPECT_EQ(s.level, 2);  // keys are not read inside the block
    EXPECT_EQ(s.tiles[0][1], 1);
    EXPECT_EQ(s.tiles[1][0], 6);  // "LEVEL 5" became a row: 'L' lava, 'E' air
    EXPECT_EQ(s.tiles[1][1], 0);
}

TEST(StageFile, LavaPointsGoToTheLastZoneSoFar) {
    // A LAVAPT before any LAVA has no zone and is dropped; indentation does not matter, and each
    // point joins the most recent LAVA.
    const StageData s = readText("LAVAPT 1 1\nLAVA\n  LAVAPT 2 2\nLAVA\nLAVAPT 3 3\nLAVAPT 4 4\n");
    ASSERT_EQ(s.lavaZones.size(), 2u);
    ASSERT_EQ(s.lavaZones[0].points.size(), 1u);
    EXPECT_FLOAT_EQ(s.lavaZones[0].points[0].x, 2.0f);
    ASSERT_EQ(s.lavaZones[1].points.size(), 2u);
    EXPECT_FLOAT_EQ(s.lavaZones[1].points[1].y, 4.0f);
}

TEST(StageFile, ValuesClampedWhereTheyEnter) {
    // Coordinates are clamped to plus or minus 100000, and MPLAT widths (the seventh value) to
    // 1..kStageCols, with 0 and negative widths going to 1. A value already in range, such as
    // 99999.5, keeps its fraction, and an enemy range of 1e9 becomes 100000.
    const StageData s = readText(
        "SHARD a 250000 -1e30\nMPLAT 1 0 0 0 0 30 100000 1\nMPLAT 2 0 0 0 0 30 0 1\nMPLAT 3 0 0 0 0 30 -7 1\n"
        "ENEMY 0 0 99999.5 -100000.5 1e9\n");
    EXPECT_FLOAT_EQ(s.shards.at(0).x, 100000.0f);
    EXPECT_FLOAT_EQ(s.shards.at(0).y, -100000.0f);
    EXPECT_EQ(s.movingPlatforms.at(0).widthTiles, kStageCols);
    EXPECT_EQ(s.movingPlatforms.at(1).widthTiles, 1);
    EXPECT_EQ(s.movingPlatforms.at(2).widthTiles, 1);
    EXPECT_FLOAT_EQ(s.enemies.at(0).x, 99999.5f);
    EXPECT_FLOAT_EQ(s.enemies.at(0).y, -100000.0f);
    EXPECT_FLOAT_EQ(s.enemies.at(0).range, 100000.0f);
}

TEST(StageFile, OpenFailuresLeaveTheStageUntouched) {
    testsupport::TempWorkDir dir;
    StageData s;
    s.level = 42;
    // A path that does not exist and a directory both fail to load and leave the stage as it was,
    // at level 42.
    EXPECT_FALSE(loadStageFile("nope/1-1.dat", s));
    std::filesystem::create_directory("adir.dat");
    EXPECT_FALSE(loadStageFile("adir.dat", s));
    EXPECT_EQ(s.level, 42);

    // A file holding only the header loads and first resets the stage to defaults, so level goes
    // back to 1 and the added shard is gone; an empty file behaves the same.
    testsupport::writeFile("header.dat", "# Drevin Level File v1\n");
    s.shards.push_back({});
    EXPECT_TRUE(loadStageFile("header.dat", s));
    EXPECT_EQ(s.level, 1);
    EXPECT_TRUE(s.shards.empty());
    testsupport::writeFile("empty.dat", "");
    s.level = 42;
    EXPECT_TRUE(loadStageFile("empty.dat", s));
    EXPECT_EQ(s.level, 1);
}

// What the editor writes for a new stage reads back as a new stage.
TEST(StageFile, DefaultStageAsWrittenReadsBackAsDefault) {
    // The text the editor writes for a default stage: the header, the scalar keys, then a MAP of
    // kStageRows rows of air.
    std::string text =
        "# Drevin Level File v1\nLEVEL 1\nSTAGE 1\nNAME New Stage\nMUSIC level1_s1\nDEMON_ENABLED 0\n"
        "DEMON_SCANS 0\nDEMON_WAIT 999\nSHARDS_NEEDED 0\nBG 0\nMAP\n";
    for (int r = 0; r < kStageRows; ++r) text += rowOf('_') + "\n";
    text += "END_MAP\n";
    StageReadNotes notes;
    StageData s = readText(text, &notes);
    EXPECT_FALSE(notes.mapNotClosed);
    EXPECT_EQ(notes.rowsIgnored, 0);
    // Compared against a default StageData rather than fixed numbers, so the values read must
    // equal whatever the defaults are.
    const StageData d;
    EXPECT_EQ(s.name, d.name);
    EXPECT_EQ(s.music, d.music);
    EXPECT_FLOAT_EQ(s.demonWait, d.demonWait);
    EXPECT_EQ(s.tiles, d.tiles);
    EXPECT_TRUE(s.demonTriggers.empty() && s.shards.empty() && s.enemies.empty() && s.lavaZones.empty());
    EXPECT_FALSE(s.boss.present);
}

// The writer uses the stream's default number format (six significant
// digits, exponents for very large or small values).
TEST(StageFile, NumbersInTheStreamDefaultFormatReadBack) {
    // Each value is written in the stream's default format, so 3e-7 becomes "3e-07", and it must
    // read back the way strtof reads the same text. The y of 1 after it shows that the exponent
    // form did not swallow the next value.
    for (float v : {0.1f, 2.5f, 1234.56f, 99999.9f, -0.000123f, 3e-7f, 45.5f, -7.0f}) {
        std::ostringstream os;
        os << v;
        const StageData s = readText("SHARD s " + os.str() + " 1\n");
        ASSERT_EQ(s.shards.size(), 1u);
        EXPECT_FLOAT_EQ(s.shards[0].x, std::strtof(os.str().c_str(), nullptr)) << os.str();
        EXPECT_FLOAT_EQ(s.shards[0].y, 1.0f) << os.str();
    }
}
