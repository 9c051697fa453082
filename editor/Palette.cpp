/*
 * Builds the list that each category tab of the left panel shows. Tiles come from kTileRows,
 * coloured by tileColor. Items, triggers and decorations come from KeyRow tables through
 * keyEntries, which sets each entry's label, colour and key. Enemies come from kEnemyTypes.
 * buildPalette picks the list by category number, and every call builds a fresh vector, so nothing
 * here keeps state between calls.
 */
#include <array>
#include <cctype>
#include <string_view>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The palette: what each category tab lists. The lists are rebuilt on every
// use; an entry's place in its list is the selection.

namespace {

// One tile entry: the label the list shows and the tile code the entry paints.
struct TileRow {
    const char* label;
    uint8_t code;
};

// Listed as the tiles are used rather than by code: row 3 paints the rope
// platform (7), the cover block comes after it.
constexpr TileRow kTileRows[] = {
    {"AIR",      0},
    {"SOLID",    1},
    {"PLATFORM", 2},
    {"ROPE PLT", 7},
    {"COVER",    3},
    {"CRATE",    4},
    {"EXIT",     5},
    {"LAVA",     6},
    {"ROPE",     8},
};
// The count is pinned because a selection is an index. A row added or moved changes which tile an
// existing index paints, and this assert has to change with it.
static_assert(std::size(kTileRows) == 9);

// A row of a keyed category: the key is what the entry places, and r, g, b give its swatch colour.
struct KeyRow {
    const char* label;  // null: derived from the key
    const char* key;
    uint8_t r, g, b;
};

constexpr KeyRow kItemRows[] = {
    {"SHARD",  "shard",  255, 221, 68},
    {"SCROLL", "scroll", 204, 170, 85},
};
static_assert(std::size(kItemRows) == 2);

constexpr KeyRow kTriggerRows[] = {
    {"STAGE PROPS",   "stage_props",   255, 136, 68},
    {"MOVING PLAT",   "mplat",         68,  204, 255},
    {"DEMON TRIGGER", "demon_trigger", 255, 68,  68},
};
static_assert(std::size(kTriggerRows) == 3);

// The decoration kinds in palette order. The label is the key in capitals
// with blanks for "_", except where the list's width cuts it short.
constexpr KeyRow kDecorationRows[] = {
    {nullptr,       "skull",          204, 204, 170},
    {nullptr,       "torch",          255, 170, 34},
    {nullptr,       "chain",          136, 136, 102},
    {nullptr,       "lava_crack",     255, 68,  0},
    {nullptr,       "stalagmite",     102, 85,  68},
    {nullptr,       "stalactite",     102, 85,  68},
    {nullptr,       "bone_pile",      204, 204, 187},
    {nullptr,       "fire_geyser",    255, 102, 0},
    {nullptr,       "hell_gate",      136, 34,  68},
    {nullptr,       "ember_float",    255, 136, 34},
    {nullptr,       "skull_wall",     187, 170, 136},
    {nullptr,       "demon_eye",      255, 34,  34},
    {nullptr,       "rib_arch",       187, 170, 136},
    {nullptr,       "lava_pool",      255, 85,  0},
    {nullptr,       "spike_pit",      136, 119, 85},
    {nullptr,       "candle",         255, 221, 136},
    {nullptr,       "iron_door",      102, 102, 119},
    {nullptr,       "sigil",          170, 34,  68},
    {nullptr,       "web",            204, 204, 204},
    {nullptr,       "crack_wall",     85,  68,  51},
    {nullptr,       "rock",           102, 85,  68},
    {nullptr,       "rock_large",     85,  68,  51},
    {nullptr,       "ember_vein",     255, 85,  0},
    {nullptr,       "coal_shrine",    34,  22,  10},
    {nullptr,       "ash_drift",      136, 119, 102},
    {nullptr,       "obsidian_shard", 34,  20,  10},
    {nullptr,       "lava_fall",      255, 68,  0},
    {nullptr,       "magma_bubble",   255, 102, 0},
    {nullptr,       "ossuary_urn",    204, 187, 153},
    {nullptr,       "bone_canopy",    221, 204, 170},
    {nullptr,       "crypt_seal",     136, 119, 85},
    {nullptr,       "iron_spike",     85,  68,  68},
    {nullptr,       "hellfire_bowl",  255, 51,  0},
    {nullptr,       "banner",         170, 17,  17},
    {nullptr,       "ice_crystal",    136, 204, 255},
    {nullptr,       "frost_glyph",    68,  136, 204},
    {nullptr,       "frozen_soul",    170, 221, 255},
    {nullptr,       "spore_sack",     68,  136, 34},
    {nullptr,       "fetid_pool",     34,  85,  17},
    {nullptr,       "plague_bell",    51,  102, 34},
    {nullptr,       "soul_cage",      255, 136, 34},
    {nullptr,       "slag_heap",      136, 68,  17},
    {nullptr,       "furnace_pipe",   102, 51,  17},
    {nullptr,       "blood_font",     204, 0,   0},
    {nullptr,       "flesh_mound",    170, 34,  34},
    {nullptr,       "crimson_altar",  136, 0,   0},
    {nullptr,       "rift_tear",      68,  0,   136},
    {nullptr,       "void_obelisk",   34,  0,   68},
    {nullptr,       "null_shard",     102, 0,   204},
    {nullptr,       "chaos_throne",   204, 0,   34},
    {nullptr,       "hell_mouth",     255, 34,  68},
    {nullptr,       "ruin_pillar",    136, 34,  0},
    {nullptr,       "bg_cavern",      34,  24,  16},
    {"BG LAVA GLO", "bg_lava_glow",   68,  24,  0},
    {nullptr,       "bg_dark_sky",    8,   6,   18},
    {nullptr,       "bg_archway",     51,  34,  17},
    {nullptr,       "bg_crevice",     16,  10,  6},
    {nullptr,       "bg_mural",       68,  34,  51},
};
// Adding a decoration forces this count to change. It also shifts the palette index of every row
// after the new one.
static_assert(std::size(kDecorationRows) == 58);

// Turns a key into its label, e.g. "lava_crack" becomes "LAVA CRACK". The cast to unsigned char
// keeps std::toupper defined for bytes above 127.
std::string labelOfKey(std::string_view key) {
    std::string label(key);
    for (char& c : label) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

// Takes the array by reference so that N is the table's row count and the vector is reserved once.
// Entries built here set no isTile or tileCode; only the key tells what they place.
template <size_t N>
std::vector<PaletteEntry> keyEntries(const KeyRow (&rows)[N]) {
    std::vector<PaletteEntry> list;
    list.reserve(N);
    for (const KeyRow& row : rows) {
        PaletteEntry& e = list.emplace_back();
        // An explicit label wins; a null label falls back to labelOfKey.
        e.label = row.label ? std::string(row.label) : labelOfKey(row.key);
        e.colour = packColor(row.r, row.g, row.b);
        e.key = row.key;
    }
    return list;
}

}  // namespace

// Category numbers follow the tab order: 0 tiles, 1 items, 2 triggers, 3 decorations, 4 enemies.
std::vector<PaletteEntry> LevelEditor::buildPalette(int category) {
    switch (category) {
        case 1: return buildItemPalette();
        case 2: return buildTriggerPalette();
        case 3: return buildDecorationPalette();
        case 4: return buildEnemyPalette();
        default: return buildTilePalette();  // any other value shows the tiles
    }
}

std::vector<PaletteEntry> LevelEditor::buildTilePalette() {
    std::vector<PaletteEntry> list;
    list.reserve(std::size(kTileRows));
    for (const TileRow& row : kTileRows) {
        PaletteEntry& e = list.emplace_back();
        e.label = row.label;
        // The swatch uses the same tileColor as the minimap, so a palette tile matches its minimap
        // pixels.
        e.colour = tileColor(row.code);
        e.tileCode = row.code;
        e.isTile = true;
    }
    return list;
}

std::vector<PaletteEntry> LevelEditor::buildItemPalette() { return keyEntries(kItemRows); }
std::vector<PaletteEntry> LevelEditor::buildTriggerPalette() { return keyEntries(kTriggerRows); }
std::vector<PaletteEntry> LevelEditor::buildDecorationPalette() { return keyEntries(kDecorationRows); }

// One entry per enemy type, in type order: an entry's index is the type it places.
std::vector<PaletteEntry> LevelEditor::buildEnemyPalette() {
    std::vector<PaletteEntry> list;
    list.reserve(kEnemyTypeCount);
    for (const EnemyType& type : kEnemyTypes) {
        PaletteEntry& e = list.emplace_back();
        e.label = type.name;
        e.colour = packColor(type.colour.r, type.colour.g, type.colour.b);
        // Every enemy entry carries the same key, so the type can only come from the entry's
        // index, not from the entry itself.
        e.key = "enemy";
    }
    return list;
}
