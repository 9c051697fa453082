#pragma once

#include <cstdint>

// SDL drawing calls made by this program so far (clears, fills, lines,
// points and texture copies, single or batched, each batch counting once).
int64_t drawCallCount();
