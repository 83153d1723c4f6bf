#pragma once

// One owned tool in the tool-upgrade window's list: its name, level and icon, a marker when
// its next level can be bought now, and the colours of the selected entry.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ToolDesc;
class ToolUpgradeUi;

class ToolUpgradeItemUi : public engine::Component {
public:
    engine::Handle<TolvanText> text;
    engine::Handle<TolvanText> level;
    engine::Handle<engine::Image> image;
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Image> buttonBackground;
    engine::Handle<engine::GameObject> levelUpAvailable;
    engine::Color toolItemActive{0xF7 / 255.0f, 0xA9 / 255.0f, 0x19 / 255.0f, 1.0f};
    engine::Color toolItemInactive{0x2F / 255.0f, 0xBD / 255.0f, 0xBB / 255.0f, 1.0f};
    engine::Color toolTextActive{1.0f, 0x64 / 255.0f, 0.0f, 1.0f};
    engine::Color toolTextInactive{1.0f, 1.0f, 1.0f, 1.0f};

    // Registers "Tolvan.ToolUpgradeItemUi" (once).
    static void RegisterType();

    void SetTool(ToolUpgradeUi* upgradeUi, int index, bool isSelected, const std::shared_ptr<ToolDesc>& toolDesc);
    void OnSelectTool(ToolUpgradeUi* upgradeUi, int index, const std::shared_ptr<ToolDesc>& toolDesc,
                      const std::shared_ptr<ToolDesc>& nextToolLevelDesc);
    void SetColors(bool active);
};

}  // namespace tolvan
