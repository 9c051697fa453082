#include "tests/support/Reachability.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "core/Collectibles.h"
#include "core/Hazards.h"
#include "core/TileMap.h"

namespace reach {

namespace {

constexpr float kStep = 1.0f / 60.0f;  // s; the game's fixed step
constexpr int kStepsPerMove = 8;
constexpr float kFallOffY = 2200.0f;   // px; below it the player is lost
constexpr long kMaxPlatformRound = 20000;  // updates; a slower platform is not modelled

// What one search move holds for a few updates.
struct Move {
    bool left, right, run, jumpPress, jumpHold;
};

// The moves worth trying from a state: on the ground, walk or run either way
// or stand, with or without a jump; while rising, the same ways with the jump
// held or let go (letting go cuts the jump short); while falling only the way
// to steer, and a jump press when the ledge was left a moment ago.
enum MoveSet { kOnGround, kRising, kFalling, kFallingWithCoyote, kMoveSets };

std::vector<Move> movesFor(MoveSet set) {
    std::vector<Move> moves;
    for (int dir = 0; dir < 3; ++dir)
        for (int run = 0; run < (dir == 0 ? 1 : 2); ++run) {  // running only matters when moving
            const bool l = dir == 1, r = dir == 2, fast = run == 1;
            switch (set) {
                case kOnGround:
                    moves.push_back({l, r, fast, false, false});
                    moves.push_back({l, r, fast, true, true});
                    break;
                case kRising:
                    moves.push_back({l, r, fast, false, false});
                    moves.push_back({l, r, fast, false, true});
                    break;
                case kFallingWithCoyote:
                    moves.push_back({l, r, fast, true, true});
                    [[fallthrough]];
                case kFalling:
                    moves.push_back({l, r, fast, false, false});
                    break;
                default: break;
            }
        }
    return moves;
}

MoveSet moveSetOf(const Player& p) {
    if (p.onGround) return kOnGround;
    if (p.vy < 0.0f) return kRising;
    return p.coyoteTimer > 0.0f ? kFallingWithCoyote : kFalling;
}

int gridIndex(float v) { return static_cast<int>(std::floor(v / static_cast<float>(kTileSize))); }

// One arrangement of the crates. The search's own map holds them as rock, so
// the player's update never pushes one by itself; pushes are search moves.
struct Layout {
    std::vector<int> crates;  // cells (row * columns + column), sorted
    std::unique_ptr<TileMap> map;
};

class Layouts {
public:
    explicit Layouts(const TileGrid& grid) : bare(grid) {
        std::vector<int> crates;
        for (int r = 0; r < kStageRows; ++r)
            for (int c = 0; c < kStageCols; ++c)
                if (bare[r][c] == kTileCrate) {
                    crates.push_back(r * kStageCols + c);
                    bare[r][c] = kTileAir;
                }
        idOf(crates);
    }

    TileMap& map(int id) { return *layouts[static_cast<size_t>(id)].map; }
    bool isCrate(int id, int col, int row) const {
        const auto& cs = layouts[static_cast<size_t>(id)].crates;
        return std::binary_search(cs.begin(), cs.end(), row * kStageCols + col);
    }

    // The layout after pushing the crate at (col, row) one cell along `dir`,
    // or -1 when it does not move.
    int push(int id, int col, int row, int dir) {
        const auto key = std::make_tuple(id, row * kStageCols + col, dir);
        if (auto it = pushes.find(key); it != pushes.end()) return it->second;
        scratch.tiles = bare;
        for (int cell : layouts[static_cast<size_t>(id)].crates)
            scratch.tiles[cell / kStageCols][cell % kStageCols] = kTileCrate;
        int result = -1;
        if (scratch.pushCrate(col, row, dir)) {
            std::vector<int> moved;
            for (int r = 0; r < kStageRows; ++r)
                for (int c = 0; c < kStageCols; ++c)
                    if (scratch.tiles[r][c] == kTileCrate) moved.push_back(r * kStageCols + c);
            result = idOf(moved);
        }
        pushes[key] = result;
        return result;
    }

private:
    int idOf(const std::vector<int>& crates) {
        if (auto it = ids.find(crates); it != ids.end()) return it->second;
        Layout layout;
        layout.crates = crates;
        layout.map = std::make_unique<TileMap>();
        layout.map->tiles = bare;  // tiles only: the search needs no cover zones
        for (int cell : crates) layout.map->tiles[cell / kStageCols][cell % kStageCols] = kTileSolid;
        layouts.push_back(std::move(layout));
        const int id = static_cast<int>(layouts.size()) - 1;
        ids[crates] = id;
        return id;
    }

