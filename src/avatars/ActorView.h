#pragma once

#include "world/InteractiveObjectView.h"

namespace tolvan {

// The view of an actor that walks server-timed paths (farmers, NPCs, animals).
class ActorView : public InteractiveObjectView {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "ActorView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<ActorView>&) {}
};

}  // namespace tolvan
