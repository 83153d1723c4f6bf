#pragma once

// The triangles of one navigation-mesh layer, coloured by area, drawn after the camera that
// carries this component has rendered. Nothing is drawn before the navigation helper has
// triangulated the mesh, or for a layer it does not have.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Material;
}

class DrawNavMeshTest : public engine::Component {
public:
    static void RegisterType();

    std::shared_ptr<engine::Material> material;
    int LayerToVisualize = 0;

    static engine::Color AreaColor(int area);

    void OnPostRender() override;
};

}  // namespace tolvan
