/*
 * Builds the sprite pictures from character art: each Art entry ties a sprite slot to its size,
 * its rows of characters and a palette that maps characters to ARGB words. Compile-time checks
 * reject any picture whose row count, row width or characters disagree with its entry, so a slip
 * in the art stops the build. spritePicture finds a slot in kArt and expands its rows into pixel
 * words, with '.' becoming 0, which SpritePicture treats as transparent. Slots with no entry, such
 * as the mirrored hero slots, yield an empty picture.
 */
#include "render/SpriteArt.h"

#include <array>
#include <span>
#include <string_view>

#include "render/Renderer.h"

// The sprite set's pictures as character art. Each picture has its own small
// palette of ARGB words; '.' is a transparent pixel. Heroes face right.

namespace {

// One palette entry: the character used in a picture's rows and the ARGB word written for each
// pixel holding that character.
struct Ink {
    char key;
    uint32_t argb;
};

// Ties a sprite slot to its picture. The spans only view the namespace-level constexpr tables, so
// an Art stays valid for the program's life; width and height are the sizes the static_assert
// holds the rows to.
struct Art {
    int slot;
    int width;
    int height;
    std::span<const std::string_view> rows;
    std::span<const Ink> palette;
};

// --- tiles (10x10) --------------------------------------------------------

constexpr Ink kStoneInk[] = {
    {'L', 0xFFA897B4},  // lit top edge and left bevel
    {'l', 0xFF8A7898},  // bevel shade
    {'F', 0xFF5E4A6E},  // face
    {'f', 0xFF503E60},  // face speckle
    {'M', 0xFF22182A},  // mortar
};
constexpr std::string_view kStone[] = {
    "LLLLLLLLLL",
    "LlFFFFFFFF",
    "LFFFfFFFFf",
    "LFFFFFFfFF",
    "MMMMMMMMMM",
    "FFFMLlFFFF",
    "FfFMLFFFfF",
    "FFFMLFFFFF",
    "fFFMLFfFFF",
    "MMMMMMMMMM",
};

constexpr Ink kPlankInk[] = {
    {'T', 0xFFE2BC7C},  // tan top edge
    {'W', 0xFFA8743C},  // plank face
    {'w', 0xFF8C5E2C},  // grain
    {'S', 0xFF3A2410},  // stud
    {'B', 0xFF5C3616},  // dark lower half
    {'K', 0xFF3A200A},  // lower grain and bottom edge
};
constexpr std::string_view kPlank[] = {
    "TTTTTTTTTT",
    "WWWwWWWWWW",
    "WSWWWWWWSW",
    "WWWWWWwWWW",
    "WSWWwWWWSW",
    "BBBBBBBBBB",
    "BBKBBBBBBB",
    "BBBBBBKBBB",
    "BKBBBBBBBB",
    "KKKKKKKKKK",
};

constexpr Ink kCoverInk[] = {
    {'G', 0xFF1E4A26},  // block
    {'H', 0xFF2A5E32},  // upper edge
    {'g', 0xFF5AAA5C},  // inner outline
    {'D', 0xFF10301A},  // lower edge
};
constexpr std::string_view kCover[] = {
    "HHHHHHHHHH",
    "HGGGGGGGGD",
    "HGggggggGD",
    "HGgGGGGgGD",
    "HGgGGGGgGD",
    "HGgGGGGgGD",
    "HGgGGGGgGD",
    "HGggggggGD",
    "HGGGGGGGGD",
    "DDDDDDDDDD",
};

constexpr Ink kLavaInk[] = {
    {'Y', 0xFFFFE45A},  // ripple crest
    {'O', 0xFFFF9A1E},  // bright orange
    {'o', 0xFFF0641A},  // orange
    {'R', 0xFFC8300E},  // red
    {'r', 0xFF961A0A},  // deep red
    {'d', 0xFF6A0C06},  // darkest
};
// The two lava frames share kLavaInk and one 10x10 size; kArt gives them the consecutive slots
// kSpriteLavaA and kSpriteLavaB.
constexpr std::string_view kLavaA[] = {
    "YYOOOYYOOO",
    "OOYOYOOYOY",
    "OoOOOoOOOo",
    "oooRoooooR",
    "oRRRRRoRRR",
    "RRRRRRRRRR",
    "RRrRRRRrRR",
    "rrrrRrrrrr",
    "rrdrrrrdrr",
    "dddddddddd",
};
constexpr std::string_view kLavaB[] = {
    "OOOYYOOOYY",
    "YOYOOYOYOO",
    "OOOoOOOOoO",
    "oooooRoooo",
    "RRoRRRRRoR",
    "RRRRRRRRRR",
    "RRRRrRRRRr",
    "rRrrrrrRrr",
    "rrrrdrrrrd",
    "dddddddddd",
};

constexpr Ink kCrateInk[] = {
    {'P', 0xFF7E7090},  // frame
    {'p', 0xFF5A4E68},  // frame shade
    {'b', 0xFF946232},  // plank
    {'h', 0xFF5E3A18},  // hatching
    {'K', 0xFF24160C},  // cross bar and bottom edge
};
constexpr std::string_view kCrate[] = {
    "PPPPPPPPPP",
    "PbhbbhbbhP",
    "PhbbhbbhbP",
    "PbbhbbhbbP",
    "PKKKKKKKKp",
    "PbhbbhbbhP",
    "PhbbhbbhbP",
    "PbbhbbhbbP",
    "PhbbhbbhbP",
    "KKKKKKKKKK",
};

constexpr Ink kExitInk[] = {
    {'1', 0xFF3A1050},  // dark purple rim
    {'2', 0xFF6A2288},
    {'3', 0xFFA04AB8},
    {'4', 0xFFDA92DA},
    {'5', 0xFFFFEAF6},  // pale pink-white core
};
// The '.' corners come out as alpha 0, the only transparent pixels among the 10x10 tile pictures.
constexpr std::string_view kExit[] = {
    ".11111111.",
    "1122222211",
    "1223333221",
    "1234444321",
    "1234554321",
    "1234554321",
    "1234444321",
    "1223333221",
    "1122222211",
    ".11111111.",
};

// --- hero (10x18, facing right) -------------------------------------------

constexpr Ink kHeroInk[] = {
    {'H', 0xFF3A2418},  // hair
    {'h', 0xFF5E3C24},  // hair highlight
    {'S', 0xFFF2C494},  // skin
    {'s', 0xFFC48C5C},  // skin shade
    {'E', 0xFF18141E},  // eye
    {'J', 0xFF3C5E90},  // jacket
    {'j', 0xFF283F66},  // jacket shade, far arm
    {'W', 0xFFCFCDBE},  // shirt
    {'P', 0xFF3A3A4E},  // trousers, near leg
    {'p', 0xFF24242F},  // trousers, far leg
    {'B', 0xFF5A321A},  // boot
    {'b', 0xFF2E1A0C},  // sole
};
// All five hero frames use kHeroInk and a 10x18 box; only these right-facing frames are art, and
// the left-facing slots 12..16 get no entry in kArt.
constexpr std::string_view kHeroStand[] = {
    "...hHHH...",
    "..HhHHHH..",
    "..HHSSSH..",
    "..HSSSES..",
    "..HSSSSS..",
    "...sSSs...",
    "..jJJWJJ..",
    ".jJJJWJJJ.",
    ".jJJJWJJJ.",
    ".jJJJWJJJ.",
    ".sJJJWJJs.",
    "..JJJJJJ..",
    "..PPPPPP..",
    "..pP..PP..",
    "..pP..PP..",
    "..pP..PP..",
    "..BB..BBB.",
    ".bbb..bbbb",
};
constexpr std::string_view kHeroWalkA[] = {
    "...hHHH...",
    "..HhHHHH..",
    "..HHSSSH..",
    "..HSSSES..",
    "..HSSSSS..",
    "...sSSs...",
    "..JJJWJJ..",
    ".JJJJWJJj.",
    ".JJJJWJJj.",
    "JJ.JJWJJs.",
    "s..JJJJJ..",
    "...JJJJJ..",
    "..PPPPPP..",
    "..ppPPPP..",
    ".pp...PPP.",
    ".pp....PP.",
    "bb.....BBB",
    "bb.....bbb",
};
constexpr std::string_view kHeroWalkB[] = {
    "...hHHH...",
    "..HhHHHH..",
    "..HHSSSH..",
    "..HSSSES..",
    "..HSSSSS..",
    "...sSSs...",
    "..JJJWJJ..",
    "..jJJWJJJ.",
    ".jJJJWJJJ.",
    ".jJJJWJJJ.",
    "..JJJJJJs.",
    "..JJJJJJ..",
    "..PPPPPP..",
    "..PPPPpp..",
    ".PPP..ppp.",
    ".PP....pp.",
    "BB.....bbb",
    "bb.....bbb",
};
// The empty top rows keep the crouch frame at the full 18 rows, so it fits the same box as the
// standing frame and sits low inside it.
constexpr std::string_view kHeroCrouch[] = {
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "...hHHH...",
    "..HhHHHH..",
    "..HHSSSH..",
    "..HSSSES..",
    "...sSSSs..",
    ".jJJJWJJ..",
    ".jJJJWJJJ.",
    ".jJJJWJJs.",
    ".PPPPPPPP.",
    ".pP.PPPP..",
    "bbBBbbBBBB",
    "..........",
};
constexpr std::string_view kHeroJump[] = {
    ".S..hHH.S.",
    ".JHhHHHHJ.",
    ".JHHSSSHJ.",
    ".JHSSSESJ.",
    ".JHSSSSSJ.",
    ".JJsSSsJJ.",
    "..JJJWJJ..",
    "..JJJWJJ..",
    "..JJJWJJ..",
    "..JJJWJJ..",
    "..JJJJJJ..",
    "..PPPPPP..",
    ".pPPPPPPP.",
    ".pPP..PPP.",
    "..ppP.PPB.",
    "..bBB..Bb.",
    "...bb.....",
    "..........",
};

// --- pickups and HUD -------------------------------------------------------

constexpr Ink kGoldInk[] = {
    {'G', 0xFFC8901C},  // gold rim
    {'Y', 0xFFFFD23C},  // gold
    {'W', 0xFFFFF8D2},  // pale core
};
// The shard frames and the HUD icon frames all draw from kGoldInk; each B frame adds marks at the
// corners or tips.
constexpr std::string_view kShardA[] = {
    "..GG..",
    ".GYYG.",
    "GYWWYG",
    "GYWWYG",
    ".GYYG.",
    "..GG..",
};
constexpr std::string_view kShardB[] = {
    "Y.GG.Y",
    ".GYYG.",
    "GYWWYG",
    "GYWWYG",
    ".GYYG.",
    "Y.GG.Y",
};
constexpr std::string_view kShardIconA[] = {
    "..G..",
    ".GYG.",
    "GYWYG",
    ".GYG.",
    "..G..",
};
constexpr std::string_view kShardIconB[] = {
    "..Y..",
    ".GYG.",
    "YYWYY",
    ".GYG.",
    "..Y..",
};

constexpr Ink kFlameInk[] = {
    {'W', 0xFFFFF4C0},  // white-hot core
    {'Y', 0xFFFFD840},  // yellow
    {'O', 0xFFFF8A14},  // orange
    {'R', 0xFFD23A0C},  // red rim
    {'E', 0xFF6E1E0A},  // ember bed
    {'e', 0xFF3E120A},  // dark ember
};
// The three pip frames share kFlameInk and a 6x10 box; kPipEmpty uses only its bottom four rows.
constexpr std::string_view kPipFlameA[] = {
    ".R....",
    ".OR...",
    "ROO...",
    "ROYOR.",
    "ROYYOR",
    "OYWYOR",
    "OYWWYO",
    "ROYYOR",
    ".ROOR.",
    ".EEEE.",
};
constexpr std::string_view kPipFlameB[] = {
    "....R.",
    "...RO.",
    "...OOR",
    ".ROYOR",
    "ROYYOR",
    "ROYWYO",
    "OYWWYO",
    "ROYYOR",
    ".ROOR.",
    ".EEEE.",
};
constexpr std::string_view kPipEmpty[] = {
    "......",
    "......",
    "......",
    "......",
    "......",
    "......",
    "..e...",
    ".eEe..",
    "eERERe",
    ".eeee.",
};

// --- demon (20x32) ---------------------------------------------------------
// The head is turned a little to the left, its eyes on rows 7-8 at columns
// 4-5 and 10-11: there the cut-scene's eye glow lands on them whichever way
// the demon faces.

constexpr Ink kDemonInk[] = {
    {'K', 0xFF160408},  // outline
    {'R', 0xFF8A1410},  // body
    {'r', 0xFF5A0C0E},  // body shade
    {'L', 0xFFB42A18},  // lit muscle
    {'H', 0xFFDCCCA4},  // horn
    {'h', 0xFF9C8A66},  // horn shade
    {'E', 0xFFFFEC50},  // eye core
    {'e', 0xFFFF7A10},  // eye glow
    {'M', 0xFF240406},  // mouth
    {'T', 0xFFF2EAD2},  // teeth and claws
};
constexpr std::string_view kDemonA[] = {
    ".H................H.",
    ".H................H.",
    ".hH..............Hh.",
    ".hH..............Hh.",
    "..hH............Hh..",
    "..hHH..KKKKKK..HHh..",
    "...hHKKRRRRRRKHHh...",
    "...KeERRRReERRKh....",
    "...KeERRRReERRK.....",
    "...KRLRRRRLRRRK.....",
    "...KRRRRRRRRRRK.....",
    "...KRMTMTMTMRRK.....",
    "....KRMMMMMMRK......",
    ".....KRRRRRRK.......",
    "...KKKKRRRRRRKKKK...",
    "..KRRRRRLRRLRRRRRK..",
    ".KRRLRRRLRRLRRRLRRK.",
    ".KRRLLRRRRRRRRLLRRK.",
    "KRRRRLRRRRRRRRLRRRRK",
    "KRrRRRRRRLLRRRRRRrRK",
    "KRrKRRRRRRRRRRRRKrRK",
    "KRrKRRRRLLLLRRRRKrRK",
    "KRRKRRRRRRRRRRRRKRRK",
    "TKTKKRRRRRRRRRRKKTKT",
    "T.T.KrRRRRRRRRrK.T.T",
    "....KrRRRKKRRRrK....",
    "....KrRRK..KRRrK....",
    "....KrRRK..KRRrK....",
    "....KRRRK..KRRRK....",
    "...KRRRRK..KRRRRK...",
    "..KRRRRRK..KRRRRRK..",
    "..T.T.T......T.T.T..",
};
// Its top 24 rows match kDemonA row for row; only the legs below differ, so alternating the two
// frames moves the legs alone.
constexpr std::string_view kDemonB[] = {
    ".H................H.",
    ".H................H.",
    ".hH..............Hh.",
    ".hH..............Hh.",
    "..hH............Hh..",
    "..hHH..KKKKKK..HHh..",
    "...hHKKRRRRRRKHHh...",
    "...KeERRRReERRKh....",
    "...KeERRRReERRK.....",
    "...KRLRRRRLRRRK.....",
    "...KRRRRRRRRRRK.....",
    "...KRMTMTMTMRRK.....",
    "....KRMMMMMMRK......",
    ".....KRRRRRRK.......",
    "...KKKKRRRRRRKKKK...",
    "..KRRRRRLRRLRRRRRK..",
    ".KRRLRRRLRRLRRRLRRK.",
    ".KRRLLRRRRRRRRLLRRK.",
    "KRRRRLRRRRRRRRLRRRRK",
    "KRrRRRRRRLLRRRRRRrRK",
    "KRrKRRRRRRRRRRRRKrRK",
    "KRrKRRRRLLLLRRRRKrRK",
    "KRRKRRRRRRRRRRRRKRRK",
    "TKTKKRRRRRRRRRRKKTKT",
    "T.T.KrRRRKKRRRrK.T.T",
    "...KrRRRK..KRRRrK...",
    "..KrRRRK....KRRRrK..",
    "..KrRRK......KRRrK..",
    ".KRRRK........KRRRK.",
    ".KRRRK........KRRRK.",
    "KRRRRK........KRRRRK",
    "T.T.T..........T.T.T",
};

// Lookup runs by the slot field, so entry order is free; the widths and heights here are what
// artIsWellFormed checks each table against and what spritePicture reserves for.
constexpr Art kArt[] = {
    {kSpriteStone, 10, 10, kStone, kStoneInk},
    {kSpritePlank, 10, 10, kPlank, kPlankInk},
    {kSpriteCover, 10, 10, kCover, kCoverInk},
    {kSpriteLavaA, 10, 10, kLavaA, kLavaInk},
    {kSpriteLavaB, 10, 10, kLavaB, kLavaInk},
    {kSpriteCrate, 10, 10, kCrate, kCrateInk},
    {kSpriteExit, 10, 10, kExit, kExitInk},
    {kSpriteHeroStand, 10, 18, kHeroStand, kHeroInk},
    {kSpriteHeroWalkA, 10, 18, kHeroWalkA, kHeroInk},
    {kSpriteHeroWalkB, 10, 18, kHeroWalkB, kHeroInk},
    {kSpriteHeroCrouch, 10, 18, kHeroCrouch, kHeroInk},
    {kSpriteHeroJump, 10, 18, kHeroJump, kHeroInk},
    {kSpriteShardA, 6, 6, kShardA, kGoldInk},
    {kSpriteShardB, 6, 6, kShardB, kGoldInk},
    {kSpriteDemonA, 20, 32, kDemonA, kDemonInk},
    {kSpriteDemonB, 20, 32, kDemonB, kDemonInk},
    {kSpritePipFlameA, 6, 10, kPipFlameA, kFlameInk},
    {kSpritePipFlameB, 6, 10, kPipFlameB, kFlameInk},
    {kSpritePipEmpty, 6, 10, kPipEmpty, kFlameInk},
    {kSpriteShardIconA, 5, 5, kShardIconA, kGoldInk},
    {kSpriteShardIconB, 5, 5, kShardIconB, kGoldInk},
};

// Every picture has its stated size and uses only its own palette.
constexpr bool artIsWellFormed(const Art& art) {
    // Row count first, then each row's width, then each non-'.' character against the palette; the
    // first mismatch returns false.
    if (static_cast<int>(art.rows.size()) != art.height) return false;
    for (std::string_view row : art.rows) {
        if (static_cast<int>(row.size()) != art.width) return false;
        for (char c : row) {
            if (c == '.') continue;
            bool found = false;
            // Scans the whole palette without stopping at a match; a key found anywhere in it
            // counts.
            for (const Ink& ink : art.palette) found = found || ink.key == c;
            if (!found) return false;
        }
    }
    return true;
}

// Folds the per-picture check over kArt so one static_assert covers every entry at compile time.
constexpr bool allArtWellFormed() {
    for (const Art& art : kArt)
        if (!artIsWellFormed(art)) return false;
    return true;
}

// kSpriteCount 26 less the five mirrored slots 12..16 gives 21; the assertion compares that count
// with kArt's size.
static_assert(std::size(kArt) == kSpriteCount - 5, "every slot but the mirrored heroes has a picture");
// Evaluated by the compiler: a row of the wrong length, a missing row or an unknown character
// fails the build instead of drawing a skewed sprite.
static_assert(allArtWellFormed(), "a picture has the wrong size or an ink outside its palette");

}  // namespace

// Walks kArt for the first entry with this slot and expands its character rows, top row first,
// into one ARGB word per pixel.
SpritePicture spritePicture(int slot) {
    for (const Art& art : kArt) {
        if (art.slot != slot) continue;
        SpritePicture picture{art.width, art.height, {}};
        // width*height words, such as 640 for the 20x32 demon; one push per character fills
        // exactly that many because the rows passed the size checks.
        picture.pixels.reserve(static_cast<size_t>(art.width * art.height));
        for (std::string_view row : art.rows) {
            for (char c : row) {
                // A character with no palette key, which after the checks can only be '.', keeps
                // 0: alpha 0, transparent.
                uint32_t argb = 0;
                for (const Ink& ink : art.palette)
                    if (ink.key == c) argb = ink.argb;
                picture.pixels.push_back(argb);
            }
        }
        return picture;
    }
    // No entry for the slot, as for 12..16 or a number outside the enum: a 0x0 picture with no
    // pixels.
    return {};
}
