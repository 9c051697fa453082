// The ten bosses, one for each hell, built from parts: a head, a torso and a
// pair of legs drawn as character art, coloured by the variant's palette.
// The second frame is the other step of the walk: the legs change stride and
// the upper body sinks one pixel.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Boss.h"

namespace {

// Row counts of the three stacked parts; the assert below fails the build unless head, torso and
// legs together fill the frame height exactly, so on the first step the parts tile the frame as
// rows 0 to 11, 12 to 25 and 26 to 35.
constexpr int kHeadRows = 12;
constexpr int kTorsoRows = 14;
constexpr int kLegRows = 10;
static_assert(kHeadRows + kTorsoRows + kLegRows == kBossFrameH);

// Art characters: '.' clear, K outline, D shade, B body, L light, H horn or
// bone or metal, h its shade, E eyes, W teeth and claws, A trim.
using Part = std::string_view;

// Head art, picked by Variant::head from these six entries, each kHeadRows strings of kBossFrameW
// characters. buildBossFrame paints it at frame rows 0 to 11, or rows 1 to 12 on the second step,
// which leaves row 0 clear.
constexpr Part kHeads[][kHeadRows] = {
    {   // 0: horned demon
        "..Hh................hH..",
        "..HHh..............hHH..",
        "...HHh............hHH...",
        "....HHh..KKKKKK..hHH....",
        ".....HHKKBBBBBBKKHH.....",
        "......KBBLLBBLLBBK......",
        "......KBKEEBBEEKBK......",
        "......KBDEEBBEEDBK......",
        "......KDBBBDDBBBDK......",
        "......KDBWKWWKWBDK......",
        ".......KDBWWWWBDK.......",
        "........KKDDDDKK........",
    },
    {   // 1: skull
        "........KKKKKKKK........",
        "......KKHHHHHHHHKK......",
        ".....KHHHHHHHHHHHhK.....",
        ".....KHHHHHHHHHHHhK.....",
        ".....KHKKKHHHHKKKhK.....",
        ".....KHKEKHHHHKEKhK.....",
        ".....KHKKKHhhHKKKhK.....",
        "......KHHHHKKHHHhK......",
        "......KhHHHHHHHHhK......",
        ".......KWKWKWKWKK.......",
        ".......KhWhWhWhWK.......",
        "........KKKKKKKK........",
    },
    {   // 2: great helm with a crest
        "...........AA...........",
        "..........AAAA..........",
        ".........AAAAAA.........",
        "........KKKAAKKK........",
        ".......KHHHHHHHHK.......",
        "......KHLHHHHHHHhK......",
        "......KHLHHHHHHHhK......",
        "......KKKKKKKKKKKK......",
        "......KHKEEKKEEKhK......",
        "......KHHKKHhKKHhK......",
        "......KHHHHHhhhhhK......",
        ".......KKKKKKKKKK.......",
    },
    {   // 3: head of flame
        "....A.....A......A......",
        "....AA...AA.A...AA......",
        "...ALA..ALA.AA.ALA......",
        "...ALLAALLAALAALLA......",
        "....ALLLLLLLLLLLA.......",
        "....KKALLLLLLLLAKK......",
        ".....KBBBBBBBBBBK.......",
        ".....KBEEEBBEEEBK.......",
        ".....KDBBBBBBBBDK.......",
        ".....KDBKWWWWKBDK.......",
        "......KDBBBBBBDK........",
        ".......KKDDDDKK.........",
    },
    {   // 4: hood
        "..........KKKK..........",
        "........KKDDDDKK........",
        ".......KDDBBBBDDK.......",
        "......KDBBBBBBBBDK......",
        "......KDBKKKKKKBDK......",
        ".....KDBKKKKKKKKBDK.....",
        ".....KDBKEEKKEEKBDK.....",
        ".....KDBKKKKKKKKBDK.....",
        ".....KDBBKKKKKKBBDK.....",
        "....KDDBBBKKKKBBBDDK....",
        "....KDDBBBBBBBBBBDDK....",
        "...KKDDDBBBBBBBBDDDKK...",
    },
    {   // 5: crown of spikes
        "......H..H.HH.H..H......",
        "......H..H.HH.H..H......",
        "......HH.HHHHHH.HH......",
        "......HHHHHAAHHHHH......",
        "......KhhhhhhhhhhK......",
        "......KBLLBBBBLLBK......",
        "......KBEEBBBBEEBK......",
        "......KBKEBBBBEKBK......",
        "......KDBBBDDBBBDK......",
        "......KDBKWWWWKBDK......",
        ".......KDBBBBBBDK.......",
        "........KKDDDDKK........",
    },
};

// Torso art, picked by Variant::torso from these four entries. It is painted at frame rows 12 to
// 25, or rows 13 to 26 on the second step, where its bottom row lands on the legs' top row and
// overwrites it wherever the torso row has art.
constexpr Part kTorsos[][kTorsoRows] = {
    {   // 0: brute with clawed hands
        "......KKKKDDDDKKKK......",
        "...KKKBBBBBBBBBBBBKKK...",
        "..KBBBLLBBBBBBBBLLBBBK..",
        ".KBBLLBKBBLLLLBBKBLLBBK.",
        ".KBBBBKBBLBBBBLBBKBBBBK.",
        ".KDBBK.KBBLLLLBBK.KBBDK.",
        ".KDBBK.KBBBBBBBBK.KBBDK.",
        ".KDBDK.KDBBLLBBDK.KDBDK.",
        ".KDBDK.KAAAAAAAAK.KDBDK.",
        ".KBLBK.KDDDAADDDK.KBLBK.",
        ".KWKWK.KDBBBBBBDK.KWKWK.",
        ".W.W.W.KDBBBBBBDK.W.W.W.",
        ".......KDDBBBBDDK.......",
        ".......KKKKKKKKKK.......",
    },
    {   // 1: ribcage
        "..........KhhK..........",
        "....KKKKKKKHHKKKKKKK....",
        "...KHHHHHHHHHHHHHHHHK...",
        "...KHhK.KHHHHHHK.KhHK...",
        "...KHK.KHKKHHKKHK.KHK...",
        "...KHK.KHHHHHHHHK.KHK...",
        "...KHK..KKKHHKKK..KHK...",
        "...KHK.KHHHHHHHHK.KHK...",
        "...KHK..KKKHHKKK..KHK...",
        "...KHK..KHHHHHHK..KHK...",
        "..KWKWK..KKHHKK..KWKWK..",
        "..W.W.W...KHHK...W.W.W..",
        ".........KAAAAK.........",
        "........KHHKKHHK........",
    },
    {   // 2: plate armour
        "........KKKKKKKK........",
        "..KKKKKKHHHHHHHHKKKKKK..",
        ".KHLLHHKHLHHHHHhKHLLHhK.",
        ".KHLHHhKHLHHHHHhKHLHHhK.",
        ".KKhhhKKHLHHAHHhKKhhhKK.",
        "..KBBK.KHLHAAAHhK.KBBK..",
        "..KBBK.KHHHHAHHhK.KBBK..",
        "..KDBK.KHHHHHHHhK.KDBK..",
        "..KHHK.KKKKKKKKKK.KHHK..",
        "..KHhK.KAAAAAAAAK.KHhK..",
        "..KHhK.KHHHhHHHhK.KHhK..",
        "..KKKK.KHHHhHHHhK.KKKK..",
        ".......KHHHhHHHhK.......",
        ".......KKKKKKKKKK.......",
    },
    {   // 3: robe with a sash
        ".......KKKKKKKKKK.......",
        ".....KKDBBBBBBBBDKK.....",
        "....KDBBBBBBBBBBBBDK....",
        "...KDBBBBLBBBBLBBBBDK...",
        "...KDBBBKLBBBBLKBBBDK...",
        "..KDBBBK.KLBBLK.KBBBDK..",
        "..KDBBK..KBBBBK..KBBDK..",
        "..KDDBK..KBAABK..KBDDK..",
        "..KDDBK..KBAABK..KBDDK..",
        "..KWWWK.KBBAABBK.KWWWK..",
        "...W.W..KBBBBBBK..W.W...",
        "........KDBBBBDK........",
        ".......KDDBBBBDDK.......",
        ".......KDDBBBBDDK.......",
    },
};

// Two strides per pair of legs.
constexpr Part kLegs[][2][kLegRows] = {
    {   // 0: hooves
        {
            ".......KDBK..KBDK.......",
            "......KDBBK..KBBDK......",
            "......KDBBK..KBBDK......",
            ".....KDBBK....KBBDK.....",
            ".....KDBBK....KBBDK.....",
            ".....KDBK......KBDK.....",
            "....KDDBK......KBDDK....",
            "....KDDK........KDDK....",
            "...KHHHK........KHHHK...",
            "...KKKKK........KKKKK...",
        },
        {
            ".......KDBK..KBDK.......",
            "......KDBBK..KBBDK......",
            ".....KDBBK...KBBDK......",
            "....KDBBK.....KBBK......",
            "...KDBBK......KBBK......",
            "...KDBK.......KBDK......",
            "..KDDBK.......KBDDK.....",
            "..KDDK.........KDDK.....",
            ".KHHHK.........KHHHK....",
            ".KKKKK.........KKKKK....",
        },
    },
    {   // 1: greaves
        {
            ".......KHHK..KHHK.......",
            "......KHHhK..KHHhK......",
            "......KBBDK..KBBDK......",
            "......KHHhK..KHHhK......",
            "......KHLhK..KHLhK......",
            "......KHLhK..KHLhK......",
            "......KHHhK..KHHhK......",
            ".....KHHHhK..KHHHhK.....",
            "....KHHHHhK..KHHHHhK....",
            "....KKKKKKK..KKKKKKK....",
        },
        {
            ".......KHHK..KHHK.......",
            "......KHHhK..KHHhK......",
            ".....KBBDK...KBBDK......",
            ".....KHHhK....KHHhK.....",
            "....KHLhK.....KHLhK.....",
            "....KHLhK......KHLhK....",
            "...KHHhK.......KHHhK....",
            "..KHHHhK......KHHHhK....",
            ".KHHHHhK......KHHHHhK...",
            ".KKKKKKK......KKKKKKK...",
        },
    },
    {   // 2: robe hem
        {
            "......KDDBBBBBBDDK......",
            "......KDDBBBBBBDDK......",
            ".....KDDBBBBBBBBDDK.....",
            ".....KDDBBBBBBBBDDK.....",
            "....KDDBBBBBBBBBBDDK....",
            "....KDDBBBBBBBBBBDDK....",
            "...KDDBBBBBBBBBBBBDDK...",
            "...KDAAAAAAAAAAAAAADK...",
            "...KDKDKDKDKDKDKDKDDK...",
            "....K.K.K.K.K.K.K.KK....",
        },
        {
            "......KDDBBBBBBDDK......",
            ".....KDDBBBBBBBBDK......",
            ".....KDDBBBBBBBBDDK.....",
            "....KDDBBBBBBBBBDDK.....",
            "....KDDBBBBBBBBBBDDK....",
            "...KDDBBBBBBBBBBBDDK....",
            "..KDDBBBBBBBBBBBBBDDK...",
            "..KDAAAAAAAAAAAAAAADK...",
            "..KDKDKDKDKDKDKDKDKDK...",
            "...K.K.K.K.K.K.K.K.K....",
        },
    },
    {   // 3: bones
        {
            "........KHK..KHK........",
            "........KHK..KHK........",
            "........KHK..KHK........",
            ".......KHHhKKhHHK.......",
            "........KHK..KHK........",
            "........KHK..KHK........",
            "........KHK..KHK........",
            "........KHK..KHK........",
            ".......KHHHKKHHHK.......",
            "......KKKKK..KKKKK......",
        },
        {
            "........KHK..KHK........",
            "........KHK..KHK........",
            ".......KHK....KHK.......",
            "......KHHhK...KhHK......",
            ".....KHK.......KHK......",
            ".....KHK........KHK.....",
            "....KHK.........KHK.....",
            "....KHK..........KHK....",
            "...KHHHK.........KHHHK..",
            "..KKKKK...........KKKKK.",
        },
    },
};

// One colour per non-clear art character in the key above; colourOf makes the mapping, so a new
// character needs both a field here and a case there.
struct Palette {
    uint32_t outline, shade, body, light, horn, hornShade, eyes, teeth, trim;
};

// One boss: which head, torso and legs to stack and the palette to colour them with. Variants may
// share every part and differ only in colour; entries 5 and 8 both use head 4, torso 3 and legs 2.
struct Variant {
    const char* hell;  // whose warden it is
    // Indices into kHeads, kTorsos and kLegs; partsFit fails the build when any of them is at or
    // past its table's entry count.
    int head, torso, legs;
    Palette colours;
};

// Sets the top byte to 0xFF, so every colour built here is nonzero; paint depends on that, because
// 0 marks a clear cell. For example rgb(0x000000) gives 0xFF000000, which is still painted.
constexpr uint32_t rgb(uint32_t hex) { return 0xFF000000u | hex; }

// Indexed by the clamped variant number in buildBossFrame. Each palette's nine values are in
// Palette's field order: outline, shade, body, light, horn, hornShade, eyes, teeth, trim.
constexpr Variant kVariants[kBossVariants] = {
    {"Infernal Caverns", 0, 0, 0,
     {rgb(0x1A0806), rgb(0x5A1A10), rgb(0x8E2A18), rgb(0xC4502C), rgb(0xD8C8A0), rgb(0x8A7A58), rgb(0xFFE040),
      rgb(0xF0E8D0), rgb(0x6A4A20)}},
    {"Lava Abyss", 3, 0, 0,
     {rgb(0x0C0604), rgb(0x1E1410), rgb(0x3A2C24), rgb(0xFF7A10), rgb(0x5A4A40), rgb(0x2A2018), rgb(0xFFF080),
      rgb(0xFFD040), rgb(0xFFB020)}},
    {"Bone Cathedral", 1, 1, 3,
     {rgb(0x1C1812), rgb(0x6A6048), rgb(0xA89C80), rgb(0xE8E0C8), rgb(0xE4DCC4), rgb(0x9A9078), rgb(0x60E0FF),
      rgb(0xFFFFF0), rgb(0x7A2030)}},
    {"Demon Citadel", 2, 2, 1,
     {rgb(0x0A0A12), rgb(0x301C40), rgb(0x4A2C66), rgb(0x7A58A0), rgb(0x6A6A7A), rgb(0x3A3A48), rgb(0xFF3030),
      rgb(0xD0D0E0), rgb(0xB02020)}},
    {"Frozen Torment", 5, 2, 1,
     {rgb(0x08101C), rgb(0x2A4A70), rgb(0x4A7AAA), rgb(0x9AD0F0), rgb(0xC8ECFF), rgb(0x6A9AC0), rgb(0xE0FFFF),
      rgb(0xFFFFFF), rgb(0x3060A0)}},
    {"Plague Marshes", 4, 3, 2,
     {rgb(0x0A1006), rgb(0x2A3A14), rgb(0x4A5E20), rgb(0x7A9030), rgb(0x8A8A50), rgb(0x4A4A28), rgb(0xC0FF30),
      rgb(0xC8C890), rgb(0x8A6A20)}},
    {"Soul Furnace", 3, 2, 1,
     {rgb(0x140A04), rgb(0x5A3010), rgb(0x8A5020), rgb(0xFFC060), rgb(0xC89040), rgb(0x7A5020), rgb(0xFFFFFF),
      rgb(0xFFE8A0), rgb(0xFF8020)}},
    {"Blood Wastes", 0, 1, 3,
     {rgb(0x160406), rgb(0x4A0A12), rgb(0x7A101E), rgb(0xB02030), rgb(0xD0B0A0), rgb(0x805A50), rgb(0xFFFFFF),
      rgb(0xF0D8C8), rgb(0x400810)}},
    {"Void Abyss", 4, 3, 2,
     {rgb(0x040208), rgb(0x120A22), rgb(0x24143E), rgb(0x44287A), rgb(0x6A4AAA), rgb(0x301E5A), rgb(0x40FFF0),
      rgb(0xA0FFFF), rgb(0x20C0D0)}},
    {"Pandemonium", 5, 0, 0,
     {rgb(0x140804), rgb(0x6A1410), rgb(0xA02418), rgb(0xE05030), rgb(0xF0C040), rgb(0xA07820), rgb(0x80FF40),
      rgb(0xFFF0C0), rgb(0xF0C040)}},
};

// Runs at compile time through the static_assert below, so a row of 23 or 25 characters, or a
// variant naming a head, torso or legs entry past its table's end, stops the build. paint reads
// exactly kBossFrameW characters from every row and never checks this itself.
constexpr bool partsFit() {
    for (const auto& head : kHeads)
        for (Part row : head)
            if (row.size() != kBossFrameW) return false;
    for (const auto& torso : kTorsos)
        for (Part row : torso)
            if (row.size() != kBossFrameW) return false;
    for (const auto& pair : kLegs)
        for (const auto& legs : pair)
            for (Part row : legs)
                if (row.size() != kBossFrameW) return false;
    for (const Variant& v : kVariants)
        if (v.head >= static_cast<int>(std::size(kHeads)) || v.torso >= static_cast<int>(std::size(kTorsos)) ||
            v.legs >= static_cast<int>(std::size(kLegs)))
            return false;
    return true;
}
static_assert(partsFit(), "every art row is 24 wide and every variant names existing parts");

// Any character outside the key, not just '.', yields 0, and paint skips 0, so a typo in the art
// shows as a hole instead of a wrong colour.
uint32_t colourOf(char c, const Palette& p) {
    switch (c) {
        case 'K': return p.outline;
        case 'D': return p.shade;
        case 'B': return p.body;
        case 'L': return p.light;
        case 'H': return p.horn;
        case 'h': return p.hornShade;
        case 'E': return p.eyes;
        case 'W': return p.teeth;
        case 'A': return p.trim;
        default: return 0;  // clear
    }
}

// Paints `rows` from frame row `top` down; clear characters leave what is there.
void paint(std::vector<uint32_t>& out, const Part* rows, int count, int top, const Palette& p) {
    // Walks the part row by row, placing part row r at frame row top + r.
    for (int r = 0; r < count; ++r) {
        const int y = top + r;
        // Rows that fall outside the frame are dropped, so a top that pushes a part past row 35
        // cuts it off rather than writing past the buffer.
        if (y < 0 || y >= kBossFrameH) continue;
        for (int x = 0; x < kBossFrameW; ++x) {
            // Reads every one of the row's kBossFrameW characters; partsFit guarantees each row is
            // that long.
            const uint32_t c = colourOf(rows[r][static_cast<size_t>(x)], p);
            // The buffer is row-major from the top-left: frame row 26, column 3 is index 26 * 24 +
            // 3 = 627. Only nonzero colours are written, so a later part overwrites an earlier one
            // only where it has art.
            if (c) out[static_cast<size_t>(y * kBossFrameW + x)] = c;
        }
    }
}

}  // namespace

