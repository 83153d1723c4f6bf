/*
 * Passes the UI events delivered to an object on to callbacks chosen by data: the overrides hand
 * their event to Run with the matching type, and Run invokes the entries of triggers that carry
 * it. Because the component implements the handler interfaces itself, ExecuteEvents counts it as a
 * handler for all of them even while triggers is empty, so a search up the hierarchy can stop at
 * its object. Entries can be added through Add or by editing triggers directly.
 */
#pragma once

// EventTrigger: per event type, a list of callbacks (entries in the order added).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

// The values are written out and 11 is not used, so adding or moving an enumerator leaves the
// other numbers as they are.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds an entry and returns its callback list.
    UiEvent<BaseEventData&>& Add(EventTriggerType type) {
        // Adding a type that is already present makes a second entry; the two are not merged. The
        // returned reference points into the vector, so a later Add may invalidate it; use it
        // before adding again.
        triggers.push_back(Entry{type, {}});
        return triggers.back().callback;
    }

    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }
    void OnSelect(BaseEventData& d) override { Run(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Run(EventTriggerType::Deselect, d); }
    void OnSubmit(BaseEventData& d) override { Run(EventTriggerType::Submit, d); }

private:
    // Pointer events arrive here as BaseEventData, so a callback that needs the pointer's fields
    // has to cast. With two PointerClick entries both run, the earlier one first; with no match
    // nothing happens.
    void Run(EventTriggerType type, BaseEventData& data) {
        for (std::size_t i = 0; i < triggers.size(); ++i)
            if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
    }
};

}  // namespace tolvan::engine
