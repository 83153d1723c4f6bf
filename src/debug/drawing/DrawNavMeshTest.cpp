/*
 * Submits the chosen layer's triangles as immediate records, reading the triangulation from the
 * shared navigation helper on each render and keeping no copy. Indices come in threes, and each
 * triple takes its colour from the area entry of the same position.
 */
#include "debug/drawing/DrawNavMeshTest.h"

#include <cstddef>

#include "core/Game.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

void DrawNavMeshTest::RegisterType() {
    engine::TypeRegistry::Register<DrawNavMeshTest>("Tolvan.DrawNavMeshTest")
        .Base<engine::Component>()
        .Field("LayerToVisualize", &DrawNavMeshTest::LayerToVisualize);
}

// Areas 0 and 1 have colours of their own; other values, including the -1 passed for a missing
// area, share the third.
engine::Color DrawNavMeshTest::AreaColor(int area) {
    switch (area) {
        case 0: return engine::Color32(51, 153, 255, 150).ToColor();
        case 1: return engine::Color32(151, 153, 255, 150).ToColor();
        default: return engine::Color32(51, 153, 55, 150).ToColor();
    }
}

void DrawNavMeshTest::OnPostRender() {
    if (!material) material = std::make_shared<engine::Material>(engine::Shader::Find("Tolvan/Vertex Color Diffuse"));
    const std::shared_ptr<NavMeshHelper>& helper = Game::NavMeshHelper();
    if (!helper || !helper->CurrentTriangulations) return;
    if (LayerToVisualize < 0 || LayerToVisualize >= NavMeshHelper::NAVMESH_LAYERS_AMOUNT) return;
    const engine::NavMeshTriangulation& mesh = (*helper->CurrentTriangulations)[static_cast<std::size_t>(LayerToVisualize)];
    // Only complete triples are read: with 7 indices, k = 0 and k = 1 pass (2 and 5 are below 7),
    // k = 2 needs index 8 and ends the loop.
    for (std::size_t k = 0; 3 * k + 2 < mesh.indices.size(); ++k) {
        engine::ImmediateRecord triangle;
        triangle.kind = engine::ImmediateRecord::Kind::Triangle;
        bool inside = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int index = mesh.indices[3 * k + corner];
            if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) inside = false;
            else triangle.points.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
        }
        // A triangle that names a vertex the mesh lacks is bad data, not something to draw.
        if (!inside) continue;
        // The area list may be shorter than the triangle list.
        triangle.color = AreaColor(k < mesh.areas.size() ? mesh.areas[k] : -1);
        engine::DebugDraw::Immediate(std::move(triangle));
    }
}

}  // namespace tolvan