    TileGrid bare;  // the grid without its crates
    std::vector<Layout> layouts;
    std::map<std::vector<int>, int> ids;
    std::map<std::tuple<int, int, int>, int> pushes;
    TileMap scratch;
};

// Each platform's positions at every update of one whole round trip, so a
// state needs only its update count. A platform restarts exactly at its
// turning points (its `t` is set to 0 or 1 there), so its round trips repeat
// exactly from its first turn on.
class PlatformTimeline {
public:
    explicit PlatformTimeline(const std::vector<MovingPlatformDef>& defs) {
        Player nobody(-1000.0f, -1000.0f);  // far from every platform
        for (const MovingPlatformDef& def : defs) {
            Track track;
            std::vector<MovingPlatform> one{makeMovingPlatform(def)};
            long firstTurn = -1;
            float turnT = 0.0f, turnDir = 0.0f;
            for (long n = 1; track.period == 0; ++n) {
                if (n > kMaxPlatformRound) throw std::invalid_argument("a moving platform too slow to model");
                track.frames.push_back(one[0]);
                const float before = one[0].direction;
                updateMovingPlatforms(one, nobody, kStep);
                const bool still = one[0].x == track.frames.back().x && one[0].y == track.frames.back().y;
                if (n == 1 && still) track.period = 1;  // a path too short to move along
                if (one[0].direction == before) continue;
                if (firstTurn < 0) {
                    firstTurn = n;
                    turnT = one[0].t;
                    turnDir = one[0].direction;
                } else if (one[0].t == turnT && one[0].direction == turnDir) {
                    track.lead = firstTurn;
                    track.period = n - firstTurn;
                }
            }
            tracks.push_back(std::move(track));
        }
        now.resize(tracks.size());
    }

    bool empty() const { return tracks.empty(); }

    // The platforms as they stand before update `n`.
    const std::vector<MovingPlatform>& at(long n) {
        for (size_t i = 0; i < tracks.size(); ++i) now[i] = tracks[i].frames[static_cast<size_t>(tracks[i].index(n))];
        return now;
    }

    // Where in their round trips the platforms are at update `n`, a few
    // updates to a step: states with equal phases meet the same platforms.
    uint64_t phase(long n) const {
        uint64_t h = 0;
        for (const Track& t : tracks) h = h * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(t.index(n) / kStepsPerMove);
        return h;
    }

private:
    struct Track {
        std::vector<MovingPlatform> frames;  // before update 0, 1, ...
        long lead = 0;                       // updates before the first turn
        long period = 0;                     // updates in a round trip
        long index(long n) const { return n < lead ? n : lead + (n - lead) % period; }
    };
    std::vector<Track> tracks;
    std::vector<MovingPlatform> now;
};

// How far each lava zone has flooded its path after each update, as the
// game's zone update sums it, until every zone is full.
class ZoneTimeline {
public:
    explicit ZoneTimeline(const std::vector<LavaZone>& defs) {
        for (const LavaZone& z : defs) {
            if (z.dormant || z.points.size() < 2) continue;
            zones.push_back(makeLavaZoneState(z));
        }
        std::vector<LavaZoneState> now = zones;
        Player nobody(-1000.0f, -1000.0f);
        bool full = now.empty();
        while (!full) {
            std::vector<float> fills;
            for (const LavaZoneState& z : now) fills.push_back(z.fill);
            frames.push_back(fills);
            updateLavaZones(now, nobody, kStep);
            full = std::all_of(now.begin(), now.end(), [](const LavaZoneState& z) { return z.fill >= 1.0f; });
        }
        std::vector<float> fills;
        for (const LavaZoneState& z : now) fills.push_back(z.fill);
        frames.push_back(fills);
    }

