#include "audio/SongFile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <vector>

#include "audio/Synth.h"
#include "core/FileText.h"

namespace {

constexpr double kDefaultBpm = 80.0;
constexpr double kDefaultBars = 8.0;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line and where the first one ends.
struct Words {
    std::vector<std::string_view> list;
    size_t keywordEnd = 0;
};

Words splitWords(std::string_view line) {
    Words words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) {
            if (words.list.empty()) words.keywordEnd = i;
            words.list.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// A finite number, or nothing when the word is missing, unreadable or not finite.
bool readNumber(const Words& words, size_t index, double& value) {
    if (index >= words.list.size()) return false;
    std::string_view word = words.list[index];
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double numberOrZero(const Words& words, size_t index) {
    double v = 0.0;
    return readNumber(words, index, v) ? v : 0.0;
}

// A beat's time as a float that stays finite: a time too far out to reach is
// still never reached. At a tempo so slow that a beat outlasts every double,
// beat 0 is still the loop's start (zero times infinity would be no time at all).
float beatSeconds(double beat, double secondsPerBeat) {
    if (beat == 0.0) return 0.0f;
    return static_cast<float>(std::clamp(beat * secondsPerBeat, -double(FLT_MAX), double(FLT_MAX)));
}

Note readNote(const Words& words, double bpm) {
    Note note;
    const double channel = std::trunc(numberOrZero(words, 1));
    // Channels outside 0..15 are kept but never sound; beyond the int range they become -1.
    note.channel = channel >= INT32_MIN && channel <= INT32_MAX ? static_cast<int32_t>(channel) : -1;
    const int midi = static_cast<int>(std::clamp(std::trunc(numberOrZero(words, 2)), 0.0, 127.0));
    note.frequencyHz = midiNoteFrequency(midi);
    const double secondsPerBeat = 60.0 / bpm;
    note.startSeconds = beatSeconds(numberOrZero(words, 3), secondsPerBeat);
    note.endSeconds = beatSeconds(numberOrZero(words, 4), secondsPerBeat);
    note.velocity = static_cast<float>(std::clamp(numberOrZero(words, 5), 0.0, 1.0));
    return note;
}

}  // namespace

void parseMusText(std::string_view text, Song& song) {
    song = Song{};
    double bpm = kDefaultBpm;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const Words words = splitWords(line);
        if (words.list.empty()) continue;
        const std::string_view keyword = words.list.front();
        if (keyword == "NAME") {
            std::string_view rest = line.substr(words.keywordEnd);
            if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
            song.name.assign(rest);
        } else if (keyword == "BPM") {
            double v = 0.0;
            bpm = readNumber(words, 1, v) && v > 0.0 ? v : kDefaultBpm;
        } else if (keyword == "BARS") {
            double bars = 0.0;
            if (!readNumber(words, 1, bars) || bars <= 0.0) bars = kDefaultBars;
            // A loop beyond the float range, or one that rounds to 0, is not taken.
            const double loop = 60.0 / bpm * bars * 4.0;
            if (loop <= double(FLT_MAX) && static_cast<float>(loop) > 0.0f) song.loopLength = static_cast<float>(loop);
        } else if (keyword == "N") {
            song.notes.push_back(readNote(words, bpm));
        }
    }
}

bool parseMusFile(const std::string& path, Song& song) {
    std::string text;
    if (readFileText(path, text) != FileText::Read) return false;
    parseMusText(text, song);
    return true;
}
