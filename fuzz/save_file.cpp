// Save file text in: whatever it holds, what the game reads keeps within the
// ranges the menus and CONTINUE use, and a save that was read writes and reads
// back as the same record.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Progress.h"
#include "fuzz/FuzzSupport.h"

using fuzzsupport::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveData save = readSaveText(text, false);
    if (!save.valid) return 0;
    check(save.stage >= 0 && save.stage <= 4);
    check(save.highestStage >= 0 && save.highestStage <= 4);
    check(save.continues >= 0 && save.continues <= 10);
    check(save.difficulty >= 0 && save.difficulty <= 2);
    check(std::isfinite(save.playTime) && save.playTime >= 0.0f);
    check(readSaveText(formatSave(save, 1700000000), false) == save);
    return 0;
}
