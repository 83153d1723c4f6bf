/*
 * Runs the window of a limited shop: tabs, a grid of offer tiles, a preview of the selected offer
 * and the purchase itself. Opening loads the record and selects a tab, which starts a coroutine
 * that adds the tiles one by one and selects an offer. A purchase goes through an affordability
 * check and a confirmation before the request is sent. Its result is recognised in a later offers
 * update, which also rebuilds the current tab. `activeTab` and `selectedShopItem` carry the
 * player's place across those rebuilds, and callbacks hold handles because they can outlive the
 * window.
 */
#include "economy/shops/LimitedShopUi.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "avatars/FarmerView.h"
#include "avatars/PartConfig.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/LimitedShops.h"
#include "economy/RewardData.h"
#include "economy/Wallet.h"
#include "economy/records/LimitedShopDesc.h"
#include "economy/records/Price.h"
#include "economy/shops/LimitedShopTileState.h"
#include "economy/ui/ShopTabUi.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "npc/records/CompanionDesc.h"
#include "protocol/LimitedShopBuyRequestModule.h"
#include "protocol/LimitedShopResetExpiredLimitsRequestModule.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ConsumableDesc.h"

namespace tolvan {

namespace {

// Null without a front end as well as for an unknown id, so callers test the result or pass it
// through a `dynamic_cast`, which accepts null.
std::shared_ptr<const ObjDesc> Record(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
}

// A null desc gives false, which `IsPreviewWanted` relies on when the reward has no record.
bool IsHairColor(const ObjDesc* desc) {
    const auto* consumable = dynamic_cast<const ConsumableDesc*>(desc);
    return consumable != nullptr && consumable->type == ConsumableType::SET_HAIR_COLOR;
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// The icon is requested at the image's own width, or at 128 when its transform is not a
// `RectTransform`. `generated` only satisfies the call and is not used.
void ShowIcon(engine::Image* image, const ObjDesc& desc) {
    if (image == nullptr) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(image->transform());
    const int size = rect != nullptr ? static_cast<int>(rect->rect().width) : 128;
    bool generated = false;
    image->SetSprite(RecordExtensionMethods::GetIcon(&desc, generated, size, size));
}

}  // namespace

// The base window and the widget types used by the fields are registered ahead of the window
// itself. The static makes repeated calls harmless.
void LimitedShopUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        ButtonBuy::RegisterType();
        EquipmentItemUi::RegisterType();
        ShopTabUi::RegisterType();
        PanelRotation::RegisterType();
        RenderToTextureUi::RegisterType();
        engine::TypeRegistry::Register<LimitedShopUi>("Tolvan.LimitedShopUi")
            .Base<UiBuildingWindow>()
            .Field("header", &LimitedShopUi::header)
            .Field("cancelButton", &LimitedShopUi::cancelButton)
            .Field("buyButton", &LimitedShopUi::buyButton)
            .Field("itemContainer", &LimitedShopUi::itemContainer)
            .FieldWith("itemTileTemplate", CharacterPreviewParts::TemplateField(&LimitedShopUi::itemTileTemplate))
            .Field("tabContainer", &LimitedShopUi::tabContainer)
            .FieldWith("tabButtonTemplate", CharacterPreviewParts::TemplateField(&LimitedShopUi::tabButtonTemplate))
            .Field("timeLimitContainer", &LimitedShopUi::timeLimitContainer)
            .Field("categoryText", &LimitedShopUi::categoryText)
            .Field("selectedText", &LimitedShopUi::selectedText)
            .Field("selectedIcon", &LimitedShopUi::selectedIcon)
            .Field("selectedBuildingIcon", &LimitedShopUi::selectedBuildingIcon)
            .Field("selectedAmount", &LimitedShopUi::selectedAmount)
            .Field("selectedAmountContainer", &LimitedShopUi::selectedAmountContainer)
            .Field("rotator", &LimitedShopUi::rotator)
            .FieldWith("dressChangeFxTemplate", CharacterPreviewParts::TemplateField(&LimitedShopUi::dressChangeFxTemplate))
            .FieldWith("characterTemplate", CharacterPreviewParts::TemplateField(&LimitedShopUi::characterTemplate))
            .Field("characterAnimatorController", &LimitedShopUi::characterAnimatorController)
            .Field("renderToTextureUi", &LimitedShopUi::renderToTextureUi)
            .Field("backerImage", &LimitedShopUi::backerImage);
        return true;
    }();
    (void)registered;
}

void LimitedShopUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    showParameterBoolNameHash = AnimHashes::Show;
    if (engine::GameObject* limit = timeLimitContainer.Get()) limit->SetActive(false);
    // The listeners capture a handle instead of `this`, so a click that arrives after the window
    // is gone finds null and does nothing.
    const engine::Handle<LimitedShopUi> self(this);
    const auto close = [self] {
        if (LimitedShopUi* shop = self.Get()) shop->Close();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (cancelButton) cancelButton->AddListener(close);
    if (engine::ToggleGroup* tabs = tabContainer.Get()) {
        // The buttons that come with the window's template must go at once: `BuildTabButtons`
        // takes any child as a sign that the tabs are already built and would add none.
        tabs->SetAllTogglesOff(false);
        ExtensionMethods::DestroyChildrenImmediate(tabs->transform());
    }
}

// For desc id 7 the suffix "category.2" gives "limitedshops.7.category.2".
std::string LimitedShopUi::ShopKey(const std::string& suffix) const {
    return "limitedshops." + std::to_string(DescId) + "." + suffix;
}

void LimitedShopUi::Open() {
    UiBuildingWindow::Open();
    FrontEnd* frontEnd = FrontEnd::Instance();
    shopDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<LimitedShopDesc>(DescId) : nullptr;
    // Without a record the HUD, the tabs and the preview are left alone. The tab methods that can
    // run later test `shopDesc` again.
    if (!shopDesc) {
        engine::Debug::LogError("LimitedShopUi: no limited shop record " + std::to_string(DescId));
        return;
    }
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(ShopKey("name"));
    if (engine::Image* backer = backerImage.Get()) backer->SetSprite(shopDesc->BackerImage);
    if (UiManager* ui = Game::UI().Get()) {
        ui->ToggleHud(false, {std::type_index(typeid(CurrenciesUi))});
    }
    // The window does not wait for a reply: tiles are first built from the offers held now, and an
    // offers update rebuilds them.
    if (Game::LimitedShops().IsAnyOfferLimitExpired(*shopDesc)) {
        engine::Debug::Log("Sending LimitedShopResetExpiredLimitsRequestModule");
        ModuleSender::SendToServer(protocol::LimitedShopResetExpiredLimitsRequestModule(DescId));
    }
    // The callback captures `this` directly, so following has to stop before the window dies; both
    // `Close` and `OnDestroy` see to that.
    preview.FollowFocus(*this, [this] { return IsPreviewWanted(); });
    // The buttons must exist before `SelectTabManually`, which looks them up among the container's
    // children.
    BuildTabButtons();
    // -1 means no tab has been chosen yet. The start tab is that of the first item, not the first
    // entry of `tabs`; a tab chosen earlier is kept.
    if (activeTab == -1 && !shopDesc->items.empty()) activeTab = shopDesc->items.front().tab;
    SelectTabManually(activeTab);
}

// Existing children mean the buttons were built by an earlier call, so opening again does not
// duplicate them. `shopDesc` is used without a test, so the caller must have checked it.
void LimitedShopUi::BuildTabButtons() {
    engine::ToggleGroup* tabs = tabContainer.Get();
    UiManager* ui = Game::UI().Get();
    if (tabs == nullptr || ui == nullptr || tabs->transform()->childCount() > 0) return;
    for (const LimitedShopTab& entry : shopDesc->tabs) {
        ShopTabUi* button = ui->CreateChild<ShopTabUi>(tabButtonTemplate, tabs->transform());
        if (button == nullptr) continue;
        const int32_t tab = entry.tab;
        button->Setup(std::to_string(tab), entry.icon, 0, [self = engine::Handle<LimitedShopUi>(this), tab] {
            if (LimitedShopUi* shop = self.Get()) shop->SelectTab(tab);
        });
        // The shared group links the buttons, so that choosing one tab releases the other.
        if (engine::Toggle* toggle = button->toggle.Get()) toggle->SetGroup(tabs);
    }
}

