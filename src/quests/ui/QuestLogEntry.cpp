/*
 * Turns a toggle into a selectable row whose name and background change colour with its state. Set
 * fills the row, remembers the unselected colours and starts listening to the toggle; from then on
 * a tap or Select changes the toggle, and OnToggleValueChanged recolours the row and runs
 * OnSelected. The owner therefore has to call Set and assign OnSelected before it selects the row.
 */
#include "quests/ui/QuestLogEntry.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "ui/kernel/TolvanText.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

void QuestLogEntry::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuestLogEntry>("Tolvan.QuestLogEntry")
            .Base<BaseUi>()
            .Field("QuestName", &QuestLogEntry::QuestName)
            .Field("Checkmark", &QuestLogEntry::Checkmark)
            .Field("Location", &QuestLogEntry::Location)
            .Field("toggle", &QuestLogEntry::toggle)
            .Field("pinToggle", &QuestLogEntry::pinToggle)
            .Field("textSelectedColor", &QuestLogEntry::textSelectedColor)
            .Field("textDefaultColor", &QuestLogEntry::textDefaultColor);
        return true;
    }();
    (void)registered;
}

// Meant to run once per row, before any selection. It reads the name's current colour as the
// default, so on a selected row it would take the selected colour for it, and each call adds
// further listeners to the toggles.
void QuestLogEntry::Set(const std::string& questName, bool showCheckmark, std::function<void(bool)> onPinToggle) {
    if (TolvanText* name = QuestName.Get()) {
        name->SetText(questName);
        textDefaultColor = name->color();
    }
    if (engine::Image* mark = Checkmark.Get()) mark->gameObject()->SetActive(showCheckmark);
    colorBlock = colors;
    // The listener holds a handle and looks the entry up when it fires, so a change that arrives
    // after the entry is gone does nothing.
    const engine::Handle<QuestLogEntry> self(this);
    if (engine::Toggle* own = toggle.Get())
        own->onValueChanged.AddListener([self](bool isOn) {
            if (QuestLogEntry* entry = self.Get()) entry->OnToggleValueChanged(isOn);
        });
    if (engine::Toggle* pin = pinToggle.Get(); pin != nullptr && onPinToggle)
        pin->onValueChanged.AddListener(onPinToggle);
}

void QuestLogEntry::SetLocation(const SceneGroupDesc* sceneGroupDesc) {
    engine::Image* image = Location.Get();
    if (image == nullptr) return;
    image->gameObject()->SetActive(sceneGroupDesc != nullptr);
    if (sceneGroupDesc != nullptr) image->SetSprite(sceneGroupDesc->EnterLocationIcon);
}

void QuestLogEntry::Select() {
    if (engine::Toggle* own = toggle.Get()) own->SetIsOn(true);
}

void QuestLogEntry::SetToggleGroup(engine::ToggleGroup* group) {
    if (engine::Toggle* own = toggle.Get()) own->SetGroup(group);
}

void QuestLogEntry::ShowBackground(const engine::Color& color) {
    engine::Toggle* own = toggle.Get();
    if (engine::Graphic* background = own != nullptr ? own->targetGraphic.Get() : nullptr) background->SetColor(color);
}

void QuestLogEntry::OnToggleValueChanged(bool isOn) {
    if (isOn) {
        if (TolvanText* name = QuestName.Get()) name->SetColor(textSelectedColor);
        // Being selected borrows the pressed colour for both states. Only `colors` is overwritten;
        // `colorBlock` keeps the values from Set, which is what lets the branch below restore them
        // on deselection.
        colors.normalColor = colorBlock.pressedColor;
        colors.highlightedColor = colorBlock.pressedColor;
        ShowBackground(colors.normalColor);
        if (OnSelected) OnSelected();
        return;
    }
    if (TolvanText* name = QuestName.Get()) name->SetColor(textDefaultColor);
    colors.normalColor = colorBlock.normalColor;
    colors.highlightedColor = colorBlock.highlightedColor;
    ShowBackground(colors.normalColor);
}

// The location's icon and the name are part of the entry: a tap on either selects it too.
void QuestLogEntry::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    if (engine::Toggle* own = toggle.Get()) own->SetIsOn(!own->isOn());
}

}  // namespace tolvan
