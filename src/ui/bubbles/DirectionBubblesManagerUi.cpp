/*
 * Creates the markers that point at distant objects, supplies their icons and runs the behaviours
 * that follow objects with them. A spawn resolves the icon first, instantiates the marker prefab
 * under the root and then hands it its target. Behaviours are held by shared pointer and get one
 * ExtUpdate when added and another on each Update until they are removed. The manager keeps no
 * list of markers: a behaviour holds handles to its own, and Bubbles finds the live ones by
 * walking the root's children.
 */
#include "ui/bubbles/DirectionBubblesManagerUi.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// A handle whose marker is already gone yields null and is skipped. Clearing the list afterwards
// makes a second call harmless.
void DirectionBubbleBehaviourBase::ExtOnDestroy() {
    for (const auto& marker : activeDirectionBubbles)
        if (DirectionBubbleUi* bubble = marker.Get()) bubble->Remove();
    activeDirectionBubbles.clear();
}

void DirectionBubblesManagerUi::RegisterType() {
    // The static's initialiser runs on the first call only, so later calls register nothing. The
    // base and the marker type go first.
    static const bool registered = [] {
        BaseUi::RegisterType();
        DirectionBubbleUi::RegisterType();
        engine::TypeRegistry::Register<DirectionBubblesManagerUi>("Tolvan.DirectionBubblesManagerUi")
            .Base<BaseUi>()
            .Field("bubblesRoot", &DirectionBubblesManagerUi::bubblesRoot);
        return true;
    }();
    (void)registered;
}

void DirectionBubblesManagerUi::Awake() {
    UiManager* ui = Game::UI().Get();
    // With no UI manager or fade container the object stays under its present parent. Without a
    // separate fade root, the container's own transform takes its place.
    UiFadeContainer* fade = ui != nullptr ? ui->FadeContainer.Get() : nullptr;
    if (fade == nullptr) return;
    engine::Transform* into = fade->fadeRoot ? fade->fadeRoot.Get() : fade->transform();
    transform()->SetParent(into, false);
}

void DirectionBubblesManagerUi::Update() {
    // A behaviour may remove itself while it runs.
    const auto behaviours = activeBubbleBehaviours;
    // The copied shared pointers also keep a behaviour alive until its ExtUpdate returns, even if
    // that call removes it. One added during the loop is not in the copy, so in this pass it gets
    // only the update that AddBubbleBehaviour gives it.
    for (const auto& behaviour : behaviours) behaviour->ExtUpdate();
}

engine::Transform* DirectionBubblesManagerUi::Root() { return bubblesRoot ? bubblesRoot.Get() : transform(); }

// Returns null when the UI, the prefab or the new child is unavailable, so callers must check the
// result before they use it.
DirectionBubbleUi* DirectionBubblesManagerUi::SpawnDirectionBubble(const engine::SpriteRef& icon,
                                                                   engine::Transform* target,
                                                                   bool appearOffscreenMode) {
    UiManager* ui = Game::UI().Get();
    const engine::Template prototype = TOLVAN_UI_PREFAB(Bubbles, DirectionBubbleUi);
    if (ui == nullptr || prototype.empty()) return nullptr;
    DirectionBubbleUi* bubble = ui->CreateChild<DirectionBubbleUi>(prototype, Root());
    if (bubble == nullptr) return nullptr;
    bubble->Target = engine::Handle<engine::Transform>(target);
    bubble->SetIcon(icon);
    bubble->SetDisappearMode(appearOffscreenMode);
    return bubble;
}

DirectionBubbleUi* DirectionBubblesManagerUi::SpawnDirectionBubble(ObjView* objView, bool appearOffscreenMode) {
    if (objView == nullptr) return nullptr;
    DirectionBubbleUi* bubble = SpawnDirectionBubble(GetBubbleIcon(objView), objView->transform(), appearOffscreenMode);
    // The transform overload knows nothing of views, so the view is attached here, once the marker
    // is known to exist.
    if (bubble != nullptr) bubble->TargetView = engine::Handle<ObjView>(objView);
    return bubble;
}

