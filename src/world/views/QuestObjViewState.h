#pragma once

// One state of one quest object's view: the desc's entries for it, its model under the
// view (inactive unless the state is current), and the direction bubble while it is.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "world/views/QuestObjectDesc.h"

namespace tolvan {

class QuestObjView;

class QuestObjViewState {
public:
    QuestObjectStateData stateData;
    QuestObjectStateVisuals stateVisuals;
    engine::Handle<QuestObjView> parentView;
    engine::Handle<engine::GameObject> model;
    engine::Handle<engine::GameObject> directionBubble;
    // The largest dimension of the model's bounds, taken at creation.
    float objectSize = 0.0f;

    bool IsPlayerState() const { return stateData.interactionType == InteractionTypes::Player; }
};

}  // namespace tolvan
