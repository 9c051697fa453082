/*
 * Holds the fixed table of enemy kinds and the one lookup into it. Each row gives a kind's name,
 * RGB colour, hit points, speed, width, height, a small flag column, the group it belongs to and a
 * palette description. The row index is the enemy type number, so a placement that stores a type
 * number finds its stats by indexing this table through enemyType. The static_assert pins the
 * table at 80 rows, and the array is declared with kEnemyTypeCount rows, so both counts must
 * change together when a row is added.
 */
#include "core/Enemies.h"

#include <algorithm>

// The enemy table. Rows 0-19 are the generic kinds; from row 20 on, six kinds
// for each of the ten hells. Speeds in px/s, sizes in px. Descriptions are
// flavour for the editor's palette; behaviour comes from the pattern each
// placement chooses.
// clang-format off
constexpr EnemyType kEnemyTypes[kEnemyTypeCount] = {
//   name                colour           hp speed  width  height st group              description
    {"Goomba",           {170, 102,  34}, 1, 30.0f, 12.0f, 14.0f, 1, "generic",          "Classic cave-dwelling walker"},                            // 0
    {"Shell",            { 68, 170,  68}, 1, 40.0f, 12.0f, 12.0f, 1, "generic",          "Slides fast when stomped"},                                // 1
    {"Spiky",            {204,  68,  34}, 1, 25.0f, 12.0f, 14.0f, 0, "generic",          "Armoured, cannot be stomped"},                             // 2
    {"Jumper",           { 68, 102, 204}, 1, 20.0f, 10.0f, 14.0f, 1, "generic",          "Springs about on coiled legs"},                            // 3
    {"Flyer",            {136,  68, 204}, 1, 50.0f, 14.0f, 10.0f, 1, "generic",          "Flies in sine-wave path"},                                 // 4
    {"Bat",              { 34,  34,  68}, 1, 35.0f, 12.0f, 8.0f,  1, "generic",          "Hangs in dark corners, flutters"},                         // 5
    {"Crab",             {204,  68,  68}, 2, 20.0f, 14.0f, 10.0f, 1, "generic",          "Hard-shelled scuttler, 2HP"},                              // 6
    {"Stalker",          { 68,  68,  34}, 1, 45.0f, 10.0f, 16.0f, 1, "generic",          "Tall and lean, creeps after you"},                         // 7
    {"Bouncer",          {204, 136,   0}, 1, 60.0f, 10.0f, 10.0f, 1, "generic",          "Rubbery ball that never sits still"},                      // 8
    {"Ghost",            {136, 136, 170}, 1, 20.0f, 12.0f, 12.0f, 1, "generic",          "Pale spirit drifting through walls"},                      // 9
    {"Armour",           {136, 136, 136}, 3, 15.0f, 14.0f, 16.0f, 1, "generic",          "Empty suit of armour, 3HP"},                               // 10
    {"Roller",           {204, 102,   0}, 1, 80.0f, 12.0f, 12.0f, 1, "generic",          "Curls up and rolls at speed"},                             // 11
    {"Shooter",          {170,  34,  34}, 1, 10.0f, 12.0f, 14.0f, 1, "generic",          "Slow gunner that keeps its distance"},                     // 12
    {"Lava Blob",        {255,  68,   0}, 1, 25.0f, 12.0f, 10.0f, 1, "generic",          "Dripping glob of molten rock"},                            // 13
    {"Skull",            {204, 204, 170}, 2, 20.0f, 12.0f, 12.0f, 1, "generic",          "Floating skull with burning eyes, 2HP"},                   // 14
    {"Shadow",           { 34,   0,  34}, 1, 55.0f, 10.0f, 16.0f, 1, "generic",          "Teleports to player side"},                                // 15
    {"Spike Ball",       {136, 136, 136}, 1, 40.0f, 10.0f, 10.0f, 0, "generic",          "Bristling iron ball, cannot be stomped"},                  // 16
    {"Demon Imp",        {170,  34,  34}, 1, 45.0f, 10.0f, 14.0f, 1, "generic",          "Small horned pest, quick on its feet"},                    // 17
    {"Ice Golem",        {136, 204, 255}, 3, 10.0f, 16.0f, 18.0f, 1, "generic",          "Slow frozen brute, 3HP"},                                  // 18
    {"Hell Hound",       {204,  68,   0}, 2, 70.0f, 14.0f, 12.0f, 0, "generic",          "Fast, low, leaps"},                                        // 19
    {"Ember Sprite",     {255, 102,   0}, 1, 40.0f, 10.0f, 12.0f, 1, "Infernal Caverns", "Flickering spark of cave fire"},                           // 20
    {"Cave Wraith",      { 51,  20,   8}, 1, 25.0f, 12.0f, 16.0f, 1, "Infernal Caverns", "Soot-dark spirit of the deep tunnels"},                    // 21
    {"Ash Crawler",      {102,  68,  34}, 1, 55.0f, 12.0f, 8.0f,  0, "Infernal Caverns", "Low ashen bug with a spiny back"},                         // 22
    {"Magma Larva",      {255,  51,   0}, 2, 20.0f, 14.0f, 10.0f, 1, "Infernal Caverns", "Glowing grub swollen with magma, 2HP"},                    // 23
    {"Stalactite Imp",   {136,  85,  51}, 1, 35.0f, 10.0f, 14.0f, 1, "Infernal Caverns", "Drops from the ceiling rock"},                             // 24
    {"Cinder Husk",      {204,  85,  34}, 2, 30.0f, 14.0f, 16.0f, 0, "Infernal Caverns", "Burnt-out shell, still smouldering, 2HP"},                 // 25
    {"Magma Drake",      {255,  68,   0}, 3, 35.0f, 16.0f, 14.0f, 0, "Lava Abyss",       "Young fire lizard in scaled hide, 3HP"},                   // 26
    {"Pyroclast",        {255, 136,   0}, 1, 70.0f, 10.0f, 10.0f, 1, "Lava Abyss",       "Hurtling chunk of volcanic rock"},                         // 27
    {"Lava Titan",       {221,  34,   0}, 4, 15.0f, 18.0f, 20.0f, 0, "Lava Abyss",       "Huge molten giant, 4HP — causes screen shake on stomp"},   // 28
    {"Slag Hopper",      {255,  85,   0}, 1, 50.0f, 10.0f, 12.0f, 1, "Lava Abyss",       "Leaps between cooling slag pools"},                        // 29
    {"Smoke Djinn",      {170,  68,   0}, 1, 45.0f, 12.0f, 16.0f, 1, "Lava Abyss",       "Coiling column of black smoke"},                           // 30
    {"Obsidian Golem",   { 34,  20,  10}, 3, 12.0f, 16.0f, 18.0f, 0, "Lava Abyss",       "Glass-black colossus, 3HP"},                               // 31
    {"Skeleton Knight",  {221, 204, 170}, 2, 25.0f, 12.0f, 16.0f, 0, "Bone Cathedral",   "Rusted blade and shield, 2HP"},                            // 32
    {"Rib Crawler",      {204, 187, 153}, 1, 40.0f, 16.0f, 8.0f,  0, "Bone Cathedral",   "Creeping cage of ribs, all edges"},                        // 33
    {"Bone Drake",       {187, 170, 136}, 3, 30.0f, 18.0f, 14.0f, 0, "Bone Cathedral",   "Skeletal dragon of the crypts, 3HP"},                      // 34
    {"Skull Comet",      {255, 255, 204}, 1, 90.0f, 10.0f, 10.0f, 1, "Bone Cathedral",   "Blazing skull that streaks past"},                         // 35
    {"Ash Acolyte",      {136, 128, 102}, 1, 20.0f, 10.0f, 16.0f, 1, "Bone Cathedral",   "Hooded cultist of the bone choir"},                        // 36
    {"Marrow Worm",      {221, 204, 187}, 2, 35.0f, 14.0f, 8.0f,  0, "Bone Cathedral",   "Pale burrower with bony plates, 2HP"},                     // 37
    {"Iron Guard",       {102,  85,  85}, 3, 20.0f, 14.0f, 18.0f, 0, "Demon Citadel",    "Citadel sentry in full plate, 3HP"},                       // 38
    {"Hellfire Archer",  {204,  34,   0}, 1, 15.0f, 10.0f, 16.0f, 1, "Demon Citadel",    "Looses burning arrows from the walls"},                    // 39
    {"Chain Demon",      {136,  34,  34}, 2, 30.0f, 12.0f, 16.0f, 1, "Demon Citadel",    "Wrapped in rattling chains, 2HP"},                         // 40
    {"Battlement Imp",   {170,  51,  17}, 1, 60.0f, 10.0f, 12.0f, 1, "Demon Citadel",    "Scurries along the ramparts"},                             // 41
    {"Furnace Knight",   { 85,  34,  17}, 4, 10.0f, 16.0f, 20.0f, 0, "Demon Citadel",    "Walking forge, 4HP, too hot to stomp"},                    // 42
    {"Siege Wraith",     {119,  51,  51}, 1, 50.0f, 12.0f, 14.0f, 1, "Demon Citadel",    "Ghost of a fallen besieger"},                              // 43
    {"Ice Specter",      {204, 238, 255}, 1, 40.0f, 10.0f, 16.0f, 1, "Frozen Torment",   "Frost-white phantom that chills the air"},                 // 44
    {"Frost Beetle",     {102, 153, 187}, 1, 50.0f, 12.0f, 8.0f,  0, "Frozen Torment",   "Ice-plated beetle, cannot be stomped"},                    // 45
    {"Cryo Drake",       {136, 187, 255}, 3, 25.0f, 16.0f, 14.0f, 1, "Frozen Torment",   "Frozen dragon with a brittle crest, 3HP"},                 // 46
    {"Hail Sprite",      {170, 204, 255}, 1, 60.0f, 8.0f,  10.0f, 1, "Frozen Torment",   "Tiny pellet of living hail"},                              // 47
    {"Permafrost Troll", { 85, 136, 170}, 3, 12.0f, 18.0f, 20.0f, 0, "Frozen Torment",   "Hulking troll rimed with ice, 3HP"},                       // 48
    {"Blizzard Shade",   {221, 238, 255}, 1, 55.0f, 10.0f, 16.0f, 1, "Frozen Torment",   "Whirling shadow of the snowstorm"},                        // 49
    {"Bog Wraith",       { 51, 136,  34}, 1, 30.0f, 10.0f, 16.0f, 1, "Plague Marshes",   "Drips marsh water wherever it drifts"},                    // 50
    {"Spore Hopper",     { 85, 170,  51}, 1, 45.0f, 12.0f, 12.0f, 1, "Plague Marshes",   "Puffs out spores with every jump"},                        // 51
    {"Plague Leech",     { 34, 102,  20}, 2, 60.0f, 14.0f, 6.0f,  0, "Plague Marshes",   "Flat, slimy and fast, 2HP"},                               // 52
    {"Fungal Golem",     { 68, 136,  34}, 3, 10.0f, 16.0f, 18.0f, 0, "Plague Marshes",   "Mushroom-covered hulk, 3HP"},                              // 53
    {"Miasma Sprite",    {102, 204,  68}, 1, 50.0f, 10.0f, 12.0f, 1, "Plague Marshes",   "Little cloud of sickly green"},                            // 54
    {"Thorn Crawler",    { 51, 102,  17}, 2, 35.0f, 16.0f, 8.0f,  0, "Plague Marshes",   "Bramble-backed creeper, 2HP"},                             // 55
    {"Furnace Shade",    {255, 136,  34}, 1, 40.0f, 10.0f, 16.0f, 1, "Soul Furnace",     "Ghost of a stoker, glowing at the seams"},                 // 56
    {"Cinder Golem",     {170,  85,  17}, 3, 15.0f, 16.0f, 18.0f, 0, "Soul Furnace",     "Heap of burning slag, 3HP"},                               // 57
    {"Bellows Demon",    {255,  85,   0}, 1, 55.0f, 12.0f, 14.0f, 1, "Soul Furnace",     "Wheezes hot air as it moves"},                             // 58
    {"Rivet Wraith",     {136,  85,  34}, 1, 35.0f, 10.0f, 16.0f, 1, "Soul Furnace",     "Rattles with loose iron rivets"},                          // 59
    {"Molten Piston",    {204,  68,   0}, 2, 20.0f, 14.0f, 18.0f, 0, "Soul Furnace",     "Pumping engine of the furnace, 2HP"},                      // 60
    {"Smelt Imp",        {255, 102,   0}, 1, 65.0f, 8.0f,  12.0f, 1, "Soul Furnace",     "Tiny, quick, reeking of hot metal"},                       // 61
    {"Sanguine Wraith",  {204,   0,   0}, 1, 35.0f, 10.0f, 16.0f, 1, "Blood Wastes",     "Red mist in a tattered shape"},                            // 62
    {"Flesh Hound",      {170,  17,  17}, 2, 65.0f, 14.0f, 10.0f, 0, "Blood Wastes",     "Skinless hound that bites hard, 2HP"},                     // 63
    {"Crimson Golem",    {255,  34,  34}, 3, 12.0f, 16.0f, 20.0f, 0, "Blood Wastes",     "Clotted giant of the wastes, 3HP"},                        // 64
    {"Bone Archer",      {221, 136, 136}, 1, 15.0f, 10.0f, 16.0f, 1, "Blood Wastes",     "Skeletal bowman of the blood plains"},                     // 65
    {"Barrow Crawler",   {187,  34,  34}, 2, 40.0f, 16.0f, 8.0f,  0, "Blood Wastes",     "Crawls out of shallow graves, 2HP"},                       // 66
    {"Vein Specter",     {153,   0,   0}, 1, 50.0f, 10.0f, 14.0f, 1, "Blood Wastes",     "Pulsing phantom threaded with veins"},                     // 67
    {"Void Crawler",     { 34,   0,  68}, 1, 40.0f, 12.0f, 12.0f, 1, "Void Abyss",       "Shadowy bug from between worlds"},                         // 68
    {"Rift Shade",       { 68,   0, 136}, 1, 30.0f, 10.0f, 16.0f, 1, "Void Abyss",       "Slips through cracks in the dark"},                        // 69
    {"Null Golem",       { 17,   0,  34}, 3, 10.0f, 16.0f, 20.0f, 0, "Void Abyss",       "Hollow giant made of nothing, 3HP"},                       // 70
    {"Entropy Sprite",   {102,   0, 204}, 1, 70.0f, 8.0f,  10.0f, 1, "Void Abyss",       "Flickering speck of undoing"},                             // 71
    {"Abyss Drake",      { 51,   0, 102}, 3, 30.0f, 18.0f, 14.0f, 0, "Void Abyss",       "Dragon of the endless dark, 3HP"},                         // 72
    {"Star Devourer",    {136,   0, 255}, 2, 45.0f, 14.0f, 14.0f, 0, "Void Abyss",       "Maw that swallows the light, 2HP"},                        // 73
    {"Chaos Imp",        {255,  34,  68}, 1, 80.0f, 10.0f, 14.0f, 1, "Pandemonium",      "Cackling imp, blindingly quick"},                          // 74
    {"Pandemon",         {204,   0,  34}, 3, 30.0f, 14.0f, 18.0f, 0, "Pandemonium",      "Horned lord of the last hell, 3HP"},                       // 75
    {"Hellborn",         {255,  68,   0}, 2, 55.0f, 12.0f, 16.0f, 1, "Pandemonium",      "Warrior born of the pit's fire, 2HP"},                     // 76
    {"Ruin Golem",       {136,  34,   0}, 4, 10.0f, 20.0f, 22.0f, 0, "Pandemonium",      "Titan of broken stone, 4HP"},                              // 77
    {"Archon Shade",     {170,   0,  68}, 2, 45.0f, 12.0f, 18.0f, 1, "Pandemonium",      "Shadow of a fallen ruler, 2HP"},                           // 78
    {"Total Entropy",    {255,   0, 255}, 1, 90.0f, 8.0f,  10.0f, 1, "Pandemonium",      "Screaming mote of all-consuming chaos, suicidally fast"},  // 79
};
// clang-format on
static_assert(sizeof(kEnemyTypes) / sizeof(kEnemyTypes[0]) == 80, "the enemy table has 80 rows");

// Clamps the index instead of failing, so any int returns a row that lives for the whole program.
// Because kEnemyTypeCount must equal 80, type -5 gives row 0 ("Goomba") and type 200 gives row 79
// ("Total Entropy"). A bad stored type therefore shows up as an edge kind, not as a crash.
const EnemyType& enemyType(int type) { return kEnemyTypes[std::clamp(type, 0, kEnemyTypeCount - 1)]; }