// Points an existing marker at another object. Its disappear mode stays as it was set at the
// spawn.
void DirectionBubblesManagerUi::SetupDirectionBubble(DirectionBubbleUi* bubble, ObjView* objView) {
    if (bubble == nullptr || objView == nullptr) return;
    bubble->SetIcon(GetBubbleIcon(objView));
    bubble->Target = engine::Handle<engine::Transform>(objView->transform());
    bubble->TargetView = engine::Handle<ObjView>(objView);
}

engine::SpriteRef DirectionBubblesManagerUi::GetBubbleIcon(ObjView* objView) {
    if (objView == nullptr) return nullptr;
    // A farmer's looks change: its head is photographed anew every time and never kept.
    if (dynamic_cast<const FarmerView*>(objView) != nullptr)
        return UiUtils::CreateIconFromInstance(objView->gameObject(), IconSize, IconSize,
                                               IconSnapshotMode::CharacterHead, IconSnapshotAlignment::Center);
    if (const auto cached = iconCache.find(objView->ObjectId); cached != iconCache.end()) return cached->second;
    engine::SpriteRef sprite;
    // An icon set in the description wins; a picture is taken only when that one is empty.
    if (const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(objView->ObjDesc.get()))
        sprite = spawnable->OverrideIcon;
    // An NPC shows its head, dressed in its own appearance; anything else the whole object.
    const bool npc = dynamic_cast<const ICustomizableCharacter*>(objView->ObjDesc.get()) != nullptr;
    if (!sprite)
        sprite = UiUtils::CreateIconFromCopy(*objView, IconSize, IconSize,
                                             npc ? IconSnapshotMode::CharacterHead : IconSnapshotMode::WholeObject);
    // Stored under the object id: a second request for id 7 returns at the lookup above and takes
    // no new picture.
    iconCache[objView->ObjectId] = sprite;
    return sprite;
}

void DirectionBubblesManagerUi::UpdateBubbleIcon(DirectionBubbleUi* bubble, ObjView* objView) {
    if (objView == nullptr) return;
    // The old entry must go first, or GetBubbleIcon would return it again. The cache is refreshed
    // even when there is no marker to update.
    InvalidateCachedIcon(objView->ObjectId);
    engine::SpriteRef fresh = GetBubbleIcon(objView);
    if (bubble != nullptr) bubble->SetIcon(fresh);
}

void DirectionBubblesManagerUi::AddBubbleBehaviour(std::shared_ptr<DirectionBubbleBehaviourBase> behaviour) {
    if (!behaviour) return;
    // Listed before its first update, so a behaviour that removes itself during that update is
    // found in the list.
    activeBubbleBehaviours.push_back(behaviour);
    behaviour->ExtUpdate();
}

void DirectionBubblesManagerUi::RemoveBubbleBehaviour(const std::shared_ptr<DirectionBubbleBehaviourBase>& behaviour) {
    if (!behaviour) return;
    std::erase(activeBubbleBehaviours, behaviour);
    behaviour->ExtOnDestroy();
    behaviour->ExtUpdate();
}

void DirectionBubblesManagerUi::ClearBubbleBehaviours() {
    // Markers are taken down while the list still owns the behaviours; clearing it may destroy
    // them.
    for (const auto& behaviour : activeBubbleBehaviours) behaviour->ExtOnDestroy();
    activeBubbleBehaviours.clear();
}

std::vector<DirectionBubbleUi*> DirectionBubblesManagerUi::Bubbles() const {
    std::vector<DirectionBubbleUi*> live;
    const engine::Transform* root = bubblesRoot ? bubblesRoot.Get() : transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* bubble = root->GetChild(i)->gameObject()->GetComponent<DirectionBubbleUi>();
            bubble != nullptr && !bubble->IsRemoved())
            bubble->gameObject()->IsDestroyRequested() ? void() : live.push_back(bubble);
    return live;
}

}  // namespace tolvan
