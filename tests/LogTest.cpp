/*
 * Checks the debug log file that OpenLog, gameLog and CloseLog write, by reading it back line by
 * line from a temporary working directory. Both tests clear the Windows home-folder environment
 * variables so that the log file is found by kLogFileName relative to that directory. The order of
 * calls matters: lines logged before OpenLog never reach the file, and each open adds a banner
 * that the next CloseLog ends with a closing line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "tests/support/Headless.h"

namespace {

// Returns each line without its newline; a missing file gives an empty vector, so the size
// assertions fail instead of indexing past the end.
std::vector<std::string> readLines(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Six lines are expected: a blank line, a 40-character rule, the banner, another rule, the 600 x's
// cut to 511, and the closing line; the message logged before OpenLog is not among them.
TEST(DebugLog, FileGetsBannerLinesCutTo511AndClosingLine) {
    testsupport::TempWorkDir dir;
    unsetenv("USERPROFILE");
    unsetenv("HOMEDRIVE");
    unsetenv("HOMEPATH");
    gameLog("before the file opens");
    OpenLog(nullptr);  // no program directory: the working directory is next
    ASSERT_TRUE(IsLogOpen());
    gameLog("%s", std::string(600, 'x').c_str());
    CloseLog();
    EXPECT_FALSE(IsLogOpen());

    const auto lines = readLines(kLogFileName);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(40, '='));
    EXPECT_EQ(lines[2].rfind("=== Drevin v1.32  |  ", 0), 0u);
    EXPECT_EQ(lines[2].size(), std::string("=== Drevin v1.32  |  2026-01-01 00:00:00 ===").size());
    EXPECT_EQ(lines[3], std::string(40, '='));
    EXPECT_EQ(lines[4], std::string(511, 'x'));
    EXPECT_EQ(lines[5], "=== Session ended ===");
}

TEST(DebugLog, ReopeningAppendsANewBanner) {
    testsupport::TempWorkDir dir;
    unsetenv("USERPROFILE");
    unsetenv("HOMEPATH");
    OpenLog(nullptr);
    CloseLog();
    OpenLog((dir.path.string() + "/").c_str());  // the program directory candidate
    gameLog("second");
    CloseLog();
    const auto lines = readLines(kLogFileName);
    // The first session writes five lines (blank, rule, banner, rule, closing) and the second
    // writes six with "second", so 11 in all, with "second" at index 9.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[9], "second");
    EXPECT_EQ(lines[10], "=== Session ended ===");
}
