/*
 * Sells the appearance parts the server lists for one shop and lets the player try them on a
 * preview character. Open creates the character, then fills one tile per offer; the character
 * comes first because the tiles take their part configurations from its swapper. A tile's toggle
 * leads to OnSelectCustomization, which dresses the character and sets the price, and the buy
 * button leads through BuyItem and OpenConfirmation to a single request. The current choice is
 * shared by these steps as selectedCustomization and selectedDesc. An update of the offers closes
 * the window, and the next Open reads the new list.
 */
#include "economy/shops/SlotShopUi.h"

#include <string>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/ExtensionMethods.h"
#include "economy/SlotShops.h"
#include "economy/Wallet.h"
#include "economy/records/Price.h"
#include "economy/records/SlotShopDesc.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "protocol/SlotShopBuyRequestModule.h"
#include "ui/icons/CustomizationIcon.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "world/desc/DesignDBConstants.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Looks up the record of an appearance part; null when there is no front end, so callers test the
// result before using it.
std::shared_ptr<const CustomizationDesc> Part(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<CustomizationDesc>(descId) : nullptr;
}

}  // namespace

void SlotShopUi::RegisterType() {
    static const bool registered = [] {
        UiBuildingWindow::RegisterType();
        PopupHeader::RegisterType();
        ButtonBuy::RegisterType();
        EquipmentItemUi::RegisterType();
        PanelRotation::RegisterType();
        RenderToTextureUi::RegisterType();
        engine::TypeRegistry::Register<SlotShopUi>("Tolvan.SlotShopUi")
            .Base<UiBuildingWindow>()
            .Field("header", &SlotShopUi::header)
            .Field("cancelButton", &SlotShopUi::cancelButton)
            .Field("timer", &SlotShopUi::timer)
            .Field("buyButton", &SlotShopUi::buyButton)
            .Field("selectedNameLabel", &SlotShopUi::selectedNameLabel)
            .Field("slotsParent", &SlotShopUi::slotsParent)
            .FieldWith("slotTemplate", CharacterPreviewParts::TemplateField(&SlotShopUi::slotTemplate))
            .Field("rotator", &SlotShopUi::rotator)
            .FieldWith("dressChangeFxTemplate", CharacterPreviewParts::TemplateField(&SlotShopUi::dressChangeFxTemplate))
            .FieldWith("characterTemplate", CharacterPreviewParts::TemplateField(&SlotShopUi::characterTemplate))
            .Field("characterAnimatorController", &SlotShopUi::characterAnimatorController)
            .Field("renderToTextureUi", &SlotShopUi::renderToTextureUi);
        return true;
    }();
    (void)registered;
}

void SlotShopUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    // The listeners capture this handle and look the shop up on each click, so none of them keeps
    // a bare pointer to a window that may be gone.
    const engine::Handle<SlotShopUi> self(this);
    const auto close = [self] {
        if (SlotShopUi* shop = self.Get()) shop->Close();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (cancelButton) cancelButton->AddListener(close);
    if (buyButton && buyButton->Button) {
        buyButton->Button->AddListener([self] {
            if (SlotShopUi* shop = self.Get()) shop->BuyItem();
        });
    }
    if (engine::Transform* parent = slotsParent.Get()) {
        toggleGroup = engine::Handle<engine::ToggleGroup>(parent->gameObject()->GetComponent<engine::ToggleGroup>());
        // Children already under the parent are removed, leaving only the tiles that Open creates
        // and records in `slots`.
        ExtensionMethods::DestroyChildrenImmediate(parent);
    }
}

