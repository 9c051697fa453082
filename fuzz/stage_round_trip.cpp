// Any bytes read as a stage, written by the editor's writer, read and written
// again: the second file must equal the first, so that one save settles any
// file and later saves change nothing the user did not change.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/StageFile.h"
#include "editor/StageWriter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::silenceLog();
    // Two stages kept from input to input, grids and all.
    static StageData& first = *new StageData;
    static StageData& second = *new StageData;

    readStageText(std::string_view(reinterpret_cast<const char*>(data), size), first);
    const std::string once = formatLevelFile(first);
    readStageText(once, second);
    fuzzsupport::check(formatLevelFile(second) == once);
    return 0;
}
