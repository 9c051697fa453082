#include <array>
#include <string_view>

#include "core/LevelRegistry.h"

// The built-in level, "The Descent". Each stage is drawn below as rows of
// characters: the playable room sits in the top-left corner of the grid and
// everything outside the drawing is rock. The spawn is found on column 5 from
// row 10 down; the exit portal stands at (455, 125) on the floor of the room's
// right end, so every room is 48 columns wide with its floor top at y 130.
//
//   .  air          S  solid rock       P  one-way platform
//   C  cover block  B  pushable crate
//
// Jump figures for the layouts: a held jump rises about 100 px (ten tiles), a
// running jump covers about 180 px on the level.

namespace {

constexpr int kRoomCols = 48;
constexpr int kRoomRows = 18;
using Room = std::array<std::string_view, kRoomRows>;

// Descent: run and jump. Platforms over the start lead up to the first
// shards; the crate on the high ledge drops into the pit and makes a step
// for the sprint-jump across it.
constexpr Room kDescent = {
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 0
    "S..............................................S",  // 1
    "S..............................................S",  // 2
    "S..............................................S",  // 3
    "S..............................................S",  // 4
    "S...PPPP.......................................S",  // 5
    "S...............B..............................S",  // 6
    "S..SSS.....SSSSSS..............................S",  // 7
    "S...........................PPPPP..............S",  // 8
    "S.......PPP....................................S",  // 9
    "S..............................................S",  // 10
    "S..............................................S",  // 11
    "S..............................................S",  // 12
    "SSSSSSSSSSSSSSSSS................SSSSSSSSSSSSSSS",  // 13
    "SSSSSSSSSSSSSSSSS................SSSSSSSSSSSSSSS",  // 14
    "SSSSSSSSSSSSSSSSS................SSSSSSSSSSSSSSS",  // 15
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 16
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 17
};

// First Shadows: two crates bridge the gap in the walkway, one pushed from
// each side; cover blocks show where to crouch when the red glow comes.
constexpr Room kFirstShadows = {
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 0
    "S..............................................S",  // 1
    "S..............................................S",  // 2
    "S..............................................S",  // 3
    "S..............................................S",  // 4
    "S..............................................S",  // 5
    "SSSS...........................................S",  // 6
    "S......................................PPPP....S",  // 7
    "S.C........B...B..............C................S",  // 8
    "SSSSSSSSSSSS..SSSSSSSSSSSSSSSSSSSSSS...........S",  // 9
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...........S",  // 10
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...........S",  // 11
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS....C......S",  // 12
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 13
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 14
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 15
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 16
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 17
};

// The First Watch: the demon sweeps the stage. Cover blocks stand along the
// walkway a short run apart; one-way platforms climb to the last shard.
constexpr Room kFirstWatch = {
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 0
    "S..............................................S",  // 1
    "S..............................................S",  // 2
    "S..............................................S",  // 3
    "S............B.................................S",  // 4
    "S.......SSSSSS.........................PPPP....S",  // 5
    "S..............................................S",  // 6
    "S.SSS.......................................PPPS",  // 7
    "S.................C........C......C............S",  // 8
    "SSSSSSSSSSSSSS.SSSSSSSSSSSSSSSSSSSSS..PPP......S",  // 9
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...........S",  // 10
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...........S",  // 11
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS......C....S",  // 12
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 13
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 14
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 15
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 16
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 17
};

// The Warden: two halves over a chasm; one-way platforms carry the shards
// and a crate waits on each side of the gap.
constexpr Room kWarden = {
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 0
    "S..............................................S",  // 1
    "S..............................................S",  // 2
    "S..............................................S",  // 3
    "S..............PPPP..........PPPP..............S",  // 4
    "S.........PPPP.................................S",  // 5
    "S..............................................S",  // 6
    "S.......................PPPP...................S",  // 7
    "S..............................................S",  // 8
    "S......PPPP............................PPPP....S",  // 9
    "S..............................................S",  // 10
    "S..............................................S",  // 11
    "S..................B........B..................S",  // 12
    "SSSSSSSSSSSSSSSSSSSSSS....SSSSSSSSSSSSSSSSSSSSSS",  // 13
    "SSSSSSSSSSSSSSSSSSSSSS....SSSSSSSSSSSSSSSSSSSSSS",  // 14
    "SSSSSSSSSSSSSSSSSSSSSS....SSSSSSSSSSSSSSSSSSSSSS",  // 15
    "SSSSSSSSSSSSSSSSSSSSSS....SSSSSSSSSSSSSSSSSSSSSS",  // 16
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",  // 17
};

uint8_t tileCode(char c) {
    switch (c) {
        case 'S': return 1;
        case 'P': return 2;
        case 'C': return 3;
        case 'B': return 4;
        default: return 0;
    }
}

TileGrid gridFromRoom(const Room& room) {
    TileGrid grid;
    for (auto& row : grid) row.fill(1);
    for (int r = 0; r < kRoomRows; ++r)
        for (int c = 0; c < kRoomCols; ++c) grid[r][c] = tileCode(room[r][c]);
    return grid;
}

constexpr bool roomIsWellFormed(const Room& room) {
    for (std::string_view row : room)
        if (row.size() != kRoomCols) return false;
    return true;
}
static_assert(roomIsWellFormed(kDescent) && roomIsWellFormed(kFirstShadows) && roomIsWellFormed(kFirstWatch) &&
              roomIsWellFormed(kWarden));

}  // namespace

Level buildDescentLevel() {
    Level level;
    level.name = "The Descent";
    level.number = 1;
    //                name               demon  scans  wait    music
    level.stages = {
        StageDef{"Descent",          false, false, 999.0f, "level1_s1",   ""},
        StageDef{"First Shadows",    true,  false, 8.0f,   "level1_s2",   ""},
        StageDef{"The First Watch",  true,  true,  6.0f,   "level1_s3",   ""},
        StageDef{"The Warden",       false, false, 999.0f, "level1_boss", ""},
    };
    level.grids.reserve(4);
    for (const Room* room : {&kDescent, &kFirstShadows, &kFirstWatch, &kWarden}) level.grids.push_back(gridFromRoom(*room));
    level.shards = {
        {{"SH1", 55, 45}, {"SH2", 95, 85}, {"SH3", 135, 65}, {"SH4", 335, 115}},
        {{"SH5", 105, 85}, {"SH6", 255, 85}, {"SH7", 405, 65}},
        {{"SH8", 85, 85}, {"SH9", 245, 85}, {"SH10", 405, 45}},
        {{"SH11", 85, 85}, {"SH12", 165, 35}, {"SH13", 305, 35}, {"SH14", 405, 85}},
    };
    return level;
}
