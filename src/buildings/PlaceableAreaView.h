#pragma once

// The view of a placeable area: its rectangle joins the scene's fence registry from spawn
// to removal, and a removed area takes its own fence with it.

#include "buildings/records/PlaceableAreaDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class ActorView;

class PlaceableAreaView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "PlaceableAreaView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<PlaceableAreaView>&) {}

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;
    void Interact(ActorView* /*interactor*/) override {}

private:
    PlaceableAreaDesc* AreaDesc() const { return dynamic_cast<PlaceableAreaDesc*>(ObjDesc.get()); }
};

}  // namespace tolvan
