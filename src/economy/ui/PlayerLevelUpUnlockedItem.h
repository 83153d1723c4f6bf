#pragma once

// One entry of the level-up window's unlocks; it can also say by how much a building's limit
// grew.

#include "engine/scene/Handle.h"
#include "ui/widgets/ObjDescIconText.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class PlayerLevelUpUnlockedItem : public ObjDescIconText {
public:
    engine::Handle<TolvanText> buildLimitIncreaseLabel;

    static void RegisterType();

    void Setup(const ObjDesc* desc, const std::string& text) override;
    void ShowBuildingLimitIncrease(int levelIncrease);
};

}  // namespace tolvan
