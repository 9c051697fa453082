/*
 * Compares the game's enemy type table, kEnemyTypes, row by row against a separately typed copy of
 * the design values, and checks the descriptions the design spells out. kExpected is indexed
 * exactly like kEnemyTypes, so a row's position is its type number. The single test walks both
 * arrays in step and compares every field. Each failure names the row and the expected name.
 * Descriptions are compared only for the rows listed in kDescriptions; the rest are not checked.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/Enemies.h"

// The enemy type table, every row and every value as the game's design gives
// it, typed out here on its own so that a slip in either copy shows.

namespace {

// Channels are plain ints so the design colours can be written as 0..255 literals. Each channel is
// compared on its own against got.colour.
struct Rgb {
    int r, g, b;
};

// Field order must match the brace order in kExpected. Swapping two int fields would make every
// row compare the wrong values without any compile error.
struct ExpectedType {
    const char* name;
    Rgb colour;
    int hp;
    // Whole pixels per second here. The test casts it to float before comparing with got.speed,
    // and exact equality holds because integers this small convert to float without loss.
    int speed;  // px/s
    // Like speed, these are compared as floats after a cast, so a fractional size in the game
    // table would fail the test.
    int width, height;  // px
    // Kept as 0 or 1 and compared with EXPECT_EQ, so the game's field must compare equal to these
    // integers.
    int stompable;
    // Rows 0 to 19 are "generic". After that each named group takes a block of six rows: 20 to 25
    // are Infernal Caverns, 26 to 31 Lava Abyss, and so on up to 74 to 79, Pandemonium. The test
    // compares the text with EXPECT_STREQ, not the pointer.
    const char* group;
};

// The trailing number on each row is its index and must match the position of the same type in
// kEnemyTypes. Inserting or removing a row shifts every later comparison. Repeated colours, as on
// rows 10 and 16, are allowed because only position matters.
constexpr ExpectedType kExpected[] = {
    {"Goomba",           {170, 102,  34}, 1, 30, 12, 14, 1, "generic"},  // 0
    {"Shell",            { 68, 170,  68}, 1, 40, 12, 12, 1, "generic"},  // 1
    {"Spiky",            {204,  68,  34}, 1, 25, 12, 14, 0, "generic"},  // 2
    {"Jumper",           { 68, 102, 204}, 1, 20, 10, 14, 1, "generic"},  // 3
    {"Flyer",            {136,  68, 204}, 1, 50, 14, 10, 1, "generic"},  // 4
    {"Bat",              { 34,  34,  68}, 1, 35, 12,  8, 1, "generic"},  // 5
    {"Crab",             {204,  68,  68}, 2, 20, 14, 10, 1, "generic"},  // 6
    {"Stalker",          { 68,  68,  34}, 1, 45, 10, 16, 1, "generic"},  // 7
    {"Bouncer",          {204, 136,   0}, 1, 60, 10, 10, 1, "generic"},  // 8
    {"Ghost",            {136, 136, 170}, 1, 20, 12, 12, 1, "generic"},  // 9
    {"Armour",           {136, 136, 136}, 3, 15, 14, 16, 1, "generic"},  // 10
    {"Roller",           {204, 102,   0}, 1, 80, 12, 12, 1, "generic"},  // 11
    {"Shooter",          {170,  34,  34}, 1, 10, 12, 14, 1, "generic"},  // 12
    {"Lava Blob",        {255,  68,   0}, 1, 25, 12, 10, 1, "generic"},  // 13
    {"Skull",            {204, 204, 170}, 2, 20, 12, 12, 1, "generic"},  // 14
    {"Shadow",           { 34,   0,  34}, 1, 55, 10, 16, 1, "generic"},  // 15
    {"Spike Ball",       {136, 136, 136}, 1, 40, 10, 10, 0, "generic"},  // 16
    {"Demon Imp",        {170,  34,  34}, 1, 45, 10, 14, 1, "generic"},  // 17
    {"Ice Golem",        {136, 204, 255}, 3, 10, 16, 18, 1, "generic"},  // 18
    {"Hell Hound",       {204,  68,   0}, 2, 70, 14, 12, 0, "generic"},  // 19
    {"Ember Sprite",     {255, 102,   0}, 1, 40, 10, 12, 1, "Infernal Caverns"},  // 20
    {"Cave Wraith",      { 51,  20,   8}, 1, 25, 12, 16, 1, "Infernal Caverns"},  // 21
    {"Ash Crawler",      {102,  68,  34}, 1, 55, 12,  8, 0, "Infernal Caverns"},  // 22
    {"Magma Larva",      {255,  51,   0}, 2, 20, 14, 10, 1, "Infernal Caverns"},  // 23
    {"Stalactite Imp",   {136,  85,  51}, 1, 35, 10, 14, 1, "Infernal Caverns"},  // 24
    {"Cinder Husk",      {204,  85,  34}, 2, 30, 14, 16, 0, "Infernal Caverns"},  // 25
    {"Magma Drake",      {255,  68,   0}, 3, 35, 16, 14, 0, "Lava Abyss"},  // 26
    {"Pyroclast",        {255, 136,   0}, 1, 70, 10, 10, 1, "Lava Abyss"},  // 27
    {"Lava Titan",       {221,  34,   0}, 4, 15, 18, 20, 0, "Lava Abyss"},  // 28
    {"Slag Hopper",      {255,  85,   0}, 1, 50, 10, 12, 1, "Lava Abyss"},  // 29
    {"Smoke Djinn",      {170,  68,   0}, 1, 45, 12, 16, 1, "Lava Abyss"},  // 30
    {"Obsidian Golem",   { 34,  20,  10}, 3, 12, 16, 18, 0, "Lava Abyss"},  // 31
    {"Skeleton Knight",  {221, 204, 170}, 2, 25, 12, 16, 0, "Bone Cathedral"},  // 32
    {"Rib Crawler",      {204, 187, 153}, 1, 40, 16,  8, 0, "Bone Cathedral"},  // 33
    {"Bone Drake",       {187, 170, 136}, 3, 30, 18, 14, 0, "Bone Cathedral"},  // 34
    {"Skull Comet",      {255, 255, 204}, 1, 90, 10, 10, 1, "Bone Cathedral"},  // 35
    {"Ash Acolyte",      {136, 128, 102}, 1, 20, 10, 16, 1, "Bone Cathedral"},  // 36
    {"Marrow Worm",      {221, 204, 187}, 2, 35, 14,  8, 0, "Bone Cathedral"},  // 37
    {"Iron Guard",       {102,  85,  85}, 3, 20, 14, 18, 0, "Demon Citadel"},  // 38
    {"Hellfire Archer",  {204,  34,   0}, 1, 15, 10, 16, 1, "Demon Citadel"},  // 39
    {"Chain Demon",      {136,  34,  34}, 2, 30, 12, 16, 1, "Demon Citadel"},  // 40
    {"Battlement Imp",   {170,  51,  17}, 1, 60, 10, 12, 1, "Demon Citadel"},  // 41
    {"Furnace Knight",   { 85,  34,  17}, 4, 10, 16, 20, 0, "Demon Citadel"},  // 42
    {"Siege Wraith",     {119,  51,  51}, 1, 50, 12, 14, 1, "Demon Citadel"},  // 43
    {"Ice Specter",      {204, 238, 255}, 1, 40, 10, 16, 1, "Frozen Torment"},  // 44
    {"Frost Beetle",     {102, 153, 187}, 1, 50, 12,  8, 0, "Frozen Torment"},  // 45
    {"Cryo Drake",       {136, 187, 255}, 3, 25, 16, 14, 1, "Frozen Torment"},  // 46
    {"Hail Sprite",      {170, 204, 255}, 1, 60,  8, 10, 1, "Frozen Torment"},  // 47
    {"Permafrost Troll", { 85, 136, 170}, 3, 12, 18, 20, 0, "Frozen Torment"},  // 48
    {"Blizzard Shade",   {221, 238, 255}, 1, 55, 10, 16, 1, "Frozen Torment"},  // 49
    {"Bog Wraith",       { 51, 136,  34}, 1, 30, 10, 16, 1, "Plague Marshes"},  // 50
    {"Spore Hopper",     { 85, 170,  51}, 1, 45, 12, 12, 1, "Plague Marshes"},  // 51
    {"Plague Leech",     { 34, 102,  20}, 2, 60, 14,  6, 0, "Plague Marshes"},  // 52
    {"Fungal Golem",     { 68, 136,  34}, 3, 10, 16, 18, 0, "Plague Marshes"},  // 53
    {"Miasma Sprite",    {102, 204,  68}, 1, 50, 10, 12, 1, "Plague Marshes"},  // 54
    {"Thorn Crawler",    { 51, 102,  17}, 2, 35, 16,  8, 0, "Plague Marshes"},  // 55
    {"Furnace Shade",    {255, 136,  34}, 1, 40, 10, 16, 1, "Soul Furnace"},  // 56
    {"Cinder Golem",     {170,  85,  17}, 3, 15, 16, 18, 0, "Soul Furnace"},  // 57
    {"Bellows Demon",    {255,  85,   0}, 1, 55, 12, 14, 1, "Soul Furnace"},  // 58
    {"Rivet Wraith",     {136,  85,  34}, 1, 35, 10, 16, 1, "Soul Furnace"},  // 59
    {"Molten Piston",    {204,  68,   0}, 2, 20, 14, 18, 0, "Soul Furnace"},  // 60
    {"Smelt Imp",        {255, 102,   0}, 1, 65,  8, 12, 1, "Soul Furnace"},  // 61
    {"Sanguine Wraith",  {204,   0,   0}, 1, 35, 10, 16, 1, "Blood Wastes"},  // 62
    {"Flesh Hound",      {170,  17,  17}, 2, 65, 14, 10, 0, "Blood Wastes"},  // 63
    {"Crimson Golem",    {255,  34,  34}, 3, 12, 16, 20, 0, "Blood Wastes"},  // 64
    {"Bone Archer",      {221, 136, 136}, 1, 15, 10, 16, 1, "Blood Wastes"},  // 65
    {"Barrow Crawler",   {187,  34,  34}, 2, 40, 16,  8, 0, "Blood Wastes"},  // 66
    {"Vein Specter",     {153,   0,   0}, 1, 50, 10, 14, 1, "Blood Wastes"},  // 67
    {"Void Crawler",     { 34,   0,  68}, 1, 40, 12, 12, 1, "Void Abyss"},  // 68
    {"Rift Shade",       { 68,   0, 136}, 1, 30, 10, 16, 1, "Void Abyss"},  // 69
    {"Null Golem",       { 17,   0,  34}, 3, 10, 16, 20, 0, "Void Abyss"},  // 70
    {"Entropy Sprite",   {102,   0, 204}, 1, 70,  8, 10, 1, "Void Abyss"},  // 71
    {"Abyss Drake",      { 51,   0, 102}, 3, 30, 18, 14, 0, "Void Abyss"},  // 72
    {"Star Devourer",    {136,   0, 255}, 2, 45, 14, 14, 0, "Void Abyss"},  // 73
    {"Chaos Imp",        {255,  34,  68}, 1, 80, 10, 14, 1, "Pandemonium"},  // 74
    {"Pandemon",         {204,   0,  34}, 3, 30, 14, 18, 0, "Pandemonium"},  // 75
    {"Hellborn",         {255,  68,   0}, 2, 55, 12, 16, 1, "Pandemonium"},  // 76
    {"Ruin Golem",       {136,  34,   0}, 4, 10, 20, 22, 0, "Pandemonium"},  // 77
    {"Archon Shade",     {170,   0,  68}, 2, 45, 12, 18, 1, "Pandemonium"},  // 78
    {"Total Entropy",    {255,   0, 255}, 1, 90,  8, 10, 1, "Pandemonium"},  // 79
};
// Fixes the copy at 80 rows at compile time. Together with the runtime ASSERT on kEnemyTypeCount,
// the test loop never indexes past either array.
static_assert(std::size(kExpected) == 80);

// Here row is an index into kEnemyTypes and must stay below 80. Rows not listed in kDescriptions
// keep whatever description the game gives them.
struct ExpectedDescription {
    int row;
    const char* text;
};

// The descriptions the design writes out; the others are the game's own.
constexpr ExpectedDescription kDescriptions[] = {
    {0, "Classic cave-dwelling walker"},
    {1, "Slides fast when stomped"},
    {2, "Armoured, cannot be stomped"},
    {4, "Flies in sine-wave path"},
    {15, "Teleports to player side"},
    {19, "Fast, low, leaps"},
    {28, "Huge molten giant, 4HP \u2014 causes screen shake on stomp"},
    {79, "Screaming mote of all-consuming chaos, suicidally fast"},
};

}  // namespace

TEST(EnemyTable, EveryRowMatchesTheDesign) {
    // ASSERT rather than EXPECT, because the loop below reads kExpected up to kEnemyTypeCount. A
    // larger count would read past the 80 expected rows.
    ASSERT_EQ(kEnemyTypeCount, 80);
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const EnemyType& got = kEnemyTypes[i];
        const ExpectedType& want = kExpected[i];
        // STREQ compares characters, so the game table may point at any storage as long as the
        // text matches.
        EXPECT_STREQ(got.name, want.name) << "row " << i;
        EXPECT_EQ(got.colour.r, want.colour.r) << "row " << i << " " << want.name;
        EXPECT_EQ(got.colour.g, want.colour.g) << "row " << i << " " << want.name;
        EXPECT_EQ(got.colour.b, want.colour.b) << "row " << i << " " << want.name;
        EXPECT_EQ(got.hp, want.hp) << "row " << i << " " << want.name;
        // The expected int is cast to float so both sides have the game field's type, avoiding an
        // int-to-float comparison warning.
        EXPECT_EQ(got.speed, static_cast<float>(want.speed)) << "row " << i << " " << want.name;
        EXPECT_EQ(got.width, static_cast<float>(want.width)) << "row " << i << " " << want.name;
        EXPECT_EQ(got.height, static_cast<float>(want.height)) << "row " << i << " " << want.name;
        EXPECT_EQ(got.stompable, want.stompable) << "row " << i << " " << want.name;
        // Every message carries the row number and expected name, so a failure among 80 rows
        // points straight at the entry.
        EXPECT_STREQ(got.group, want.group) << "row " << i << " " << want.name;
    }
    for (const ExpectedDescription& d : kDescriptions) EXPECT_STREQ(kEnemyTypes[d.row].description, d.text) << d.row;
}
