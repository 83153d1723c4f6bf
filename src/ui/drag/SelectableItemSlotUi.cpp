/*
 * Describes the selectable slot's fields to the type registry, and on waking gives the slot a
 * pointer trigger set up with the tooltip delay from the visual database.
 */
#include "ui/drag/SelectableItemSlotUi.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void SelectableItemSlotUi::RegisterType() {
    // The static initialiser makes the registration run once, however often RegisterType is
    // called.
    static const bool registered = [] {
        engine::TypeRegistry::Register<SelectableItemSlotUi>("Tolvan.SelectableItemSlotUi")
            .Base<BaseUi>()
            .Field("grpItemContent", &SelectableItemSlotUi::grpItemContent)
            .Field("icon", &SelectableItemSlotUi::icon)
            .Field("isCrop", &SelectableItemSlotUi::isCrop)
            .Field("iconCanvasGroup", &SelectableItemSlotUi::iconCanvasGroup)
            .Field("counter", &SelectableItemSlotUi::counter)
            .Field("BtnSelect", &SelectableItemSlotUi::BtnSelect)
            .Field("iconShader", &SelectableItemSlotUi::iconShader);
        return true;
    }();
    (void)registered;
}

void SelectableItemSlotUi::Awake() {
    BaseUi::Awake();
    FrontEnd* frontEnd = FrontEnd::Instance();
    // With no front end the delay passed is 0; the slot still gets its trigger.
    PointerEventsTrigger::AddComponentAndInit(gameObject(),
                                              frontEnd != nullptr ? frontEnd->VisualDB().TooltipDelayMillis : 0);
}

}  // namespace tolvan
