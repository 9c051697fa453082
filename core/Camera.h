#pragma once

// Placeholder until the tile world lands.
class Camera {
public:
    float x = 0.0f, y = 0.0f;
    float smoothing = 5.0f;
    float worldW = 4480.0f, worldH = 2180.0f;
    void setWorldSize(float w, float h) { worldW = w; worldH = h; }
    void centerOn(float cx, float cy) { x = cx - 160.0f; y = cy - 90.0f; }
};
