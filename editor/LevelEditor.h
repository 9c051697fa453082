#pragma once

// Placeholder until the editor session lands.
class LevelEditor {
public:
    virtual ~LevelEditor() = default;
};
