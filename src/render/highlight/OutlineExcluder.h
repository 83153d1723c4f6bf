#pragma once

// Placed on parts of a template that must not get the outline: the whole part and what is
// below it, or only some submeshes (0 to 4) of its renderer.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class OutlineExcluder : public engine::Component {
public:
    static void RegisterType();

    // For the template's author only.
    std::string comment;
    bool ExcludeNode = true;
    bool ExcludeSubmesh = false;
    bool ExcludeSubmesh0 = false;
    bool ExcludeSubmesh1 = false;
    bool ExcludeSubmesh2 = false;
    bool ExcludeSubmesh3 = false;
    bool ExcludeSubmesh4 = false;
    // Ascending, from the five switches, when the component wakes.
    std::vector<int> SubmeshExcludeList;
    engine::Handle<engine::Renderer> renderer;

    void Awake() override;
};

}  // namespace tolvan
