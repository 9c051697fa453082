#include "editor/StageWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <locale>
#include <sstream>
#include <system_error>

#include "core/DataDir.h"
#include "editor/LevelEditor.h"

namespace {

// Map characters by tile code; codes of 9 or more write as air.
constexpr std::array<char, 256> makeTileChars() {
    std::array<char, 256> chars{};
    chars.fill('_');
    const char listed[] = {'_', 'S', 'P', 'C', 'B', 'X', 'L', 'R', 'r'};
    for (size_t code = 0; code < sizeof listed; ++code) chars[code] = listed[code];
    return chars;
}
constexpr std::array<char, 256> kTileChars = makeTileChars();

// The map block's rows, top first, each ended by a line feed: one table
// look-up a tile, as the block is nearly all of a stage file, and one fill
// for a row of open air, as most rows of a stage are.
std::string mapRows(const TileGrid& tiles) {
    static constexpr std::array<uint8_t, kStageCols> kAirRow{};
    std::string rows(static_cast<size_t>(kStageRows) * (kStageCols + 1), '\n');
    char* out = rows.data();
    for (const auto& line : tiles) {
        if (std::memcmp(line.data(), kAirRow.data(), kStageCols) == 0) {
            std::memset(out, kTileChars[0], kStageCols);
            out += kStageCols;
        } else {
            for (const uint8_t code : line) *out++ = kTileChars[code];
        }
        ++out;  // the line feed
    }
    return rows;
}

// A float written as a whole number, its fraction dropped toward zero.
long long truncated(float v) { return static_cast<long long>(v); }

int flag(bool b) { return b ? 1 : 0; }

// A float as the file holds it (six significant digits).
std::string asWritten(float v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

// Compared as written: a value that differs from the default only beyond six
// digits reads back as the default, so writing the line would not be stable.
bool fireballConfigIsDefault(const FireballConfig& f) {
    const FireballConfig d;
    return f.enabled == d.enabled && f.height == d.height && asWritten(f.period) == asWritten(d.period) &&
           asWritten(f.speed) == asWritten(d.speed);
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string formatLevelFile(const StageData& s) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "# Drevin Level File v1\n";
    out << "LEVEL " << s.level << '\n';
    out << "STAGE " << s.stage << '\n';
    out << "NAME " << s.name << '\n';
    out << "MUSIC " << s.music << '\n';
    out << "DEMON_ENABLED " << flag(s.demonEnabled) << '\n';
    out << "DEMON_SCANS " << flag(s.demonScans) << '\n';
    out << "DEMON_WAIT " << s.demonWait << '\n';
    out << "SHARDS_NEEDED " << s.shardsNeeded << '\n';
    out << "BG " << s.background << '\n';
    for (const DemonTrigger& t : s.demonTriggers)
        out << "DTRIG " << truncated(t.x) << ' ' << truncated(t.y) << ' ' << t.mode << ' '
            << t.seconds << ' ' << flag(t.random) << ' ' << t.level << '\n';
    out << "MAP\n" << mapRows(s.tiles) << "END_MAP\n";
    for (const ShardDef& sh : s.shards) out << "SHARD " << sh.id << ' ' << sh.x << ' ' << sh.y << '\n';
    for (const ScrollDef& sc : s.scrolls)
        out << "SCROLL " << sc.id << ' ' << sc.x << ' ' << sc.y << ' ' << sc.line1 << " | "
            << sc.line2 << " | " << sc.line3 << '\n';
    // The layer value only for a decoration in front of the tiles: a missing
    // value reads back as behind, so older files keep their meaning.
    for (const Decoration& d : s.decorations) {
        out << "DECO " << d.kind << ' ' << d.x << ' ' << d.y;
        if (!d.behindTiles) out << " 0";
        out << '\n';
    }
    for (const MovingPlatformDef& p : s.movingPlatforms)
        out << "MPLAT " << p.id << ' ' << p.x0 << ' ' << p.y0 << ' ' << p.x1 << ' ' << p.y1 << ' '
            << p.speed << ' ' << p.widthTiles << ' ' << flag(p.startAtPointA) << '\n';
    // Written whenever any value differs from the defaults, so period and
    // speed survive a save even with the default height.
    if (!fireballConfigIsDefault(s.fireballConfig)) {
        const FireballConfig& f = s.fireballConfig;
        out << "FIREBALL_CONFIG " << flag(f.enabled) << ' ' << f.height << ' ' << f.period << ' '
            << f.speed << '\n';
    }
    for (const LavaZone& z : s.lavaZones) {
        out << "LAVA " << z.param0 << ' ' << z.param1 << ' ' << z.flowSpeed << ' ' << flag(z.dormant)
            << ' ' << z.extra0 << ' ' << z.extra1 << ' ' << z.extra2 << ' ' << z.extra3 << ' '
            << z.points.size() << '\n';
        for (const LavaPoint& p : z.points)
            out << "  LAVAPT " << truncated(p.x) << ' ' << truncated(p.y) << '\n';
    }
    for (const EnemySpawn& e : s.enemies)
        out << "ENEMY " << e.type << ' ' << e.pattern << ' ' << truncated(e.x) << ' '
            << truncated(e.y) << ' ' << truncated(e.range) << ' ' << flag(e.reverseAtEdge) << ' '
            << flag(e.firesFireballs) << ' ' << e.fireballSpeedClass << ' ' << e.fireballsPerSecond
            << ' ' << e.fireballDirection << ' ' << e.fireballSize << ' ' << e.houndDuration << ' '
            << e.houndCycles << '\n';
    if (s.boss.present)
        out << "BOSS " << s.boss.variant << ' ' << s.boss.entryDelay << ' ' << s.boss.entryMode
            << ' ' << s.boss.hitPoints << '\n';
    return out.str();
}

bool writeFileAtomically(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    fs::path target(path);
    if (target.filename().empty()) return false;
    // Saving through a link replaces the file it points at, not the link.
    std::error_code linkEc;
    if (fs::is_symlink(target, linkEc)) {
        target = fs::weakly_canonical(target, linkEc);
        if (linkEc) return false;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // The temporary sits beside the target so the rename stays on one file
    // system and is atomic. (Built by appending: GCC 12 warns falsely,
    // -Wrestrict, on "." + string.)
    std::string tempName = (folder / std::string(".").append(target.filename().string()).append(".XXXXXX")).string();
    const int fd = mkstemp(tempName.data());
    if (fd < 0) return false;

    bool ok = true;
    const char* data = text.data();
    size_t left = text.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }

    // Keep the old file's permissions; a new file gets the usual 0666 less umask.
    if (ok) {
        struct stat old{};
        mode_t mode;
        if (::stat(target.c_str(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ok = ::fchmod(fd, mode) == 0;
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tempName.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempName.c_str());
        return false;
    }

    // Make the rename itself durable; a failure here cannot undo the save.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool writeLevelFile(const StageData& stage, const std::string& path) {
    // The data directory is made whatever folder the target lies in, as the
    // game looks for its stages there.
    std::error_code ec;
    const std::string dataDir = findDataDir();
    if (!std::filesystem::exists(dataDir, ec)) {
        std::filesystem::create_directories(dataDir, ec);
        if (ec) return false;
    }
    return writeFileAtomically(path, formatLevelFile(stage));
}

void LevelEditor::save(bool saveAs) {
    if (!saveAs && !filePath.empty()) {
        saveTo(filePath);
        return;
    }
    const std::string chosen = saveFileDialog(
        "Save Level File", "Level Files|*.dat|All Files|*.*", findDataDir());
    if (chosen.empty()) return;
    saveTo(chosen);
}

void LevelEditor::saveTo(const std::string& path) {
    if (writeLevelFile(stage, path)) {
        filePath = path;
        dirty = false;
        setStatus("Saved: " + fileNameOf(path), true);
        logInfo("Saved to: " + path);
    } else {
        setStatus("SAVE FAILED", false);
        logInfo("Save FAILED: " + path);
    }
}
