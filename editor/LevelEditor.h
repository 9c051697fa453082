#pragma once

// Placeholder until the editor session lands.
class LevelEditor {
public:
    virtual ~LevelEditor() = default;
    // Placeholder: the editor's own loop; returns false when the session ends.
    bool run(int) { return false; }
};
