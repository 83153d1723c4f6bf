#pragma once

// InputField: editable text. A click focuses it (the event system selects it); while focused
// it takes the frame's typed text (Input::inputString): "\b" deletes the last character, "\n"
// ends the edit of a single-line field. Losing the selection ends the edit. The text component
// shows the text (masked for passwords; the placeholder while empty).

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tolvan::engine {

class Graphic;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // 0: no limit (in code points).
    int characterLimit = 0;
    bool readOnly = false;
    char asteriskChar = '*';

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;
    // The field became the selected widget.
    UiEvent<const std::string&> onSelect;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text as if it came from the keyboard while focused.
    void ProcessTypedText(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);
    bool Accepts(char32_t c, const std::string& current) const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace tolvan::engine
