#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// SDL drawing calls made by this program so far (clears, fills, lines,
// points and texture copies, single or batched, each batch counting once).
int64_t drawCallCount();

// The SDL drawing calls one call of `draw` makes.
template <typename Draw>
int64_t drawCallsOf(Draw&& draw) {
    const int64_t before = drawCallCount();
    draw();
    return drawCallCount() - before;
}

// Times `frame` once per iteration and reports the drawing calls of the last
// one as the counter "draw_calls". What `frame` does besides drawing (a
// flush, a clock step) is timed with it.
template <typename Frame>
void measureFrames(benchmark::State& state, Frame&& frame) {
    int64_t calls = 0;
    for (auto _ : state) {
        calls = drawCallsOf(frame);
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