// Child i of the container is taken to be the button of `tabs[i]`, so the buttons have to stay in
// the record's order.
void LimitedShopUi::SelectTabManually(int32_t tab) {
    engine::ToggleGroup* tabs = tabContainer.Get();
    if (!shopDesc || tabs == nullptr) return;
    for (std::size_t i = 0; i < shopDesc->tabs.size(); ++i) {
        if (shopDesc->tabs[i].tab != tab || static_cast<int>(i) >= tabs->transform()->childCount()) continue;
        auto* button = tabs->transform()->GetChild(static_cast<int>(i))->gameObject()->GetComponent<ShopTabUi>();
        engine::Toggle* toggle = button != nullptr ? button->toggle.Get() : nullptr;
        if (toggle == nullptr) continue;
        // A toggle that is already on would report no change, so the tab is filled directly.
        // Otherwise `SelectTab` is left to the callback the button received in `BuildTabButtons`.
        if (toggle->isOn()) SelectTab(tab);
        else toggle->SetIsOn(true);
    }
}

void LimitedShopUi::SelectTab(int32_t tab) {
    // A population still waiting between tiles must end first, or two routines would add tiles to
    // the same container.
    if (population.IsRunning()) population.Stop();
    // A coroutine is not started on an inactive object; the earlier one has been stopped by then.
    if (!gameObject()->activeInHierarchy()) return;
    population = StartCoroutine(PopulateTab(tab));
}

// Clears the grid, adds a tile per offer of the tab with a pause after each, then links the tiles
// as toggles. It can be stopped at any pause, which leaves the grid partly filled until the next
// run clears it.
engine::Routine LimitedShopUi::PopulateTab(int32_t tab) {
    // The selection is dropped only when the tab changes. Refilling the same tab after an offers
    // update keeps the player's item selected.
    if (activeTab != tab) {
        activeTab = tab;
        selectedShopItem.reset();
    }
    if (TolvanText* category = categoryText.Get())
        category->SetLocalizedText(ShopKey("category." + std::to_string(tab)));
    // The local copy keeps the record alive across the pauses, since the loop holds references
    // into `items` and `Open` may replace `shopDesc` meanwhile.
    const std::shared_ptr<const LimitedShopDesc> shop = shopDesc;
    engine::ToggleGroup* container = itemContainer.Get();
    UiManager* ui = Game::UI().Get();
    if (!shop || container == nullptr || ui == nullptr) co_return;
    bool selectedThisPass = false;
    const LimitedShopData* data = Game::LimitedShops().GetShopData(*shop);
    std::vector<int> currencies;
    ExtensionMethods::DestroyChildrenImmediate(container->transform());
    // Handles, because a tile may be destroyed during one of the pauses; the last loop skips
    // those.
    std::vector<engine::Handle<EquipmentItemUi>> tiles;
    engine::Handle<EquipmentItemUi> selectedTile;
    for (const LimitedShopItem& item : shop->items) {
        if (item.tab != tab) continue;
        const LimitedShopOffer* offer = data != nullptr ? data->GetOffer(item.uniqueId) : nullptr;
        EquipmentItemUi* tile = ui->CreateChild<EquipmentItemUi>(itemTileTemplate, container->transform());
        if (tile == nullptr) continue;
        tiles.emplace_back(tile);
        const std::shared_ptr<const ObjDesc> reward = Record(item.reward.descId);
        // An offer whose reward has no record still gets a tile, marked as a balancing error. It
        // is never filled or selected, and no pause follows it.
        if (!reward) {
            tile->ShowBalancingError(true);
            continue;
        }
        if (std::find(currencies.begin(), currencies.end(), item.price.descId) == currencies.end())
            currencies.push_back(item.price.descId);
        currencies.push_back(Wallet::HardCurrencyDescId);
        // Comparing the flag before and after `FillTile` reveals which tile took the selection in
        // this pass.
        const bool wasSelected = selectedThisPass;
        FillTile(*tile, item, offer, reward, selectedThisPass);
        if (!wasSelected && selectedThisPass) selectedTile = engine::Handle<EquipmentItemUi>(tile);
        if (CurrenciesUi* bar = ui->Catalogue().CurrenciesUi.NonCreateInstance().Get()) bar->SetDefaultCurrencies(currencies);
        co_await engine::WaitForSeconds{TileSeconds};
    }
    // Grouping and selection wait until all tiles exist, as `FillTile` leaves each one unselected.
    // If no tile took the selection, `selectedTile` is empty and matches none.
    for (const engine::Handle<EquipmentItemUi>& entry : tiles) {
        EquipmentItemUi* tile = entry.Get();
        if (tile == nullptr) continue;
        tile->SetToggleGroup(container);
        tile->SetToggleSelected(entry == selectedTile);
    }
}