    // True when the player's body lies in lava that has flowed by update `n`
    // (the zones' own hurt test: each segment's flooded span, in a band
    // around the segment's start).
    bool burns(const Player& p, long n) const {
        if (zones.empty()) return false;
        const std::vector<float>& fills = frames[static_cast<size_t>(std::min<long>(n, frames.size() - 1))];
        for (size_t i = 0; i < zones.size(); ++i) {
            const std::vector<LavaPoint>& pts = zones[i].points;
            if (lavaFloodTouches(pts, lavaPathLength(pts) * fills[i], p)) return true;
        }
        return false;
    }

private:
    std::vector<LavaZoneState> zones;
    std::vector<std::vector<float>> frames;
};

struct State {
    Player player;
    int layout = 0;
    long step = 0;  // updates since the stage loaded (drives platforms and lava zones)
};

bool touchesLava(const Player& p, const TileMap& lavaMap) {
    const Rect box = p.getHitbox();
    const int c0 = gridIndex(box.x), c1 = gridIndex(box.x + box.w);
    const int r0 = gridIndex(box.y), r1 = gridIndex(box.y + box.h);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (lavaMap.getTile(c, r) == kTileLava) return true;
    return false;
}

// Updates the stage's countdown holds the player still, counted as the game
// sums its timer.
long countdownSteps() {
    float timer = 0.0f;
    int value = 3;
    long n = 0;
    for (bool active = true; active;) {
        ++n;
        timer += kStep;
        if (value >= 1 && timer >= 1.0f) {
            timer -= 1.0f;
            --value;
        }
        if (value < 1 && timer >= 0.7f) active = false;
    }
    return n;
}

}  // namespace

Rect shardBox(const ShardDef& s) {
    Collectible shard;  // at rest, without its bob
    shard.x = s.x;
    shard.y = s.y;
    return Collectibles::pickupBox(shard);
}

Rect portalBox(Vec2 c) { return {c.x - 8.0f, c.y - 10.0f, 16.0f, 20.0f}; }

bool exitTileCentre(const TileGrid& grid, Vec2& centre) {
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c)
            if (grid[r][c] == kTileExit) {
                centre = {static_cast<float>(c * kTileSize + 5), static_cast<float>(r * kTileSize + 5)};
                return true;
            }
    return false;
}

