#pragma once

// A tutorial step that shows the quest's building gliding from its build-menu entry onto a
// ground point, over and over, until the placement controls show: then the step is done.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/elements/SwipeAddonElement.h"

namespace tolvan {

class QuestDesc;

class SwipeToGroundAddonElement : public SwipeAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return placementHandlerShown; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Update() override;

    engine::Vector3 groundPosition{};
    std::string uiIdentifier;

private:
    void Search() override;
    void StartSwipeAnimation() override;
    // True the first time the placement controls are found shown.
    bool NoticePlacementShown();
    std::string Identifier() const { return uiIdentifier + std::to_string(buildingDescId); }

    std::shared_ptr<const QuestDesc> questDesc;
    int32_t buildingDescId = -1;
    engine::Handle<engine::GameObject> buildMenuEntry;
    bool placementHandlerShown = false;
};

}  // namespace tolvan
