#pragma once

// Toggle: an on/off switch. A click flips it; in a group, turning one on turns the others
// off, and the last one on stays on unless the group allows all off. The graphic (a check
// mark) is shown while on.

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class ToggleGroup;
void RegisterUiTypes();

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    friend void RegisterUiTypes();
    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace tolvan::engine