void SlotShopUi::Open() {
    UiBuildingWindow::Open();
    // This switch is static and so outlives the window. Close and OnDestroy both turn it on again;
    // a path that skipped them would leave it off for the rest of the game.
    ItemReceivedPopup::EnqueuePopups = false;
    preview.Create({&characterTemplate, characterAnimatorController, rotator.Get(), renderToTextureUi.Get()});
    // The empty condition leaves visibility to focus alone: a popup that takes the focus hides the
    // character, and it returns when this window is focused again.
    preview.FollowFocus(*this, {});
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto shop = frontEnd != nullptr ? frontEnd->DesignDB().GetById<SlotShopDesc>(DescId) : nullptr;
    if (header && header->HeaderText && shop) header->HeaderText->SetText(LocalizableString::Get(shop->locaName));
    selectedCustomization.reset();
    // A null record blanks the buy button and disables it until a tile is chosen.
    UpdatePrice(nullptr);
    const std::vector<int32_t>* listed = Game::SlotShops().GetOffers(DescId);
    if (listed == nullptr) engine::Debug::LogWarning("SlotShopUi: the server listed no offers for shop " + std::to_string(DescId));
    // A shop the server did not list is handled like one with no offers, apart from the warning
    // above.
    const std::vector<int32_t> offers = listed != nullptr ? *listed : std::vector<int32_t>{};
    UiManager* ui = Game::UI().Get();
    // Tiles are reused when the count is unchanged and rebuilt together otherwise. With 3 tiles
    // and 4 offers, all 3 are destroyed and 4 created; with 4 and 4, the existing tiles are just
    // filled again.
    if (slots.size() != offers.size()) {
        for (const auto& tile : slots)
            if (tile) engine::Object::Destroy(tile->gameObject());
        slots.clear();
        if (offers.empty()) {
            if (engine::ToggleGroup* group = toggleGroup.Get()) group->SetAllTogglesOff(false);
            return;
        }
        for (std::size_t i = 0; i < offers.size() && ui != nullptr; ++i)
            slots.emplace_back(ui->CreateChild<EquipmentItemUi>(slotTemplate, slotsParent.Get()));
    }
    for (std::size_t i = 0; i < offers.size(); ++i) {
        EquipmentItemUi* tile = slots[i].Get();
        if (tile == nullptr) continue;
        // The tile is hidden, not removed, so tile i keeps standing for offer i.
        if (!DesignDBConstants::IsValidDescId(offers[i])) {
            engine::Debug::LogError(
                "Tried to set unique offer for SlotShopUi but all the randomOffers are already used in the other "
                "slots. Fallback to -1 was used and the slot will be deactivated.");
            tile->gameObject()->SetActive(false);
            continue;
        }
        // A reused tile may have been hidden by an invalid offer the last time, so it has to be
        // switched on again here.
        tile->gameObject()->SetActive(true);
        SetItem(*tile, offers[i]);
    }
    if (engine::ToggleGroup* group = toggleGroup.Get()) {
        // Switching off is allowed just for this call, so that even a group that insists on one
        // active tile can start with none. The group's own setting is then put back.
        const bool allowed = group->allowSwitchOff;
        group->allowSwitchOff = true;
        group->SetAllTogglesOff(true);
        group->allowSwitchOff = allowed;
    }
}

// Fills one tile in stages and stops at the first thing missing: without a record it shows the
// balancing error, and without a part configuration it logs an error before the icon and toggle
// are set up.
void SlotShopUi::SetItem(EquipmentItemUi& tile, int32_t descId) {
    const std::shared_ptr<const CustomizationDesc> desc = Part(descId);
    if (!desc) {
        tile.ShowBalancingError(true);
        return;
    }
    tile.ShowBalancingError(false);
    tile.SetDisplayNotification(false);
    tile.SetPurchaseCost(true, desc->unlockPrice);
    tile.SetLocked(false);
    const bool owned = Game::IsUnlocked(descId);
    // An owned part is marked here but its toggle is wired like any other. UpdatePrice is what
    // keeps it from being bought again.
    tile.ShowSoldOut(owned, owned ? std::optional<std::string>(LocalizableString::Get("tailor.owned")) : std::nullopt);
    SkinSwapper* swapper = preview.Swapper();
    const PartConfig* config = swapper != nullptr ? swapper->GetConfig(desc->PrefabName) : nullptr;
    if (config == nullptr) {
        engine::Debug::LogError("Cannot find customization part config for " + desc->PrefabName +
                                " while creating tailor window");
        return;
    }
    if (const FarmerView* farmer = Game::Me().Get(); farmer != nullptr && tile.RawImage() != nullptr) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(tile.transform());
        // The icon is square, with the tile's width cut to whole units: a width of 150.6 gives 150
        // by 150. A tile without a rectangle gets 128.
        const int size = rect != nullptr ? static_cast<int>(rect->rect().width) : 128;
        tile.RawImage()->runtimeTexture = CustomizationIcon::CreateIconFromCustomizationAsTex2D(*config, *farmer, size, size);
    }
    engine::Toggle* toggle = tile.toggle.Get();
    if (toggle == nullptr) return;
    if (engine::ToggleGroup* group = toggleGroup.Get()) toggle->SetGroup(group);
    // A reused tile still carries the listener of its earlier offer. Left in place, one click
    // would report both the old part and the new one.
    toggle->onValueChanged.RemoveAllListeners();
    // The copy names the offered record, whatever the model's configuration says.
    PartConfig chosen = *config;
    chosen.descId = descId;
    // The configuration is captured by value because `config` points into the current preview's
    // swapper, and that character is replaced on the next Open.
    toggle->onValueChanged.AddListener([self = engine::Handle<SlotShopUi>(this), chosen](bool isOn) {
        if (SlotShopUi* shop = self.Get()) shop->OnSelectCustomization(isOn, chosen);
    });
}

