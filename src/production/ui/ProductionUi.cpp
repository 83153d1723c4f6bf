/*
 * Shows one production building's queue and turns drops, skips, collects and slot purchases into
 * requests on that building's view. SetProductionBuildingView has to come before Open, which reads
 * the slot count, the recipes and the change event from the view stored there. Open, the event and
 * the entries' callbacks redraw through RefreshData, which hands on to UpdateProductionQueue.
 * Queue entries stay in slot order and are reused between redraws, while the locked entry is made
 * anew. OnDrop picks between a plain request, a substitution popup and the offer of another slot.
 * Close mutes the event through a shared flag and puts camera, drag menu and tooltip away.
 */
#include "production/ui/ProductionUi.h"

#include <algorithm>
#include <typeindex>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/Events.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "production/Storage.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/ProductionQueueUi.h"
#include "quests/DescProgression.h"
#include "render/CameraBehaviourManager.h"
#include "render/DirectorCameraBehaviour.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/kernel/PointerEventsTrigger.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/tooltips/TooltipSide.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/scene/LevelController.h"
#include "world/visual/VisualDB.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuSlotTemplate.h"
#include "ui/drag/DragMenuUi.h"
#include "services/audio/AudioEvent.h"
#include "ui/drag/DraggableRecipeSlotUi.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

