/*
 * Runs the farm-buff window from setup to the activation request. The first opening builds the
 * slots, the ingredient row and the sorted buff list; each opening then subscribes to buff,
 * storage and drag events and refreshes slots, drag menu and amounts, and closing undoes the
 * subscriptions. A drop passes through OnDropEvent, CanBeDropped and OnDropBuff, which picks a
 * popup whose callback sends the request. The window changes no slot itself at that point: slots
 * are refilled in UpdateFarmBuffs, which runs on opening and on the buff update event.
 */
#include "production/ui/FarmBuffUi.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/loca/LocalizableString.h"
#include "core/events/EventBus.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "production/FarmBuffs.h"
#include "production/Storage.h"
#include "production/records/FarmBuffDesc.h"
#include "production/ui/DraggableFarmBuffUi.h"
#include "production/ui/ProductionPopups.h"
#include "engine/scene/Object.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/kernel/UiManager.h"
#include "protocol/FarmBuffActivateRequestModule.h"
#include "services/audio/AudioEvent.h"
#include "tutorial/ContextTutorialManager.h"
#include "world/views/ObjView.h"
#include "world/desc/DesignDBConstants.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Popup callbacks end here with a bare id, so they need neither the window nor the record to be
// alive when the player confirms.
void SendActivate(int32_t descId) { ModuleSender::SendToServer(protocol::FarmBuffActivateRequestModule(descId)); }

}  // namespace

