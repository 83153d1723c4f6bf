/*
 * Writes the constant Line to the engine's log on each Update, passing itself as the entry's
 * context; it holds no state.
 */
#include "debug/scripts/DontDeleteMeIKeepThisClipShort.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DontDeleteMeIKeepThisClipShort::RegisterType() {
    engine::TypeRegistry::Register<DontDeleteMeIKeepThisClipShort>("Tolvan.DontDeleteMeIKeepThisClipShort")
        .Base<engine::Component>();
}

void DontDeleteMeIKeepThisClipShort::Update() { engine::Debug::Log(Line, this); }

}  // namespace tolvan
