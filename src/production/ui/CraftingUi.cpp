/*
 * Binds the crafting window to a building and keeps its slot widgets in step with that building's
 * slot data. SetCraftingBuildingView must come before Open, which reads the bound view to fill the
 * drag menu, subscribes to crafting updates and draws the slots. Each refresh compares the
 * building's slots with the copies in slotDatas and touches only the widgets whose slot differs.
 * Clicks on a widget come back through callbacks set here, which send requests to the building.
 * The widgets live in cachedSlotUis, where a widget's position is its slot index.
 */
#include "production/ui/CraftingUi.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "economy/records/Price.h"
#include <algorithm>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/ui/CraftingUiSlot.h"
#include "production/ui/ProductionPopups.h"
#include "services/notifications/NotificationTriggerData.h"
#include "services/audio/AudioEvent.h"
#include "ui/drag/DragMenuSlotTemplate.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "ui/kernel/UiManager.h"
#include "core/loca/LocalizableString.h"
#include "world/visual/DescIconGenerator.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

void CraftingUi::RegisterType() {
    static const bool registered = [] {
        // The slot type is registered first, because the window's template creates widgets of that
        // type.
        CraftingUiSlot::RegisterType();
        engine::TypeRegistry::Register<CraftingUi>("Tolvan.CraftingUi")
            .Base<BaseWindow>()
            .Field("slotContainer", &CraftingUi::slotContainer)
            .Field("buildingImg", &CraftingUi::buildingImg)
            .Field("buildingImgController", &CraftingUi::buildingImgController)
            .Field("header", &CraftingUi::header)
            .Field("backgroundImage", &CraftingUi::backgroundImage)
            .FieldWith("craftingUiSlot",
                       [](CraftingUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           // The slot is read as a whole template tree, to be instantiated once
                           // per slot later, rather than as a reference to one object.
                           ReadTemplateTree(owner.craftingUiSlot, json, context);
                       });
        return true;
    }();
    (void)registered;
}

// Rebinding drops both the widgets and the slot copies. Were the copies kept, a slot with the same
// index and start time would count as unchanged and its new widget would never be filled. A null
// view leaves the window unbound, with both descriptions null.
void CraftingUi::SetCraftingBuildingView(CraftingBuildingView* view) {
    craftingBuildingView = engine::Handle<CraftingBuildingView>(view);
    slotDatas.clear();
    DestroySlotUis();
    craftingBuildingDesc = view != nullptr ? std::dynamic_pointer_cast<const CraftingBuildingDesc>(view->ObjDesc) : nullptr;
    resultingItemDesc = craftingBuildingDesc && FrontEnd::IsInstantiated()
                            ? FrontEnd::Instance()->DesignDB().GetById<ExchangeableDesc>(
                                  craftingBuildingDesc->resultingItem.descId)
                            : nullptr;
    // This comes after the description is set, since ShowBuildingImage returns early without it.
    if (view != nullptr) ShowBuildingImage(*view);
}

void CraftingUi::OnCreate() {
    BaseWindow::OnCreate();
    if (header && header->CloseButton) {
        // The listener holds a handle rather than a bare pointer, so a click after the window is
        // gone does nothing.
        const engine::Handle<CraftingUi> self(this);
        header->CloseButton->AddListener([self] {
            if (CraftingUi* window = self.Get()) window->Close();
        });
    }
}

void CraftingUi::ShowBuildingImage(const CraftingBuildingView& view) {
    engine::Image* picture = buildingImg.Get();
    if (picture == nullptr || !craftingBuildingDesc) return;
    if (craftingBuildingDesc->OverrideIcon != nullptr) {
        picture->SetSprite(craftingBuildingDesc->OverrideIcon);
        return;
    }
    DescIconGenerator* icons = DescIconGenerator::Installed();
    // Without an icon generator the image keeps the sprite it had.
    if (icons == nullptr) return;
    engine::Vector2 size = picture->rectTransform() != nullptr ? picture->rectTransform()->rect().size()
                                                               : engine::Vector2(0.0f, 0.0f);
    // An image not laid out yet has no size: the picture is made at the default one.
    if (size.x < 1.0f || size.y < 1.0f) size = engine::Vector2(DefaultBuildingImageSize, DefaultBuildingImageSize);
    picture->SetSprite(icons->CreateIconFromBuilding(*craftingBuildingDesc, view.VariantId, static_cast<int>(size.x),
                                                     static_cast<int>(size.y)));
}

void CraftingUi::DestroySlotUis() {
    for (const auto& slot : cachedSlotUis) {
        CraftingUiSlot* widget = slot.Get();
        if (widget == nullptr) continue;
        // Tutorial targets are named by slot index, so the old widgets release their names before
        // the next building's widgets claim the same ones.
        widget->UnregisterTutorialTarget();
        engine::Object::Destroy(widget->gameObject());
    }
    cachedSlotUis.clear();
}

