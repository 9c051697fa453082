#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "tests/support/Headless.h"

namespace editortest {

// An editor with no window in a temporary working folder, its log open
// there so a test can read what it wrote.
struct EditorBench {
    testsupport::TempWorkDir dir;
    LevelEditor editor{nullptr, nullptr};
    EditorBench() { openEditorLog(); }
    ~EditorBench() { closeEditorLog(); }

    // Selects palette row `index` of `category`.
    void select(int category, int index) {
        editor.category = category;
        editor.paletteIndex = index;
    }
    // A left press in the map at a cell, as the dispatcher hands it on.
    void press(int col, int row) {
        editor.beginStroke();
        editor.placeAt(col, row);
    }
};

// The texts written to "editor.log", without their time stamps.
inline std::vector<std::string> logTexts() {
    std::ifstream in("editor.log");
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l.size() >= 10 ? l.substr(10) : l);
    return out;
}

inline int countLines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l == text;
    return n;
}

}  // namespace editortest