// Returns a kBossFrameW by kBossFrameH row-major image, 24 by 36, with 0 wherever no part has art.
// For example variant 2 with frame 1 stacks legs 3 (second stride) at rows 26 to 35, torso 1 at
// rows 13 to 26 and head 1 at rows 1 to 12.
std::vector<uint32_t> buildBossFrame(int variant, int frame) {
    // Out-of-range numbers are clamped rather than rejected: -2 draws variant 0 and 99 draws the
    // last variant.
    const Variant& v = kVariants[std::clamp(variant, 0, kBossVariants - 1)];
    // Only frame 0 is the first step; every other value, including negatives and 5, gives the
    // second step.
    const int step = frame == 0 ? 0 : 1;
    // Starts all zero so that cells no part paints stay clear.
    std::vector<uint32_t> out(static_cast<size_t>(kBossFrameW * kBossFrameH), 0u);
    // Legs first, so the sunken upper body of the second step covers the hips.
    paint(out, kLegs[v.legs][step], kLegRows, kHeadRows + kTorsoRows, v.colours);
    // The torso sinks by step rows while the legs stay put; on the second step its last row shares
    // frame row 26 with the legs' first row.
    paint(out, kTorsos[v.torso], kTorsoRows, kHeadRows + step, v.colours);
    // The head sinks with the torso, so head and torso stay joined in both steps and neither
    // overlaps the other.
    paint(out, kHeads[v.head], kHeadRows, step, v.colours);
    return out;
}
