/*
 * Stores the linked view in a handle and resolves it on request.
 */
#include "world/views/ObjController.h"

#include "world/views/ObjView.h"

namespace tolvan {

void ObjController::LinkToView(ObjView* linkedView) { view = linkedView; }

ObjView* ObjController::View() const { return view.Get(); }

}  // namespace tolvan
