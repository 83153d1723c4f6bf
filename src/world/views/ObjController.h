#pragma once

// The base of controller components that work for one view: the view links itself, then
// the controller's set-up runs. No controller of the client derives from it yet.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class ObjController : public engine::Component {
public:
    void LinkToView(ObjView* linkedView);
    ObjView* View() const;
    virtual void Init() {}

protected:
    engine::Handle<ObjView> view;
};

}  // namespace tolvan
