#pragma once

// A slot shop's window: one tile per part the server offers, a preview of the own
// character trying the selected part on, a buy button and the time to the next server
// midnight. A purchase sends the part with the preview's look; the server's next offer
// list closes the window.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatars/PartConfig.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "economy/shops/ShopPreviewCharacter.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ButtonBuy;
class CustomizationDesc;
class EquipmentItemUi;
class PanelRotation;
class RenderToTextureUi;

class SlotShopUi : public UiBuildingWindow {
public:
    static constexpr const char* ErrorPriceText = "<ERROR>";

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanText> timer;
    engine::Handle<ButtonBuy> buyButton;
    engine::Handle<TolvanText> selectedNameLabel;
    engine::Handle<engine::Transform> slotsParent;
    // An EquipmentItemUi.
    engine::Template slotTemplate;
    engine::Handle<PanelRotation> rotator;
    engine::Template dressChangeFxTemplate;
    // Empty takes the farmer record's model.
    engine::Template characterTemplate;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    engine::Handle<RenderToTextureUi> renderToTextureUi;

    std::vector<engine::Handle<EquipmentItemUi>> slots;
    engine::Handle<engine::ToggleGroup> toggleGroup;
    // The part selected now; none after its deselection, so what is bought is what the
    // preview wears.
    std::optional<PartConfig> selectedCustomization;
    engine::Handle<engine::GameObject> changeDressFxInstance;

    // Registers "Tolvan.SlotShopUi" (once).
    static void RegisterType();

    void Open() override;
    void Close() override;
    bool BringUpperRightHudMenuToFront() const override { return true; }
    void LateUpdate() override;

    void BuyItem();
    void OnSelectCustomization(bool isSelected, const PartConfig& partConfig);

    SkinSwapper* PreviewSwapper() const { return preview.Swapper(); }

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    void SetItem(EquipmentItemUi& tile, int32_t descId);
    void UpdatePrice(const CustomizationDesc* desc);
    void OpenConfirmation(int32_t descId);
    void OnOffersUpdated();
    const CustomizationDesc* SelectedDesc() const;

    ShopPreviewCharacter preview;
    std::shared_ptr<const CustomizationDesc> selectedDesc;
    std::string shownTime;
};

}  // namespace tolvan
