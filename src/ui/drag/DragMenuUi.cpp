/*
 * Runs a horizontal menu of draggable slots that can be paged and that hides parts of the HUD
 * while open. A caller runs Setup, fills the slots and calls AfterFill, which one frame later
 * restores the scroll position and sizes the viewport. Open hides the listed HUD parts and stops
 * camera panning, and Close undoes both and saves the scroll position. When closing automatically,
 * the menu hides as an item drag starts and closes as that drag ends or a new player action
 * begins.
 */
#include "ui/drag/DragMenuUi.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Easing.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "render/CameraBehaviourManager.h"
#include "services/analytics/Tracking.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/widgets/PointerListener.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/FriendlistButtonUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/worldmap/WorldMapButtonUi.h"

namespace tolvan {

namespace {

template <typename T>
engine::Component* Existing(const LazyUiInstance<T>& holder) {
    // Checking IsCreated first keeps a mere lookup from creating the HUD part.
    return holder.IsCreated() ? holder.NonCreateInstance().Get() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

float WidthOf(engine::Transform* child) {
    // A missing child, or one without a rectangle, counts as zero width.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(child);
    return rect != nullptr ? rect->rect().width : 0.0f;
}

}  // namespace

void DragMenuUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        ContentSizeFitterLimitedWidth::RegisterType();
        engine::TypeRegistry::Register<DragMenuUi>("Tolvan.DragMenuUi")
            .Base<BaseUiElement>()
            .Field("itemList", &DragMenuUi::itemList)
            .Field("ItemListLayout", &DragMenuUi::ItemListLayout)
            .Field("viewport", &DragMenuUi::viewport)
            .Field("ScrollRect", &DragMenuUi::ScrollRect)
            .Field("buttonLeft", &DragMenuUi::buttonLeft)
            .Field("buttonRight", &DragMenuUi::buttonRight)
            .Field("buttonLeftParent", &DragMenuUi::buttonLeftParent)
            .Field("buttonRightParent", &DragMenuUi::buttonRightParent)
            .Field("limitVisibleElements", &DragMenuUi::limitVisibleElements)
            .Field("addHalfElementOnLimitExceed", &DragMenuUi::addHalfElementOnLimitExceed)
            .Field("scrollSpeed", &DragMenuUi::scrollSpeed);
        return true;
    }();
    (void)registered;
}

DragMenuUi* DragMenuUi::GetInstance() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().DragMenuUi.Instance().Get() : nullptr;
}

void DragMenuUi::OnCreate() {
    BaseUiElement::OnCreate();
    // Children the list already holds are removed, so the menu starts with no slots.
    DestroySlots();
    const auto pageOnPress = [](TolvanButton* button, auto jump) {
        if (button == nullptr) return;
        // Paging is bound to the pointer going down, so the list moves on the press and does not
        // wait for the release.
        auto* listener = button->gameObject()->AddComponent<PointerListener>();
        listener->OnPointerDownAction = jump;
    };
    pageOnPress(buttonLeft.Get(), [this] { JumpByOnePage(-1); });
    pageOnPress(buttonRight.Get(), [this] { JumpByOnePage(+1); });
    // Only parts that exist at this moment are listed; one created later has to be passed to
    // HideUiWhenOpened to be hidden as well.
    if (UiManager* ui = Game::UI().Get()) {
        UiCatalogue& catalogue = ui->Catalogue();
        for (engine::Component* part :
             {Existing(catalogue.BuildingButtonUi), Existing(catalogue.FriendlistButtonUi),
              Existing(catalogue.StorageButtonUi), Existing(catalogue.WorldMapButtonUi),
              Existing(catalogue.PlayerCommunicationUiBtn), Existing(catalogue.MenuLowerRight)})
            HideUiWhenOpened(part);
    }
}

void DragMenuUi::Setup(std::string saveSlotName, ObjView* view, bool closesAutomatically) {
    // An open menu is closed before the new values are stored, because Close saves the scroll
    // position under the slot name still held from the previous use.
    if (IsShown) {
        engine::Debug::LogWarning("DragMenuUi: Calling Setup on an open menu! Calling close now...");
        Close();
        gameObject()->SetActive(false);
    }
    scrollSaveSlotName = std::move(saveSlotName);
    objView = view;
    // OnSubscribe reads this flag, so it must be set before the menu subscribes.
    closeAutomatically = closesAutomatically;
    if (animator) animator->Rebind();
}

