#pragma once

#include "world/ObjView.h"

namespace tolvan {

// The view of an actor that walks server-timed paths (farmers, NPCs, animals).
class ActorView : public ObjView {
public:
    using BaseView = ObjView;

    static void RegisterHandlers(ObjViewHandlers::Registrar<ActorView>&) {}
};

}  // namespace tolvan
