#pragma once

// The strip of draggable slots at the bottom of the screen, shared by everything that needs
// an item dragged onto the world or a window. A caller sets it up for its object, fills it
// with slots of one kind and lets it close by itself (at the next player action, or when a
// drag out of it ends) or closes it. The scroll position is remembered per caller key for
// the menu's life; the viewport shows a limited number of slots, with page buttons beyond.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/events/LocalEvent.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/widgets/ContentSizeFitterLimitedWidth.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/Draggable2D.h"
#include "ui/drag/DraggableSlotUiHoverBehavior.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

class DragMenuUi : public BaseUiElement {
public:
    static constexpr float PageTweenSeconds = 0.4f;
    // How close to an end of the strip (in list pixels) counts as being there.
    static constexpr float PageButtonEdgePixels = 5.0f;

    engine::Handle<engine::RectTransform> itemList;
    engine::Handle<engine::HorizontalLayoutGroup> ItemListLayout;
    engine::Handle<engine::RectTransform> viewport;
    engine::Handle<engine::ScrollRect> ScrollRect;
    engine::Handle<TolvanButton> buttonLeft;
    engine::Handle<TolvanButton> buttonRight;
    engine::Handle<engine::GameObject> buttonLeftParent;
    engine::Handle<engine::GameObject> buttonRightParent;
    OptionalInt limitVisibleElements{false, 4};
    bool addHalfElementOnLimitExceed = false;
    float scrollSpeed = 0.0f;

    // Registers "Tolvan.DragMenuUi" (once).
    static void RegisterType();
    // The window manager's one menu; null without a window manager.
    static DragMenuUi* GetInstance();

    void Setup(std::string scrollSaveSlotName, ObjView* objView, bool closeAutomatically = true);

    // Opens the menu and adds one slot per record, made from `slotTemplate` under the list
    // (after the old ones are removed when `replace`).
    template <typename Slot, typename Data>
    void ShowDraggables(const std::vector<std::shared_ptr<const Data>>& draggables,
                        const engine::Template& slotTemplate, bool replace = true);

    void ExecuteOnceOnClose(std::function<void()> action) { executeOnceOnClose.Subscribe(std::move(action)); }
    engine::RectTransform* GetItemList() const { return itemList.Get(); }
    const std::vector<engine::Handle<Draggable2D>>& GetUiList() const { return uiList; }
    ObjView* GetObjView() const { return objView.Get(); }
    const std::string& ScrollSaveSlotName() const { return scrollSaveSlotName; }
    bool ClosesAutomatically() const { return closeAutomatically; }
    void HideUiWhenOpened(engine::Component* component);

    void JumpForwardByOnePage() { JumpByOnePage(+1); }
    void JumpBackwardByOnePage() { JumpByOnePage(-1); }
    void JumpByOnePage(int direction);

    void Open() override;
    void Close() override;
    // Out of the way during a drag; still open.
    void Hide();
    void SaveScrollPosition(const std::string& name);
    void LoadScrollPosition(const std::string& name);
    void UpdateWidth();
    float GetCurrentItemIndexPosition() const;
    // Where paging from slot position `position` goes, as a scroll position.
    float PageTarget(float position, int direction) const;

    void Update() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void DestroySlots();
    void AfterFill();
    void SetPanning(bool disabled);
    void SetHidden(bool hidden);
    void OnPlayerActionStarted();
    void OnItemDragStart();
    void OnItemDragEnd();
    void UpdatePageButtons();
    float ScrollPosition() const;
    float FirstSlotWidth() const;
    int SlotCount() const;

    engine::Handle<ObjView> objView;
    std::string scrollSaveSlotName;
    std::map<std::string, float> savedScrollPositions;
    bool closeAutomatically = true;
    std::vector<engine::Handle<engine::Component>> hideUis;
    std::vector<engine::Handle<Draggable2D>> uiList;
    int runningTweenId = -1;
    LocalEvent<> executeOnceOnClose;
    engine::Handle<LevelController> subscribedLevel;
    engine::Handle<DragAndDropHandler> subscribedDrag;
};

template <typename Slot, typename Data>
void DragMenuUi::ShowDraggables(const std::vector<std::shared_ptr<const Data>>& draggables,
                                const engine::Template& slotTemplate, bool replace) {
    Open();
    if (replace) DestroySlots();
    UiManager* ui = Game::UI().Get();
    for (const std::shared_ptr<const Data>& data : draggables) {
        if (ui == nullptr || !data || !itemList) break;
        const std::string suffix = std::to_string(data->id);
        BaseUi::OnPostAwake = [suffix](BaseUi* element) {
            if (auto* slot = dynamic_cast<Slot*>(element)) slot->SetElementIdSuffix(suffix);
        };
        Slot* slot = ui->CreateChild<Slot>(slotTemplate, itemList.Get());
        if (slot == nullptr) continue;
        uiList.emplace_back(slot);
        slot->SetDraggable(data);
    }
    AfterFill();
}

}  // namespace tolvan
