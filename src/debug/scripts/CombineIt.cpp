/*
 * On Start, passes the SkinSwapper on the same object to SkinSwapperCombiner; an object without
 * one is left as it is.
 */
#include "debug/scripts/CombineIt.h"

#include "avatars/SkinSwapper.h"
#include "avatars/SkinSwapperCombiner.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CombineIt::RegisterType() {
    engine::TypeRegistry::Register<CombineIt>("Tolvan.CombineIt").Base<engine::Component>();
}

void CombineIt::Start() {
    if (auto* swapper = GetComponent<SkinSwapper>()) SkinSwapperCombiner::CombineSwapper(*swapper);
}

}  // namespace tolvan
