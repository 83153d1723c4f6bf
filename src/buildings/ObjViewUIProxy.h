#pragma once

// On scenery that belongs to a UI building (the stalls around a market): a tap on it is a
// tap on the building, once the scene has synced and the building's view is known.

#include <memory>

#include "buildings/records/UiBuildingDesc.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"

namespace tolvan {

class UiBuildingView;

class ObjViewUIProxy : public engine::Component, public engine::IPointerClickHandler {
public:
    std::shared_ptr<UiBuildingDesc> parentObjDesc;
    engine::Handle<UiBuildingView> parentObjView;

    static void RegisterType();

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void FindParentView();
};

}  // namespace tolvan
