#pragma once

// A draggable element that carries one design record: picking it up hands the record to the
// one drag handler, and the end of its drag ends the handler's drag.

#include <memory>
#include <string>
#include <utility>

#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/Draggable2D.h"

namespace tolvan {

template <typename T>
class DragAndDropObject : public Draggable2D {
public:
    virtual std::string UiElementPrefix() const { return "DragAndDropObject."; }
    void SetElementIdSuffix(std::string suffix) { elementIdSuffix = std::move(suffix); }
    const std::string& ElementIdSuffix() const { return elementIdSuffix; }
    virtual void SetDraggable(std::shared_ptr<const T> data) { draggable = std::move(data); }
    const std::shared_ptr<const T>& GetDraggable() const { return draggable; }

    void Awake() override {
        OnDragStart.Subscribe([this] {
            DragAndDropHandler* handler = DragAndDropHandler::Instance();
            if (handler != nullptr && draggable) handler->StartObjDragging(*draggable);
        });
        OnDragEnd.Subscribe([] {
            if (DragAndDropHandler* handler = DragAndDropHandler::Instance()) handler->StopObjDragging();
        });
    }

protected:
    std::string elementIdSuffix;
    std::shared_ptr<const T> draggable;
};

}  // namespace tolvan