// At level 5, ingredients unlocking at levels 2, 4, 7 and 9 give the items of 2, 4 and 7. The
// locked one goes last whatever its place in the record, and on equal levels the first listed
// wins. Ingredients missing from the design data are skipped.
std::vector<std::shared_ptr<const ItemDesc>> CraftingUi::Draggables() const {
    std::vector<std::shared_ptr<const ItemDesc>> items;
    const CraftingBuildingView* view = craftingBuildingView.Get();
    const CraftingBuildingDesc* desc = view != nullptr ? view->CraftingDesc() : nullptr;
    if (desc == nullptr || !FrontEnd::IsInstantiated()) return items;
    const int32_t level = Game::PlayerExp().Level();
    std::shared_ptr<const ItemDesc> nextLocked;
    for (const CraftingIngredient& ingredient : desc->ingredients) {
        const auto item = FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(ingredient.descId);
        if (!item) continue;
        if (item->unlockLevel <= level) items.push_back(item);
        else if (!nextLocked || item->unlockLevel < nextLocked->unlockLevel) nextLocked = item;
    }
    if (nextLocked) items.push_back(nextLocked);
    return items;
}

void CraftingUi::Open() {
    BaseWindow::Open();
    // The subscription ignores the event's data and passes the bound building, so any crafting
    // update refreshes this window; the comparison in UpdateRecipes keeps that cheap. The lambda
    // holds a bare this, and Close ends the subscription.
    CraftingBuildingView* view = craftingBuildingView.Get();
    craftingUpdates = std::make_shared<EventSubscription>(EventSubscription::Listen<TolvanEvent::CraftingUpdate>(
        Game::EventBus(), [this](const CraftingUpdateData&) { HandleCraftingUpdate(craftingBuildingView.Get()); }));
    if (view != nullptr) engine::UiPresenter::Notice("The crafting window of " + view->name() + " opens");
    if (view != nullptr) ShowIngredients(*view);
    if (engine::Image* background = backgroundImage.Get(); background != nullptr && craftingBuildingDesc)
        background->SetSprite(craftingBuildingDesc->backgroundImage);
    // Drawn last, once the subscription stands and the menu is filled.
    RefreshData();
}

void CraftingUi::ShowIngredients(CraftingBuildingView& view) {
    DragMenuUi* menu = DragMenuUi::GetInstance();
    dragMenu = engine::Handle<DragMenuUi>(menu);
    const CraftingBuildingDesc* desc = view.CraftingDesc();
    if (menu == nullptr || desc == nullptr) return;
    menu->Setup(DragMenuSaveSlot, &view, false);
    menu->ShowDraggables<DraggableItemSlotUi>(Draggables(), DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuItemUi));
    // Being the last sibling makes the menu draw above the other elements under the same parent.
    menu->transform()->SetAsLastSibling();
    // Entry i shows ingredient i: they agree while the record lists its ingredients by
    // ascending unlock level.
    const auto& entries = menu->GetUiList();
    // The loop stops at the shorter list, as the menu leaves out ingredients beyond the next
    // locked one: four ingredients may give three entries.
    for (std::size_t index = 0; index < entries.size() && index < desc->ingredients.size(); ++index) {
        if (auto* slot = dynamic_cast<DraggableItemSlotUi*>(entries[index].Get()))
            slot->SetCraftingData(DescAmount(desc->ingredients[index].descId, desc->ingredients[index].amountRequired));
    }
}

// IsClosing makes a repeated call harmless. The subscription goes first, so that no update redraws
// a window on its way out, and the shared drag menu is closed along with it if it is showing.
void CraftingUi::Close() {
    if (IsClosing) return;
    craftingUpdates.reset();
    BaseWindow::Close();
    if (DragMenuUi* menu = DragMenuUi::GetInstance(); menu != nullptr && menu->IsShown) menu->Close();
}

// Does nothing without a live building or while closing, so it can be called at any time.
void CraftingUi::RefreshData() {
    if (!craftingBuildingView || IsClosing) return;
    if (header && header->HeaderText && craftingBuildingDesc)
        header->HeaderText->SetText(LocalizableString::Get(craftingBuildingDesc->locaName));
    UpdateRecipes();
}

void CraftingUi::HandleCraftingUpdate(CraftingBuildingView* updated) {
    if (updated != nullptr && updated == craftingBuildingView.Get()) RefreshData();
}

