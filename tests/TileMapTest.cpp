#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/TileMap.h"

namespace {

// A map built from rows of tile characters placed at (col0, row0).
std::unique_ptr<TileMap> mapOf(int col0, int row0, const std::vector<std::string>& rows) {
    auto grid = std::make_unique<TileGrid>();
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            const uint8_t code = ch == 'S' ? 1 : ch == 'C' ? 3 : ch == 'B' ? 4 : ch == 'X' ? 5 : ch == 'P' ? 2 : 0;
            (*grid)[row0 + r][col0 + c] = code;
        }
    auto map = std::make_unique<TileMap>();
    map->load(*grid);
    return map;
}

std::string rowText(const TileMap& m, int col0, int row, int n) {
    std::string s;
    for (int c = col0; c < col0 + n; ++c) s += ".SPCBXLRr"[m.getTile(c, row)];
    return s;
}

}  // namespace

TEST(Geometry, TouchingRectanglesDoNotOverlap) {
    struct Case {
        Rect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false},
        {{0, 0, 10, 10}, {9.99f, 0, 10, 10}, true},
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {{0, 0, 10, 10}, {-10, -10, 10, 10}, false},
        {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {{2, 2, 0, 0}, {0, 0, 10, 10}, true},  // a point inside, not on an edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.overlap) << c.b.x << "," << c.b.y;
        EXPECT_EQ(c.b.intersects(c.a), c.overlap) << c.b.x << "," << c.b.y;
    }
    const Rect grown = Rect{10, 20, 5, 6}.inflated(2);
    EXPECT_FLOAT_EQ(grown.x, 8);
    EXPECT_FLOAT_EQ(grown.bottom(), 28);
    const Vec2 v = Vec2{1, 2} + Vec2{3, 4} * 2.0f;
    EXPECT_FLOAT_EQ(v.x, 7);
    EXPECT_FLOAT_EQ(v.y, 10);
}

TEST(TileMap, OutsideTheGridReadsSolid) {
    TileMap m;
    EXPECT_EQ(m.getTile(0, 0), 0);
    EXPECT_EQ(m.getTile(447, 217), 0);
    EXPECT_EQ(m.getTile(-1, 5), 1);
    EXPECT_EQ(m.getTile(448, 0), 1);
    EXPECT_EQ(m.getTile(0, 218), 1);
    EXPECT_EQ(m.getTile(0, -1), 1);
    EXPECT_EQ(m.getTileAt(-0.5f, 10.0f), 1);  // floor(-0.05) is -1
    EXPECT_EQ(m.getTileAt(4479.9f, 2179.9f), 0);
    EXPECT_EQ(m.getTileAt(4480.0f, 0.0f), 1);
    EXPECT_EQ(m.getTileAt(1e30f, -1e30f), 1);
    EXPECT_EQ(m.getTileAt(0.0f / 0.0f, 5.0f), 1);
    m.tiles[1][2] = 7;
    EXPECT_EQ(m.getTileAt(29.9f, 10.0f), 7);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(TileMap::isSolid(static_cast<uint8_t>(code)), code == 1 || code == 3 || code == 4 || code == 6)
            << code;
}

TEST(TileMap, LoadBuildsTypedRectsAndCoverZones) {
    const auto m = mapOf(3, 2, {"SX.C", ".PB."});
    ASSERT_EQ(m->typedRects.size(), 4u);  // air and exit leave none
    const uint8_t kinds[] = {1, 3, 2, 4};
    const float xs[] = {30, 60, 40, 50};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m->typedRects[i].kind, kinds[i]);
        EXPECT_FLOAT_EQ(m->typedRects[i].rect.x, xs[i]);
    }
    EXPECT_FLOAT_EQ(m->typedRects[2].rect.y, 30);
    ASSERT_EQ(m->coverZones.size(), 1u);
    const TypedRect& zone = m->coverZones[0];
    EXPECT_EQ(zone.kind, 1);
    EXPECT_FLOAT_EQ(zone.rect.x, 58);
    EXPECT_FLOAT_EQ(zone.rect.y, 18);
    EXPECT_FLOAT_EQ(zone.rect.w, 14);
    EXPECT_FLOAT_EQ(zone.rect.h, 14);

    EXPECT_TRUE(m->inCoverZone({71.9f, 25, 5, 5}));
    EXPECT_FALSE(m->inCoverZone({72, 25, 5, 5}));  // touching the zone's edge
    auto off = mapOf(3, 2, {"SX.C"});
    off->coverZones[0].kind = 0;
    EXPECT_FALSE(off->inCoverZone({60, 20, 5, 5}));

    // Loading again replaces both lists.
    const auto grid = std::make_unique<TileGrid>();
    auto again = mapOf(0, 0, {"CC"});
    again->load(*grid);
    EXPECT_TRUE(again->typedRects.empty());
    EXPECT_TRUE(again->coverZones.empty());
}

