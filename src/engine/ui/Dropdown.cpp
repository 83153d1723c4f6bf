/*
 * Holds the options, the chosen index and the open state, and keeps the caption in step with them.
 * Changes to the options or the value end in RefreshShownValue, and only Set can raise
 * onValueChanged. Clicks and submits change the open state, and Select passes its choice through
 * SetValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace tolvan::engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly rather than through Set, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs an upper bound not below the lower one.
    const int v = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // Runs last, so listeners read the new value and caption.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* option = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                   ? &options_[static_cast<std::size_t>(value_)]
                                   : nullptr;
    if (Text* t = captionText.Get()) t->SetText(option ? option->text : std::string());
    if (Image* i = captionImage.Get()) {
        i->SetSprite(option ? option->image : nullptr);
        // Without a sprite the image is switched off instead of drawing an empty graphic.
        i->SetEnabled(option != nullptr && option->image != nullptr);
    }
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Select(int index) {
    if (!expanded_) return;
    // The value is set before closing, so listeners still see the list as expanded.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    expanded_ ? Hide() : Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // A dropdown enabled again starts closed.
    expanded_ = false;
}

}  // namespace tolvan::engine
