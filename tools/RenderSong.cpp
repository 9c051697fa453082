// Renders a song file to a mono WAV the way the game plays the piece made
// from it. scripts/make_music.sh runs it for every shipped piece.
//
//   drevin_render_song SONG.mus OUT.wav [--loop-from SECONDS | --into NEXT.mus]
//                      [--gain DB] [--tail SECONDS]
//
// Without a shape option the piece plays once (its tail rings for at most
// --tail seconds, 3 by default). --loop-from gives a piece the game loops back
// to that time; --into a one-shot whose end runs straight into NEXT's loop.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/SongFile.h"
#include "tools/SongRender.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: drevin_render_song SONG.mus OUT.wav [--loop-from SECONDS | --into NEXT.mus] "
                 "[--gain DB] [--tail SECONDS]\n");
    return 2;
}

bool readNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string songPath = argv[1];
    const std::string outPath = argv[2];
    PieceOptions options;
    Song next;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--loop-from") {
            options.shape = PieceShape::kLoopFrom;
            if (!readNumber(value, options.loopStart) || options.loopStart < 0.0) return usage();
        } else if (arg == "--into") {
            options.shape = PieceShape::kInto;
            if (!parseMusFile(value, next)) {
                std::fprintf(stderr, "cannot read %s\n", value);
                return 1;
            }
            options.next = &next;
        } else if (arg == "--gain") {
            if (!readNumber(value, options.gainDb)) return usage();
        } else if (arg == "--tail") {
            if (!readNumber(value, options.tailSeconds) || options.tailSeconds < 0.0) return usage();
        } else {
            return usage();
        }
    }

    Song song;
    if (!parseMusFile(songPath, song)) {
        std::fprintf(stderr, "cannot read %s\n", songPath.c_str());
        return 1;
    }
    const std::vector<int16_t> piece = renderPiece(song, options);
    if (piece.empty()) {
        std::fprintf(stderr, "%s: the song does not fit that shape (loop %.3f s)\n", songPath.c_str(),
                     static_cast<double>(song.loopLength));
        return 1;
    }
    if (!writeWavMono(outPath, piece)) {
        std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
        return 1;
    }
    int peak = 0;
    double sum = 0.0;
    for (int16_t s : piece) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
    }
    std::printf("%s: %.3f s, peak %d, rms %.0f\n", outPath.c_str(), static_cast<double>(piece.size()) / 44100.0, peak,
                std::sqrt(sum / static_cast<double>(piece.size())));
    return 0;
}
