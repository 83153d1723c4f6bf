/*
 * Turns touches into pointer events and keeps the selected object. For each touch, Process updates
 * that finger's entry in pointers_, raycasts, and takes the front result as the object under the
 * pointer; then press or release, hover and drag are handled in that order. The entry lives from
 * the first frame of the touch to its release, which is how presses, drags and hovers span frames.
 * Handlers may destroy objects, or this system itself, so objects are held as handles and read
 * again after handlers have run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Transform.h"
#include "engine/time/FrameHooks.h"
#include "engine/time/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace tolvan::engine {

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

// The system enabled last is current; when it is disabled, the one enabled before it takes over
// again.
EventSystem* EventSystem::current() { return systems_.empty() ? nullptr : systems_.back(); }

void EventSystem::OnEnable() {
    FrameHooks::EnsureInstalled();
    systems_.push_back(this);
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.Get());
}

void EventSystem::OnDisable() {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), this), systems_.end());
    // Process holds a reference into pointers_ while handlers run, so clearing the map now would
    // leave it dangling. The flag delays that until the loop is done.
    if (processing_) clearAfterProcessing_ = true;
    else pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    BaseEventData data;
    data.eventSystem = this;
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& data) {
    if (selecting_) return;  // a select or deselect handler selecting again is ignored
    if (selected_.Get() == object) return;
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), data,
                                             [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); });
    // Deselect handlers run before this line and still see the old object as selected; select
    // handlers run after it and see the new one.
    selected_ = Handle<GameObject>(object);
    if (object == nullptr) selected_.Reset();
    ExecuteEvents::Execute<ISelectHandler>(object, data, [](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); });
    selecting_ = false;
}

// Negative puts a in front of b. Each test decides only when its values differ: raycasters are
// compared first, then sorting layer, order, depth and distance, and last the index. Higher wins
// for all but distance and index, where lower wins.
int EventSystem::DefaultCompare(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module && a.module != nullptr && b.module != nullptr) {
        const float da = a.module->eventCameraDepth();
        const float db = b.module->eventCameraDepth();
        // Camera depth counts only when both raycasters have a camera.
        if (a.module->eventCamera() && b.module->eventCamera() && da != db) return da > db ? -1 : 1;
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority() ? -1 : 1;
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority() ? -1 : 1;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer ? -1 : 1;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder ? -1 : 1;
    // Depths are compared only within one raycaster; results of two raycasters go on to distance.
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth ? -1 : 1;
    if (a.distance != b.distance) return a.distance < b.distance ? -1 : 1;
    if (a.index != b.index) return a.index < b.index ? -1 : 1;
    return 0;
}

void EventSystem::SetRaycastComparer(Comparer comparer) { comparer_ = std::move(comparer); }

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // A copy, so that the loop stays valid if a raycaster is enabled or disabled meanwhile.
    const std::vector<BaseRaycaster*> raycasters = BaseRaycaster::All();
    for (BaseRaycaster* r : raycasters)
        if (r->isActiveAndEnabled()) r->Raycast(data, results);
    const Comparer& compare = comparer_ ? comparer_ : Comparer(&EventSystem::DefaultCompare);
    std::stable_sort(results.begin(), results.end(),
                     [&](const RaycastResult& a, const RaycastResult& b) { return compare(a, b) < 0; });
}

// A negative id asks about any pointer.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data.pointerEnter.Exists()) return true;
    return false;
}

// The result points into pointers_, so it must not be kept past the release of that finger, when
// the entry is erased.
PointerEventData* EventSystem::GetPointerEventData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::ProcessCurrent() {
    if (EventSystem* system = current(); system != nullptr && system->isActiveAndEnabled()) system->Process();
}

void EventSystem::Process() {
    if (GameObject* selected = selected_.Get()) {
        BaseEventData data;
        data.eventSystem = this;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            selected, data, [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); });
    }
    const std::vector<Touch> touches = Input::touches();
    // Lets the code after each handler notice that this object was destroyed, before it touches a
    // member.
    Handle<Component> self(this);
    processing_ = true;
    for (const Touch& touch : touches) {
        if (!self.Exists() || !isActiveAndEnabled()) break;
        // Finds the entry of a finger already down, or creates one for a new finger.
        auto [it, created] = pointers_.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        data.Reset();
        data.eventSystem = this;
        data.pointerId = touch.fingerId;
        // Uses the position of the previous frame, so it must come before the next line. Moving
        // from (100, 50) to (110, 50) gives (10, 0); a new touch has no previous position and gets
        // zero.
        data.delta = created || touch.phase == TouchPhase::Began ? Vector2(0.0f, 0.0f) : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        std::vector<RaycastResult> results;
        RaycastAll(data, results);
        if (results.empty()) data.pointerCurrentRaycast.Clear();
        else data.pointerCurrentRaycast = results.front();

        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, pressed, released);
        // On release ProcessPress has already ended the hover and the drag, so neither is run
        // again.
        if (!released) {
            HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
            ProcessDrag(data);
            last_ = data;
        } else {
            // Copied before the erase, which destroys the entry that data refers to.
            last_ = data;
            pointers_.erase(touch.fingerId);
        }
    }
    // Nothing below may run on a destroyed object, as it writes members.
    if (!self.Exists()) return;
    processing_ = false;
    if (clearAfterProcessing_) {
        clearAfterProcessing_ = false;
        pointers_.clear();
    }
}

// Compares the object that would handle selection for the one under the pointer, not that object
// itself, so pressing a child of the selected object keeps the selection. It only clears;
// selecting something new is left to handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, data);
}

// On a press, records what was pressed and what could be dragged; on a release, compares that
// record with what is under the pointer now to choose between click and drop.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    auto down = [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); };
    auto up = [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); };
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2(0.0f, 0.0f);
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Deselect, enter and down handlers may destroy objects at once: every object is
        // read again through its handle after a handler ran.
        const Handle<GameObject>& over = data.pointerCurrentRaycast.gameObject;
        // Comes before the down handlers, so a selection made by one of them is kept.
        DeselectIfSelectionChanged(over.Get(), data);
        if (data.pointerEnter.Get() != over.Get()) HandlePointerExitAndEnter(data, over.Get());
        Handle<GameObject> newPressed(ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.Get()));
        if (GameObject* target = newPressed.Get()) ExecuteEvents::Execute<IPointerDownHandler>(target, data, down);
        // An object that handles clicks but not presses still becomes the press target, so the
        // release can match it.
        if (newPressed.IsReallyNull())
            newPressed = Handle<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()));
        currentOverGo = over.Get();
        const float now = Time::unscaledTime();
        // Presses on one object at 10.0, 10.2 and 10.4 seconds count 1, 2 and 3, as each is
        // measured from the one before. lastPress is set on release.
        if (newPressed.Get() != nullptr && newPressed.Get() == data.lastPress.Get() && now - data.clickTime < 0.3f)
            ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = Handle<GameObject>(currentOverGo);
        // Looked up separately from the press target, so a button inside a draggable parent gives
        // two different objects.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data,
                [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, up);
        // The up handler may have destroyed the object under the pointer at once.
        currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        const Handle<GameObject> press = data.pointerPress;
        // Taken before the click handler runs, which may destroy the pressed object.
        const bool pressAlive = press.Exists();
        // A click needs the release to resolve to the object that took the press, with eligibility
        // not lost to a drag. Otherwise a running drag ends in a drop on whatever is below the
        // pointer.
        if (press.Get() != nullptr && press.Get() == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                press.Get(), data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
        } else if (data.pointerDrag.Exists() && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, data,
                                                          [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
        }
        data.eligibleForClick = false;
        if (pressAlive) data.lastPress = press;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // The drop is sent before the end of the drag, and both still see dragging as true.
        if (data.pointerDrag.Exists() && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data,
                                                    [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        data.dragging = false;
        data.pointerDrag.Reset();
        // A lifted finger hovers nothing.
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const Vector2 moved = data.pressPosition - data.position;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
        // 100 and starts the drag. Distance is measured from the press, so slow movement adds up.
        if (!data.useDragThreshold || moved.sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                drag, data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
            data.dragging = true;
        }
    }
    if (data.dragging) {
        // Once something other than the pressed object is dragged, the press is ended early and
        // its click cancelled. Dragging a list by one of its buttons therefore does not click the
        // button.
        if (data.pointerPress.Get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                data.pointerPress.Get(), data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
        // Read again, as the begin or up handler may have destroyed the dragged object.
        if (GameObject* d = data.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(d, data, [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
    }
}

namespace {
// Returns the nearest object that is a or b or above both, or null when they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->ParentObject())
        for (GameObject* y = b; y != nullptr; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    auto exit = [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
    auto enter = [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); };
    GameObject* oldEnter = data.pointerEnter.Get();
    const Handle<GameObject> entered(newEnter);
    if (newEnter == nullptr || oldEnter == nullptr) {
        // A copy, since exit handlers run while it is walked. Without an old or a new object there
        // is no shared part to keep, so everything hovered is left.
        const auto hovered = data.hovered;
        for (const Handle<GameObject>& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, exit);
        data.hovered.clear();
        data.pointerEnter.Reset();
        // An exit handler may have destroyed the object being entered.
        newEnter = entered.Get();
        if (newEnter == nullptr) return;
    }
    if (oldEnter == newEnter && oldEnter != nullptr) return;
    // Objects from the common root upwards stay hovered and get no event. Moving between two
    // children of one panel exits the first and enters the second, while the panel hears nothing.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    // Both chains are taken before any handler runs: a handler may destroy objects at once.
    auto chain = [root](GameObject* from) {
        std::vector<Handle<GameObject>> objects;
        for (GameObject* o = from; o != nullptr && o != root; o = o->ParentObject()) objects.emplace_back(o);
        return objects;
    };
    const std::vector<Handle<GameObject>> exiting = chain(data.pointerEnter.Get());
    const std::vector<Handle<GameObject>> entering = chain(newEnter);
    // Exits run from the innermost object outwards, and all of them come before the first enter.
    for (const Handle<GameObject>& o : exiting) {
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), data, exit);
        data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), o), data.hovered.end());
    }
    // Set between the two loops, so enter handlers already find the new object in the event data.
    data.pointerEnter = entered;
    for (const Handle<GameObject>& o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o.Get(), data, enter);
        data.hovered.push_back(o);
    }
}

}  // namespace tolvan::engine