// Fills one tile from a state computed once. It may also select the item for the whole window,
// which it reports through `selectedThisPass`.
void LimitedShopUi::FillTile(EquipmentItemUi& tile, const LimitedShopItem& item, const LimitedShopOffer* offer,
                             const std::shared_ptr<const ObjDesc>& reward, bool& selectedThisPass) {
    // Passing the last received purchase lets a hair color just bought count as the current one.
    const LimitedShopTileState state = LimitedShopTileState::Of(item, offer, *reward, purchasedItem);
    auto* rect = dynamic_cast<engine::RectTransform*>(tile.transform());
    // The tooltip is built when shown, so its callback owns copies of the item, reward and state.
    // It looks the offer up again by id instead of keeping the `offer` pointer, which gives the
    // remaining count of that moment, while the sold-out reason stays that of the fill.
    if (TooltipUi::CanCreate()) TooltipHelper::SetupTooltip(
        TooltipUi::GetInstance(), rect,
        [item, reward, state, shop = DescId] {
            const auto& held = Game::LimitedShops().shopData;
            const auto data = held.find(shop);
            const LimitedShopOffer* current = data != held.end() ? data->second.GetOffer(item.uniqueId) : nullptr;
            TooltipUi* panel = TooltipUi::GetInstance();
            if (panel == nullptr) return;
            panel->SetHeaderText(LocalizableString::Get(reward->locaName));
            panel->SetBodyText(state.TooltipBody(item, current, *reward), engine::TextAnchor::UpperLeft);
        },
        {}, TooltipSide::Left);
    ShowIcon(tile.Image(), *reward);
    tile.SetToggleSelected(false);
    tile.SetDisplayNotification(false);
    tile.SetLocked(state.locked);
    tile.SetPackageAmount(state.showPackageAmount, item.reward.amount);
    tile.ShowSoldOut(state.soldOutKey.has_value(),
                     state.soldOutKey ? std::optional<std::string>(LocalizableString::Get(*state.soldOutKey)) : std::nullopt);
    tile.SetRefillTimerLeft(state.refillTimeLeft > 0, state.refillTimeLeft);
    // With nothing selected, the first item filled is taken; otherwise only the one with the
    // remembered id. On a refill this runs `SelectItem` again, which brings the buy button in line
    // with the new state. The flag limits it to one item per pass.
    if (!selectedThisPass && (!selectedShopItem || selectedShopItem->uniqueId == item.uniqueId)) {
        selectedThisPass = true;
        SelectItem(item, state.isBuyable);
    }
    tile.SetPurchaseCost(state.isBuyable, Price::CreatePrice(item.price.descId, item.price.amount));
    const bool buyable = state.isBuyable;
    // `buyable` is the value at fill time; a rebuild after an offers update replaces the tile
    // together with this handler.
    tile.OnPointerClickExternalHandler().Subscribe(
        [self = engine::Handle<LimitedShopUi>(this), item, buyable](engine::PointerEventData*) {
            if (LimitedShopUi* shop = self.Get()) shop->SelectItem(item, buyable);
        });
    // Tiles only select. Buying goes through the window's own button, set up in `SelectItem`.
    tile.ShowBuyButton(false, {});
}

