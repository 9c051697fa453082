#include "audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <new>
#include <stdexcept>

#include "core/Log.h"

namespace {

constexpr size_t kChunkFrames = 4096;
constexpr float kPeakLimit = 27851.951f;  // 0.85 of full scale

// The sample loops below are plain loops over 16-bit values; GCC vectorises
// them only when asked (clang does at -O2 anyway).
#if defined(__GNUC__) && !defined(__clang__)
#define DREVIN_VECTORISE __attribute__((optimize("tree-vectorize")))
#else
#define DREVIN_VECTORISE
#endif

// The library reads each frame's header and then its body, two small reads a
// frame; through a stdio stream most of them are served from its buffer
// rather than costing a system call each.
mpg123_ssize_t readFile(void* file, void* buffer, size_t bytes) {
    auto* f = static_cast<std::FILE*>(file);
    const size_t got = std::fread(buffer, 1, bytes, f);
    return got == 0 && std::ferror(f) ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t seekFile(void* file, off_t offset, int whence) {
    auto* f = static_cast<std::FILE*>(file);
    return fseeko(f, offset, whence) == 0 ? ftello(f) : -1;
}

void closeFile(void* file) { std::fclose(static_cast<std::FILE*>(file)); }

bool libraryReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
    return ready;
}

// Brings stereo frames at `rate` to 44,100 Hz by linear interpolation.
void resampleTo44100(const std::vector<int16_t>& in, long rate, std::vector<int16_t>& out, size_t maxSamples) {
    const double ratio = static_cast<double>(rate) / 44100.0;
    const size_t inFrames = in.size() / 2;
    const size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames) / ratio);
    if (outFrames > maxSamples / 2) throw std::length_error("resampled music too long");
    out.resize(2 * outFrames);
    for (size_t j = 0; j < outFrames; ++j) {
        const double src = static_cast<double>(j) * ratio;
        const size_t i0 = std::min(static_cast<size_t>(src), inFrames - 1);
        const float frac = static_cast<float>(src - static_cast<double>(i0));
        const size_t i1 = i0 + 1 < inFrames ? i0 + 1 : i0;
        for (size_t c = 0; c < 2; ++c) {
            const float a = in[2 * i0 + c];
            const float b = in[2 * i1 + c];
            out[2 * j + c] = static_cast<int16_t>(a + (b - a) * frac);
        }
    }
}

// The largest magnitude among n samples (32,768 for -32,768).
DREVIN_VECTORISE int peakOf(const int16_t* samples, size_t n) {
    int16_t high = 0;
    int16_t low = 0;
    for (size_t i = 0; i < n; ++i) {
        high = std::max(high, samples[i]);
        low = std::min(low, samples[i]);
    }
    return std::max(static_cast<int>(high), -static_cast<int>(low));
}

// Scales the buffer down so its peak is at most 0.85 of full scale; quieter
// material keeps its level.
DREVIN_VECTORISE void limitPeak(std::vector<int16_t>& pcm, int peak) {
    if (peak == 0) return;
    const float gain = kPeakLimit / static_cast<float>(peak);
    if (gain >= 1.0f) return;
    for (int16_t& s : pcm) s = static_cast<int16_t>(std::clamp(static_cast<int>(s * gain), -32767, 32767));
}

// The most stereo samples one byte of MP3 can decode to: MPEG audio at its
// lowest bit rate packs 24 frames of samples into a byte; 32 leaves room for
// free-format streams. Only the first reservation is sized from it.
constexpr size_t kMaxSamplesPerFileByte = 2 * 32;

// The first reservation, in stereo samples: what the file's bytes play for at
// its first frame's bit rate, and a chunk more. A file of one bit rate decodes
// to a little less (its tags hold no sound), so its buffer is reserved once and
// never moves; a file whose bit rate varies may need more, and its buffer
// grows. With no bit rate (free format) it is one minute. Never more than ten
// minutes, nor than the file's bytes could hold, nor than `maxSamples`, so a
// first frame that misstates the rest of its file reserves little.
constexpr double kMaxFirstReservationSeconds = 600.0;

size_t firstReservation(size_t fileBytes, int kbps, long rate, size_t maxSamples) {
    const size_t bound =
        fileBytes > maxSamples / kMaxSamplesPerFileByte ? maxSamples : fileBytes * kMaxSamplesPerFileByte;
    const double seconds = kbps > 0 ? static_cast<double>(fileBytes) * 8.0 / (1000.0 * kbps) : 60.0;
    const double guess =
        std::min(seconds, kMaxFirstReservationSeconds) * 2.0 * static_cast<double>(rate) + 2.0 * kChunkFrames;
    return guess >= static_cast<double>(bound) ? bound : static_cast<size_t>(guess);
}

// Makes room for `more` samples past the end: at least doubling, so appends
// stay cheap, but never past `maxSamples`.
void makeRoom(std::vector<int16_t>& work, size_t more, size_t maxSamples) {
    const size_t needed = work.size() + more;
    if (needed <= work.capacity()) return;
    work.reserve(std::min(maxSamples, std::max(needed, 2 * work.capacity())));
}

