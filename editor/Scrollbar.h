#pragma once

#include <algorithm>

// Where a map scrollbar's thumb lies. The frame draws the thumbs
// (ViewFrame.cpp) and the input presses and drags them (EditorInput.cpp) by
// this one rule, so that the thumb is taken where it is drawn.

// How far a map `content` px long scrolls in a `track` px track: until its
// last column or row ends where the track ends, at the other bar's edge. The
// keys, the wheel, the bars, the minimap and the zoom all stop here.
inline int scrollLimit(int content, int track) { return std::max(0, content - track); }

// A scrollbar's geometry for a map `content` px long in a `track` px track,
// scrolled by `scroll` px.
struct Scrollbar {
    int thumb = 0;   // length, never below 24 px
    int max = 0;     // scrollLimit, but at least 1: the thumb's rule divides by it
    int offset = 0;  // of the thumb along the track
};

inline Scrollbar scrollbar(int content, int track, int scroll) {
    content = std::max(1, content);
    Scrollbar b;
    b.thumb = std::max(24, track * track / content);
    b.max = std::max(1, scrollLimit(content, track));
    b.offset = std::min(b.max, scroll) * (track - b.thumb) / b.max;
    return b;
}