void DragMenuUi::HideUiWhenOpened(engine::Component* component) {
    if (component != nullptr) hideUis.emplace_back(component);
}

void DragMenuUi::DestroySlots() {
    if (itemList) {
        // The children are collected first, since detaching them changes the child count and
        // indices the loop runs on.
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < itemList->childCount(); ++i) children.push_back(itemList->GetChild(i)->gameObject());
        for (engine::GameObject* child : children) {
            // Detaching makes the list's child count drop at once, whenever the destruction itself
            // takes place, so slots added right afterwards are not counted together with old ones.
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
    }
    uiList.clear();
}

void DragMenuUi::AfterFill() {
    for (const engine::Handle<Draggable2D>& slot : uiList) {
        // Slots that cannot be dragged get no hover behaviour, and the check for an existing one
        // lets AfterFill run again without adding a second.
        if (slot && !slot->DraggingDisabled &&
            slot->gameObject()->GetComponent<DraggableSlotUiHoverBehavior>() == nullptr)
            slot->gameObject()->AddComponent<DraggableSlotUiHoverBehavior>();
    }
    // The slots have their layout one frame after they were made.
    if (UiManager* ui = Game::UI().Get()) {
        ui->AddFrameDelayedAction(
            [self = engine::Handle<DragMenuUi>(this)] {
                // The handle guards against the menu being destroyed during the frame of waiting.
                if (DragMenuUi* menu = self.Get()) {
                    menu->LoadScrollPosition(menu->scrollSaveSlotName);
                    menu->UpdateWidth();
                }
            },
            1, true);
    }
}

void DragMenuUi::Open() {
    BaseUiElement::Open();
    SetHidden(true);
    SetPanning(true);
}

void DragMenuUi::Close() {
    // The position is stored before the base class closes the menu, while the list is still as the
    // player left it.
    SaveScrollPosition(scrollSaveSlotName);
    BaseUiElement::Close();
    SetHidden(false);
    SetPanning(false);
    // The actions are moved out and the member reset before they are posted. Each therefore runs
    // for one closing only, and an action that registers another or closes the menu again works on
    // a fresh list.
    const LocalEvent<> actions = std::move(executeOnceOnClose);
    executeOnceOnClose = LocalEvent<>();
    actions.Post();
}

void DragMenuUi::Hide() {
    // Only the animation and the panning change here. The HUD parts stay hidden and the
    // subscriptions stay in place, which lets the end of a drag still reach Close.
    if (animator) animator->SetBool("Show", false);
    SetPanning(false);
}

void DragMenuUi::SetHidden(bool hidden) {
    // Parts destroyed since they were listed are skipped.
    for (const engine::Handle<engine::Component>& part : hideUis)
        if (part) SetActive(part->gameObject(), !hidden);
}

void DragMenuUi::SetPanning(bool disabled) {
    // The argument is true to stop panning and false to allow it again; without a camera manager
    // nothing happens.
    if (CameraBehaviourManager* camera = ::tolvan::LevelController::CurrentCameraManager())
        camera->DisablePanning = disabled;
}

void DragMenuUi::OnSubscribe() {
    // A menu that does not close automatically listens to neither the level nor the drag handler,
    // so its owner has to close it.
    if (!closeAutomatically) return;
    // Level and handler are remembered so that OnUnsubscribe addresses the same objects, even if
    // the current ones have changed by then.
    subscribedLevel = Game::LevelController().Get();
    if (subscribedLevel)
        subscribedLevel->OnNewPlayerActionStarted.Subscribe(
            LocalEvent<>::Handler(this, &DragMenuUi::OnPlayerActionStarted));
    // Instance, unlike Current, can create the handler, so a menu opened before the first drag
    // still hears of it.
    subscribedDrag = DragAndDropHandler::Instance();
    if (subscribedDrag) {
        subscribedDrag->OnDragStart.Subscribe(LocalEvent<>::Handler(this, &DragMenuUi::OnItemDragStart));
        subscribedDrag->OnDragEnd.Subscribe(LocalEvent<>::Handler(this, &DragMenuUi::OnItemDragEnd));
    }
}

