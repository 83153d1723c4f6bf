/*
 * Registers the excluder's fields and, on waking, turns its five submesh switches into a list of
 * indices for the code that draws the outline.
 */
#include "render/highlight/OutlineExcluder.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void OutlineExcluder::RegisterType() {
    engine::TypeRegistry::Register<OutlineExcluder>("Tolvan.OutlineExcluder")
        .Base<engine::Component>()
        .Field("comment", &OutlineExcluder::comment)
        .Field("ExcludeNode", &OutlineExcluder::ExcludeNode)
        .Field("ExcludeSubmesh", &OutlineExcluder::ExcludeSubmesh)
        .Field("ExcludeSubmesh0", &OutlineExcluder::ExcludeSubmesh0)
        .Field("ExcludeSubmesh1", &OutlineExcluder::ExcludeSubmesh1)
        .Field("ExcludeSubmesh2", &OutlineExcluder::ExcludeSubmesh2)
        .Field("ExcludeSubmesh3", &OutlineExcluder::ExcludeSubmesh3)
        .Field("ExcludeSubmesh4", &OutlineExcluder::ExcludeSubmesh4);
}

// With switches 1 and 3 on, the list becomes 1, 3. ExcludeSubmesh is not consulted here, so
// whoever reads the list must check it first. A renderer that is already set is kept.
void OutlineExcluder::Awake() {
    SubmeshExcludeList.clear();
    const bool switches[] = {ExcludeSubmesh0, ExcludeSubmesh1, ExcludeSubmesh2, ExcludeSubmesh3, ExcludeSubmesh4};
    for (int i = 0; i < 5; ++i) {
        if (switches[i]) SubmeshExcludeList.push_back(i);
    }
    if (!renderer) renderer = GetComponent<engine::Renderer>();
}

}  // namespace tolvan