TEST(TileMap, CollectSolidRectsReturnsRealTilesInRowOrder) {
    // Solid tiles around the top-left corner; the query hangs off the grid.
    const auto m = mapOf(0, 0, {"SSP", "B.S", "SSS"});
    std::vector<Rect> out(5);  // stale content must go
    const int n = m->collectSolidRects({-15, -15, 40, 37}, out);
    ASSERT_EQ(n, 7);
    ASSERT_EQ(out.size(), 7u);
    const float want[][2] = {{0, 0}, {10, 0}, {0, 10}, {20, 10}, {0, 20}, {10, 20}, {20, 20}};
    for (int i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(out[i].x, want[i][0]) << i;
        EXPECT_FLOAT_EQ(out[i].y, want[i][1]) << i;
        EXPECT_FLOAT_EQ(out[i].w, 10) << i;
    }
    // A rectangle that only touches tiles collects none of them.
    EXPECT_EQ(m->collectSolidRects({10, 10, 10, 10}, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(m->collectSolidRects({-1e30f, -1e30f, 2e30f, 2e30f}, out), 7);
    EXPECT_EQ(m->collectSolidRects({5000, 5000, 10, 10}, out), 0);
}

TEST(TileMap, PushedRunOfCratesFallsTogether) {
    // Three crates held up by the ledge under the rightmost; a pit to the left.
    auto m = mapOf(10, 100, {"....BBB.", "S.....SS", "S.....SS", "S.....SS", "SSSSSSSS"});
    ASSERT_TRUE(m->pushCrate(15, 100, -1));  // pushed at the middle crate
    EXPECT_EQ(rowText(*m, 10, 100, 8), "........");
    EXPECT_EQ(rowText(*m, 10, 102, 8), "S.....SS");
    EXPECT_EQ(rowText(*m, 10, 103, 8), "S..BBBSS");
    size_t crates = 0;
    for (const TypedRect& t : m->typedRects) crates += t.kind == 4 && t.rect.y == 1030.0f;
    EXPECT_EQ(crates, 3u);  // the lists follow the move

    // Any crate with ground under it holds the whole run up.
    auto held = mapOf(10, 100, {"....BBB.", "S....SSS", "SSSSSSSS"});
    ASSERT_TRUE(held->pushCrate(14, 100, -1));
    EXPECT_EQ(rowText(*held, 10, 100, 8), "...BBB..");
}

TEST(TileMap, BlockedPushChangesNothing) {
    struct Case {
        const char* row;  // at column 0 of row 50
        int col, dir;
    };
    const Case cases[] = {
        {"SB.", 1, -1},   // wall
        {"PBB.", 2, -1},  // a run against a platform
        {"BB..", 1, -1},  // a run against the world's edge
        {"XB", 1, -1},    // an exit is not air
        {".S.", 1, 1},    // not a crate
        {".B.", 1, 0},    // no direction
    };
    for (const Case& c : cases) {
        auto m = mapOf(0, 50, {c.row});
        const size_t rects = m->typedRects.size();
        EXPECT_FALSE(m->pushCrate(c.col, 50, c.dir)) << c.row;
        EXPECT_EQ(rowText(*m, 0, 50, static_cast<int>(std::string(c.row).size())),
                  rowText(*mapOf(0, 50, {c.row}), 0, 50, static_cast<int>(std::string(c.row).size())))
            << c.row;
        EXPECT_EQ(m->typedRects.size(), rects);
    }
    auto edge = mapOf(446, 10, {".B"});
    EXPECT_FALSE(edge->pushCrate(447, 10, 1));
    EXPECT_FALSE(edge->pushCrate(-3, 10, 1));
}

TEST(TileMap, CrateOffALedgeFallsToTheLastRow) {
    auto m = mapOf(440, 200, {"SSSSB"});
    ASSERT_TRUE(m->pushCrate(444, 200, 1));
    EXPECT_EQ(m->getTile(445, 200), 0);
    EXPECT_EQ(m->getTile(445, 216), 0);
    EXPECT_EQ(m->getTile(445, 217), 4);
    EXPECT_EQ(m->getTile(444, 200), 0);
}