// Runs in three steps whose order matters: fill the changed slots, offer the next slot for sale,
// then store copies for the next comparison.
void CraftingUi::UpdateRecipes() {
    CraftingBuildingView* view = craftingBuildingView.Get();
    const CraftingBuildingDesc* desc = view != nullptr ? view->CraftingDesc() : nullptr;
    if (desc == nullptr) return;
    for (const CraftingSlotData& slot : view->GetSlotData()) {
        // Index and cooldown start identify a slot's state. A slot that is new or has a restarted
        // cooldown finds no match and is drawn again; the running countdown is the widget's own
        // work.
        const bool unchanged = std::any_of(slotDatas.begin(), slotDatas.end(), [&](const CraftingSlotData& copy) {
            return copy.Index == slot.Index && copy.CooldownStartTime == slot.CooldownStartTime;
        });
        if (unchanged) continue;
        CraftingUiSlot* widget = GetOrCreateUiSlotAtIndex(slot.Index);
        if (widget == nullptr) continue;
        widget->SetData(slot.Index, view);
        // The callback resolves the building when the player clicks, by which time it may be gone.
        // It ignores the cost the widget passes and sends only the index.
        engine::Handle<CraftingBuildingView> target(view);
        const int32_t index = slot.Index;
        widget->CooldownSkipClicked = [target, index](int32_t) {
            if (CraftingBuildingView* building = target.Get()) building->RequestSkipCooldown(index);
        };
    }
    const auto slots = static_cast<int>(view->GetSlotData().size());
    // The slot on sale is set up only when the slot count has changed. With 2 slots and no copies
    // yet, widget 2 goes on sale; once it is bought, the loop above fills widget 2 as an ordinary
    // slot and widget 3 takes over the offer.
    if (view->HasUnlockableSlots() && slots != static_cast<int>(slotDatas.size())) {
        const int priceIndex = view->GetNextUnlockableSlot();
        if (CraftingUiSlot* onSale = GetOrCreateUiSlotAtIndex(slots);
            onSale != nullptr && priceIndex >= 0 && priceIndex < static_cast<int>(desc->slotPrices.size())) {
            // The price is copied because the click handler outlives this call.
            const Price price = desc->slotPrices[static_cast<std::size_t>(priceIndex)];
            onSale->SetData(std::nullopt, view);
            onSale->SetPurchaseData(price);
            onSale->PurchaseButtonClicked = [this, price] { HandleUnlockSlot(price); };
        }
    }
    // Replaced only now, since the checks above still need the previous state. Clones are stored
    // so that later changes to the building's own slots show up as differences.
    slotDatas.clear();
    for (const CraftingSlotData& slot : view->GetSlotData()) slotDatas.push_back(slot.Clone());
}

// With three widgets, 0 to 2 return existing ones, 3 appends a new one, and 4 or -1 is refused.
// Refusing gaps is what keeps position and slot index equal. The result can also be null when a
// cached widget has been destroyed.
CraftingUiSlot* CraftingUi::GetOrCreateUiSlotAtIndex(int index) {
    const auto count = static_cast<int>(cachedSlotUis.size());
    if (index < 0 || index > count) {
        engine::Debug::LogError("CraftingUi: the server sent slot index " + std::to_string(index) + " but " +
                                std::to_string(count) + " slot widgets exist; the slot is not shown");
        return nullptr;
    }
    if (index < count) return cachedSlotUis[static_cast<std::size_t>(index)].Get();
    engine::Transform* parent = slotContainer ? slotContainer.Get() : transform();
    CraftingUiSlot* widget = nullptr;
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr && !craftingUiSlot.empty()) {
        // The hook is set before CreateChild so that the widget can get its index while it is
        // being created.
        BaseUi::OnPostAwake = [index](BaseUi* element) {
            if (auto* slot = dynamic_cast<CraftingUiSlot*>(element)) slot->SetSlotIndex(index);
        };
        widget = ui->CreateChild<CraftingUiSlot>(craftingUiSlot, parent);
    } else {
        // Without the window's template a bare widget keeps the slot's logic.
        widget = engine::GameObject::Create("CraftingUiSlot", parent)->AddComponent<CraftingUiSlot>();
    }
    if (widget == nullptr) return nullptr;
    // Set again here because the bare widget does not go through the hook; repeating the same
    // index changes nothing lasting.
    widget->SetSlotIndex(index);
    widget->SetParentWindow(this);
    cachedSlotUis.emplace_back(widget);
    return widget;
}

// A price without entries is bought at once, any other only after the player confirms. The
// building is held by handle because that answer may come after it is gone.
void CraftingUi::HandleUnlockSlot(const Price& unlockCost) {
    engine::Handle<CraftingBuildingView> target = craftingBuildingView;
    auto buy = [target] {
        if (CraftingBuildingView* building = target.Get()) building->RequestBuySlot();
    };
    if (unlockCost.entries.empty()) {
        buy();
        return;
    }
    ProductionPopups::Instance().ConfirmSlotPurchase(unlockCost, buy);
}

// The index is checked before the vector is read; null means that no widget can serve as the
// starting point.
engine::Transform* CraftingUi::GetRewardStartAnchor(int index) {
    if (!IsRewardSourceActive(index)) return nullptr;
    CraftingUiSlot* slot = cachedSlotUis[static_cast<std::size_t>(index)].Get();
    return slot != nullptr ? slot->transform() : nullptr;
}

bool CraftingUi::IsRewardSourceActive(int index) { return index >= 0 && index < static_cast<int>(cachedSlotUis.size()); }

void CraftingUi::OnRewardSpawn() {}

}  // namespace tolvan
