// MP3 bytes in, through the loader the game plays music with: whatever a file
// holds, loading ends, sizes nothing from the file's own claims, and gives
// either nothing or stereo 44,100 Hz samples within the peak limit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/Mp3Decoder.h"
#include "fuzz/FuzzSupport.h"

using fuzzsupport::check;

namespace {

// The loader reads from a path: each input is written to a file of this
// process, which is gone again before the next input.
const std::string& inputPath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("drevin-mp3-fuzz-" + std::to_string(::getpid()) + ".mp3"))
            .string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();

    std::FILE* file = std::fopen(inputPath().c_str(), "wb");
    check(file != nullptr);
    check(std::fwrite(data, 1, size, file) == size);
    std::fclose(file);

    std::vector<int16_t> pcm = {1, 2};
    const bool loaded = loadMp3(inputPath(), pcm);
    std::remove(inputPath().c_str());
    if (!loaded) {
        check(pcm.size() == 2 && pcm[0] == 1 && pcm[1] == 2);  // untouched on failure
        return 0;
    }
    check(!pcm.empty() && pcm.size() % 2 == 0);
    for (int16_t s : pcm) check(s >= -27852 && s <= 27852);
    return 0;
}
