// The flexible interaction of a harvestable object: instead of energy, the harvest takes
// one of the object's ingredients, dragged from the drag menu onto the object.

#include <memory>
#include <vector>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/records/Price.h"
#include "engine/app/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "production/Storage.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/InteractionRequestModule.h"
#include "render/highlight/HighlightingControl.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuSlotTemplate.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableFlexibleInteractionUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/MeshAsset.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

constexpr const char* FlexibleScrollSlot = "interacting";

// Gives null while the general prefabs or their misc elements are absent; AddBigDragTarget then
// goes on without the enlarged target.
std::shared_ptr<engine::Mesh> BigDragTargetMesh() {
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    if (!prefabs || !prefabs->MiscElements) return nullptr;
    return MeshAsset::Load(prefabs->MiscElements->BigDragTargetCollider);
}

}  // namespace

// Does nothing unless the description, the menu and the front end are all there. The menu is
// filled first and the object is made ready to take a drop last, since the enlarged target ties
// its removal to the closing of this menu.
void HarvestableObjView::ShowInteractionItemMenu() {
    const HarvestableObjDesc* desc = HarvestDesc();
    DragMenuUi* menu = DragMenuUi::GetInstance();
    if (desc == nullptr || menu == nullptr || FrontEnd::Instance() == nullptr) return;
    std::vector<std::shared_ptr<const ItemDesc>> items;
    // Runs parallel to `items`: both get an entry or neither does. With ingredients A, B, C where
    // B is no item, both hold A, C, so slot 1 gets C's amount; indexing the description's own list
    // would give it B's.
    std::vector<DescAmount> shown;
    for (const DescAmount& ingredient : desc->ingredients) {
        auto item = FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(ingredient.descId);
        if (item == nullptr) {
            engine::Debug::LogWarningFormat("{}: ingredient {} is no item; it is not offered", name(), ingredient.descId);
            continue;
        }
        items.push_back(std::move(item));
        shown.push_back(ingredient);
    }
    menu->Setup(FlexibleScrollSlot, this, true);
    menu->ShowDraggables<DraggableFlexibleInteractionUi>(
        items, DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuFlexibleInteractionUi));
    const auto& entries = menu->GetUiList();
    // Bounded by both lists, as the slots belong to the menu; a slot that is gone or of another
    // kind fails the cast and keeps its text.
    for (std::size_t index = 0; index < entries.size() && index < shown.size(); ++index) {
        if (auto* slot = dynamic_cast<DraggableFlexibleInteractionUi*>(entries[index].Get()))
            slot->SetAmountText(shown[index].amount, Game::Items().GetItemAmount(shown[index].descId));
    }
    AddBigDragTarget();
    // Added at most once, and before the trigger, whose enter and exit handlers do nothing without
    // it.
    if (GetHighlighting() == nullptr) gameObject()->AddComponent<HighlightingControl>();
    AddDropTrigger();
}

// Null before the menu first opens, after it closes, and when the target's mesh could not be
// loaded.
engine::MeshCollider* HarvestableObjView::BigDragTargetHelperCollider() const { return bigDragTargetHelperCollider.Get(); }

void HarvestableObjView::AddBigDragTarget() {
    DragMenuUi* menu = DragMenuUi::GetInstance();
    // The handle doubles as the guard: while a target exists, opening the menu again adds neither
    // a second collider nor a second close callback.
    if (bigDragTargetHelperCollider || menu == nullptr) return;
    std::shared_ptr<engine::Mesh> mesh = BigDragTargetMesh();
    if (mesh == nullptr) {
        engine::Debug::LogWarningFormat("{}: the enlarged drop target's mesh is missing; drops need the object itself",
                                        name());
        return;
    }
    auto* collider = gameObject()->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    bigDragTargetHelperCollider = collider;
    // The callback waits in the menu, which can outlive this object, so it holds a handle and
    // tests it instead of keeping `this`.
    const engine::Handle<HarvestableObjView> self(this);
    menu->ExecuteOnceOnClose([self] {
        HarvestableObjView* view = self.Get();
        if (view == nullptr) return;
        if (engine::MeshCollider* target = view->bigDragTargetHelperCollider.Get()) engine::Object::Destroy(target);
        // Emptied so that the next opening passes the guard above and adds a new target.
        view->bigDragTargetHelperCollider = nullptr;
    });
}

