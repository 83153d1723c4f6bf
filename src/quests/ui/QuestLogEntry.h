#pragma once

// An entry of the quest log's left column: the quest's or location's name, a checkmark when
// it is done, the location's icon, and a toggle that selects it. A tap anywhere on the entry
// flips the toggle; the selected entry shows its name and background in their selected
// colours and runs its selection action.

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class SceneGroupDesc;
class TolvanText;

class QuestLogEntry : public BaseUi, public engine::IPointerClickHandler {
public:
    // The toggle's background colours.
    struct ColorBlock {
        engine::Color normalColor{1, 1, 1, 1};
        engine::Color highlightedColor{1, 1, 1, 1};
        engine::Color pressedColor{1, 1, 1, 1};
    };

    engine::Handle<TolvanText> QuestName;
    engine::Handle<engine::Image> Checkmark;
    engine::Handle<engine::Image> Location;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Toggle> pinToggle;
    engine::Color textSelectedColor{1, 1, 1, 1};
    engine::Color textDefaultColor{1, 1, 1, 1};
    std::function<void()> OnSelected;
    // The toggle's colours as set in the template; the background shows `normalColor` now.
    ColorBlock colors;
    // The colours as they were when the entry was filled.
    ColorBlock colorBlock;

    // Registers "Tolvan.QuestLogEntry" (once).
    static void RegisterType();

    void Set(const std::string& questName, bool showCheckmark, std::function<void(bool)> onPinToggle);
    void SetLocation(const SceneGroupDesc* sceneGroupDesc);
    void Select();
    void SetToggleGroup(engine::ToggleGroup* group);
    void OnToggleValueChanged(bool isOn);
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void ShowBackground(const engine::Color& color);
};

}  // namespace tolvan
