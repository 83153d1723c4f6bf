#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/kernel/IconSnapshotMode.h"

namespace tolvan {

class FarmerView;

namespace engine {
class Image;
}
namespace protocol {
class CharacterPartSelectionModule;
}

// Renders head portraits of appearances on request.
class FarmerPortraitGenerator {
public:
    static constexpr int PortraitSize = 124;

    FarmerPortraitGenerator() = default;

    // Puts the head portrait of the appearance into the image. Portraits are rendered at
    // once and cached by appearance, so a list of friends costs one render per look.
    void GeneratePortrait(const protocol::CharacterPartSelectionModule& selection, const engine::Handle<engine::Image>& image,
                          IconSnapshotAlignment alignment);
    // The portrait of a farmer in the scene, as it is dressed now.
    void GeneratePortrait(const FarmerView& farmer, const engine::Handle<engine::Image>& image,
                          IconSnapshotAlignment alignment);
    // A farmer's current look in its wire form (the default look while it has none).
    static protocol::CharacterPartSelectionModule AppearanceOf(const FarmerView& farmer);

    // Stops the running portrait task and empties the queue (portraits of the old scene's
    // farmers are not wanted after a scene change).
    void ClearGenerationTasks() { PendingTasks = 0; }

    int32_t PendingTasks = 0;
};

}  // namespace tolvan
