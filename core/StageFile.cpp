#include "core/StageFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/DataDir.h"
#include "core/FileText.h"
#include "core/Log.h"
#include "core/StageIds.h"

namespace {

constexpr std::string_view kStageFileHeader = "# Drevin Level File v1";

// Every float a stage file sets is kept within this many px (or px/s, s):
// positions become tile indices and the editor writes some as whole numbers,
// so no later float-to-int conversion may overflow.
constexpr float kValueLimit = 100000.0f;
constexpr int kMaxPlatformTiles = kStageCols;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

bool isControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 32 || b == 127;
}

// A record line as the reader takes it: tabs, vertical tabs and form feeds
// become blanks (they separate values anyway) and other control characters
// go, so that no name, id or hint keeps one. A stray carriage return at the
// end of a NAME would otherwise be written back and vanish on the next read.
std::string_view withoutControlChars(std::string_view line, std::string& scratch) {
    size_t i = 0;
    while (i < line.size() && !isControl(line[i])) ++i;
    if (i == line.size()) return line;
    scratch.assign(line.substr(0, i));
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (!isControl(c)) scratch += c;
        else if (c == '\t' || c == '\v' || c == '\f') scratch += ' ';
    }
    return scratch;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Map characters to tile codes; anything unlisted is air.
constexpr std::array<uint8_t, 256> makeTileTable() {
    std::array<uint8_t, 256> t{};
    t[static_cast<unsigned char>('S')] = 1;
    t[static_cast<unsigned char>('P')] = 2;
    t[static_cast<unsigned char>('C')] = 3;
    t[static_cast<unsigned char>('B')] = 4;
    t[static_cast<unsigned char>('X')] = 5;
    t[static_cast<unsigned char>('L')] = 6;
    t[static_cast<unsigned char>('R')] = 7;
    t[static_cast<unsigned char>('r')] = 8;
    return t;
}
constexpr std::array<uint8_t, 256> kTileOfChar = makeTileTable();

// Reads one record's values from left to right the way a text stream
// extracts them: blanks are skipped, a number ends at the first character
// that cannot continue it, and once one value fails to read, no later value
// of the line is read.
class ValueReader {
public:
    enum class Got { Value, Missing, Malformed };

    explicit ValueReader(std::string_view values) : rest_(values) {}

    bool word(std::string& out) {
        if (!startValue()) return false;
        size_t n = 0;
        while (n < rest_.size() && !isSpace(rest_[n])) ++n;
        out.assign(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }

    Got integer(int& out) {
        if (!startValue()) return Got::Missing;
        const char* first = rest_.data();
        const char* last = first + rest_.size();
        if (*first == '+') {
            ++first;
            if (first == last || *first == '-') return fail();
        }
        int v = 0;
        const auto [ptr, ec] = std::from_chars(first, last, v);
        if (ec != std::errc()) return fail();  // no digits, or too big for an int
        rest_.remove_prefix(static_cast<size_t>(ptr - rest_.data()));
        out = v;
        return Got::Value;
    }

    Got real(float& out) {
        if (!startValue()) return Got::Missing;
        const char* first = rest_.data();
        const char* last = first + rest_.size();
        if (*first == '+') {
            ++first;
            if (first == last || *first == '-') return fail();
        }
        float v = 0.0f;
        const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) {
            // Too small to hold reads as the nearest float, as a stream does;
            // too large is malformed.
            const std::string token(first, ptr);
            const double d = std::strtod(token.c_str(), nullptr);
            if (!std::isfinite(d) || std::fabs(d) > 1.0) return fail();
            v = static_cast<float>(d);
        } else if (ec != std::errc() || !std::isfinite(v)) {
            return fail();  // "nan", "inf" and non-numbers
        }
        rest_.remove_prefix(static_cast<size_t>(ptr - rest_.data()));
        out = std::fmax(-kValueLimit, std::fmin(kValueLimit, v));
        return Got::Value;
    }

    // Whatever is left of the line, untouched (empty after a failed value).
    std::string_view rest() const { return failed_ ? std::string_view() : rest_; }

private:
    bool startValue() {
        if (failed_) return false;
        while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
        return !rest_.empty();
    }
    Got fail() {
        failed_ = true;
        return Got::Malformed;
    }

    std::string_view rest_;
    bool failed_ = false;
};

// A value that is present sets the field, a malformed one reads as 0, a
// missing one leaves the field as it was.
void readInt(ValueReader& r, int& field) {
    int v = 0;
    switch (r.integer(v)) {
        case ValueReader::Got::Value: field = v; break;
        case ValueReader::Got::Malformed: field = 0; break;
        case ValueReader::Got::Missing: break;
    }
}

void readFloat(ValueReader& r, float& field) {
    float v = 0.0f;
    switch (r.real(v)) {
        case ValueReader::Got::Value: field = v; break;
        case ValueReader::Got::Malformed: field = 0.0f; break;
        case ValueReader::Got::Missing: break;
    }
}