void FarmBuffUi::RegisterType() {
    // The static's initialiser runs once, however often this is called. The slot and base types
    // are registered before the window's own type, which names that base.
    static const bool registered = [] {
        FarmBuffUiSlot::RegisterType();
        UiBuildingWindow::RegisterType();
        engine::TypeRegistry::Register<FarmBuffUi>("Tolvan.FarmBuffUi")
            .Base<UiBuildingWindow>()
            .FieldWith("draggableFarmBuffUi",
                       [](FarmBuffUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.draggableFarmBuffUi, json, context);
                       })
            .Field("slotsParent", &FarmBuffUi::slotsParent)
            .FieldWith("slotTemplate",
                       [](FarmBuffUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.slotTemplate, json, context);
                       })
            .Field("dropArea", &FarmBuffUi::dropArea)
            .Field("header", &FarmBuffUi::header)
            .Field("ingredientsParent", &FarmBuffUi::ingredientsParent)
            .FieldWith("ingredientItemTemplate",
                       [](FarmBuffUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.ingredientItemTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void FarmBuffUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    engine::EventTrigger* area = dropArea.Get();
    if (area == nullptr) return;
    area->Add(engine::EventTriggerType::Drop).AddListener([this](engine::BaseEventData&) {
        // The highlight goes first, whatever was dropped; the drop itself counts only while the
        // handler still reports a dragged object.
        DehighlightAvailableSlots();
        const DragAndDropHandler* drag = DragAndDropHandler::Current();
        if (drag != nullptr && drag->IsDraggingObject) OnDropEvent(drag->Draggable);
    });
    area->Add(engine::EventTriggerType::PointerEnter).AddListener([this](engine::BaseEventData&) {
        const DragAndDropHandler* drag = DragAndDropHandler::Current();
        if (drag != nullptr && drag->IsDraggingObject) HighlightAvailableSlots(drag->Draggable);
    });
    area->Add(engine::EventTriggerType::PointerExit).AddListener([this](engine::BaseEventData&) {
        DehighlightAvailableSlots();
    });
}

FarmBuffUiSlot* FarmBuffUi::CreateSlot() {
    engine::Transform* parent = slotsParent ? slotsParent.Get() : transform();
    UiManager* ui = Game::UI().Get();
    // The bare slot below covers three cases: no UI manager, an empty template, or a creation that
    // returns null.
    if (ui != nullptr && !slotTemplate.empty())
        if (FarmBuffUiSlot* slot = ui->CreateChild<FarmBuffUiSlot>(slotTemplate, parent)) return slot;
    return engine::GameObject::Create("FarmBuffUiSlot", parent)->AddComponent<FarmBuffUiSlot>();
}

void FarmBuffUi::Open() {
    UiBuildingWindow::Open();
    // The flag survives Close, so later openings reuse the same slots and items. The two updates
    // at the end of Open catch up on changes that came while the window was not listening.
    if (!initialSetup) InitialSetup();
    subscribed = std::make_shared<bool>(true);
    // The listeners capture a bare this, so both subscriptions are kept as members and released in
    // Close.
    farmBuffUpdates = std::make_shared<EventSubscription>(EventSubscription::Listen<TolvanEvent::OnFarmBuffUpdate>(
        Game::EventBus(), [this] { UpdateFarmBuffs(); }));
    storageUpdates = std::make_shared<EventSubscription>(EventSubscription::Listen<TolvanEvent::StorageDataChanged>(
        Game::EventBus(), [this] { UpdateInventory(); }));
    // The handler is remembered so that Close unsubscribes from this very object, not from
    // whatever Instance() returns by then.
    subscribedDrag = DragAndDropHandler::Instance();
    if (subscribedDrag != nullptr)
        subscribedDrag->OnDragStart.Subscribe(LocalEvent<>::Handler(this, &FarmBuffUi::OnItemDragStart));
    if (DragMenuUi* menu = DragMenuUi::GetInstance()) {
        // The menu is set up for this building before UpdateFarmBuffs below fills it with buffs.
        menu->Setup(DragMenuSaveSlot, UiBuildingView.Get(), false);
        menu->transform()->SetAsLastSibling();
    }
    UpdateFarmBuffs();
    UpdateInventory();
}

void FarmBuffUi::Close() {
    // The listeners go before the base class closes the window, so that no buff, storage or drag
    // event works on a window being closed.
    subscribed.reset();
    farmBuffUpdates.reset();
    storageUpdates.reset();
    if (subscribedDrag != nullptr)
        subscribedDrag->OnDragStart.Unsubscribe(LocalEvent<>::Handler(this, &FarmBuffUi::OnItemDragStart));
    subscribedDrag = nullptr;
    UiBuildingWindow::Close();
    if (DragMenuUi* menu = DragMenuUi::GetInstance(); menu != nullptr && menu->IsShown) menu->Close();
    DehighlightAvailableSlots();
}

void FarmBuffUi::InitialSetup() {
    std::vector<std::shared_ptr<const FarmBuffDesc>> descs;
    // Without a front end the list stays empty: the window still gets its slots but has no buffs
    // to offer.
    if (FrontEnd::IsInstantiated()) {
        for (const auto& desc : FrontEnd::Instance()->DesignDB().GetByType<FarmBuffDesc>()) descs.push_back(desc);
    }
    InitialSetup(std::move(descs));
}

void FarmBuffUi::InitialSetup(std::vector<std::shared_ptr<const FarmBuffDesc>> descs) {
    // A repeated setup replaces the earlier slots; a handle whose slot is already gone is passed
    // over.
    for (const auto& slot : slots)
        if (FarmBuffUiSlot* made = slot.Get()) engine::Object::Destroy(made->gameObject());
    slots.clear();
    for (int index = 0; index < UiSlotCount; ++index) slots.emplace_back(CreateSlot());
    CreateIngredientItems();
    SetupHeader();
    farmBuffDescs = std::move(descs);
    // Buffs with fewer ingredients come first, and the stable sort keeps the given order among
    // equals: counts 2, 0, 2, 1 become 0, 1, 2, 2, with the two 2s in their former order.
    std::stable_sort(farmBuffDescs.begin(), farmBuffDescs.end(),
                     [](const auto& a, const auto& b) { return a->ingredients.size() < b->ingredients.size(); });
    initialSetup = true;
}

void FarmBuffUi::SetupHeader() {
    PopupHeader* shown = header.Get();
    if (shown == nullptr) return;
    const ObjView* building = UiBuildingView.Get();
    if (shown->HeaderText && building != nullptr && building->ObjDesc)
        shown->HeaderText->SetText(LocalizableString::Get(building->ObjDesc->locaName));
    // The close listener holds a handle instead of this, so a click that outlives the window finds
    // null and does nothing.
    const engine::Handle<FarmBuffUi> self(this);
    if (shown->CloseButton)
        shown->CloseButton->AddListener([self] {
            if (FarmBuffUi* window = self.Get()) window->Close();
        });
    if (shown->HelpButton)
        shown->HelpButton->AddListener([] { ContextTutorialManager::ShowContextTutorialPopup(HelpTutorialDataDescId); });
}

// Lights the target slot as soon as a drag starts, before the pointer has reached the drop area.
void FarmBuffUi::OnItemDragStart() {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    if (drag != nullptr) HighlightAvailableSlots(drag->Draggable);
}

void FarmBuffUi::CreateIngredientItems() {
    if (engine::RectTransform* parent = ingredientsParent.Get()) {
        // Counting down keeps the remaining indices valid even if destroying a child removes it
        // from the parent at once.
        for (int index = parent->childCount() - 1; index >= 0; --index)
            engine::Object::Destroy(parent->GetChild(index)->gameObject());
    }
    ownedIngredients.clear();
    engine::Transform* parent = ingredientsParent ? ingredientsParent.Get() : transform();
    UiManager* ui = Game::UI().Get();
    for (const int32_t descId : DesignDBConstants::displayedFarmBuffPartDescIds) {
        IconTextUi* item = nullptr;
        if (ui != nullptr && !ingredientItemTemplate.empty()) item = ui->CreateChild<IconTextUi>(ingredientItemTemplate, parent);
        // Without the item's template a bare item keeps the amount.
        if (item == nullptr)
            item = engine::GameObject::Create("FarmBuffIngredient " + std::to_string(descId), parent)->AddComponent<IconTextUi>();
        const std::shared_ptr<IconDesc> desc =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<IconDesc>(descId) : nullptr;
        if (desc != nullptr) {
            if (item->HasImageComponent()) {
                item->SetIcon(desc->Icon);
                item->SetupTooltip(desc.get(), TooltipSide::Left);
            }
        } else {
            engine::Debug::LogWarning("FarmBuffUi: no record for the buff part " + std::to_string(descId));
        }
        // The item is added even when its record is missing, because UpdateInventory pairs items
        // with part ids by index: leaving one out would shift every amount after it.
        ownedIngredients.emplace_back(item);
    }
}

void FarmBuffUi::UpdateInventory() {
    // The shorter list bounds the loop, so before setup, with no items yet, nothing is touched.
    const std::size_t count = std::min(ownedIngredients.size(), DesignDBConstants::displayedFarmBuffPartDescIds.size());
    for (std::size_t index = 0; index < count; ++index) {
        IconTextUi* item = ownedIngredients[index].Get();
        if (item == nullptr || !item->HasTextComponent()) continue;
        item->SetText(std::to_string(Game::Items().GetItemAmount(DesignDBConstants::displayedFarmBuffPartDescIds[index])));
    }
}

std::vector<std::shared_ptr<const FarmBuffDesc>> FarmBuffUi::OfferedBuffs() const {
    std::vector<std::shared_ptr<const FarmBuffDesc>> offered;
    const auto& stored = Game::FarmBuffs().StoredBuffs;
    // A buff without ingredients cannot be paid for, so it is offered only while in stock.
    // Filtering keeps the order of the sorted list.
    for (const auto& desc : farmBuffDescs)
        if (!desc->ingredients.empty() || stored.contains(desc->id)) offered.push_back(desc);
    return offered;
}

void FarmBuffUi::UpdateFarmBuffs() {
    const std::vector<protocol::FarmBuffModule> active = Game::FarmBuffs().ActiveBuffs();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // Running buffs fill the slots from the front: with one active, slot 0 gets it and slots 1
        // and 2 get nullopt. Active buffs beyond the slot count are not shown.
        if (FarmBuffUiSlot* slot = slots[index].Get())
            slot->UpdateSlotData(index < active.size() ? std::optional(active[index]) : std::nullopt);
    }
    // The drag menu is a shared instance, so it is filled only while this window is the one shown.
    if (DragMenuUi* menu = DragMenuUi::GetInstance(); menu != nullptr && IsShown)
        menu->ShowDraggables<DraggableFarmBuffUi>(OfferedBuffs(), draggableFarmBuffUi);
}

