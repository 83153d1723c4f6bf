#pragma once

// A limited shop's window: a tab row, a grid of item tiles filled one every 0.05 seconds,
// and a detail area with a preview for appearance parts, hair colours and companions and
// one buy button. A purchase goes through a confirmation and sends one request; the list
// that answers it shows what was received, once, and every list repopulates the tab.

#include <cstdint>
#include <memory>
#include <optional>

#include "avatars/records/CharacterPartSelection.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "economy/LimitedShopPurchase.h"
#include "economy/records/LimitedShopItem.h"
#include "economy/shops/ShopPreviewCharacter.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ButtonBuy;
class EquipmentItemUi;
class LimitedShopDesc;
class ObjDesc;
class PanelRotation;
class RenderToTextureUi;
struct LimitedShopOffer;

class LimitedShopUi : public UiBuildingWindow {
public:
    static constexpr float TileSeconds = 0.05f;
    static constexpr float CompanionPreviewAngle = 145.0f;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<ButtonBuy> buyButton;
    engine::Handle<engine::ToggleGroup> itemContainer;
    // An EquipmentItemUi.
    engine::Template itemTileTemplate;
    engine::Handle<engine::ToggleGroup> tabContainer;
    // A ShopTabUi.
    engine::Template tabButtonTemplate;
    engine::Handle<engine::GameObject> timeLimitContainer;
    engine::Handle<TolvanText> categoryText;
    engine::Handle<TolvanText> selectedText;
    engine::Handle<engine::Image> selectedIcon;
    engine::Handle<engine::Image> selectedBuildingIcon;
    engine::Handle<TolvanText> selectedAmount;
    engine::Handle<engine::GameObject> selectedAmountContainer;
    engine::Handle<PanelRotation> rotator;
    engine::Template dressChangeFxTemplate;
    // Empty takes the farmer record's model.
    engine::Template characterTemplate;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    engine::Handle<RenderToTextureUi> renderToTextureUi;
    engine::Handle<engine::Image> backerImage;

    int32_t activeTab = -1;
    std::shared_ptr<const LimitedShopDesc> shopDesc;
    std::optional<LimitedShopItem> selectedShopItem;
    // The reward of the last purchase the server answered, and for an appearance part the
    // preview's look when it was bought.
    DescAmount purchasedItem{-1, 0};
    std::optional<CharacterPartSelection> purchasedSwapperPartSelection;
    engine::Handle<engine::GameObject> changeDressFxInstance;

    // Registers "Tolvan.LimitedShopUi" (once).
    static void RegisterType();

    void Open() override;
    void Close() override;
    bool BringUpperRightHudMenuToFront() const override { return true; }

    void SelectTabManually(int32_t tab);
    void SelectTab(int32_t tab);
    void SelectItem(const LimitedShopItem& item, bool buyable);
    void OnBuy(const LimitedShopItem& item);
    void RequestBuy(const LimitedShopItem& item);
    void OnOffersUpdated();

    bool IsPopulating() const { return population.IsRunning(); }
    const LimitedShopPurchase& PendingPurchase() const { return pendingPurchase; }
    SkinSwapper* PreviewSwapper() const { return preview.Swapper(); }

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    engine::Routine PopulateTab(int32_t tab);
    void FillTile(EquipmentItemUi& tile, const LimitedShopItem& item, const LimitedShopOffer* offer,
                  const std::shared_ptr<const ObjDesc>& reward, bool& selectedThisPass);
    void BuildTabButtons();
    void OpenConfirmation(const LimitedShopItem& item);
    void ShowReceived();
    void SetSwapperVisible(bool visible);
    void OnSelectCustomization(const ObjDesc& desc);
    void OnSelectHairColor(const ObjDesc& desc);
    void ShowCompanion(const ObjDesc& desc);
    bool IsPreviewWanted() const;
    std::string ShopKey(const std::string& suffix) const;

    engine::RoutineHandle population;
    LimitedShopPurchase pendingPurchase;
    // The reward and look of the request last sent, until its answer.
    std::optional<CharacterPartSelection> requestedLook;
    ShopPreviewCharacter preview;
};

}  // namespace tolvan
