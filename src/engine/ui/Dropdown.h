#pragma once

// Dropdown: a choice among options. The caption shows the chosen option's text (and image).
// A click opens the list (IsExpanded); choosing an option (Select) sets the value and closes
// it. No list of items is built: the options are data a test or the presenter reads.

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        SpriteRef image;
    };

    Handle<Text> captionText;
    Handle<Image> captionImage;
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; notifies when it changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    // Picks an option from the open list.
    void Select(int index);
    using Selectable::Select;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace tolvan::engine
