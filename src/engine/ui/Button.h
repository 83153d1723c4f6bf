#pragma once

// Button: onClick runs on a click (press and release over it) while it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace tolvan::engine
