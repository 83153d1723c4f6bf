/*
 * Asks the camera first and IsDragAllowed second; with no camera controller, IsDragAllowed alone
 * decides.
 */
#include "render/world/Draggable.h"

#include "core/Game.h"
#include "render/CameraController.h"

namespace tolvan {

bool Draggable::CanDrag() const {
    if (const CameraController* camera = Game::CameraController().Get()) {
        if (camera->IsPinching || camera->IsPanning()) return false;
    }
    return IsDragAllowed();
}

}  // namespace tolvan