void readFlag(ValueReader& r, bool& field) {
    int v = field ? 1 : 0;
    readInt(r, v);
    field = v != 0;
}

// ENEMY's optional values: only a value actually read changes the field.
void readOptionalInt(ValueReader& r, int& field) {
    int v = 0;
    if (r.integer(v) == ValueReader::Got::Value) field = v;
}
void readOptionalFloat(ValueReader& r, float& field) {
    float v = 0.0f;
    if (r.real(v) == ValueReader::Got::Value) field = v;
}
void readOptionalFlag(ValueReader& r, bool& field) {
    int v = 0;
    if (r.integer(v) == ValueReader::Got::Value) field = v != 0;
}

// Drops one blank at the start and one at the end of `s`, if there.
std::string_view trimOneBlank(std::string_view s) {
    if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The hint text "one | two | three": split at the first two bars, each bar
// losing at most one blank on either side. Bars after the second stay in
// the third line.
void splitScrollText(std::string_view text, ScrollDef& scroll) {
    const size_t bar1 = text.find('|');
    if (bar1 == std::string_view::npos) {
        scroll.line1.assign(text);
        return;
    }
    std::string_view part1 = text.substr(0, bar1);
    if (!part1.empty() && part1.back() == ' ') part1.remove_suffix(1);
    scroll.line1.assign(part1);

    const std::string_view after1 = text.substr(bar1 + 1);
    const size_t bar2 = after1.find('|');
    if (bar2 == std::string_view::npos) {
        scroll.line2.assign(trimOneBlank(after1));
        return;
    }
    scroll.line2.assign(trimOneBlank(after1.substr(0, bar2)));
    std::string_view part3 = after1.substr(bar2 + 1);
    if (!part3.empty() && part3.front() == ' ') part3.remove_prefix(1);
    scroll.line3.assign(part3);
}

// False for a key the format does not know; the line is then ignored.
bool readRecord(std::string_view key, std::string_view values, StageData& out) {
    ValueReader r(values);
    if (key == "ENEMY") {
        EnemySpawn& e = out.enemies.emplace_back();
        readInt(r, e.type);
        readInt(r, e.pattern);
        readFloat(r, e.x);
        readFloat(r, e.y);
        readFloat(r, e.range);
        readOptionalFlag(r, e.reverseAtEdge);
        readOptionalFlag(r, e.firesFireballs);
        readOptionalInt(r, e.fireballSpeedClass);
        readOptionalInt(r, e.fireballsPerSecond);
        readOptionalInt(r, e.fireballDirection);
        readOptionalInt(r, e.fireballSize);
        readOptionalFloat(r, e.houndDuration);
        readOptionalInt(r, e.houndCycles);
    } else if (key == "LEVEL") {
        readInt(r, out.level);
    } else if (key == "STAGE") {
        readInt(r, out.stage);
    } else if (key == "NAME") {
        // Everything after the key but its separating character, blanks kept.
        out.name.assign(values.empty() ? values : values.substr(1));
    } else if (key == "MUSIC") {
        // The writer gives a stage without music the line "MUSIC " with no name.
        if (!r.word(out.music)) out.music.clear();
    } else if (key == "BG") {
        readInt(r, out.background);
    } else if (key == "DEMON_ENABLED") {
        readFlag(r, out.demonEnabled);
    } else if (key == "DEMON_SCANS") {
        readFlag(r, out.demonScans);
    } else if (key == "DEMON_WAIT") {
        readFloat(r, out.demonWait);
    } else if (key == "DEMON_RANDOM") {
        readInt(r, out.demonRandom);
    } else if (key == "SHARDS_NEEDED") {
        readInt(r, out.shardsNeeded);
    } else if (key == "DTRIG") {
        DemonTrigger& t = out.demonTriggers.emplace_back();
        readFloat(r, t.x);
        readFloat(r, t.y);
        readInt(r, t.mode);
        readFloat(r, t.seconds);
        readFlag(r, t.random);
        readInt(r, t.level);
    } else if (key == "DEMON_TRIGGER_X") {
        readFloat(r, out.demonTriggers.emplace_back().x);
    } else if (key == "SHARD") {
        ShardDef& s = out.shards.emplace_back();
        r.word(s.id);
        readFloat(r, s.x);
        readFloat(r, s.y);
    } else if (key == "SCROLL") {
        ScrollDef& s = out.scrolls.emplace_back();
        r.word(s.id);
        readFloat(r, s.x);
        readFloat(r, s.y);
        std::string_view text = r.rest();
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        splitScrollText(text, s);
    } else if (key == "DECO") {
        Decoration& d = out.decorations.emplace_back();
        r.word(d.kind);
        readFloat(r, d.x);
        readFloat(r, d.y);
        readFlag(r, d.behindTiles);
    } else if (key == "MPLAT") {
        MovingPlatformDef& p = out.movingPlatforms.emplace_back();
        readInt(r, p.id);
        readFloat(r, p.x0);
        readFloat(r, p.y0);
        readFloat(r, p.x1);
        readFloat(r, p.y1);
        readFloat(r, p.speed);
        readInt(r, p.widthTiles);
        readFlag(r, p.startAtPointA);
        p.widthTiles = std::max(1, std::min(kMaxPlatformTiles, p.widthTiles));
    } else if (key == "FIREBALL_CONFIG") {
        readFlag(r, out.fireballConfig.enabled);
        readInt(r, out.fireballConfig.height);
        readFloat(r, out.fireballConfig.period);
        readFloat(r, out.fireballConfig.speed);
    } else if (key == "LAVA") {
        LavaZone& z = out.lavaZones.emplace_back();
        readInt(r, z.param0);
        readInt(r, z.param1);
        readFloat(r, z.flowSpeed);
        readFlag(r, z.dormant);
        readFloat(r, z.extra0);
        readFloat(r, z.extra1);
        readFloat(r, z.extra2);
        readFloat(r, z.extra3);
        // The point count that follows is not needed: LAVAPT lines make the path.
    } else if (key == "LAVAPT") {
        if (out.lavaZones.empty()) return true;
        LavaPoint& p = out.lavaZones.back().points.emplace_back();
        readFloat(r, p.x);
        readFloat(r, p.y);
    } else if (key == "BOSS") {
        out.boss.present = true;
        readInt(r, out.boss.variant);
        readFloat(r, out.boss.entryDelay);
        readInt(r, out.boss.entryMode);
        readInt(r, out.boss.hitPoints);
    } else {
        return false;
    }
    return true;
}

void readMapRow(std::string_view line, TileGrid& tiles, int row) {
    const size_t n = std::min(line.size(), static_cast<size_t>(kStageCols));
    auto& dst = tiles[row];
    // Most rows of a stage are open air: one fill for those.
    static const std::string kAirRow(kStageCols, '_');
    if (std::memcmp(line.data(), kAirRow.data(), n) == 0) {
        std::memset(dst.data(), 0, n);
        return;
    }
    for (size_t c = 0; c < n; ++c) dst[c] = kTileOfChar[static_cast<unsigned char>(line[c])];
}

}  // namespace

