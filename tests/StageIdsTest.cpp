/*
 * Checks that the next scroll and shard ids are one above the greatest number after their prefix.
 * SC07 gives SC08, SC99 gives SC100, an oversized number stops at SC2147483647, and ids with no
 * usable number leave the count at SC01 or SH1.
 */
#include <gtest/gtest.h>

#include "core/StageIds.h"

namespace {

StageData withIds(std::vector<std::string> scrollIds, std::vector<std::string> shardIds) {
    StageData s;
    for (auto& id : scrollIds) s.scrolls.push_back(ScrollDef{id, "", "", "", 0, 0});
    for (auto& id : shardIds) s.shards.push_back(ShardDef{id, 0, 0});
    return s;
}

}  // namespace

TEST(StageIds, NextIdIsOneAboveTheGreatestNumberUsed) {
    struct Case {
        std::vector<std::string> ids;
        const char* scroll;
        const char* shard;
    } cases[] = {
        {{}, "SC01", "SH1"},
        {{"SC01", "SC07"}, "SC08", "SH1"},
        {{"intro"}, "SC01", "SH1"},
        {{"SC09"}, "SC10", "SH1"},
        {{"SC99"}, "SC100", "SH1"},
        {{"SH3", "SH12"}, "SC01", "SH13"},
        {{"SC-4"}, "SC01", "SH1"},
        {{"SC99999999999999999999"}, "SC2147483647", "SH1"},
    };
    for (const Case& c : cases) {
        // Both lists get the same ids, so each counter must skip ids of the other prefix: {SH3,
        // SH12} still gives SC01.
        StageData s = withIds(c.ids, c.ids);
        EXPECT_EQ(nextScrollId(s), c.scroll) << c.ids.size();
        EXPECT_EQ(nextShardId(s), c.shard) << c.ids.size();
    }
}
