// The selection window's list of companion tiles and its turnable preview.

#include <memory>
#include <vector>
#include <utility>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "npc/CompanionStorage.h"
#include "buildings/AnimalHouseDataModel.h"
#include "npc/companions/CompanionSelectionUi.h"
#include "npc/records/CompanionDesc.h"
#include "quests/DescProgression.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/EquipmentItemUi.h"
#include "ui/widgets/PanelRotation.h"
#include "world/design/DesignDB.h"
#include "world/visual/DescIconGenerator.h"

namespace tolvan {

// Runs as a coroutine: it clears the panel, then handles one record at a time with a pause of
// TileDelaySeconds after each, so ten companions take about a second. Start carries on while the
// list grows.
engine::Routine CompanionSelectionUi::FillList() {
    engine::Transform* panel = itemPanel.Get();
    DesignDB* db = GetDesignDb();
    if (panel == nullptr || db == nullptr || !myDataModel) co_return;
    // Works on a copy of the child list, since destroying children could change the panel's own
    // list under the loop.
    const engine::Transform::ChildList old = panel->children();
    for (engine::Transform* child : old) engine::Object::Destroy(child->gameObject());
    auto* group = panel->gameObject()->GetComponent<engine::ToggleGroup>();
    const engine::Handle<CompanionSelectionUi> self(this);
    for (std::shared_ptr<CompanionDesc> desc : myDataModel->GetData(*db)) {
        const int32_t id = desc->id;
        // Read afresh for each tile, so a choice made while the list is still filling counts for
        // the tiles that follow.
        const bool preSelected = currentSelection && currentSelection->id == id;
        EquipmentItemUi* tile = CreateUIItem(desc, preSelected, group, [self, desc] {
            if (CompanionSelectionUi* window = self.Get()) window->SelectCompanion(desc);
        });
        if (tile != nullptr) {
            const bool isUnlocked = Game::IsUnlocked(id);
            // Locked here means not owned: a companion that can be bought gets the lock too, along
            // with its price below.
            tile->SetLocked(!Game::CompanionStorage().Owns(id));
            tile->SetDisplayNotification(isUnlocked && !Game::DescProgression().IsCleared(id));
            if (isUnlocked && !Game::CompanionStorage().Owns(id)) tile->SetPurchaseCost(true, desc->buyPrice);
            // The icon is made at the tile's own size, cut to whole numbers: 96.7 by 80.2 becomes
            // 96 by 80. Without a rect transform a default Rect is used.
            const engine::Rect size = tile->GetComponent<engine::RectTransform>() != nullptr
                                          ? tile->GetComponent<engine::RectTransform>()->rect()
                                          : engine::Rect();
            if (DescIconGenerator* icons = DescIconGenerator::Installed(); icons != nullptr && tile->Image() != nullptr)
                tile->Image()->SetSprite(icons->CreateIconFromCompanion(*desc, static_cast<int>(size.width),
                                                                        static_cast<int>(size.height)));
        }
        // Feeds HasNewContent, which tests the seen mark. An entry is marked when its turn in the
        // list comes, not when the player taps it.
        Game::DescProgression().MarkAsSeen(id);
        co_await engine::WaitForSeconds{TileDelaySeconds};
    }
}

// Copies the tile template into the panel and wires its tooltip, click and toggle. Returns null
// when the template, the panel or the record is missing, or when the copy has no EquipmentItemUi;
// FillList then goes on to the next record.
EquipmentItemUi* CompanionSelectionUi::CreateUIItem(std::shared_ptr<const CompanionDesc> desc, bool preSelected,
                                                     engine::ToggleGroup* group, std::function<void()> onSelected) {
    EquipmentItemUi* source = itemTemplate.Get();
    engine::Transform* panel = itemPanel.Get();
    if (source == nullptr || panel == nullptr || !desc) return nullptr;
    auto* copy = engine::Object::Instantiate(source->gameObject(), panel);
    copy->SetActive(true);
    auto* tile = copy->GetComponent<EquipmentItemUi>();
    if (tile == nullptr) return nullptr;
    const engine::Handle<CompanionSelectionUi> self(this);
    const engine::Handle<EquipmentItemUi> tileHandle(tile);
    if (auto* rect = copy->GetComponent<engine::RectTransform>(); rect != nullptr && tooltip) {
        // The callback runs after this method has returned, so it holds handles to the window and
        // the tile and shares the record; if either object is gone, it does nothing.
        TooltipHelper::SetupTooltip(
            tooltip.Get(), rect,
            [self, tileHandle, desc] {
                CompanionSelectionUi* window = self.Get();
                if (window != nullptr && tileHandle) window->OpenTooltip(*tileHandle.Get(), *desc);
            },
            {}, TooltipSide::Left);
    }
    // A click just closes the tooltip; choosing the companion is left to the toggle below.
    tile->OnPointerClickExternalHandler().Subscribe(
        LocalEvent<engine::PointerEventData*>::Handler::WithKey(
            LocalEvent<engine::PointerEventData*>::Handler::NewKey(), [self](engine::PointerEventData*) {
                CompanionSelectionUi* window = self.Get();
                if (window != nullptr && window->tooltip) window->tooltip->Close();
            }));
    // The copy switches with its own toggle, whatever the template's field was bound to.
    tile->toggle = engine::Handle<engine::Toggle>(copy->GetComponent<engine::Toggle>());
    tile->SetToggleGroup(group);
    if (tile->toggle) {
        // Set without notifying, and before the listener is added, so building the preselected
        // tile does not select the companion again and rebuild its preview.
        tile->toggle->SetIsOnWithoutNotify(preSelected);
        tile->toggle->onValueChanged.AddListener([tileHandle, onSelected = std::move(onSelected)](bool isOn) {
            // Runs on switching off as well as on, so either change takes the notification away,
            // while onSelected is called just for the tile switched on.
            if (EquipmentItemUi* changed = tileHandle.Get()) changed->SetDisplayNotification(false);
            if (isOn && onSelected) onSelected();
        });
    }
    return tile;
}

void CompanionSelectionUi::OpenTooltip(EquipmentItemUi& /*tile*/, const CompanionDesc& desc) {
    TooltipUi* panel = tooltip.Get();
    if (panel == nullptr) return;
    panel->SetHeaderText(Loca::GetExternal(desc.locaName));
    panel->SetBodyText(Loca::GetExternal(desc.locaDescription), engine::TextAnchor::UpperLeft);
}

void CompanionSelectionUi::UpdateCompanionModel(const CompanionDesc& desc) {
    // The old preview goes first and its handle is emptied, so a record without a model shows no
    // preview instead of the previous companion.
    if (engine::GameObject* old = companion.Get()) engine::Object::Destroy(old);
    companion = {};
    const engine::Template* model = desc.GetMainModel();
    if (model == nullptr || model->empty()) return;
    engine::GameObject* preview = model->Instantiate(engine::Vector3{}, engine::Quaternion::identity, companionRoot.Get());
    if (preview == nullptr) return;
    // Set on the children too, since a layer belongs to a single object and the model's parts
    // would otherwise keep their own.
    GameObjectUtils::SetLayerRecursively(preview, PreviewLayer);
    companion = engine::Handle<engine::GameObject>(preview);
    if (PanelRotation* turn = rotator.Get()) turn->SetRotatingObject(preview);
}

// The effect appears at the middle of the preview's mesh, or at companionRoot when there is no
// preview, and is destroyed after ChangeFxSeconds. The animation is independent of it and is
// triggered even when no effect is set.
void CompanionSelectionUi::PlayDressChangeEffect() {
    if (companionRoot && !changeCompanionFx.empty()) {
        engine::GameObject* preview = companion.Get();
        const engine::Vector3 centre = preview != nullptr ? GameObjectUtils::CalculateObjectMeshBounds(preview).center
                                                          : companionRoot->position();
        if (engine::GameObject* fx = changeCompanionFx.Instantiate(centre, engine::Quaternion::identity)) {
            GameObjectUtils::SetLayerRecursively(fx, PreviewLayer);
            engine::Object::Destroy(fx, ChangeFxSeconds);
        }
    }
    if (engine::GameObject* preview = companion.Get()) {
        if (auto* animator = preview->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("Equip");
    }
}

}  // namespace tolvan
