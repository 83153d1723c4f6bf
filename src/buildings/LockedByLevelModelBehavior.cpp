#include "buildings/LockedByLevelModelBehavior.h"

#include <string>

#include "avatars/FarmerView.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {

void LockedByLevelModelBehavior::RegisterType() {
    // The static's initializer runs once, so calling RegisterType again registers nothing twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<LockedByLevelModelBehavior>("Tolvan.LockedByLevelModelBehavior")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void LockedByLevelModelBehavior::OnDrag(engine::PointerEventData& /*eventData*/) { dragged = true; }

void LockedByLevelModelBehavior::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    // The flag is read and cleared before any early return, so a drag swallows one click and the
    // next one counts again.
    const bool wasDragged = dragged;
    dragged = false;
    // Without Init there is no desc, and the click does nothing.
    if (wasDragged || lockedDesc == nullptr || !Game::LockManager().IsInteractionAllowed()) return;
    ShowLevelLockedPopup(*lockedDesc, transform()->position());
}

bool LockedByLevelModelBehavior::ShowLevelLockedPopup(const BuildingDesc& desc, const engine::Vector3& focusPosition) {
    const ISceneLevel* level = ISceneLevel::Reach("LockedByLevelModelBehavior");
    // With no level or camera only the approach is skipped; the popup is still tried.
    if (CameraBehaviourManager* camera = level != nullptr ? level->CameraManager() : nullptr) {
        const IInteractingActors* actors = IInteractingActors::Reach("LockedByLevelModelBehavior");
        const FarmerView* farmer = actors != nullptr ? actors->OwnFarmer() : nullptr;
        const float speed = farmer != nullptr ? farmer->GetWalkSpeed() : FarmerView::DefaultWalkSpeed;
        const float distance = engine::Vector3::Distance(focusPosition, camera->GetCurrentFocusPosition());
        // The duration is distance over speed: 12 units at speed 4 take 3 seconds. A speed of 0
        // gives a duration of 0 instead of a division by zero.
        camera->ApproachPosition(focusPosition, camera->GetCurrentZoomLevel(), speed > 0.0f ? distance / speed : 0.0f,
                                 false);
    }
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) ui->ToggleHud(false);
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("LockedByLevelModelBehavior");
    const bool shown =
        windows != nullptr &&
        windows->BuildingLevelRequired(
        Loca::GetExternal(desc.locaName),
        LocalizableString::Get("popup.lockedbylevel.text",
                               ResolverData({StringPair("requiredlevel", std::to_string(desc.levelRequirement), false)})),
        Loca::GetExternal(desc.LocaDescription()), &LockedByLevelModelBehavior::OnClosePopup);
    // Nothing would ever bring the display back otherwise.
    if (!shown) OnClosePopup();
    return shown;
}

// Being static, it holds no component, so closing the popup works even after the tapped model is
// gone.
void LockedByLevelModelBehavior::OnClosePopup() {
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
}

}  // namespace tolvan