// Remembers the item, shows its reward and rearms the buy button. Farmer parts, hair colors and
// companions appear as a model, anything else as an icon with its amount.
void LimitedShopUi::SelectItem(const LimitedShopItem& item, bool buyable) {
    selectedShopItem = item;
    const std::shared_ptr<const ObjDesc> reward = Record(item.reward.descId);
    // Both callers come from a tile whose reward was found when it was filled, so this is only a
    // guard.
    if (!reward) return;
    if (TolvanText* name = selectedText.Get()) name->SetText(LocalizableString::Get(reward->locaName));
    const bool part = dynamic_cast<const CustomizationDesc*>(reward.get()) != nullptr;
    const bool hairColor = IsHairColor(reward.get());
    const bool companion = dynamic_cast<const CompanionDesc*>(reward.get()) != nullptr;
    const bool building = dynamic_cast<const BuildingDesc*>(reward.get()) != nullptr;
    if (part || hairColor || companion) {
        // A companion brings its own model, so the farmer's is hidden for it.
        SetSwapperVisible(part || hairColor);
        SetActive(selectedIcon.Get(), false);
        SetActive(selectedBuildingIcon.Get(), false);
        if (engine::GameObject* amount = selectedAmountContainer.Get()) amount->SetActive(false);
        if (part) OnSelectCustomization(*reward);
        else if (hairColor) OnSelectHairColor(*reward);
        else ShowCompanion(*reward);
    } else {
        SetSwapperVisible(false);
        SetActive(selectedBuildingIcon.Get(), building);
        SetActive(selectedIcon.Get(), !building);
        ShowIcon(building ? selectedBuildingIcon.Get() : selectedIcon.Get(), *reward);
        // The amount is shown from 2 upwards; a single piece gets no number.
        if (engine::GameObject* amount = selectedAmountContainer.Get()) amount->SetActive(item.reward.amount > 1);
        if (TolvanText* amount = selectedAmount.Get()) amount->SetText(std::to_string(item.reward.amount));
    }
    ButtonBuy* buy = buyButton.Get();
    if (buy == nullptr) return;
    buy->Setup(item.price);
    if (TolvanButton* button = buy->Button.Get()) {
        // Without this each selection would add another listener, and one press would also buy the
        // items selected earlier.
        button->RemoveAllListeners();
        button->SetInteractable(buyable);
        if (buyable) {
            button->AddListener([self = engine::Handle<LimitedShopUi>(this), item] {
                if (LimitedShopUi* shop = self.Get()) shop->OnBuy(item);
            });
        }
    }
}

// The character is created the first time it has to be visible. Hiding never creates one, and
// without a model there is nothing to switch.
void LimitedShopUi::SetSwapperVisible(bool visible) {
    if (visible && preview.Swapper() == nullptr) {
        preview.Create({&characterTemplate, characterAnimatorController, rotator.Get(), renderToTextureUi.Get()});
    }
    if (engine::GameObject* model = preview.Model()) model->SetActive(visible);
}

