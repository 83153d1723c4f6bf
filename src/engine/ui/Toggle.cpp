/*
 * Keeps toggles and their groups in step. A toggle registers itself with its group while it is
 * active and enabled, and the group's rules work on the registered ones. Clicks, submits and
 * SetIsOn all end in Set, which consults the group before the new state sticks; the group then
 * switches the others off by writing their state directly, without going back through Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace tolvan::engine {

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = Handle<ToggleGroup>(group);
    if (group == nullptr) group_.Reset();
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (group != nullptr && isActiveAndEnabled()) group->RegisterToggle(this);
    if (group != nullptr && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Written before the group is asked: when the only toggle that is on goes off, AnyTogglesOn
    // then finds none and, without allowSwitchOff, the toggle is put back on. When one is turned
    // on, the others' listeners hear false before its own hear true.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && isActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    Handle<Toggle> h(toggle);
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    Handle<Toggle> h(toggle);
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), h), toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // toggles() returns a copy of the list, so a listener may register or unregister toggles
    // during this loop.
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // With switching off forbidden, Set would turn the last toggle back on, so the ban is lifted
    // for the loop and restored after it.
    const bool oldAllow = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    const auto all = toggles();
    // The front entry is the earliest registered, so the order of enabling decides which one is
    // turned on.
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
}

}  // namespace tolvan::engine
