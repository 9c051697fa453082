/*
 * Compares LevelEditor::buildPalette for each category against expected rows. Categories 1 to 3
 * are checked by expectKeyRows against the Row tables, matching label, key and packed colour by
 * index. Category 4 is checked against the 80 entries of kEnemyTypes, and any category outside 1
 * to 4 against the nine floor tiles. A second test ties every decoration key to
 * findDecorationShape and requires each decoration kind to appear once.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "render/DecorationShapes.h"

namespace {

// label may be null, and then the expected label is capitals(key); an explicit label covers rows
// whose palette label is not that, such as "BG LAVA GLO" for bg_lava_glow.
struct Row {
    const char* label;
    const char* key;
    int r, g, b;
};

// Order matters: rows are compared with the palette by index.
constexpr Row kItems[] = {
    {"SHARD",  "shard",  255, 221, 68},
    {"SCROLL", "scroll", 204, 170, 85},
};

constexpr Row kTriggers[] = {
    {"STAGE PROPS",   "stage_props",   255, 136, 68},
    {"MOVING PLAT",   "mplat",         68,  204, 255},
    {"DEMON TRIGGER", "demon_trigger", 255, 68,  68},
};

// Label null: the key in capitals with blanks for "_".
constexpr Row kDecorations[] = {
    {nullptr, "skull", 204, 204, 170},         {nullptr, "torch", 255, 170, 34},
    {nullptr, "chain", 136, 136, 102},         {nullptr, "lava_crack", 255, 68, 0},
    {nullptr, "stalagmite", 102, 85, 68},      {nullptr, "stalactite", 102, 85, 68},
    {nullptr, "bone_pile", 204, 204, 187},     {nullptr, "fire_geyser", 255, 102, 0},
    {nullptr, "hell_gate", 136, 34, 68},       {nullptr, "ember_float", 255, 136, 34},
    {nullptr, "skull_wall", 187, 170, 136},    {nullptr, "demon_eye", 255, 34, 34},
    {nullptr, "rib_arch", 187, 170, 136},      {nullptr, "lava_pool", 255, 85, 0},
    {nullptr, "spike_pit", 136, 119, 85},      {nullptr, "candle", 255, 221, 136},
    {nullptr, "iron_door", 102, 102, 119},     {nullptr, "sigil", 170, 34, 68},
    {nullptr, "web", 204, 204, 204},           {nullptr, "crack_wall", 85, 68, 51},
    {nullptr, "rock", 102, 85, 68},            {nullptr, "rock_large", 85, 68, 51},
    {nullptr, "ember_vein", 255, 85, 0},       {nullptr, "coal_shrine", 34, 22, 10},
    {nullptr, "ash_drift", 136, 119, 102},     {nullptr, "obsidian_shard", 34, 20, 10},
    {nullptr, "lava_fall", 255, 68, 0},        {nullptr, "magma_bubble", 255, 102, 0},
    {nullptr, "ossuary_urn", 204, 187, 153},   {nullptr, "bone_canopy", 221, 204, 170},
    {nullptr, "crypt_seal", 136, 119, 85},     {nullptr, "iron_spike", 85, 68, 68},
    {nullptr, "hellfire_bowl", 255, 51, 0},    {nullptr, "banner", 170, 17, 17},
    {nullptr, "ice_crystal", 136, 204, 255},   {nullptr, "frost_glyph", 68, 136, 204},
    {nullptr, "frozen_soul", 170, 221, 255},   {nullptr, "spore_sack", 68, 136, 34},
    {nullptr, "fetid_pool", 34, 85, 17},       {nullptr, "plague_bell", 51, 102, 34},
    {nullptr, "soul_cage", 255, 136, 34},      {nullptr, "slag_heap", 136, 68, 17},
    {nullptr, "furnace_pipe", 102, 51, 17},    {nullptr, "blood_font", 204, 0, 0},
    {nullptr, "flesh_mound", 170, 34, 34},     {nullptr, "crimson_altar", 136, 0, 0},
    {nullptr, "rift_tear", 68, 0, 136},        {nullptr, "void_obelisk", 34, 0, 68},
    {nullptr, "null_shard", 102, 0, 204},      {nullptr, "chaos_throne", 204, 0, 34},
    {nullptr, "hell_mouth", 255, 34, 68},      {nullptr, "ruin_pillar", 136, 34, 0},
    {nullptr, "bg_cavern", 34, 24, 16},        {"BG LAVA GLO", "bg_lava_glow", 68, 24, 0},
    {nullptr, "bg_dark_sky", 8, 6, 18},        {nullptr, "bg_archway", 51, 34, 17},
    {nullptr, "bg_crevice", 16, 10, 6},        {nullptr, "bg_mural", 68, 34, 51},
};
// Keeps the table at 58 rows; expectKeyRows then requires the palette to list exactly as many.
static_assert(std::size(kDecorations) == 58);

// Maps "lava_crack" to "LAVA CRACK". The unsigned char cast keeps toupper defined for bytes above
// 127.
std::string capitals(const std::string& key) {
    std::string s = key;
    for (char& c : s) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// N is deduced from the table, so each call checks both the size and every row.
template <size_t N>
void expectKeyRows(int category, const Row (&rows)[N]) {
    const auto list = LevelEditor::buildPalette(category);
    // ASSERT stops the function before list[i] could index past a shorter palette.
    ASSERT_EQ(list.size(), N) << "category " << category;
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE("category " + std::to_string(category) + " row " + std::to_string(i));
        const PaletteEntry& e = list[i];
        EXPECT_EQ(e.label, rows[i].label ? std::string(rows[i].label) : capitals(rows[i].key));
        EXPECT_EQ(e.key, rows[i].key);
        // Palette colours carry full alpha, 255.
        EXPECT_EQ(e.colour, packColor(rows[i].r, rows[i].g, rows[i].b, 255));
        // Rows keyed by name are never tiles and keep tileCode 0.
        EXPECT_FALSE(e.isTile);
        EXPECT_EQ(e.tileCode, 0);
    }
}

}  // namespace

// The tile codes are not in ascending order (ROPE PLT, 7, sits third), so the expected order is
// the palette's own.
TEST(Palette, EveryCategoryListsItsRowsLabelsAndColours) {
    struct TileRow {
        const char* label;
        int code;
    } tiles[] = {{"AIR", 0},   {"SOLID", 1}, {"PLATFORM", 2}, {"ROPE PLT", 7}, {"COVER", 3},
                 {"CRATE", 4}, {"EXIT", 5},  {"LAVA", 6},     {"ROPE", 8}};
    // Floor Tiles, also shown for any category outside 1..4.
    for (int category : {0, 7, -1}) {
        const auto list = LevelEditor::buildPalette(category);
        ASSERT_EQ(list.size(), std::size(tiles)) << category;
        for (size_t i = 0; i < std::size(tiles); ++i) {
            EXPECT_EQ(list[i].label, tiles[i].label) << i;
            EXPECT_EQ(list[i].tileCode, tiles[i].code) << i;
            EXPECT_EQ(list[i].colour, tileColor(tiles[i].code)) << i;
            EXPECT_TRUE(list[i].isTile) << i;
            // Tile rows are identified by tileCode alone, with an empty key.
            EXPECT_TRUE(list[i].key.empty()) << i;
        }
    }
    expectKeyRows(1, kItems);
    expectKeyRows(2, kTriggers);
    expectKeyRows(3, kDecorations);

    const auto enemies = LevelEditor::buildPalette(4);
    ASSERT_EQ(enemies.size(), 80u);
    EXPECT_EQ(enemies[0].label, "Goomba");
    for (int t = 0; t < 80; ++t) {
        const EnemyType& type = kEnemyTypes[t];
        EXPECT_EQ(enemies[t].label, type.name) << t;
        EXPECT_EQ(enemies[t].colour, packColor(type.colour.r, type.colour.g, type.colour.b, 255)) << t;
        // Every enemy row shares the key "enemy", so only its index tells which type it is.
        EXPECT_EQ(enemies[t].key, "enemy") << t;
        EXPECT_FALSE(enemies[t].isTile) << t;
    }
}

TEST(Palette, DecorationKeysAreTheKindsTheGameDraws) {
    std::set<std::string> seen;
    for (const PaletteEntry& e : LevelEditor::buildPalette(3)) {
        EXPECT_NE(findDecorationShape(e.key), nullptr) << e.key;
        seen.insert(e.key);
    }
    // A duplicated key would shrink the set below the row count, and a missing kind would leave it
    // below kDecorationKindCount.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kDecorationKindCount));  // each kind once
}
