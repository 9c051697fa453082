#pragma once

#include <string>

#include "core/StageData.h"

// New ids for a stage's scrolls and shards: one more than the greatest number
// already used with the prefix ("SC01", "SC02", ..., "SC100"; "SH1", "SH2",
// ...). An id that does not read as the prefix and a number counts as 0. The
// editor names new objects this way, and the reader names objects a file left
// without an id, so both agree on what comes next.
std::string nextScrollId(const StageData& stage);
std::string nextShardId(const StageData& stage);

// Gives every scroll (shard) whose id is empty, in list order, the id that
// nextScrollId (nextShardId) would give at that point, and returns how many
// it named. One pass, however many there are.
int nameUnnamedScrolls(StageData& stage);
int nameUnnamedShards(StageData& stage);
