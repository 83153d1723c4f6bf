#include "minigames/MinigameDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void MinigameDesc::RegisterType() {
    engine::TypeRegistry::Register<MinigameDesc>("Tolvan.MinigameDesc")
        .Base<LevelLockedDesc>()
        .Field("questDescId", &MinigameDesc::questDescId)
        .Field("cooldown", &MinigameDesc::cooldown)
        .Field("locaBubbleTexts", &MinigameDesc::locaBubbleTexts);
}

}  // namespace tolvan
