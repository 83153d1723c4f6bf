#pragma once

// Where the scene can be left towards another scene group: walking in asks for the travel,
// once for the exit's life. Direction bubbles point at it.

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
    // Asks the server for the scene group behind the exit.
    void HandlePlayerInside() override;
};

}  // namespace tolvan
