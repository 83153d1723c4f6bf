/*
 * Turns a step name into a foot and a sideways shift, then instantiates the Footstep template
 * there. SpawnFootStep is registered by name as well as the fields, so it can be called with a
 * string from data. Nothing is kept about the prints it creates.
 */
#include "render/world/FootstepSpawner.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

void FootstepSpawner::RegisterType() {
    engine::TypeRegistry::Register<FootstepSpawner>("Tolvan.FootstepSpawner")
        .Base<engine::Component>()
        .FieldWith("Footstep", [](FootstepSpawner& spawner, const nlohmann::json& value, engine::ReadContext& context) {
            TemplateAsset::ReadField(spawner.Footstep, value, context);
        })
        .Field("left", &FootstepSpawner::left)
        .Field("right", &FootstepSpawner::right)
        .Field("offset", &FootstepSpawner::offset)
        .Field("referenceTransform", &FootstepSpawner::referenceTransform)
        .Method("SpawnFootStep", &FootstepSpawner::SpawnFootStep);
}

void FootstepSpawner::SpawnFootStep(std::string a) {
    // The match is exact and case-sensitive: "Left" logs the warning and drops no print.
    const bool isLeft = a == "left";
    if (!isLeft && a != "right") {
        engine::Debug::LogWarning("FootstepSpawner: a step of no known foot '" + a + "'");
        return;
    }
    const engine::Transform* foot = (isLeft ? left : right).Get();
    // An unlinked foot or an empty template skips the step silently.
    if (foot == nullptr || Footstep.empty()) return;
    // With offset 0.2 and a foot at x = 3, a left print lands at x = 2.8 and a right one at 3.2,
    // whichever way the walker faces.
    const engine::Vector3 side(isLeft ? -offset : offset, 0.0f, 0.0f);
    const engine::Transform* reference = referenceTransform.Get();
    const engine::Quaternion rotation = reference != nullptr ? reference->rotation() : engine::Quaternion::identity;
    Footstep.Instantiate(foot->position() + side, rotation);
}

}  // namespace tolvan