FarmBuffUiSlot* FarmBuffUi::FirstEmptySlot() const {
    // This one search serves both the highlight and the full-slots test, so the slot that lights
    // up is the one that lets a drop through.
    for (const auto& slot : slots)
        if (slot.Get() != nullptr && slot->IsEmpty()) return slot.Get();
    return nullptr;
}

void FarmBuffUi::HighlightAvailableSlots(const IDraggable* dragged) {
    // The cast yields null for a null pointer as well as for another kind of draggable, so neither
    // lights a slot.
    if (dynamic_cast<const FarmBuffDesc*>(dragged) == nullptr) return;
    if (FarmBuffUiSlot* slot = FirstEmptySlot()) slot->OnHighlight();
}

void FarmBuffUi::DehighlightAvailableSlots() {
    if (FarmBuffUiSlot* slot = FirstEmptySlot()) slot->OnDehighlight();
}

void FarmBuffUi::OnDropEvent(const IDraggable* dropped) {
    DehighlightAvailableSlots();
    const auto* desc = dynamic_cast<const FarmBuffDesc*>(dropped);
    if (desc == nullptr) {
        engine::Debug::LogWarning("FarmBuffUi: OnDropEvent: Could not drop buff because the FarmBuffDesc was null");
        return;
    }
    OnDropBuff(*desc);
}

