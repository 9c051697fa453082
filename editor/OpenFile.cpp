#include <filesystem>
#include <system_error>

#include "core/StageFile.h"
#include "editor/LevelEditor.h"

// Opening a stage file into the editor. Only a file the reader recognised as
// a stage replaces the stage being edited; a missing file, or one with
// nothing of a stage in it (a picture chosen by mistake), leaves the stage,
// its path, its unsaved changes and its undo history as they were.

namespace fs = std::filesystem;

namespace {

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

bool LevelEditor::openFile(const std::string& path) {
    logInfo("openFile(): attempting path = " + path);
    if (!fileExists(path)) {
        logInfo("openFile(): fs::exists = false");
        setStatus("File not found", false);
        return false;
    }
    logInfo("openFile(): fs::exists = true");
    const std::string fileName = fs::path(path).filename().string();
    StageData loaded;
    StageReadNotes notes;
    if (!loadStageFile(path, loaded, &notes) || notes.recordsRecognised == 0) {
        logInfo("openFile(): not a stage file \xE2\x80\x94 current stage kept");
        setStatus("Not a stage file: " + fileName, false);
        return false;
    }

    stage = std::move(loaded);
    filePath = path;
    scrollX = scrollY = 0;  // back to the top-left corner; the zoom stays
    forgetReplacedStage();
    setStatus("Opened: " + fileName, true);
    logInfo("openFile(): SUCCESS \xE2\x80\x94 level=" + std::to_string(stage.level) +
            " stage=" + std::to_string(stage.stage) + " name=" + stage.name +
            " music=" + stage.music + " tiles=" + std::to_string(filledCellCount(stage.tiles)) +
            " shards=" + std::to_string(stage.shards.size()) +
            " scrolls=" + std::to_string(stage.scrolls.size()));

    // The music name stays as the file holds it, so that a save writes it
    // back unchanged; one whose MP3 is not here (yet) is only marked.
    lookUpMusicFile();
    if (stage.music.empty())
        logInfo("[FILE] music: none named");
    else if (musicMp3Found)
        logInfo("[FILE] music: found " + stage.music + ".mp3");
    else
        logInfo("[FILE] music: no MP3 found for " + stage.music + " \xE2\x80\x94 name kept");
    return true;
}