// Takes off the last choice, then wears the new one if the toggle went on. Say part 7 is worn and
// its tile goes off: 7 is removed, the farmer's own parts return, and the choice and price are
// cleared. When the tile of part 9 then goes on, nothing is left to take off, so 9 is worn and
// priced directly.
void SlotShopUi::OnSelectCustomization(bool isSelected, const PartConfig& partConfig) {
    SkinSwapper* swapper = preview.Swapper();
    if (swapper == nullptr) return;
    if (selectedCustomization) {
        // Removing the part empties its category, so the farmer's own parts are picked again to
        // avoid leaving it bare. This must come before selectedCustomization changes, because the
        // category is read from the old choice.
        swapper->RemovePart(selectedCustomization->GetCategoryKey());
        if (const FarmerView* farmer = Game::Me().Get()) {
            if (const auto look = farmer->GetCustomization())
                for (const int32_t part : look->partIds) swapper->PickPart(part);
        }
    }
    if (!isSelected) {
        // The choice and price are cleared only when the tile going off is the one that was
        // chosen.
        if (selectedCustomization && selectedCustomization->descId == partConfig.descId) {
            selectedCustomization.reset();
            UpdatePrice(nullptr);
        }
        return;
    }
    // The swapper keeps a pointer to the configuration it wears: hand it the shop's own copy,
    // which lives until the next choice takes the part off again, not the toggle's, which a
    // rebuilt tile frees.
    selectedCustomization = partConfig;
    swapper->PickPart(*selectedCustomization);
    // This member shares ownership of the record, so the bare pointer from SelectedDesc stays
    // valid until the next choice.
    selectedDesc = Part(partConfig.descId);
    const CustomizationDesc* desc = SelectedDesc();
    UpdatePrice(desc);
    if (TolvanText* name = selectedNameLabel.Get(); name != nullptr && desc != nullptr)
        name->SetText(LocalizableString::Get(desc->locaName));
    ShopPreviewCharacter::PlayDressChange(dressChangeFxTemplate, *swapper, partConfig, transform(), changeDressFxInstance);
}

// Clearing a choice resets only selectedCustomization and leaves the old record in selectedDesc.
// The optional therefore decides; reading selectedDesc directly could return a part no longer
// chosen.
const CustomizationDesc* SlotShopUi::SelectedDesc() const {
    return selectedCustomization ? selectedDesc.get() : nullptr;
}

void SlotShopUi::UpdatePrice(const CustomizationDesc* desc) {
    ButtonBuy* buy = buyButton.Get();
    if (buy == nullptr) return;
    // False for a missing record as well as for one without a price, so the lines below may read
    // `desc` whenever this is true.
    const bool priced = desc != nullptr && !desc->unlockPrice.IsEmpty();
    // Nothing chosen yet is no error: the button waits, blank, for a part.
    if (priced) buy->Setup(desc->unlockPrice);
    else if (buy->Button && buy->Button->TextComponent) buy->Button->TextComponent->SetText(desc ? ErrorPriceText : "");
    // A part without a price is a design error, never a free part: it cannot be bought.
    if (buy->Button) buy->Button->SetInteractable(priced && !Game::IsUnlocked(desc->id));
}

