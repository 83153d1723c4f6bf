#pragma once

// Where the scene can be left towards another scene group: direction bubbles point at it. Walking
// in fires once for the exit's life and asks for nothing; travel goes through the world map.

#include <cstdint>

#include "world/views/BaseClientsideArea.h"

namespace tolvan {

class MapExitArea : public BaseClientsideArea {
public:
    static void RegisterType();

    int32_t sceneGroupDescId = 0;

    int32_t GetSceneGroupDescId() const { return sceneGroupDescId; }
    bool FireOnlyOnce() const override { return true; }
    // The first live exit towards the scene group, or none.
    static MapExitArea* Find(int32_t sceneGroupDescId);

protected:
    void HandlePlayerInside() override;
};

}  // namespace tolvan