Result search(const World& world, const std::vector<Target>& targets, long maxStates) {
    Layouts layouts(world.grid);
    TileMap lavaMap;
    lavaMap.tiles = world.grid;
    PlatformTimeline platforms(world.platforms);
    const ZoneTimeline zones(world.lavaZones);
    std::vector<Move> moveSets[kMoveSets];
    for (int m = 0; m < kMoveSets; ++m) moveSets[m] = movesFor(static_cast<MoveSet>(m));

    Result result;
    result.touched.assign(targets.size(), false);
    size_t left = targets.size();
    auto touch = [&](const Player& p) {
        const Rect box = p.getHitbox();
        for (size_t t = 0; t < targets.size(); ++t)
            if (!result.touched[t] && box.intersects(targets[t].box)) {
                result.touched[t] = true;
                --left;
            }
    };

    // One state per cell of 3 px, vertical speed band, footing, crate layout
    // and platform phase; the first one met is kept.
    std::unordered_set<uint64_t> seen;
    auto key = [&](const State& s) {
        const Player& p = s.player;
        const uint64_t x = static_cast<uint64_t>(std::lround(p.x / 3.0f) + 64) & 0x7FF;
        const uint64_t y = static_cast<uint64_t>(std::lround(p.y / 3.0f) + 64) & 0x3FF;
        const uint64_t vy = static_cast<uint64_t>(std::lround(p.vy / 80.0f) + 20) & 0x3F;
        const uint64_t body = (((x * 1024 + y) * 64 + vy) * 2 + (p.onGround ? 1 : 0)) << 8;
        const uint64_t where = static_cast<uint64_t>(s.layout) * 0xBF58476D1CE4E5B9ull +
                               (platforms.empty() ? 0 : platforms.phase(s.step)) * 0x94D049BB133111EBull;
        return body ^ where;
    };
    auto lost = [&](const State& s) {
        return s.player.y > kFallOffY || touchesLava(s.player, lavaMap) || zones.burns(s.player, s.step);
    };

    // The state nearest an untouched target is tried first, so a target far
    // along the stage is found without first trying every way back.
    std::vector<std::pair<float, State>> open;
    auto nearness = [&](const State& s) {
        const Rect box = s.player.getHitbox();
        float best = 1e30f;
        for (size_t t = 0; t < targets.size(); ++t) {
            if (result.touched[t]) continue;
            const Rect& b = targets[t].box;
            const float dx = (b.x + b.w * 0.5f) - (box.x + box.w * 0.5f);
            const float dy = (b.y + b.h * 0.5f) - (box.y + box.h * 0.5f);
            best = std::min(best, dx * dx + dy * dy);
        }
        return best;
    };
    auto farther = [](const std::pair<float, State>& a, const std::pair<float, State>& b) { return a.first > b.first; };
    auto offer = [&](const State& s) {
        if (!seen.insert(key(s)).second) return;
        open.emplace_back(nearness(s), s);
        std::push_heap(open.begin(), open.end(), farther);
    };
    auto take = [&]() {
        std::pop_heap(open.begin(), open.end(), farther);
        State s = open.back().second;
        open.pop_back();
        return s;
    };
    // One update of the stage as far as the player is concerned.
    auto step = [&](State& s, const PlayerInput& in, TileMap& map) {
        if (!platforms.empty()) {
            std::vector<MovingPlatform> now = platforms.at(s.step);
            updateMovingPlatforms(now, s.player, kStep);
            s.player.update(kStep, in, map);
            holdRiderOnPlatforms(now, s.player, in, map);
        } else {
            s.player.update(kStep, in, map);
        }
        ++s.step;
    };

    // The countdown holds the player still while the stage already moves.
    State start{Player(world.spawn.x, world.spawn.y), 0, 0};
    for (long i = countdownSteps(); i > 0; --i) step(start, PlayerInput{}, layouts.map(0));
    touch(start.player);
    offer(start);

    while (!open.empty() && left > 0) {
        if (result.states >= maxStates) {
            result.gaveUp = true;
            break;
        }
        const State from = take();
        ++result.states;
        TileMap& map = layouts.map(from.layout);

        for (const Move& m : moveSets[moveSetOf(from.player)]) {
            State s = from;
            bool dead = false;
            for (int i = 0; i < kStepsPerMove && !dead; ++i) {
                PlayerInput in;
                in.left = m.left;
                in.right = m.right;
                in.run = m.run;
                in.jumpPressed = m.jumpPress && i == 0;
                in.jumpHeld = m.jumpHold;
                step(s, in, map);
                dead = lost(s);
                if (!dead) touch(s.player);
            }
            if (!dead) offer(s);
        }

        // Pushing a crate: standing right beside one, walk into it.
        const Player& p = from.player;
        if (!p.onGround) continue;
        const Rect box = p.getHitbox();
        const int r0 = gridIndex(box.y), r1 = gridIndex(box.y + box.h - 0.01f);
        for (int dir : {-1, 1}) {
            const float edge = dir > 0 ? box.x + box.w : box.x;
            const int boundary = static_cast<int>(std::lround(edge / static_cast<float>(kTileSize)));
            if (std::fabs(edge - static_cast<float>(boundary * kTileSize)) > 0.01f) continue;
            const int col = dir > 0 ? boundary : boundary - 1;
            for (int r = r0; r <= r1; ++r) {
                if (!layouts.isCrate(from.layout, col, r)) continue;
                const int next = layouts.push(from.layout, col, r, dir);
                if (next >= 0) offer({from.player, next, from.step});
            }
        }
    }
    return result;
}

}  // namespace reach
