/*
 * Turns typed characters and selection events into edits of one UTF-8 string. ProcessTypedText
 * edits a code point copy, filtered by Accepts, and hands it to Set, the one place that stores
 * text, refreshes the label and reports the change. Focus begins in ActivateInputField and ends in
 * DeactivateInputField, which fires onEndEdit once per focus.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/io/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace tolvan::engine {

namespace {
std::vector<char32_t> Decode(const std::string& s) {
    return Utf8::Decode(Utf8::Sanitize(s)).value_or(std::vector<char32_t>{});
}
std::string Encode(const std::vector<char32_t>& v) { return Utf8::Encode(v).value_or(std::string()); }
}  // namespace

// Judges one code point against the text typed before it, so a minus passes only at the start and
// a point only once: after "-1.5" a second '.' is refused. Only typing is filtered here; Set does
// not ask.
bool InputField::Accepts(char32_t c, const std::string& current) const {
    switch (contentType) {
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Pin: return c >= '0' && c <= '9';
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default: return c >= 0x20 || c == '\n';
    }
}

void InputField::Set(std::string value, bool notify) {
    std::vector<char32_t> chars = Decode(value);
    // Line breaks go before the limit is applied, so they use up none of it: with a limit of 3,
    // "a\nbcd" becomes "abc".
    if (lineType == LineType::SingleLine) std::erase_if(chars, [](char32_t c) { return c == '\n' || c == '\r'; });
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit)
        chars.resize(static_cast<std::size_t>(characterLimit));
    std::string clean = Encode(chars);
    // Unchanged text raises no event, which also ends the recursion when a listener sets the same
    // text again.
    if (clean == text_) return;
    text_ = std::move(clean);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // Counts code points, not bytes, so a two-byte letter shows as one mask character.
            const std::size_t n = Decode(text_).size();
            t->SetText(std::string(n, asteriskChar));
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select, so handlers that run during the selection already see the field focused.
    focused_ = true;
    if (EventSystem* system = EventSystem::current(); system && system->currentSelectedGameObject() != gameObject())
        Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again stops at the check above
    // and onEndEdit does not fire twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessTypedText(const std::string& typed) {
    if (!focused_ || readOnly) return;
    std::vector<char32_t> current = Decode(text_);
    bool submitted = false;
    for (char32_t c : Decode(typed)) {
        if (c == '\b') {
            if (!current.empty()) current.pop_back();
        } else if (c == '\n' && lineType != LineType::MultiLineNewline) {
            submitted = true;
            // The rest of the batch is dropped: "ab\ncd" typed into an empty single-line field
            // leaves "ab".
            break;
        } else if (Accepts(c, Encode(current))) {
            // Skips the character but keeps reading, so a later "\b" still works: with a limit of
            // 2, "ab" followed by typed "c\b" ends as "a".
            if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) continue;
            current.push_back(c);
        }
    }
    // Stored before submitting, so listeners hear the value change first, then the submit, then
    // the end of the edit.
    Set(Encode(current), true);
    if (submitted) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (focused_ && !Input::inputString().empty()) ProcessTypedText(Input::inputString());
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Invoke(text_);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_) DeactivateInputField();
    else ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace tolvan::engine