void DragMenuUi::OnUnsubscribe() {
    // Both handles are empty if OnSubscribe returned early or this has run before, and then
    // nothing is unsubscribed.
    if (subscribedLevel)
        subscribedLevel->OnNewPlayerActionStarted.Unsubscribe(
            LocalEvent<>::Handler(this, &DragMenuUi::OnPlayerActionStarted));
    if (subscribedDrag) {
        subscribedDrag->OnDragStart.Unsubscribe(LocalEvent<>::Handler(this, &DragMenuUi::OnItemDragStart));
        subscribedDrag->OnDragEnd.Unsubscribe(LocalEvent<>::Handler(this, &DragMenuUi::OnItemDragEnd));
    }
    subscribedLevel = nullptr;
    subscribedDrag = nullptr;
}

void DragMenuUi::OnPlayerActionStarted() { Close(); }

void DragMenuUi::OnItemDragStart() {
    Tracking::TrackFTUEInteraction("QuestTutorialDragMenu", "dragStart");
    // The menu is hidden and not closed, because the drag is still running; OnItemDragEnd does the
    // closing.
    Hide();
}

void DragMenuUi::OnItemDragEnd() {
    Tracking::TrackFTUEInteraction("QuestTutorialDragMenu", "dragEnd");
    Close();
}

int DragMenuUi::SlotCount() const { return itemList ? itemList->childCount() : 0; }

float DragMenuUi::FirstSlotWidth() const { return SlotCount() > 0 ? WidthOf(itemList->GetChild(0)) : 0.0f; }

float DragMenuUi::ScrollPosition() const { return ScrollRect ? ScrollRect->horizontalNormalizedPosition() : 0.0f; }

void DragMenuUi::UpdateWidth() {
    if (!ItemListLayout || !itemList || !viewport) return;
    // The computed size goes into a layout element on the viewport, which is added on the first
    // call if there is none.
    engine::LayoutElement* size = viewport->gameObject()->GetComponent<engine::LayoutElement>();
    if (size == nullptr) size = viewport->gameObject()->AddComponent<engine::LayoutElement>();
    const engine::RectOffset& padding = ItemListLayout->padding;
    const int children = SlotCount();
    if (children == 0) {
        size->preferredWidthValue = 0.0f;
        size->preferredHeightValue = 0.0f;
    } else {
        // A disabled limit shows every slot.
        const int counted = limitVisibleElements.Enabled ? std::min(children, limitVisibleElements.Value) : children;
        // With padding 10 on both sides, spacing 5, a limit of 3 and five slots of width 100, this
        // gives 20 + 10 + 300 = 330.
        float width = (counted > 0 ? static_cast<float>(padding.horizontal()) : 0.0f) +
                      ItemListLayout->spacing * static_cast<float>(counted - 1);
        for (int i = 0; i < counted; ++i) width += WidthOf(itemList->GetChild(i));
        float height = static_cast<float>(padding.vertical());
        if (const auto* first = dynamic_cast<const engine::RectTransform*>(itemList->GetChild(0))) {
            // Half of the next slot is left in view as a hint that the list goes on: 330 becomes
            // 380 in the example above. The half is cut to whole units, so a slot of 75 adds 37.
            if (limitVisibleElements.Enabled && addHalfElementOnLimitExceed && children > limitVisibleElements.Value)
                width += std::trunc(first->rect().width * 0.5f);
            height += first->rect().height;
        }
        size->preferredWidthValue = width;
        size->preferredHeightValue = height;
    }
    const bool paged = limitVisibleElements.Enabled && static_cast<int>(uiList.size()) > limitVisibleElements.Value;
    // The page buttons appear only when there are more slots than the limit; with the limit
    // disabled they stay hidden.
    SetActive(buttonLeftParent.Get(), paged);
    SetActive(buttonRightParent.Get(), paged);
}

void DragMenuUi::Update() { UpdatePageButtons(); }

void DragMenuUi::UpdatePageButtons() {
    const int children = SlotCount();
    const float listWidth = itemList ? itemList->rect().width : 0.0f;
    // The edge margin is turned from pixels into a share of the list width, to be comparable with
    // the normalized scroll position. A margin of 10 on a list of 1000 would give 0.01, so left
    // works from 0.01 on and right up to 0.99.
    const float edge = listWidth > 0.0f ? PageButtonEdgePixels / listWidth : 0.0f;
    const float position = ScrollPosition();
    const bool left = children > 0 && position >= edge;
    const bool right = children > 0 && position <= 1.0f - edge;
    // The buttons are touched only when their state changes, as this runs on every update.
    if (buttonLeft && buttonLeft->interactable() != left) buttonLeft->SetInteractable(left);
    if (buttonRight && buttonRight->interactable() != right) buttonRight->SetInteractable(right);
}