// Decodes every frame into interleaved stereo at the file's rate and returns
// its peak through `peak`. The buffer is sized from the file's length and
// grows with what is decoded: a frame count in the file's header is not
// believed, as a file of a few KB can claim gigabytes. Throws bad_alloc or
// length_error when the result would not fit.
bool decodeStereo(Mp3Decoder& decoder, size_t fileBytes, std::vector<int16_t>& work, size_t maxSamples, int& peak) {
    const int channels = decoder.channels();
    work.reserve(firstReservation(fileBytes, decoder.bitRate(), decoder.rate(), maxSamples));
    // The chunk stays in cache: the peak is taken there, and each sample is
    // written to the big buffer once (no zero-filling first).
    std::vector<int16_t> chunk(kChunkFrames * static_cast<size_t>(channels));
    int16_t pair[2 * kChunkFrames];
    peak = 0;
    for (;;) {
        const size_t got = decoder.readFrames(chunk.data(), kChunkFrames);
        if (got == 0) break;
        if (work.size() + 2 * got > maxSamples) throw std::length_error("music too long");
        const int16_t* src = chunk.data();
        if (channels != 2) {
            for (size_t f = 0; f < got; ++f) {
                pair[2 * f] = src[f * channels];
                pair[2 * f + 1] = src[f * channels + (channels == 1 ? 0 : 1)];
            }
            src = pair;
        }
        peak = std::max(peak, peakOf(src, 2 * got));
        makeRoom(work, 2 * got, maxSamples);
        work.insert(work.end(), src, src + 2 * got);
    }
    return !work.empty();
}

}  // namespace

Mp3Decoder::~Mp3Decoder() { close(); }

bool Mp3Decoder::open(const std::string& path) {
    close();
    if (!libraryReady()) return false;
    int err = MPG123_OK;
    handle = mpg123_new(nullptr, &err);
    if (!handle) return false;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Whatever the file holds, hand out 16-bit integers at its own rate.
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    std::FILE* file = nullptr;
    if (mpg123_replace_reader_handle(handle, readFile, seekFile, closeFile) == MPG123_OK)
        file = std::fopen(path.c_str(), "rb");
    if (!file) {
        close();
        return false;
    }
    if (mpg123_open_handle(handle, file) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0 ||
        encoding != MPG123_ENC_SIGNED_16) {
        close();
        return false;
    }
    sampleRate = rate;
    channelCount = channels;
    const off_t length = mpg123_length(handle);
    frameCountHint = length > 0 ? static_cast<size_t>(length) : 0;
    mpg123_frameinfo info{};
    if (mpg123_info(handle, &info) == MPG123_OK && info.bitrate > 0) firstFrameKbps = info.bitrate;
    return true;
}

size_t Mp3Decoder::readFrames(int16_t* out, size_t frames) {
    if (!handle || channelCount <= 0) return 0;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channelCount);
    auto* dst = reinterpret_cast<unsigned char*>(out);
    size_t filled = 0;
    while (filled < frames * frameBytes) {
        size_t done = 0;
        const int result = mpg123_read(handle, dst + filled, frames * frameBytes - filled, &done);
        filled += done;
        if (result == MPG123_NEW_FORMAT) {
            // A stream that changes its rate or channels part-way ends here.
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle, &rate, &channels, &encoding);
            if (rate != sampleRate || channels != channelCount || encoding != MPG123_ENC_SIGNED_16) {
                mpg123_close(handle);
                mpg123_delete(handle);
                handle = nullptr;
                break;
            }
            continue;
        }
        if (result != MPG123_OK || done == 0) break;
    }
    return filled / frameBytes;
}

void Mp3Decoder::close() {
    if (handle) {
        mpg123_close(handle);
        mpg123_delete(handle);
        handle = nullptr;
    }
    channelCount = 0;
    sampleRate = 0;
    frameCountHint = 0;
    firstFrameKbps = 0;
}

bool loadMp3(const std::string& path, std::vector<int16_t>& out, size_t maxSamples) {
    std::error_code ec;
    const uintmax_t fileBytes = std::filesystem::file_size(path, ec);
    if (ec) {
        gameLog("Audio: cannot read %s (%s), skipped", path.c_str(), ec.message().c_str());
        return false;
    }
    Mp3Decoder decoder;
    if (!decoder.open(path)) {
        gameLog("Audio: %s holds no MP3 audio that can be decoded, skipped", path.c_str());
        return false;
    }
    const long rate = decoder.rate();
    std::vector<int16_t> result;
    int peak = 0;
    try {
        std::vector<int16_t> work;
        const bool decoded = decodeStereo(decoder, static_cast<size_t>(fileBytes), work, maxSamples, peak);
        decoder.close();
        if (decoded) {
            if (rate == 44100) {
                result = std::move(work);
            } else {
                resampleTo44100(work, rate, result, maxSamples);
                peak = peakOf(result.data(), result.size());
            }
        }
    } catch (const std::bad_alloc&) {
        gameLog("Audio: not enough memory to decode %s, skipped", path.c_str());
        return false;
    } catch (const std::length_error&) {
        gameLog("Audio: %s is too long to play, skipped", path.c_str());
        return false;
    }
    if (result.empty()) {
        gameLog("Audio: %s decodes to no sound, skipped", path.c_str());
        return false;
    }
    limitPeak(result, peak);
    out = std::move(result);
    return true;
}
