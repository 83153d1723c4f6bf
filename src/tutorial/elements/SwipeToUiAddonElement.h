#pragma once

// A tutorial step that shows an icon gliding from one UI element (a recipe, say) to one or
// more others (the crafting slots), over and over while the tutorial goes on; only the start
// element can be used meanwhile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/elements/SwipeAddonElement.h"

namespace tolvan {

class QuestDesc;

class SwipeToUiAddonElement : public SwipeAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // The identifiers the step waits for, start first.
    std::string StartIdentifier() const;
    std::vector<std::string> DestinationIdentifiers() const;

    std::string uiIdentifierStart;
    std::string uiIdentifierDestination;
    bool hasToDragAnyDesc = true;
    int32_t overrideStartDescId = -1;
    int32_t totalTargets = 1;

private:
    void Search() override;
    void StartSwipeAnimation() override;
    void StartWhenComplete();
    void ClearPending();

    std::shared_ptr<const QuestDesc> questDesc;
    int32_t startDescId = -1;
    engine::Handle<engine::GameObject> startElement;
    std::vector<engine::Handle<engine::GameObject>> destinationElements;
};

}  // namespace tolvan