void LimitedShopUi::OnSelectCustomization(const ObjDesc& desc) {
    // The farmer's look goes on first, so the new part is tried on over it and not over parts
    // picked before.
    preview.WearFarmerLook();
    SkinSwapper* swapper = preview.Swapper();
    const auto* part = dynamic_cast<const CustomizationDesc*>(&desc);
    const PartConfig* config = part != nullptr ? PartConfig::GetFromCustomizationDesc(*part) : nullptr;
    // A part without a config leaves the character in the farmer's own look.
    if (swapper == nullptr || config == nullptr) return;
    swapper->PickPart(*config);
    ShopPreviewCharacter::PlayDressChange(dressChangeFxTemplate, *swapper, *config, transform(), changeDressFxInstance);
}

void LimitedShopUi::OnSelectHairColor(const ObjDesc& desc) {
    preview.WearFarmerLook();
    SkinSwapper* swapper = preview.Swapper();
    if (swapper == nullptr || Game::Me().Get() == nullptr) return;
    // Only the hair color changes; the skin color is passed back as it is. The cast relies on
    // `SelectItem` having tested the desc with `IsHairColor`.
    swapper->SetColors(swapper->GetSkinColor(), static_cast<const ConsumableDesc&>(desc).param);
}

void LimitedShopUi::ShowCompanion(const ObjDesc& desc) {
    UiManager* ui = Game::UI().Get();
    const auto* companion = dynamic_cast<const CompanionDesc*>(&desc);
    RenderToTextureUi* target = renderToTextureUi.Get();
    // All conditions are tested before the model is created, since one made without a target to
    // show it would be left over.
    if (ui == nullptr || companion == nullptr || target == nullptr || companion->Model.empty()) return;
    engine::GameObject* model = ui->CreateChild(companion->Model, nullptr);
    if (model == nullptr) return;
    // The preview drops the character it showed.
    target->SetRenderObject(model);
    // The rotator has to be pointed at the new model, or turning would still act on the previous
    // object.
    if (PanelRotation* turn = rotator.Get()) {
        turn->SetRotatingObject(model);
        turn->SetAngle(CompanionPreviewAngle);
    }
}

// Three ways on: an affordable price goes to the confirmation, a lack of premium currency leads to
// the shop's Gems tab, and a lack of anything else brings the offer to substitute it. Accepting
// the substitution leads to the same confirmation, so no path sends the request directly.
void LimitedShopUi::OnBuy(const LimitedShopItem& item) {
    const Price price = Price::CreatePrice(item.price.descId, item.price.amount);
    if (Game::CanAfford(price)) return OpenConfirmation(item);
    if (price.IsHardCurrencyPrice()) return ShopUi::OpenTab(ShopType::Gems);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ConfirmPurchaseSubstitutionPopup::Offer(
        *ui, price, "popup.confirmpurchasesubstitution.limited_shop.header",
        "popup.confirmpurchasesubstitution.limited_shop.message", "popup.confirmpurchasesubstitution.limited_shop.cancel",
        [self = engine::Handle<LimitedShopUi>(this), item] {
            if (LimitedShopUi* shop = self.Get()) shop->OpenConfirmation(item);
        });
}

void LimitedShopUi::OpenConfirmation(const LimitedShopItem& item) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The confirm callback takes its own copy of the item, because it runs after this call has
    // returned and the reference may no longer be valid.
    ui->OpenElement<ConfirmPopup>([&](ConfirmPopup& popup) {
        popup.Setup("limitedshops.popup.confirmation.header", "limitedshops.popup.confirmation.body",
                    "limitedshops.popup.confirmation.ok", "limitedshops.popup.confirmation.cancel",
                    [self = engine::Handle<LimitedShopUi>(this), item] {
                        if (LimitedShopUi* shop = self.Get()) shop->RequestBuy(item);
                    },
                    nullptr, {}, ConfirmPopup::CancelBtnColor::Red);
    });
}

