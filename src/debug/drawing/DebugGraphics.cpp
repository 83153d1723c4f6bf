/*
 * Turns the shared static queue of point pairs into immediate line records, one record per pair,
 * each time a carrying camera has rendered.
 */
#include "debug/drawing/DebugGraphics.h"

#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void DebugGraphics::RegisterType() {
    engine::TypeRegistry::Register<DebugGraphics>("Tolvan.DebugGraphics").Base<engine::Component>();
}

void DebugGraphics::OnPostRender() {
    if (!mat) mat = std::make_shared<engine::Material>(engine::Shader::Find("Tolvan/Vertex Color Diffuse Alpha"));
    for (const auto& [start, end] : lines) {
        engine::ImmediateRecord line;
        line.kind = engine::ImmediateRecord::Kind::Line;
        line.points = {{start.x, start.y, 0.0f}, {end.x, end.y, 0.0f}};
        line.color = engine::Color::red;
        line.screen = true;
        engine::DebugDraw::Immediate(std::move(line));
    }
    // The queue is static, so without this the same lines would be submitted again at the next
    // render.
    lines.clear();
}

}  // namespace tolvan
