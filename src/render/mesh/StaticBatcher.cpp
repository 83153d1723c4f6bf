/*
 * Batches once through an added StaticBatchThisV4, then destroys this component alone.
 */
#include "render/mesh/StaticBatcher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/mesh/StaticBatchThisV4.h"

namespace tolvan {

void StaticBatcher::RegisterType() {
    engine::TypeRegistry::Register<StaticBatcher>("Tolvan.StaticBatcher").Base<engine::Component>();
}

void StaticBatcher::Start() {
    // StaticBatchThisV4 does nothing by itself on start-up, so DoIt has to be called here.
    gameObject()->AddComponent<StaticBatchThisV4>()->DoIt();
    engine::Object::Destroy(this);
}

}  // namespace tolvan