// Not a silent test: each refusal opens its own popup. Full slots are tested first, so a buff that
// fails both tests reports only the slots.
bool FarmBuffUi::CanBeDropped(const FarmBuffDesc& desc) {
    if (FirstEmptySlot() == nullptr) {
        ShowSimplePopup(UiPopupSuffixFullSlots);
        return false;
    }
    // The type is compared, not the id, so two different buffs of one type exclude each other.
    if (Game::FarmBuffs().isBuffTypeActive(desc.type)) {
        ShowSimplePopup(UiPopupSuffixUsedBuff);
        return false;
    }
    return true;
}

void FarmBuffUi::OnDropBuff(const FarmBuffDesc& desc) {
    if (!CanBeDropped(desc)) return;
    // The callbacks run later, when the player answers the popup, so they copy the id and keep no
    // reference to the record.
    const int32_t id = desc.id;
    // Stock comes before payment: a stored buff is offered as free even when its ingredients are
    // at hand too.
    if (Game::FarmBuffs().StoredBuffs.contains(id)) {
        ShowSimplePopup(UiPopupSuffixFreeBuff, [id] { SendActivate(id); });
        return;
    }
    const Price price = Price::CreatePrice(desc.ingredients);
    // The ingredients are items: the storage's amounts count, not only the currencies.
    if (Game::CanAfford(price)) {
        ProductionPopups::Instance().SimpleWithItems("farmbuffui.popup.header.confirm", "farmbuffui.popup.message.confirm",
                                                     "farmbuffui.popup.button.confirm", desc.ingredients,
                                                     [id] { SendActivate(id); });
        return;
    }
    // Reached only when the price is not fully covered; the popup gets what SubtractAffordedPrice
    // returns, not the whole price.
    ProductionPopups::Instance().Substitution(Game::SubtractAffordedPrice(price), [id] { SendActivate(id); }, this);
}

void FarmBuffUi::ShowSimplePopup(std::string_view suffix, std::function<void()> action) {
    // The suffix ends all three text keys: "slotsfull" gives farmbuffui.popup.header.slotsfull and
    // the same under message and button, so a new suffix needs three texts. The copy is needed
    // because a string_view cannot be joined to a literal with +.
    const std::string tail(suffix);
    ProductionPopups::Instance().Simple("farmbuffui.popup.header." + tail, "farmbuffui.popup.message." + tail,
                                        "farmbuffui.popup.button." + tail, std::move(action));
}

}  // namespace tolvan