StageReadNotes readStageText(std::string_view text, StageData& out) {
    out = StageData{};
    StageReadNotes notes;
    bool inMap = false;
    int row = 0;
    std::string cleaned;

    size_t pos = 0;
    while (pos < text.size()) {
        const void* nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF files read like LF
        if (line == kStageFileHeader) ++notes.recordsRecognised;
        if (line.empty() || line.front() == '#') continue;

        if (inMap) {
            ++notes.recordsRecognised;
            if (trim(line) == "END_MAP") {
                inMap = false;
            } else if (row < kStageRows) {
                readMapRow(line, out.tiles, row++);
            } else {
                ++notes.rowsIgnored;
            }
            continue;
        }

        line = withoutControlChars(line, cleaned);
        size_t keyStart = 0;
        while (keyStart < line.size() && isSpace(line[keyStart])) ++keyStart;
        size_t keyEnd = keyStart;
        while (keyEnd < line.size() && !isSpace(line[keyEnd])) ++keyEnd;
        const std::string_view key = line.substr(keyStart, keyEnd - keyStart);
        if (key == "MAP") {
            ++notes.recordsRecognised;
            inMap = true;
            row = 0;
            continue;
        }
        if (readRecord(key, line.substr(keyEnd), out)) ++notes.recordsRecognised;
    }

    if (inMap) {
        notes.mapNotClosed = true;
        gameLog("Stage file: the map block has no END_MAP; it runs to the end of the file");
    }
    if (notes.rowsIgnored > 0)
        gameLog("Stage file: %d map rows beyond row %d ignored", notes.rowsIgnored, kStageRows - 1);

    // An object without its first word would be written with a gap there,
    // and every value after it would move up a place on the next read.
    notes.scrollsNamed = nameUnnamedScrolls(out);
    notes.shardsNamed = nameUnnamedShards(out);
    notes.decorationsDropped =
        static_cast<int>(std::erase_if(out.decorations, [](const Decoration& d) { return d.kind.empty(); }));
    if (notes.scrollsNamed > 0) gameLog("Stage file: %d SCROLL lines without an id given new ids", notes.scrollsNamed);
    if (notes.shardsNamed > 0) gameLog("Stage file: %d SHARD lines without an id given new ids", notes.shardsNamed);
    if (notes.decorationsDropped > 0)
        gameLog("Stage file: %d DECO lines without a kind dropped", notes.decorationsDropped);
    return notes;
}

bool loadStageFile(const std::string& path, StageData& out, StageReadNotes* notes) {
    std::string text;
    if (readFileText(path, text) != FileText::Read) return false;  // a directory is no stage either
    const StageReadNotes read = readStageText(text, out);
    if (notes) *notes = read;
    return true;
}

std::string stagePath(int level, int stage) {
    return findDataDir() + "/" + std::to_string(level) + "-" + std::to_string(stage) + ".dat";
}
