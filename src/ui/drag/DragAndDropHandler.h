#pragma once

// The one drag of an item: the icon under the finger with its count, from pick-up to the
// end of the drag. Drop targets read what is dragged and how much of it is left, and either
// use some of it (the drag goes on, so one swipe can serve several targets) or end the drag.

#include <cstdint>

#include "core/events/LocalEvent.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tolvan {

class IDraggable;

class DragAndDropHandler : public engine::Component {
public:
    static inline const engine::Vector2 DefaultTextAnchoredPosition{41.0f, -25.4f};

    engine::Handle<engine::RectTransform> draggedIconRect;
    engine::Vector2 draggedIconOffset;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Animator> animator;

    // Design records are kept for the whole run, so the pointer outlives any drag.
    const IDraggable* Draggable = nullptr;
    int32_t StackSize = 0;
    LocalEvent<> OnDragStart;
    LocalEvent<> OnDragEnd;
    bool IsDraggingObject = false;
    bool UseUpLastDraggedItem = false;

    // Registers "Tolvan.DragAndDropHandler" (once).
    static void RegisterType();
    // The window manager's one handler, made on first use; null without a window manager.
    static DragAndDropHandler* Instance();
    // The handler if one exists; never makes one.
    static DragAndDropHandler* Current() { return current_.Get(); }

    void StartObjDragging(const IDraggable& draggable);
    void StopObjDragging();
    // A drop target used one fertilizer: the amount label shows what is left.
    void Consume();
    void ConsumeItemAmount(int32_t amount);
    void OnDrop();
    void PerformDropAnimation();
    bool CanDehighlight(int64_t /*objId*/) const { return true; }
    void Activate(bool activate);

    // The icon's canvas position for a pointer at `pointer` (screen pixels).
    engine::Vector2 CanvasPositionOf(engine::Vector2 pointer) const;

    void Awake() override;
    void LateUpdate() override;

private:
    void ShowPickedUp(const IDraggable& draggable);
    void SetCount(const std::string& value);
    void ShowAmount(bool shown, const std::string& value = {});
    void FollowPointer();

    // The one handler, from its waking on.
    static inline engine::Handle<DragAndDropHandler> current_;
};

}  // namespace tolvan
