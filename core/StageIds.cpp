/*
 * Produces new scroll and shard ids by finding the greatest number that any existing id carries
 * after its prefix (SC or SH) and formatting one above it. Ids that do not start with the prefix,
 * or have no number after it, count as 0, so the first new id is number 1. nameUnnamed takes that
 * greatest number once, then keeps counting up as it names each empty id, which is why one pass is
 * enough.
 */
#include "core/StageIds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The number after `prefix` as "%d" would read it (blanks and a sign
// allowed), held within the int range; 0 when there is none.
int numberAfter(const std::string& id, const char* prefix) {
    const std::string p = prefix;
    if (id.compare(0, p.size(), p) != 0) return 0;
    const char* start = id.c_str() + p.size();
    char* end = nullptr;
    // strtoll skips leading blanks and takes a sign, so "SC 7" reads 7 and "SC-3" reads -3; "SCx"
    // stops at the start and counts as 0.
    const long long n = std::strtoll(start, &end, 10);
    if (end == start) return 0;
    return static_cast<int>(std::clamp<long long>(n, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

template <typename Def>
int greatestNumber(const std::vector<Def>& defs, const char* prefix) {
    int n = 0;
    // Starting at 0 means negative numbers, empty ids and ids with other prefixes never pull the
    // result below 0.
    for (const Def& d : defs) n = std::max(n, numberAfter(d.id, prefix));
    return n;
}

std::string formatId(const char* format, int n) {
    // 32 bytes holds the two-letter prefix, any int and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// One above n, held at the top of the int range.
int after(int n) { return n == std::numeric_limits<int>::max() ? n : n + 1; }

template <typename Def>
int nameUnnamed(std::vector<Def>& defs, const char* prefix, const char* format) {
    // Example: ids "SC03", "", "" give n = 3, so the empty ones become "SC04" and "SC05" and the
    // call returns 2.
    int n = greatestNumber(defs, prefix);
    int named = 0;
    for (Def& d : defs) {
        if (!d.id.empty()) continue;
        n = after(n);
        d.id = formatId(format, n);
        ++named;
    }
    return named;
}

constexpr const char* kScrollPrefix = "SC";
// %02d pads only to two digits: 1 gives "SC01", 100 gives "SC100".
constexpr const char* kScrollFormat = "SC%02d";
constexpr const char* kShardPrefix = "SH";
constexpr const char* kShardFormat = "SH%d";

}  // namespace

std::string nextScrollId(const StageData& stage) {
    return formatId(kScrollFormat, after(greatestNumber(stage.scrolls, kScrollPrefix)));
}

std::string nextShardId(const StageData& stage) {
    return formatId(kShardFormat, after(greatestNumber(stage.shards, kShardPrefix)));
}

int nameUnnamedScrolls(StageData& stage) { return nameUnnamed(stage.scrolls, kScrollPrefix, kScrollFormat); }

int nameUnnamedShards(StageData& stage) { return nameUnnamed(stage.shards, kShardPrefix, kShardFormat); }
