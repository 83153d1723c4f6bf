#pragma once

// A tutorial step that lays its own buttons over the help buttons of the quest popouts'
// objectives: a press points an arrow at the nearest object the objective is about (and
// moves the camera there), since the ordinary help could lead the player out of the
// tutorial. The covers stay until the tutorial ends.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ObjView;
class Quest;

class OverrideQuestHelpersAddonElement : public TutorialAddonElement {
public:
    static constexpr const char* CloneNamePrefix = "Clone.QuestLogUi.QuickHelp.";

    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    void HandleQuickHelp(const Quest& quest, int index);
    // The nearest view of the desc (a harvestable only while it can be harvested), else the
    // last construction site of that building, else none.
    ObjView* GetClosestViewForDescId(int32_t descId) const;

    const std::vector<engine::Handle<engine::GameObject>>& ClonedUiElements() const { return clonedUiElements; }

    std::string registeredUiElementPrefix;
    std::string cloneIdentifierPrefix;
    // Measure from the middle of the screen and leave the camera alone.
    bool useSpecialQuickhelp = false;

private:
    void Cover(engine::GameObject& helpButton, int32_t questDescId, int index);
    engine::Vector3 SearchOrigin() const;

    std::vector<engine::Handle<engine::GameObject>> clonedUiElements;
};

}  // namespace tolvan
