#pragma once

// Makes the scene editor select another object when this one is picked; the client only
// carries the field.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SelectionRedirect : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::GameObject> Root;
};

}  // namespace tolvan
