#pragma once

#include <string>
#include <string_view>

#include "audio/Sequencer.h"

// Song files (.mus): text, one statement a line; '#' starts a comment line.
//   NAME <text>                      the song's name
//   BPM <beats per minute>           tempo for the lines that follow (80 until set)
//   BARS <bars>                      loop = 60 / BPM x BARS x 4 s (4.0 s until set)
//   N <channel> <note> <start beat> <end beat> <velocity>
// A note number is a MIDI number (69 = 440 Hz); an end beat below 0 leaves the
// note sounding until the loop wraps. Values that are not finite numbers read
// as 0; notes are kept within 0..127 and velocities within 0..1; a BPM or BARS
// that is not above 0 reads as its default (80 and 8).

// Resets `song` and fills it from the text; always succeeds.
void parseMusText(std::string_view text, Song& song);

// False (and `song` unchanged) when the file does not open; otherwise as parseMusText.
bool parseMusFile(const std::string& path, Song& song);
