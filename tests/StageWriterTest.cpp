/*
 * Tests the stage file writer. formatLevelFile turns a StageData into text, writeLevelFile puts
 * that text on disk, and the level editor's save reports the result. Texts are checked against a
 * golden default file, exact number forms and optional records, then read back with readStageText
 * or loadStageFile to show each field survives and that one save makes any input stable. Failure
 * cases run in a forked child, where setuid or a file size limit cannot affect the test process,
 * and check that the old file stays, dirty stays set and no temporary is left.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/StageFile.h"
#include "editor/LevelEditor.h"
#include "editor/StageWriter.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::TempWorkDir;

namespace {

// getline drops each newline, so a text that ends in one gives no empty last line, and lines[i] is
// line i counted from 0.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A stage that uses every record and every tile code, with values the format
// carries exactly (six significant digits; whole numbers where it truncates).
StageData richStage() {
    StageData s;
    s.level = 3;
    s.stage = 2;
    // Two blanks in a row must come back as two.
    s.name = "The  Burning Gate";
    s.music = "1-2";
    s.background = 7;
    s.demonEnabled = true;
    s.demonScans = true;
    s.demonWait = 12.5f;
    s.shardsNeeded = 4;
    // Triggers cover modes 0 to 2, a random one and negative coordinates.
    s.demonTriggers = {{1200, 340, 0, 30, false, 2}, {0, 0, 1, 12.25f, true, 4}, {-50, 7, 2, 30, false, 0}};
    // The bottom row cycles through tile codes 0 to 8.
    for (int c = 0; c < kStageCols; ++c) s.tiles[kStageRows - 1][c] = static_cast<uint8_t>(c % 9);
    s.tiles[0][0] = 1;
    // Single tiles at a corner and at an inner cell check that positions round-trip, not only
    // counts.
    s.tiles[100][447] = 5;
    s.shards = {{"s1", 123.75f, 80.5f}, {"s2", 4000, 2100}};
    // The second scroll has empty second and third lines.
    s.scrolls = {{"hint1", "Run with Shift", "then jump", "over lava", 55, 66},
                 {"hint2", "Only one line", "", "", 10.5f, 20.25f}};
    s.decorations = {{"skull", 100, 200, true}, {"torch", 310.5f, 95, false}};
    // The first platform has startAtPointA false and the second true, so both settings round-trip.
    s.movingPlatforms = {{10, 20, 300, 20, 45.5f, 4, false, 7}, {0, 0, 0, 100, 30, 3, true, 0}};
    s.fireballConfig = {true, 4, 2.75f, 1.5f};  // default height, other values not
    LavaZone z;
    z.param0 = 2;
    z.param1 = -1;
    z.flowSpeed = 42.5f;
    z.dormant = true;
    z.extra0 = 1.5f;
    z.extra1 = -3;
    z.extra2 = 25;
    z.extra3 = 45.25f;
    z.points = {{100, 200}, {150, 200}, {150, 260}};
    // A default zone is written and read back beside the one with points.
    s.lavaZones = {z, LavaZone{}};
    EnemySpawn e;
    e.type = 79;
    e.pattern = 9;
    e.x = 640;
    e.y = 1720;
    e.range = 120;
    e.reverseAtEdge = false;
    e.firesFireballs = true;
    e.fireballSpeedClass = 2;
    e.fireballsPerSecond = 3;
    e.fireballDirection = 5;
    e.fireballSize = 1;
    e.houndDuration = 4.5f;
    e.houndCycles = 3;
    // A default enemy sits beside a fully set one.
    s.enemies = {e, EnemySpawn{}};
    s.boss = {true, 6, 12.5f, 3, 9};
    return s;
}

// Floats are compared exactly. The values in richStage are chosen so that six significant digits,
// and truncation where the format asks for it, lose nothing.
void expectSameStage(const StageData& a, const StageData& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.stage, b.stage);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.music, b.music);
    EXPECT_EQ(a.background, b.background);
    EXPECT_EQ(a.demonEnabled, b.demonEnabled);
    EXPECT_EQ(a.demonScans, b.demonScans);
    EXPECT_EQ(a.demonWait, b.demonWait);
    EXPECT_EQ(a.shardsNeeded, b.shardsNeeded);
    ASSERT_EQ(a.demonTriggers.size(), b.demonTriggers.size());
    for (size_t i = 0; i < a.demonTriggers.size(); ++i) {
        const DemonTrigger &x = a.demonTriggers[i], &y = b.demonTriggers[i];
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
        EXPECT_EQ(x.mode, y.mode);
        EXPECT_EQ(x.seconds, y.seconds);
        EXPECT_EQ(x.random, y.random);
        EXPECT_EQ(x.level, y.level);
    }
    EXPECT_TRUE(a.tiles == b.tiles);
    ASSERT_EQ(a.shards.size(), b.shards.size());
    for (size_t i = 0; i < a.shards.size(); ++i) {
        EXPECT_EQ(a.shards[i].id, b.shards[i].id);
        EXPECT_EQ(a.shards[i].x, b.shards[i].x);
        EXPECT_EQ(a.shards[i].y, b.shards[i].y);
    }
    ASSERT_EQ(a.scrolls.size(), b.scrolls.size());
    for (size_t i = 0; i < a.scrolls.size(); ++i) {
        const ScrollDef &x = a.scrolls[i], &y = b.scrolls[i];
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.line1, y.line1);
        EXPECT_EQ(x.line2, y.line2);
        EXPECT_EQ(x.line3, y.line3);
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
    }
    ASSERT_EQ(a.decorations.size(), b.decorations.size());
    for (size_t i = 0; i < a.decorations.size(); ++i) {
        EXPECT_EQ(a.decorations[i].kind, b.decorations[i].kind);
        EXPECT_EQ(a.decorations[i].x, b.decorations[i].x);
        EXPECT_EQ(a.decorations[i].y, b.decorations[i].y);
        EXPECT_EQ(a.decorations[i].behindTiles, b.decorations[i].behindTiles);
    }
    EXPECT_EQ(a.fireballConfig.enabled, b.fireballConfig.enabled);
    EXPECT_EQ(a.fireballConfig.height, b.fireballConfig.height);
    EXPECT_EQ(a.fireballConfig.period, b.fireballConfig.period);
    EXPECT_EQ(a.fireballConfig.speed, b.fireballConfig.speed);
    ASSERT_EQ(a.movingPlatforms.size(), b.movingPlatforms.size());
    for (size_t i = 0; i < a.movingPlatforms.size(); ++i) {
        const MovingPlatformDef &x = a.movingPlatforms[i], &y = b.movingPlatforms[i];
        EXPECT_EQ(x.x0, y.x0);
        EXPECT_EQ(x.y0, y.y0);
        EXPECT_EQ(x.x1, y.x1);
        EXPECT_EQ(x.y1, y.y1);
        EXPECT_EQ(x.speed, y.speed);
        EXPECT_EQ(x.widthTiles, y.widthTiles);
        EXPECT_EQ(x.startAtPointA, y.startAtPointA);
        EXPECT_EQ(x.id, y.id);
    }
    EXPECT_EQ(a.boss.present, b.boss.present);
    EXPECT_EQ(a.boss.variant, b.boss.variant);
    EXPECT_EQ(a.boss.entryDelay, b.boss.entryDelay);
    EXPECT_EQ(a.boss.entryMode, b.boss.entryMode);
    EXPECT_EQ(a.boss.hitPoints, b.boss.hitPoints);
    ASSERT_EQ(a.enemies.size(), b.enemies.size());
    for (size_t i = 0; i < a.enemies.size(); ++i) {
        const EnemySpawn &x = a.enemies[i], &y = b.enemies[i];
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.pattern, y.pattern);
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
        EXPECT_EQ(x.range, y.range);
        EXPECT_EQ(x.reverseAtEdge, y.reverseAtEdge);
        EXPECT_EQ(x.firesFireballs, y.firesFireballs);
        EXPECT_EQ(x.fireballSpeedClass, y.fireballSpeedClass);
        EXPECT_EQ(x.fireballsPerSecond, y.fireballsPerSecond);
        EXPECT_EQ(x.fireballDirection, y.fireballDirection);
        EXPECT_EQ(x.fireballSize, y.fireballSize);
        EXPECT_EQ(x.houndDuration, y.houndDuration);
        EXPECT_EQ(x.houndCycles, y.houndCycles);
    }
    ASSERT_EQ(a.lavaZones.size(), b.lavaZones.size());
    for (size_t i = 0; i < a.lavaZones.size(); ++i) {
        const LavaZone &x = a.lavaZones[i], &y = b.lavaZones[i];
        EXPECT_EQ(x.param0, y.param0);
        EXPECT_EQ(x.param1, y.param1);
        EXPECT_EQ(x.flowSpeed, y.flowSpeed);
        EXPECT_EQ(x.dormant, y.dormant);
        EXPECT_EQ(x.extra0, y.extra0);
        EXPECT_EQ(x.extra1, y.extra1);
        EXPECT_EQ(x.extra2, y.extra2);
        EXPECT_EQ(x.extra3, y.extra3);
        ASSERT_EQ(x.points.size(), y.points.size());
        for (size_t k = 0; k < x.points.size(); ++k) {
            EXPECT_EQ(x.points[k].x, y.points[k].x);
            EXPECT_EQ(x.points[k].y, y.points[k].y);
        }
    }
}

// Every test that saves works in a temp folder that has its own "data", so
// nothing can reach a data folder near the program.
struct SaveFolder {
    // Declared first, so the working directory is already inside the temp folder before the
    // constructor makes data there.
    TempWorkDir dir;
    SaveFolder() { fs::create_directory("data"); }
};

// Runs `body` in a child process and returns its exit status (-1: it died).
template <typename F>
int inChild(F body) {
    // Flushes stdio buffers so that text buffered before the fork is not written a second time by
    // the child.
    fflush(nullptr);
    const pid_t pid = fork();
    // _exit skips exit handlers and test teardown in the child; body's return value becomes the
    // exit status.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal reads as -1, never as one of the body's codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(StageWriter, DefaultStageWritesTheGoldenFile) {
    // The default stage's whole file: the header lines, then MAP, one row of underscores per map
    // row, and END_MAP, with no optional records.
    std::string golden =
        "# Drevin Level File v1\n"
        "LEVEL 1\n"
        "STAGE 1\n"
        "NAME New Stage\n"
        "MUSIC level1_s1\n"
        "DEMON_ENABLED 0\n"
        "DEMON_SCANS 0\n"
        "DEMON_WAIT 999\n"
        "SHARDS_NEEDED 0\n"
        "BG 0\n"
        "MAP\n";
    for (int r = 0; r < kStageRows; ++r) golden += std::string(kStageCols, '_') + "\n";
    golden += "END_MAP\n";
    const std::string text = formatLevelFile(StageData());
    // Eleven lines before the rows plus END_MAP leave 218 map rows in the 230.
    EXPECT_EQ(linesOf(text).size(), 230u);
    EXPECT_EQ(text, golden);
}

TEST(StageWriter, NumbersUseTheStreamFormatAndTruncateWhereTheFormatSays) {
    struct Case {
        float value;
        const char* written;
    };
    // DEMON_WAIT uses the stream's default six significant digits, so 1234567 is written as
    // 1.23457e+06.
    const Case cases[] = {{30.0f, "30"}, {2.5f, "2.5"}, {1000.0f, "1000"}, {1234567.0f, "1.23457e+06"},
                          {0.1f, "0.1"}, {-7.25f, "-7.25"}};
    for (const Case& c : cases) {
        StageData s;
        s.demonWait = c.value;
        const auto lines = linesOf(formatLevelFile(s));
        // lines[7] is DEMON_WAIT in the fixed header order.
        EXPECT_EQ(lines[7], std::string("DEMON_WAIT ") + c.written) << c.value;
    }

    StageData s;
    s.music.clear();
    s.enemies.push_back({});
    s.enemies[0].x = 123.75f;
    s.enemies[0].y = 125.9f;
    s.enemies[0].range = -0.5f;
    s.shards.push_back({"a", 123.75f, 5});
    s.scrolls.push_back({"sc", "only", "", "", 1, 2});
    // DTRIG coordinates are truncated toward zero: 1.9 becomes 1 and -2.9 becomes -2.
    s.demonTriggers = {{1.9f, -2.9f, 0, 30, false, 1}, {}, {}};
    const auto lines = linesOf(formatLevelFile(s));
    // Empty music still writes the key, with a trailing blank.
    EXPECT_EQ(lines[4], "MUSIC ");
    EXPECT_EQ(lines[10], "DTRIG 1 -2 0 30 0 1");
    EXPECT_EQ(lines[13], "MAP");  // three DTRIG lines between BG and MAP
    // Shards, scrolls and enemies follow END_MAP in that order.
    EXPECT_EQ(lines[lines.size() - 3], "SHARD a 123.75 5");
    // A scroll writes all three lines joined by a bar with a blank on each side, empty lines
    // included.
    EXPECT_EQ(lines[lines.size() - 2], "SCROLL sc 1 2 only |  | ");
    // Enemy x, y and range are truncated too: 123.75 becomes 123, 125.9 becomes 125 and -0.5
    // becomes 0.
    EXPECT_EQ(lines.back(), "ENEMY 0 0 123 125 0 1 0 0 1 6 0 3 2");
}

TEST(StageWriter, FrontDecorationsAndNonDefaultFireballsAreWritten) {
    StageData s;
    s.decorations = {{"rock", 10, 20, true}, {"banner", 30, 40, false}};
    s.fireballConfig.period = 3.5f;
    const std::string text = formatLevelFile(s);
    // A decoration behind tiles writes three fields; one in front adds a trailing 0.
    EXPECT_NE(text.find("\nDECO rock 10 20\n"), std::string::npos);
    EXPECT_NE(text.find("\nDECO banner 30 40 0\n"), std::string::npos);
    // A period other than the default 2 makes the FIREBALL_CONFIG line appear, with the defaults
    // 1, 4 and 1 written around it.
    EXPECT_NE(text.find("\nFIREBALL_CONFIG 1 4 3.5 1\n"), std::string::npos);
    EXPECT_EQ(formatLevelFile(StageData()).find("FIREBALL_CONFIG"), std::string::npos);
    // A stage without a boss writes no BOSS line.
    EXPECT_EQ(formatLevelFile(StageData()).find("BOSS"), std::string::npos);
}

TEST(StageWriter, WrittenStageReadsBackFieldByField) {
    SaveFolder folder;
    const StageData original = richStage();
    // Goes through a real file, so loadStageFile is exercised as well as the writer.
    ASSERT_TRUE(writeLevelFile(original, "data/3-2.dat"));
    StageData back;
    ASSERT_TRUE(loadStageFile("data/3-2.dat", back));
    expectSameStage(original, back);
    // What the format does not carry comes back as the defaults.
    EXPECT_EQ(back.demonRandom, 0);
    EXPECT_EQ(back.legacyTriggerX, -1.0f);
}

TEST(StageWriter, AStageWithoutMusicReadsBackWithoutMusic) {
    StageData original;
    original.music.clear();
    StageData back;
    // The line MUSIC with a trailing blank reads back as empty music.
    readStageText(formatLevelFile(original), back);
    EXPECT_EQ(back.music, "");
}

TEST(StageWriter, WritingWhatWasReadIsByteIdentical) {
    const std::string first = formatLevelFile(richStage());
    StageData read;
    // Reading richStage's text and writing it again must give the very same bytes.
    readStageText(first, read);
    EXPECT_EQ(formatLevelFile(read), first);

    // A file with truncated fields and legacy keys settles after one save.
    std::string legacy = "LEVEL 2\nSTAGE 1\nNAME x\nDEMON_TRIGGER_X 55.5\nDEMON_RANDOM 3\n"
                         "ENEMY 1 2 10.75 20.25 33.3\nMAP\nSSS\nEND_MAP\n";
    // The legacy keys and the short ENEMY line with fractions change on the first write; after
    // that the text must not change.
    StageData a, b;
    readStageText(legacy, a);
    const std::string once = formatLevelFile(a);
    readStageText(once, b);
    EXPECT_EQ(formatLevelFile(b), once);
}

TEST(StageWriter, OneSaveOfAnyFileIsStable) {
    // Each input once read and written must read and write back unchanged;
    // `fragment` is what the first write holds (at its end with `atEnd`).
    const struct {
        // Raw text for readStageText; it need not be a complete file.
        const char* input;
        // Expected in the first write. For fireball cases it is END_MAP when the line must vanish:
        // 2.0000001 and 1.000001 write as 2 and 1 at six significant digits, equal to the
        // defaults, while 2.00001 and 0.999999 do not.
        const char* fragment;
        // Requires the fragment to end the file, as records written after END_MAP do.
        bool atEnd;
    } cases[] = {
        // Objects without their first word: named the editor's way, or dropped.
        {"SHARD\n", "\nSHARD SH1 0 0\n", true},
        {"SHARD SH4 1 2\nSHARD\n", "\nSHARD SH4 1 2\nSHARD SH5 0 0\n", true},
        {"SCROLL\nSCROLL SC07 1 2 hi\n", "\nSCROLL SC08 0 0  |  | \nSCROLL SC07 1 2 hi |  | \n", true},
        {"DECO\nDECO rock 1 2\n", "\nEND_MAP\nDECO rock 1 2\n", true},
        // No control character reaches a value.
        {"NAME foo\r\r\n", "\nNAME foo\n", false},
        {"NAME a\tb\x01" "c\x7f\n", "\nNAME a bc\n", false},
        {"SCROLL SC01 1 2 a | b | c\r\r\n", "\nSCROLL SC01 1 2 a | b | c\n", true},
        {"SHARD \x02 1 2\n", "\nSHARD 1 2 0\n", true},
        // Fireball settings compared with the defaults as they are written.
        {"FIREBALL_CONFIG 1 4 2.0000001 1\n", "\nEND_MAP\n", true},
        {"FIREBALL_CONFIG 1 4 2 1.000001\n", "\nEND_MAP\n", true},
        {"FIREBALL_CONFIG 1 4 2.00001 1\n", "\nFIREBALL_CONFIG 1 4 2.00001 1\n", true},
        {"FIREBALL_CONFIG 1 4 2 0.999999\n", "\nFIREBALL_CONFIG 1 4 2 0.999999\n", true},
    };
    // An unnamed object takes the next free id, so SHARD after SH4 becomes SH5, and an unnamed
    // scroll becomes SC08 beside SC07 even though it comes first.
    for (const auto& c : cases) {
        StageData a, b;
        readStageText(c.input, a);
        const std::string once = formatLevelFile(a);
        readStageText(once, b);
        EXPECT_EQ(formatLevelFile(b), once) << c.input;
        // rfind gives the last place the fragment occurs, so an atEnd fragment must also be the
        // file's tail.
        const size_t at = once.rfind(c.fragment);
        ASSERT_NE(at, std::string::npos) << c.input;
        if (c.atEnd) {
            EXPECT_EQ(at + std::strlen(c.fragment), once.size()) << c.input;
        }
    }
}

TEST(StageWriter, SavingTheSameStageTwiceGivesIdenticalFiles) {
    SaveFolder folder;
    ASSERT_TRUE(writeLevelFile(richStage(), "data/a.dat"));
    const std::string first = testsupport::readFile("data/a.dat");
    // A second write over the existing file must produce the same bytes.
    ASSERT_TRUE(writeLevelFile(richStage(), "data/a.dat"));
    EXPECT_EQ(testsupport::readFile("data/a.dat"), first);
    // No temporary file is left beside it.
    int files = 0;
    // Counts regular files only, so the lone data/a.dat gives 1.
    for (const auto& e : fs::directory_iterator("data")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(StageWriter, SavingThroughALinkReplacesTheFileItNames) {
    SaveFolder folder;
    testsupport::writeFile("data/real.dat", "old\n");
    // The link is relative, naming real.dat in the same folder.
    fs::create_symlink("real.dat", "data/link.dat");
    ASSERT_TRUE(writeLevelFile(StageData(), "data/link.dat"));
    // The link itself must stay a link, and its target gets the new text.
    EXPECT_TRUE(fs::is_symlink("data/link.dat"));
    EXPECT_EQ(testsupport::readFile("data/real.dat"), formatLevelFile(StageData()));
}

TEST(StageWriter, SaveIntoMissingFolderFailsAndKeepsState) {
    SaveFolder folder;
    // Built with no window or renderer; only its save path is used.
    LevelEditor editor(nullptr, nullptr);
    editor.filePath = "data/old.dat";
    editor.dirty = true;
    // The folder does not exist, so the save fails without creating it.
    editor.saveTo("no/such/folder/x.dat");
    EXPECT_EQ(editor.statusText, "SAVE FAILED");
    EXPECT_FALSE(editor.statusOk);
    // A failed save keeps dirty set and the old filePath, so the editor still treats the stage as
    // unsaved.
    EXPECT_TRUE(editor.dirty);
    EXPECT_EQ(editor.filePath, "data/old.dat");
    EXPECT_FALSE(fs::exists("no"));

    // A folder path through a file fails the same way.
    testsupport::writeFile("plain", "x");
    editor.saveTo("plain/x.dat");
    EXPECT_EQ(editor.statusText, "SAVE FAILED");
}

TEST(StageWriter, SaveIntoUnwritableFolderKeepsTheOldFile) {
    SaveFolder folder;
    fs::create_directory("locked");
    testsupport::writeFile("locked/1-1.dat", "old contents\n");
    // The folder gets read and search rights only, so no new file can be made in it.
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions("data", fs::perms::all);
    // Runs in a child because setuid cannot be undone in the test process.
    const int rc = inChild([] {
        // Root writes anywhere; become nobody so the folder's mode counts.
        if (geteuid() == 0 && setuid(65534) != 0) return 3;
        LevelEditor editor(nullptr, nullptr);
        editor.dirty = true;
        editor.saveTo("locked/1-1.dat");
        // Exits 0 only if the save reported SAVE FAILED and kept dirty set.
        return editor.statusText == "SAVE FAILED" && editor.dirty ? 0 : 1;
    });
    EXPECT_EQ(rc, 0);
    // The old file is untouched, so nothing was written over it in place.
    EXPECT_EQ(testsupport::readFile("locked/1-1.dat"), "old contents\n");
    // Gives the owner write access back so the folder can be cleaned up.
    fs::permissions("locked", fs::perms::owner_all);
}

TEST(StageWriter, WriteFailingMidwayNeverSaysSaved) {
    SaveFolder folder;
    testsupport::writeFile("data/1-1.dat", "old contents\n");
    const int rc = inChild([] {
        // The stage file is ~100 KB; the limit stops the write part-way.
        const rlimit limit{20000, 20000};
        // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of ending the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // Exit codes: 3 means the limit could not be set, 1 means the editor claimed success, 2
        // means any other wrong status, and 0 means a correct failure.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        LevelEditor editor(nullptr, nullptr);
        editor.stage = richStage();
        editor.filePath = "data/1-1.dat";
        editor.dirty = true;
        editor.save(false);
        if (editor.statusText.rfind("Saved", 0) == 0) return 1;
        return editor.statusText == "SAVE FAILED" && editor.dirty ? 0 : 2;
    });
    EXPECT_EQ(rc, 0);
    // The partly written bytes never reached the real file, which keeps its old contents.
    EXPECT_EQ(testsupport::readFile("data/1-1.dat"), "old contents\n");
    int files = 0;
    for (const auto& e : fs::directory_iterator("data")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // the partial temporary was removed
}

TEST(StageWriter, SuccessfulSaveReportsAndClearsDirty) {
    SaveFolder folder;
    LevelEditor editor(nullptr, nullptr);
    editor.dirty = true;
    editor.saveTo("data/1-2.dat");
    // The status names the file without its folder.
    EXPECT_EQ(editor.statusText, "Saved: 1-2.dat");
    EXPECT_TRUE(editor.statusOk);
    EXPECT_FALSE(editor.dirty);
    // A successful save adopts the new path as the editor's file path.
    EXPECT_EQ(editor.filePath, "data/1-2.dat");
    EXPECT_TRUE(fs::exists("data/1-2.dat"));
    // The saved file is readable by its owner.
    EXPECT_EQ(fs::status("data/1-2.dat").permissions() & fs::perms::owner_read, fs::perms::owner_read);
}
