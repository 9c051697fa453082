#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/Headless.h"

// platform/ speaks to the operating system and nothing else: the game's own
// folders build on it, never the other way round.

TEST(SourceLayout, PlatformIncludesNothingOfTheGamesOwnFolders) {
    const std::filesystem::path root = DREVIN_SOURCE_DIR;
    const std::regex ownInclude(R"re(#\s*include\s*"(core|render|audio|editor)/[^"]*")re");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "platform")) {
        ++files;
        const std::string text = testsupport::readFile(entry.path());
        std::smatch m;
        EXPECT_FALSE(std::regex_search(text, m, ownInclude)) << entry.path().filename() << ": " << m.str();
    }
    EXPECT_GT(files, 0);
}
