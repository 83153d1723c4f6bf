#pragma once

// EventSystem: routes the frame's touches to UI handlers (frame step 3, after the touches
// became current). Per touch: raycast through every enabled raycaster into one sorted list;
// the first result is what the pointer is over.
//   - enter / exit as the pointer moves between objects, with a hover list;
//   - down goes to the first handler up the hierarchy (or, without one, the click handler),
//     which becomes the pressed object; a drag handler up the hierarchy gets
//     initialize-potential-drag;
//   - moving past pixelDragThreshold (from the press position) begins a drag; once dragging,
//     a pressed object other than the drag handler gets up and loses the press (no click);
//   - release: up to the pressed object; click if it is also the click handler under the
//     pointer and still eligible; else drop to the handler under the pointer when dragging;
//     then end-drag, and exit from everything hovered.
// Selection: a press on an object whose select handler is not the selected object deselects
// it; selectables select themselves on press. The selected object gets update-selected each
// frame.

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan::engine {

class EventSystem : public Component {
public:
    // Negative: a before b.
    using Comparer = std::function<int(const RaycastResult& a, const RaycastResult& b)>;

    // The most recently enabled event system, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Handle<GameObject> firstSelectedGameObject;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    void SetSelectedGameObject(GameObject* object, BaseEventData& data);
    bool alreadySelecting() const { return selecting_; }

    // Every raycaster's hits under the pointer, sorted topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The default order: raycaster priorities, sorting layer and order, depth (higher first),
    // distance (nearer first), index.
    static int DefaultCompare(const RaycastResult& a, const RaycastResult& b);
    // Replaces the order of RaycastAll (nullptr restores the default).
    static void SetRaycastComparer(Comparer comparer);

    // The pointer is over a UI object (any pointer for -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The record of a pointer seen this or an earlier frame, or nullptr.
    PointerEventData* GetPointerEventData(int pointerId);
    // The last touch handled (kept after its release).
    const PointerEventData& lastPointerEventData() const { return last_; }

    // Routes this frame's touches (the input step calls it on the current event system).
    void Process();
    static void ProcessCurrent();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

    Handle<GameObject> selected_;
    bool selecting_ = false;
    // A handler may disable the event system while it routes a touch; the records stay valid
    // until the routing is done.
    bool processing_ = false;
    bool clearAfterProcessing_ = false;
    std::map<int, PointerEventData> pointers_;
    PointerEventData last_;
    static inline std::vector<EventSystem*> systems_;
    static inline Comparer comparer_;
};

}  // namespace tolvan::engine
