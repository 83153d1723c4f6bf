/*
 * Registers the base classes of the UI together with the general widgets built from them, one
 * RegisterType call after another. RegisterUi adds this list to the feature registry first, ahead
 * of the display and window lists, whose types can then name these as bases or hold them in
 * fields.
 */
#include "ui/feature/UiComponentTypes.h"

#include "ui/kernel/BasePopup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/kernel/ClickConsumer.h"
#include "ui/kernel/LoadingIndicatorUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanTabUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/WithPanel.h"
#include "ui/widgets/BtnGameObjectToggle.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/ButtonIconTextUi.h"
#include "ui/widgets/ContentSizeFitterLimitedWidth.h"
#include "ui/widgets/DropdownText.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/widgets/IconTextUi.h"
#include "ui/widgets/InOutCurveObject.h"
#include "ui/widgets/ObjDescIconText.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/widgets/PointerListener.h"
#include "ui/widgets/SliderRotation.h"
#include "ui/widgets/TextLinkDetect.h"
#include "ui/widgets/TextMeshLinkHandler.h"
#include "ui/widgets/TextUi.h"
#include "ui/widgets/TextWarp.h"
#include "ui/widgets/ToggleAnimation.h"
#include "ui/widgets/ToggleIconColorizer.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/VerticalLayoutWithFreeHorizontalPosition.h"
#include "ui/widgets/VisibilityListener.h"

namespace tolvan {

void RegisterUiKernelTypes() {
    // BaseUi leads the list because other registrations name it as their base,
    // SelectableItemSlotUi and BuildingButtonUi among them.
    BaseUi::RegisterType();
    UiManager::RegisterType();
    TolvanText::RegisterType();
    // AccountConnectButton and BuildingButtonUi also call this from their own RegisterType, so the
    // button type does not depend on this list alone.
    TolvanButton::RegisterType();
    PopupHeader::RegisterType();
    BaseUiElement::RegisterType();
    BaseWindow::RegisterType();
    BasePopup::RegisterType();
    WithPanel::RegisterType();
    BlurredImage::RegisterType();
    TolvanTabUi::RegisterType();
    // Slots can also gain this component from code: SelectableItemSlotUi::Awake adds and
    // initialises it on its own object, so the slot's registered fields do not mention it.
    PointerEventsTrigger::RegisterType();
    PointerListener::RegisterType();
    VisibilityListener::RegisterType();
    ClickConsumer::RegisterType();
    LoadingIndicatorUi::RegisterType();
    TextMeshLinkHandler::RegisterType();
    TextLinkDetect::RegisterType();
    ContentSizeFitterLimitedWidth::RegisterType();
    VerticalLayoutWithFreeHorizontalPosition::RegisterType();
    PanelRotation::RegisterType();
    EquipmentItemUi::RegisterType();
    SliderRotation::RegisterType();
    IconTextUi::RegisterType();
    IconTextContainer::RegisterType();
    ObjDescIconText::RegisterType();
    ButtonIconTextUi::RegisterType();
    TextUi::RegisterType();
    DropdownText::RegisterType();
    ToggleIconColorizer::RegisterType();
    ToggleAnimation::RegisterType();
    BtnGameObjectToggle::RegisterType();
    InOutCurveObject::RegisterType();
    TextWarp::RegisterType();
    ButtonBuy::RegisterType();
}

}  // namespace tolvan