// Sends an affordable part straight to the confirmation. Otherwise a shortage of hard currency
// opens the gems tab, and a shortage of anything else offers a substitution whose callback leads
// to the same confirmation.
void SlotShopUi::BuyItem() {
    const CustomizationDesc* desc = SelectedDesc();
    if (desc == nullptr) {
        engine::Debug::LogError("Cannot buy customization, as nothing is selected!");
        return;
    }
    if (desc->unlockPrice.IsEmpty()) {
        engine::Debug::LogError("SlotShopUi: " + desc->name + " has no price and cannot be bought");
        return;
    }
    // The id is copied because the popup callbacks run later, when another part may be chosen or
    // none at all.
    const int32_t descId = desc->id;
    if (Game::CanAfford(desc->unlockPrice)) return OpenConfirmation(descId);
    // An output of the call below; -1 stands until a currency is reported.
    int32_t currencyId = -1;
    ShopUi::ShowCurrencyShopForUnaffordablePrice(desc->unlockPrice, currencyId);
    if (currencyId == Wallet::HardCurrencyDescId) return ShopUi::OpenTab(ShopType::Gems);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ConfirmPurchaseSubstitutionPopup::Offer(*ui, desc->unlockPrice, "tailor.header",
                                            "popup.confirmpurchasesubstitution.customization.message",
                                            "popup.confirmpurchasesubstitution.customization.cancel",
                                            [self = engine::Handle<SlotShopUi>(this), descId] {
                                                if (SlotShopUi* shop = self.Get()) shop->OpenConfirmation(descId);
                                            });
}

// Asks before buying and sends the request only from the confirm callback. The part id is fixed
// when the popup opens, while the look sent with it is read from the preview at the moment of
// confirming.
void SlotShopUi::OpenConfirmation(int32_t descId) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->OpenElement<ConfirmPopup>([&](ConfirmPopup& popup) {
        popup.Setup("tailor.popup.header", "tailor.popup.text", "popup.notification.last_crop.ok",
                    "popup.notification.last_crop.cancel",
                    [self = engine::Handle<SlotShopUi>(this), descId] {
                        SlotShopUi* shop = self.Get();
                        SkinSwapper* swapper = shop != nullptr ? shop->preview.Swapper() : nullptr;
                        // Closing the shop destroys the preview and empties its swapper handle, so
                        // a confirmation that comes after that sends nothing.
                        if (swapper == nullptr) return;
                        ModuleSender::SendToServer(protocol::SlotShopBuyRequestModule(
                            descId, shop->DescId, swapper->GetCurrentCustomization().ToNetworkModule()));
                    },
                    nullptr, {}, ConfirmPopup::CancelBtnColor::Red);
    });
}

void SlotShopUi::LateUpdate() {
    UiBuildingWindow::LateUpdate();
    TolvanText* text = timer.Get();
    if (text == nullptr || !IsShown) return;
    // The integer division drops the milliseconds: 5432987 becomes 5432000. The value thus stays
    // the same for a whole second.
    const int64_t wholeSeconds = ServerTime::GetMilisecondsToMidnightInMillis() / 1000 * 1000;
    const std::string shown = TimeFormatter::FormatTimeString(wholeSeconds, true);
    // This runs every frame, so the label is touched only when the formatted text differs from the
    // last one shown.
    if (shown == shownTime) return;
    shownTime = shown;
    text->SetText(shown);
}

// The tiles were built from the earlier list, so the window closes instead of offering parts that
// may have changed.
void SlotShopUi::OnOffersUpdated() { Close(); }

// Undoes what Open set up before the base class closes the window. Focus is no longer followed by
// then, so a focus change caused by closing cannot reach the preview.
void SlotShopUi::Close() {
    preview.StopFollowingFocus();
    ItemReceivedPopup::EnqueuePopups = true;
    preview.Destroy();
    // The puff would otherwise live out its 3 seconds under this window's transform.
    if (engine::GameObject* puff = changeDressFxInstance.Get()) engine::Object::Destroy(puff);
    UiBuildingWindow::Close();
}

void SlotShopUi::OnSubscribe() {
    UiBuildingWindow::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::TailorOffersUpdated>(this, &SlotShopUi::OnOffersUpdated);
}

void SlotShopUi::OnUnsubscribe() {
    // Mirrors OnSubscribe in reverse, with the base class last; the event, object and method must
    // match those given to Listen.
    Game::EventBus().Unlisten<TolvanEvent::TailorOffersUpdated>(this, &SlotShopUi::OnOffersUpdated);
    UiBuildingWindow::OnUnsubscribe();
}

void SlotShopUi::OnDestroy() {
    // Repeated from Close for a window destroyed while still open, which would otherwise leave the
    // static switch off. After a normal Close both steps change nothing here unless another window
    // has switched it off meanwhile.
    ItemReceivedPopup::EnqueuePopups = true;
    preview.StopFollowingFocus();
    UiBuildingWindow::OnDestroy();
}

}  // namespace tolvan
