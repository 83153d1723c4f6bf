#pragma once

// The drag handler's stop, for the parts of the interface below it.

#include "ui/drag/DragAndDropHandler.h"
#include "ui/kernel/IObjectDragging.h"

namespace tolvan {

class ObjectDragging final : public IObjectDragging {
public:
    void StopObjDragging() override {
        if (DragAndDropHandler* handler = DragAndDropHandler::Instance()) handler->StopObjDragging();
    }
};

}  // namespace tolvan
