#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct mpg123_handle_struct;

// Reads an MP3 file as interleaved signed 16-bit frames at the file's own
// rate and channel count.
class Mp3Decoder {
public:
    Mp3Decoder() = default;
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // False when the file does not open or holds no MPEG audio frame.
    bool open(const std::string& path);
    // Reads up to `frames` frames (channels() samples each) into out; returns
    // how many were read, 0 at the end of the stream or on a decoding error.
    size_t readFrames(int16_t* out, size_t frames);
    void close();

    int channels() const { return channelCount; }
    long rate() const { return sampleRate; }
    // Frames in the whole file when its header says so, else 0. A claim
    // only: nothing is sized from it.
    size_t lengthHint() const { return frameCountHint; }
    // The first audio frame's bit rate in kbit/s; 0 for a free-format stream.
    int bitRate() const { return firstFrameKbps; }

private:
    mpg123_handle_struct* handle = nullptr;
    int channelCount = 0;
    long sampleRate = 0;
    size_t frameCountHint = 0;
    int firstFrameKbps = 0;
};

// The most samples one decoded buffer may hold: stream positions are 32-bit.
constexpr size_t kMaxPcmSamples = static_cast<size_t>(std::numeric_limits<int32_t>::max());

// Decodes a whole MP3 file into interleaved stereo 16-bit at 44,100 Hz, its
// peak limited to 0.85 of full scale. True when out holds samples; on false
// out is unchanged, and the log says why the file was skipped: it does not
// read, holds no MP3 audio, decodes to nothing, or would need more than
// maxSamples samples (or more memory than there is).
bool loadMp3(const std::string& path, std::vector<int16_t>& out, size_t maxSamples = kMaxPcmSamples);