void ProductionUi::RegisterType() {
    // The initialiser of a function-local static runs once, so further calls register nothing
    // again.
    static const bool registered = [] {
        ProductionQueueUi::RegisterType();
        engine::TypeRegistry::Register<ProductionUi>("Tolvan.ProductionUi")
            .Base<BaseWindow>()
            .Field("dropArea", &ProductionUi::dropArea)
            .Field("queueContent", &ProductionUi::queueContent)
            .Field("header", &ProductionUi::header)
            .FieldWith("queueItemTemplate",
                       [](ProductionUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.queueItemTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void ProductionUi::OnCreate() {
    BaseWindow::OnCreate();
    if (header && header->CloseButton) {
        // The listener holds a handle instead of this, so a click that arrives after the window is
        // gone finds null and does nothing.
        const engine::Handle<ProductionUi> self(this);
        header->CloseButton->AddListener([self] {
            if (ProductionUi* window = self.Get()) window->Close();
        });
    }
    engine::EventTrigger* area = dropArea.Get();
    if (area == nullptr) area = gameObject()->AddComponent<engine::EventTrigger>();
    if (area == nullptr) return;
    // Stored back so that dropArea names the trigger in use, also when it was just added to the
    // window's own object.
    dropArea = engine::Handle<engine::EventTrigger>(area);
    area->Add(engine::EventTriggerType::Drop).AddListener([this](engine::BaseEventData&) {
        // The highlight has to end before OnDrop: DehighlightFreeSlot looks for the first empty
        // entry, and once a request had filled that one it would address the next.
        DehighlightFreeSlot();
        DragAndDropHandler* drag = DragAndDropHandler::Current();
        if (drag != nullptr && drag->IsDraggingObject) OnDrop(drag->Draggable);
    });
    area->Add(engine::EventTriggerType::PointerEnter).AddListener([this](engine::BaseEventData&) { SetHoveringDropArea(true); });
    area->Add(engine::EventTriggerType::PointerExit).AddListener([this](engine::BaseEventData&) { SetHoveringDropArea(false); });
}

void ProductionUi::SetHoveringDropArea(bool hovering) {
    // Set before the call below, because HighlightFreeSlot returns at once while the flag is
    // false.
    isHoveringDropArea = hovering;
    if (hovering) HighlightFreeSlot();
    else DehighlightFreeSlot();
}

ProductionQueueUi* ProductionUi::FirstFreeEntry() const {
    // Entries are in slot order, so the first hit is the lowest empty slot. Handles whose entry is
    // gone are passed over.
    for (const auto& entry : productionQueueUis)
        if (entry.Get() != nullptr && entry->IsEmpty()) return entry.Get();
    return nullptr;
}

void ProductionUi::HighlightFreeSlot() {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    // Only a dragged RecipeDesc lights a slot. The cast also gives null when there is no
    // Draggable, so that case ends here too.
    if (!isHoveringDropArea || drag == nullptr || dynamic_cast<const RecipeDesc*>(drag->Draggable) == nullptr) return;
    if (ProductionQueueUi* entry = FirstFreeEntry()) entry->OnHover();
}

void ProductionUi::DehighlightFreeSlot() {
    // The lit entry is not remembered but looked up again, so this must run while it is still the
    // first empty one. With no empty entry it does nothing.
    if (ProductionQueueUi* entry = FirstFreeEntry()) entry->OnHoverEnd();
}

void ProductionUi::SetProductionBuildingView(ProductionBuildingView* view) {
    const ProductionBuildingView* shown = productionBuildingView.Get();
    // Entries are thrown away only when both views exist and their ObjectId differs. Showing the
    // same building again keeps them, and UpdateProductionQueue sets them up afresh.
    if (shown != nullptr && view != nullptr && shown->ObjectId != view->ObjectId) {
        for (const auto& entry : productionQueueUis)
            if (ProductionQueueUi* ui = entry.Get()) engine::Object::Destroy(ui->gameObject());
        productionQueueUis.clear();
    }
    productionBuildingView = engine::Handle<ProductionBuildingView>(view);
    // A description of another type leaves this null, and RefreshData then leaves the header text
    // alone.
    productionBuildingDesc = view != nullptr ? std::dynamic_pointer_cast<const ProductionBuildingDesc>(view->ObjDesc)
                                             : nullptr;
}

void ProductionUi::Open() {
    BaseWindow::Open();
    ProductionBuildingView* view = productionBuildingView.Get();
    tooltipUi = engine::Handle<TooltipUi>(TooltipUi::CanCreate() ? TooltipUi::GetInstance() : nullptr);
    // Read before RefreshData, so that a first redraw with this same number of slots marks none of
    // them as just unlocked.
    lastUnlockedSlotCount = view != nullptr && view->Production ? view->Production->GetUnlockedSlotCount() : 0;
    RefreshData();
    if (view == nullptr || !view->Production) return;
    engine::UiPresenter::Notice("The production window of " + view->name() + " opens with " +
                                std::to_string(Draggables().size()) + " recipes");
    ShowRecipes(*view);
    // The listener stays subscribed after Close, so this flag decides whether it may act. It holds
    // only a weak_ptr: once the flag is released, by Close, by the window's end or by a second
    // Open replacing it, the lock fails and this is not touched.
    subscribed = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = subscribed;
    view->Production->OnProductionChanged.Subscribe([this, alive] {
        if (auto flag = alive.lock(); flag && *flag) RefreshData();
    });
}

void ProductionUi::ShowRecipes(ProductionBuildingView& view) {
    DragMenuUi* menu = DragMenuUi::GetInstance();
    dragMenu = engine::Handle<DragMenuUi>(menu);
    if (menu == nullptr) return;
    // The window closes the menu itself: a drag onto the window leaves it in place.
    menu->Setup(DragMenuSaveSlot, &view, false);
    menu->ShowDraggables<DraggableRecipeSlotUi>(Draggables(), DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuRecipeUi));
    menu->transform()->SetAsLastSibling();
}

void ProductionUi::Close() {
    // A call made while the window is closing stops here, so the steps below are not repeated.
    if (IsClosing) return;
    // Writing false comes before the reset because a copy of the window may share the flag. The
    // listener's weak_ptr could then still be locked, and only the value would stop it.
    if (subscribed) *subscribed = false;
    subscribed.reset();
    BaseWindow::Close();
    // The camera mode is left only if EnterDirectorCameraMode of this window got a behaviour that
    // is still alive.
    if (directorBehaviour) {
        if (::tolvan::LevelController* level = Game::LevelController().Get()) level->LeaveDirectorCameraMode();
        directorBehaviour = {};
    }
    if (DragMenuUi* menu = DragMenuUi::GetInstance(); menu != nullptr && menu->IsShown) menu->Close();
    DehighlightFreeSlot();
    if (TooltipUi* tooltip = tooltipUi.Get()) tooltip->Close();
    // Back on the farm, the building's bubble keeps the running production's time in view.
    if (ProductionBuildingView* view = productionBuildingView.Get()) view->SetHovering(true);
}

void ProductionUi::RefreshData() {
    // Entry callbacks and the change event can both lead here, so a redraw asked for during
    // closing, or after the building's view is gone, is dropped.
    if (!productionBuildingView || IsClosing) return;
    if (header && header->HeaderText && productionBuildingDesc)
        header->HeaderText->SetText(LocalizableString::Get(productionBuildingDesc->locaName));
    UpdateProductionQueue();
}

std::vector<std::shared_ptr<const RecipeDesc>> ProductionUi::Recipes() const {
    std::vector<std::shared_ptr<const RecipeDesc>> recipes;
    const ProductionBuildingView* view = productionBuildingView.Get();
    const ProductionBuildingDesc* desc = view != nullptr ? view->ProductionDesc() : nullptr;
    if (desc == nullptr || !FrontEnd::IsInstantiated()) return recipes;
    // Ids that resolve to no recipe are logged and skipped, so the result holds no null pointers.
    // The sort below and Draggables rely on that and dereference without a check.
    for (int32_t id : desc->recipes) {
        auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(id);
        if (!recipe) {
            engine::Debug::LogError("Production building " + desc->name + " contains recipe which can't be found: " +
                                    std::to_string(id));
            continue;
        }
        recipes.push_back(std::move(recipe));
    }
    // Event recipes are appended after the building's own, which decides their place among recipes
    // of equal level in the sort.
    for (int32_t id : Game::Events().GetEventRecipesForBuilding(desc->id)) {
        auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(id);
        if (!recipe) {
            engine::Debug::LogError("Production building " + desc->name +
                                    " contains event recipe which can't be found: " + std::to_string(id));
            continue;
        }
        recipes.push_back(std::move(recipe));
    }
    // Stable, so recipes of one level keep the order they were added in. Building recipes of level
    // 3, 1, 3 and an event recipe of level 1 come out as 1, 1 (event), 3, 3.
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const auto& a, const auto& b) { return a->levelRequirement < b->levelRequirement; });
    return recipes;
}

std::vector<std::shared_ptr<const RecipeDesc>> ProductionUi::Draggables() const {
    std::vector<std::shared_ptr<const RecipeDesc>> shown;
    const int32_t level = Game::PlayerExp().Level();
    for (const auto& recipe : Recipes()) {
        // The recipe is added before its level is tested, which is how the first locked one gets
        // in. This needs the ascending order from Recipes: at level 5, requirements 1, 4, 7, 7, 9
        // show as 1, 4, 7.
        shown.push_back(recipe);
        if (recipe->levelRequirement > level) break;
    }
    return shown;
}

ProductionQueueUi* ProductionUi::CreateEntry(const char* name) {
    engine::Transform* parent = queueContent ? queueContent.Get() : transform();
    UiManager* ui = Game::UI().Get();
    // No UiManager, an empty template and a CreateChild that returns null all lead to the bare
    // entry below. Both ways give the object the name passed in.
    if (ui != nullptr && !queueItemTemplate.empty()) {
        if (ProductionQueueUi* entry = ui->CreateChild<ProductionQueueUi>(queueItemTemplate, parent)) {
            entry->gameObject()->SetName(name);
            return entry;
        }
    }
    return engine::GameObject::Create(name, parent)->AddComponent<ProductionQueueUi>();
}

void ProductionUi::UpdateProductionQueue() {
    ProductionBuildingView* view = productionBuildingView.Get();
    if (view == nullptr || !view->Production) return;
    // Both its price and its being there depend on the slot count, so the locked entry is removed
    // on each redraw and built again below if a slot is still for sale.
    if (ProductionQueueUi* locked = LockedProductionQueueUi.Get()) engine::Object::Destroy(locked->gameObject());
    LockedProductionQueueUi = {};
    const auto& queue = view->Production->Queue();
    const int count = static_cast<int>(queue.size());
    for (int index = 0; index < count; ++index) {
        // Adds only what is lacking: with 2 entries and 3 slots, index 2 meets size 2 and one
        // entry is made. Entry index and slot index stay equal, which GetRewardStartAnchor depends
        // on.
        if (static_cast<int>(productionQueueUis.size()) <= index) productionQueueUis.emplace_back(CreateEntry("Entry"));
        ProductionQueueUi* entry = productionQueueUis[static_cast<std::size_t>(index)].Get();
        if (entry == nullptr) continue;
        entry->SetProductionUi(this);
        // Comes before SetupEntry because a reused entry has been through an earlier setup.
        entry->UnregisterAllUiElements();
        // Only the last slot can count as just unlocked. Going from 3 slots to 4 marks index 3;
        // the count is stored at the end of this method, so the next redraw with 4 marks none.
        const bool justUnlocked = count != lastUnlockedSlotCount && index == count - 1;
        entry->SetupEntry(
            index, queue[static_cast<std::size_t>(index)], justUnlocked, [this](int32_t cost) { HandleSkipProduction(cost); },
            [this] { RefreshData(); }, [this] { HandleCollectReadyProduce(); });
    }
    if (IsUnlockableSlotAvailable()) {
        // Without a price no locked entry is made, even though the building has slots left to
        // unlock.
        if (const std::optional<Price> price = GetNextUnlockSlotPrice()) {
            ProductionQueueUi* locked = CreateEntry("LockedEntry");
            locked->SetupUnlockEntry(*price, [this](const Price& cost) { ShowSlotUnlockPopup(cost); },
                                     [this] { RefreshData(); });
            locked->SetProductionUi(this);
            LockedProductionQueueUi = engine::Handle<ProductionQueueUi>(locked);
            AddUpgradeTooltipTrigger(*locked, *price);
        }
    }
    lastUnlockedSlotCount = count;
}

bool ProductionUi::IsUnlockableSlotAvailable() const {
    const ProductionBuildingView* view = productionBuildingView.Get();
    const ProductionBuildingDesc* desc = view != nullptr ? view->ProductionDesc() : nullptr;
    return desc != nullptr && view->Production && view->Production->GetUnlockedSlotCount() < desc->maxSlots;
}

std::optional<Price> ProductionUi::GetNextUnlockSlotPrice() const {
    const ProductionBuildingView* view = productionBuildingView.Get();
    const ProductionBuildingDesc* desc = view != nullptr ? view->ProductionDesc() : nullptr;
    if (desc == nullptr || !view->Production) return std::nullopt;
    const int unlocked = view->Production->GetUnlockedSlotCount();
    // The price list starts at the first slot beyond the starting ones. With 2 starting slots and
    // 3 prices, 3 unlocked slots give index 1, the second price; 5 unlocked give index 3, which is
    // logged and returns no price.
    const int index = unlocked - desc->slots;
    const int prices = static_cast<int>(desc->slotUnlockPrices.size());
    if (index >= 0 && index <= prices - 1) return desc->slotUnlockPrices[static_cast<std::size_t>(index)];
    engine::Debug::LogError("GetNextUnlockSlotPrice() failed! UnlockPrices:  " + std::to_string(prices) +
                            " UnlockPriceIndex: " + std::to_string(index) + " UnlockedSlotCount: " +
                            std::to_string(unlocked) + " Start Slots: " + std::to_string(desc->slots));
    return std::nullopt;
}

void ProductionUi::ShowSlotUnlockPopup(const Price& unlockCost) {
    // The popup's callback holds the building's view and not the window, so a confirmation does
    // not depend on the window still being there. If the view is gone, nothing is requested.
    engine::Handle<ProductionBuildingView> target = productionBuildingView;
    ProductionPopups::Instance().ConfirmSlotPurchase(unlockCost, [target] {
        if (ProductionBuildingView* view = target.Get()) view->RequestBuyProductionSlot();
    });
}

void ProductionUi::OnDrop(const IDraggable* dragged) {
    if (dragged == nullptr) return;
    // The cast fails for a draggable that is not a recipe, so the branch below handles those as
    // well.
    const auto* recipe = dynamic_cast<const RecipeDesc*>(dragged);
    if (recipe == nullptr) {
        engine::Debug::LogError("Cannot produce dragged recipe as it is NULL");
        return;
    }
    if (!recipe->GetResultDesc()) {
        engine::Debug::LogError("Cannot produce recipe " + recipe->name + " as resulting item is NULL");
        return;
    }
    std::vector<DescAmount> missing;
    for (const DescAmount& ingredient : recipe->ingredients) {
        const int32_t stored = Game::Items().GetItemAmount(ingredient.descId);
        // Collects the shortfall, not the full amount: 5 needed with 3 stored adds 2. An
        // ingredient in sufficient stock adds nothing, so an empty list means the recipe can start
        // as it is.
        if (stored < ingredient.amount) missing.emplace_back(ingredient.descId, ingredient.amount - stored);
    }
    const bool anyEmpty = std::any_of(productionQueueUis.begin(), productionQueueUis.end(), [](const auto& entry) {
        return entry.Get() != nullptr && entry->IsEmpty();
    });
    const int32_t recipeId = recipe->id;
    // A free slot is looked at before the ingredients: with a full queue, missing goods are not
    // offered for substitution and the drop leads to the slot purchase instead.
    if (anyEmpty) {
        if (missing.empty()) {
            RequestProduction(recipeId, false);
            return;
        }
        // The answer may come after the window is gone, hence the handle. The callback also takes
        // the recipe's id by value, so it does not lean on the dragged pointer.
        engine::Handle<ProductionUi> self(this);
        ProductionPopups::Instance().Substitution(
            Price::CreatePrice(missing),
            [self, recipeId] {
                if (ProductionUi* window = self.Get()) window->RequestProduction(recipeId, true);
            },
            this);
        return;
    }
    // With no empty entry the drop becomes an offer to buy the next slot. At maxSlots, or without
    // a price, it has no effect.
    if (IsUnlockableSlotAvailable()) {
        if (const std::optional<Price> price = GetNextUnlockSlotPrice()) ShowSlotUnlockPopup(*price);
    }
}

void ProductionUi::RequestProduction(int32_t recipeDescId, bool substituteWithRc) {
    Game::DescProgression().SetDesc(recipeDescId, 2);
    if (ProductionBuildingView* view = productionBuildingView.Get()) view->RequestProduce(recipeDescId, substituteWithRc);
}

void ProductionUi::HandleSkipProduction(int32_t skipCost) {
    if (ProductionBuildingView* view = productionBuildingView.Get()) view->RequestSkipProduction(skipCost);
}

void ProductionUi::HandleCollectReadyProduce() {
    if (ProductionBuildingView* view = productionBuildingView.Get()) view->RequestCollectReadyProduce();
}

engine::Transform* ProductionUi::GetRewardStartAnchor(int index) {
    if (!IsRewardSourceActive(index)) {
        engine::Debug::LogError("Server sent reward index of '" + std::to_string(index) +
                                "', but slot index has to be in range 0 to " + std::to_string(productionQueueUis.size()));
        return nullptr;
    }
    // A valid index can still meet an entry that has been destroyed; the caller then gets null,
    // without a log line.
    ProductionQueueUi* entry = productionQueueUis[static_cast<std::size_t>(index)].Get();
    return entry != nullptr ? entry->transform() : nullptr;
}

bool ProductionUi::IsRewardSourceActive(int index) {
    // The upper bound is exclusive: with 3 entries, 0 to 2 pass. The locked entry is not in this
    // list and so is never a reward source.
    return index >= 0 && index < static_cast<int>(productionQueueUis.size());
}

void ProductionUi::AddUpgradeTooltipTrigger(ProductionQueueUi& locked, const Price& price) {
    const int delay = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().TooltipDelayMillis : 0;
    PointerEventsTrigger* trigger = PointerEventsTrigger::AddComponentAndInit(locked.gameObject(), delay);
    if (trigger == nullptr) return;
    const engine::Handle<ProductionUi> self(this);
    const engine::Handle<ProductionQueueUi> entry(&locked);
    // The price is captured as a copy, since the reference belongs to a local of
    // UpdateProductionQueue that ends with the redraw. The handles cover the entry being destroyed
    // by the next redraw and the window going away.
    trigger->OnTriggerTooltipHandler.Subscribe([self, entry, price] {
        ProductionUi* window = self.Get();
        ProductionQueueUi* slot = entry.Get();
        if (window != nullptr && slot != nullptr) window->OnOpenQueueUpgradeTooltip(*slot, price);
    });
    trigger->SetTooltipCloseHandler([self](engine::PointerEventData*) {
        if (ProductionUi* window = self.Get(); window != nullptr && window->tooltipUi) window->tooltipUi->Close();
    });
}

void ProductionUi::OnOpenQueueUpgradeTooltip(ProductionQueueUi& unlockslot, const Price& slotUnlockPrice) {
    TooltipUi* tooltip = tooltipUi.Get();
    if (tooltip == nullptr) return;
    // The rows are copied for the fill callback, which therefore does not depend on how long the
    // price passed in lives.
    const std::vector<DescAmount> rows = slotUnlockPrice.entries;
    tooltip->Open(
        [rows](TooltipUi& panel) {
            panel.SetHeaderText(LocalizableString::Get(UpgradeTooltipKey));
            panel.SetResources(rows, true, false);
        },
        dynamic_cast<engine::RectTransform*>(unlockslot.transform()), TooltipSide::Right);
}

void ProductionUi::EnterDirectorCameraMode(engine::GameObject* targetView,
                                           const DirectorModeCameraParameters& directorParas) {
    ::tolvan::LevelController* level = Game::LevelController().Get();
    if (level == nullptr || targetView == nullptr) return;
    // A null result leaves the handle empty, and Close then does not leave a camera mode this
    // window did not enter.
    directorBehaviour = engine::Handle<DirectorCameraBehaviour>(level->TryEnterDirectorCameraMode(
        targetView, false, {std::type_index(typeid(CurrenciesUi))}, nullptr, directorParas));
}

std::optional<engine::Vector2> ProductionUi::GetCollectEffectScreenOrigin() const {
    // Searches in slot order and takes the first occupied entry that has an icon; if there is
    // none, the caller gets no position.
    for (const auto& handle : productionQueueUis) {
        const ProductionQueueUi* entry = handle.Get();
        if (entry != nullptr && !entry->IsEmpty() && entry->productionIcon) return entry->GetProductionIconPosition();
    }
    return std::nullopt;
}

}  // namespace tolvan
