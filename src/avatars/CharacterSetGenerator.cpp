/*
 * Enters the two authoring components in the engine's type registry, each under a fixed name
 * together with the fields reachable by name. Both registrations have the same shape and share no
 * state, so their order doesn't matter.
 */
#include "avatars/CharacterSetGenerator.h"

#include "avatars/SkinSwapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void CharacterSetGenerator::RegisterType() {
    // The initialiser of a function-local static runs once, so calling this again registers
    // nothing twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<CharacterSetGenerator>("Tolvan.CharacterSetGenerator")
            .Base<engine::Component>()
            .Field("targetObject", &CharacterSetGenerator::targetObject)
            .Field("target", &CharacterSetGenerator::target)
            .Field("maskGeneration", &CharacterSetGenerator::maskGeneration);
        return true;
    }();
    (void)registered;
}

void MaskCombiner::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<MaskCombiner>("Tolvan.MaskCombiner")
            .Base<engine::Component>()
            .Field("textureName", &MaskCombiner::textureName);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