float DragMenuUi::GetCurrentItemIndexPosition() const {
    const int children = SlotCount();
    const float slot = FirstSlotWidth();
    const float listWidth = itemList ? itemList->rect().width : 0.0f;
    const float viewWidth = viewport ? viewport->rect().width : 0.0f;
    const float spacing = ItemListLayout ? ItemListLayout->spacing : 0.0f;
    const float left = ItemListLayout ? static_cast<float>(ItemListLayout->padding.left) : 0.0f;
    // The normalized position becomes a distance in pixels: 0.3 on a list 600 wider than the
    // viewport is 180.
    const float current = (listWidth - viewWidth) * ScrollPosition();
    float walked = 0.0f;
    for (int i = 0; i < children; ++i) {
        // The first step also holds the left padding, and half a spacing puts the border between
        // two slots in the middle of their gap. With slots of 100, spacing 10 and padding 20 the
        // steps are 125, 110, 110 and so on, so a distance of 180 gives 1 + 55 / 110 = 1.5.
        const float step = i == 0 ? slot + left + 0.5f * spacing : slot + spacing;
        if (current < walked + step) return static_cast<float>(i) + (current - walked) / step;
        walked += step;
    }
    engine::Debug::LogWarning("Weird exceed...");
    // Reached when the distance lies past the last slot or there are no slots; the answer is then
    // the last index, or 0.
    return static_cast<float>(std::max(0, children - 1));
}

float DragMenuUi::PageTarget(float position, int direction) const {
    const float viewWidth = viewport ? viewport->rect().width : 0.0f;
    const float listWidth = itemList ? itemList->rect().width : 0.0f;
    const float slot = FirstSlotWidth();
    const float spacing = ItemListLayout ? ItemListLayout->spacing : 0.0f;
    const engine::RectOffset padding = ItemListLayout ? ItemListLayout->padding : engine::RectOffset{};
    const int slotIndex = static_cast<int>(std::floor(position));
    // Counts the whole slots that fit in the view: a width of 360 with 40 of padding, spacing 10
    // and slots of 100 gives 310 / 110, so 2.
    const int perPage =
        std::max(0, static_cast<int>(std::floor((viewWidth - static_cast<float>(padding.horizontal()) - spacing) /
                                                (slot + spacing))));
    const int target = std::max(0, slotIndex + perPage * (direction > 0 ? 1 : -1));
    const float lead = target > 0 ? static_cast<float>(padding.left) : 0.0f;
    // This is the distance at which GetCurrentItemIndexPosition sees the target slot begin. From
    // position 1.5 one page forward, with 2 per page, the target is slot 3: 300 + 20 + 2.5 * 10 =
    // 345. One page back is cut to slot 0 and distance 0.
    const float offset = std::max(
        0.0f, slot * static_cast<float>(target) + lead + std::max(0.0f, static_cast<float>(target) - 0.5f) * spacing);
    const float range = listWidth - viewWidth;
    // A distance of 345 in a range of 770 gives about 0.45. Targets beyond the end stop at 1, and
    // a list that fits the view stays at 0.
    return range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
}

void DragMenuUi::JumpByOnePage(int direction) {
    if (!ScrollRect) return;
    const float from = ScrollPosition();
    // The page is counted from where the list is now, so a press during a running jump goes on
    // from the point reached and not from that jump's target.
    const float to = PageTarget(GetCurrentItemIndexPosition(), direction);
    // The earlier tween is cancelled first, or two of them would write the scroll position against
    // each other.
    if (runningTweenId != -1) engine::TweenManager::Cancel(runningTweenId);
    engine::ScrollRect* scroll = ScrollRect.Get();
    runningTweenId =
        engine::TweenManager::Value(this, from, to, PageTweenSeconds,
                                    [scroll](float value) { scroll->SetHorizontalNormalizedPosition(value); })
            .SetEase(engine::Ease::OutExpo)
            .id();
}

void DragMenuUi::SaveScrollPosition(const std::string& name) {
    // Positions are kept by name, so a later save under the same name replaces the earlier one.
    if (ScrollRect) savedScrollPositions[name] = ScrollPosition();
}

void DragMenuUi::LoadScrollPosition(const std::string& name) {
    const auto found = savedScrollPositions.find(name);
    // A name without a saved position leaves the scroll where it is.
    if (found != savedScrollPositions.end() && ScrollRect) ScrollRect->SetHorizontalNormalizedPosition(found->second);
}

}  // namespace tolvan