void HarvestableObjView::AddDropTrigger() {
    // The trigger is added once and stays on the object after the menu closes, so its handlers
    // must cope with events that come at other times.
    if (GetComponent<engine::EventTrigger>() != nullptr) return;
    auto* trigger = gameObject()->AddComponent<engine::EventTrigger>();
    const engine::Handle<HarvestableObjView> self(this);
    trigger->Add(engine::EventTriggerType::Drop).AddListener([self](engine::BaseEventData&) {
        HarvestableObjView* view = self.Get();
        const DragAndDropHandler* drag = DragAndDropHandler::Current();
        if (view == nullptr || drag == nullptr) return;
        // Null both when nothing is being dragged and when the dragged thing is not an item.
        const auto* item = dynamic_cast<const ItemDesc*>(drag->Draggable);
        if (item == nullptr) {
            engine::Debug::LogWarning(
                "FlexibleInteraction: OnDropEvent: Could not drop interaction item because the itemdesc was null");
            return;
        }
        view->OnDropInteractionItem(*item);
    });
    trigger->Add(engine::EventTriggerType::PointerEnter).AddListener([self](engine::BaseEventData&) {
        HarvestableObjView* view = self.Get();
        const DragMenuUi* menu = DragMenuUi::GetInstance();
        // Without the test for a shown menu, the pointer would light up the object long after the
        // menu had closed.
        if (view == nullptr || menu == nullptr || !menu->IsShown) return;
        if (HighlightingControl* glow = view->GetHighlighting()) glow->SetHighlightingTweened(HighlightingControl::HighlightedValue);
    });
    // Does not ask for the menu, unlike the enter handler: if the menu closes while the pointer is
    // on the object, the glow must still fade when it leaves.
    trigger->Add(engine::EventTriggerType::PointerExit).AddListener([self](engine::BaseEventData&) {
        HarvestableObjView* view = self.Get();
        if (view == nullptr) return;
        if (HighlightingControl* glow = view->GetHighlighting()) glow->SetHighlightingTweened(0.0f);
    });
}

// Decides between walking at once and offering a purchase first. An item that is not among the
// ingredients is dropped without a message.
void HarvestableObjView::OnDropInteractionItem(const ItemDesc& item) {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc == nullptr) return;
    const DescAmount* entry = nullptr;
    for (const DescAmount& ingredient : desc->ingredients)
        if (ingredient.descId == item.id) entry = &ingredient;
    if (entry == nullptr) return;
    // Copied because the popup's callback runs later, when the reference to the item may no longer
    // be valid.
    const int32_t itemDescId = item.id;
    // The storage must cover the whole amount: with 3 needed, 3 in storage starts the walk, while
    // 2 leads to the offer. The price is then built from the full 3, not from the missing 1.
    if (Game::Items().GetItemAmount(itemDescId) >= entry->amount) {
        WalkToFlexibleInteraction(itemDescId);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<HarvestableObjView> self(this);
    ConfirmPurchaseSubstitutionPopup::Offer(*ui, Price::CreatePrice(entry->descId, entry->amount),
                                            "popup.confirmpurchasesubstitution.flexible_interaction.header",
                                            "popup.confirmpurchasesubstitution.flexible_interaction.message",
                                            "popup.confirmpurchasesubstitution.flexible_interaction.cancel",
                                            [self, itemDescId] {
                                                // The object may be gone by the time the player
                                                // confirms; the walk is then left out.
                                                if (HarvestableObjView* view = self.Get())
                                                    view->WalkToFlexibleInteraction(itemDescId);
                                            });
}

void HarvestableObjView::WalkToFlexibleInteraction(int32_t itemDescId) {
    const engine::Handle<HarvestableObjView> self(this);
    // Set before the walk starts, so the arrival finds its handler. Assigning replaces an earlier
    // one: if another ingredient is dropped during the walk, only the later item is sent.
    OnDestinationReached = [self, itemDescId] {
        HarvestableObjView* view = self.Get();
        if (view == nullptr) return;
        // Sent on arrival, not on the drop, so a walk that never ends here requests nothing. The
        // request names the object and the item but carries no amount.
        ModuleSender::SendToServer(protocol::InteractionRequestModule(view->ObjectId, itemDescId));
        view->RotatePlayerToObject();
        // The harvest starts on arrival; the server's interaction only confirms it.
        view->JoinInteraction(Game::Me().Get());
    };
    WalkOwnFarmerHere();
}

}  // namespace tolvan