void LimitedShopUi::RequestBuy(const LimitedShopItem& item) {
    const std::shared_ptr<const ObjDesc> reward = Record(item.reward.descId);
    // Cleared for each request, so that a look from an earlier purchase is not submitted with a
    // reward of another kind.
    requestedLook.reset();
    // The look is captured now because the player can try on other items before the answer
    // arrives.
    if (dynamic_cast<const CustomizationDesc*>(reward.get()) != nullptr && preview.Swapper() != nullptr)
        requestedLook = preview.Swapper()->GetCurrentCustomization();
    // The pending purchase is started with the shops as they stand before the request goes out.
    // `OnOffersUpdated` later asks it whether an update is the answer.
    pendingPurchase.Start(DescId, item, Game::LimitedShops());
    engine::Debug::Log("Sending LimitedShopBuyRequestModule with offer unique id " + std::to_string(item.uniqueId));
    ModuleSender::SendToServer(protocol::LimitedShopBuyRequestModule(DescId, item.uniqueId));
}

void LimitedShopUi::OnOffersUpdated() {
    // Comes before the refill: `ShowReceived` sets `purchasedItem`, which the new tiles read to
    // tell whether a hair color is already worn.
    if (pendingPurchase.IsAnsweredBy(Game::LimitedShops())) ShowReceived();
    // A closing window still shows what was received but no longer rebuilds its tiles.
    if (!IsClosing) SelectTabManually(activeTab);
}

void LimitedShopUi::ShowReceived() {
    purchasedItem = pendingPurchase.Reward();
    purchasedSwapperPartSelection = requestedLook;
    const std::shared_ptr<const ObjDesc> reward = Record(purchasedItem.descId);
    // The purchase is already remembered at this point; without a record only the look and the
    // popup are left out.
    if (!reward) return;
    // A bought part is put on at once, in the look captured when the purchase was requested and
    // not in the one previewed now.
    if (dynamic_cast<const CustomizationDesc*>(reward.get()) != nullptr && purchasedSwapperPartSelection)
        SkinSwapper::SubmitCustomization(*purchasedSwapperPartSelection, true);
    if (UiManager* ui = Game::UI().Get()) {
        const RewardData received(reward, purchasedItem.amount, -1, -1, -1);
        ui->OpenElement<ItemReceivedPopup>([&](ItemReceivedPopup& popup) { popup.Setup(received); });
    }
}

// Asked by the preview while it follows the window's focus. Only rewards worn by the farmer need
// the character, so companions and icon rewards give false.
bool LimitedShopUi::IsPreviewWanted() const {
    if (!selectedShopItem) return false;
    const std::shared_ptr<const ObjDesc> reward = Record(selectedShopItem->reward.descId);
    return dynamic_cast<const CustomizationDesc*>(reward.get()) != nullptr || IsHairColor(reward.get());
}

// Undoes what opening changed: the currency bar returns to its two default currencies and the HUD
// is switched back on. `NonCreateInstance` avoids creating a bar just to reset it.
void LimitedShopUi::Close() {
    if (UiManager* ui = Game::UI().Get()) {
        if (CurrenciesUi* currencies = ui->Catalogue().CurrenciesUi.NonCreateInstance().Get())
            currencies->SetDefaultCurrencies({Wallet::SoftCurrencyDescId, Wallet::HardCurrencyDescId});
        ui->ToggleHud(true, {std::type_index(typeid(CurrenciesUi))});
    }
    // Following ends before the preview is destroyed, so a focus change can't act on it in
    // between.
    preview.StopFollowingFocus();
    preview.Destroy();
    UiBuildingWindow::Close();
}

// Paired with `OnUnsubscribe`, which takes the steps in reverse order. The event and method must
// match in both, or the listener would stay registered.
void LimitedShopUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::LimitShopOffersUpdated>(this, &LimitedShopUi::OnOffersUpdated);
}

void LimitedShopUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::LimitShopOffersUpdated>(this, &LimitedShopUi::OnOffersUpdated);
    UiBuildingWindow::OnUnsubscribe();
}

void LimitedShopUi::OnDestroy() {
    // Repeated here for a window destroyed without `Close`: the focus callback holds a plain
    // `this`.
    preview.StopFollowingFocus();
    UiBuildingWindow::OnDestroy();
}

}  // namespace tolvan
