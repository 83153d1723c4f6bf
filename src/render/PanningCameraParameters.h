#pragma once

// Momentum and soft limits of the panning camera, with the values a new record starts from.

namespace tolvan {

struct PanningCameraParameters {
    float MaxMomentum = 17.0f;
    float MomentumDecelerationFactor = 2.0f;
    float InnerPanningLimit = 5.0f;
    float OuterPanningLimit = 7.0f;
    float NavMeshBorderInnerLimit = 2.0f;
    float NavMeshBorderOuterLimit = 4.0f;

    // How much of a drag is left at `distance` beyond a limit pair, 1 inside `inner`, 0 from
    // `outer` on; limits that agree stop drags at once instead of dividing by nothing.
    static float Damping(float distance, float inner, float outer);
};

}  // namespace tolvan
