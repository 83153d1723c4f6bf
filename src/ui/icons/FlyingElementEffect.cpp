/*
 * Turns one reward into one or more flying icons and finds the place a reward should start from.
 * World origins are first projected to the screen, then take the same path as screen origins: an
 * optional delay, a prefab and text lookup, the split of the amount, and one FlyingItemUi per
 * share. The class keeps no state; each icon runs on its own once BounceThenFly has been called on
 * it.
 */
#include "ui/icons/FlyingElementEffect.h"

#include <algorithm>
#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "ui/icons/FlyingItemUi.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/desc/IRewardEffectData.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

// Without splitting, the whole amount goes on one icon, even when it is 0 or negative. With
// splitting, an amount of 20 gives 15 icons: five carry 2 and ten carry 1.
std::vector<int> FlyingElementEffect::SplitAmounts(int amount, bool splitAmount) {
    if (!splitAmount) return {amount};
    if (amount <= 0) return {};
    const int count = std::min(amount, maxIconsPerSpawn);
    // Rounds the share up without adding to the amount, which could overflow near the largest int:
    // 20 gives 19 / 15 + 1 = 2, and 15 gives 14 / 15 + 1 = 1.
    int perIcon = (amount - 1) / maxIconsPerSpawn + 1;
    int remaining = amount;
    std::vector<int> amounts;
    for (int iconsLeft = count; iconsLeft > 0; --iconsLeft) {
        // Drops to the smaller share as soon as that is enough for all icons left. For 20, after
        // five icons of 2 there are 10 left for 10 icons, and 1 * 10 >= 10 lowers the share to 1.
        // This makes the shares add up exactly.
        if ((perIcon - 1) * iconsLeft >= remaining) --perIcon;
        amounts.push_back(perIcon);
        remaining -= perIcon;
    }
    return amounts;
}

void FlyingElementEffect::SpawnFlyingItemUiFromWorld(const engine::SpriteRef& icon, int amount,
                                                     int rewardEffectDataDescId, engine::Vector3 worldOrigin,
                                                     engine::Vector2 screenDestination, bool splitAmount,
                                                     bool showAmount, float iconScale, float bounceDistanceFactor,
                                                     std::function<void()> onFlyingFinished) {
    // Without a level or a main camera, the world x and y are used unchanged as screen
    // coordinates.
    engine::Vector2 screenOrigin(worldOrigin.x, worldOrigin.y);
    if (::tolvan::LevelController* level = Game::LevelController().Get()) {
        if (engine::Camera* camera = level->CamMain.Get()) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(worldOrigin);
            screenOrigin = engine::Vector2(screen.x, screen.y);
        }
    }
    SpawnFlyingItemUi(icon, amount, rewardEffectDataDescId, screenOrigin, screenDestination, splitAmount, showAmount,
                      iconScale, bounceDistanceFactor, std::move(onFlyingFinished));
}

void FlyingElementEffect::SpawnFlyingItemUi(const engine::SpriteRef& icon, int amount, int rewardEffectDataDescId,
                                            engine::Vector2 screenOrigin, engine::Vector2 screenDestination,
                                            bool splitAmount, bool showAmount, float iconScale,
                                            float bounceDistanceFactor, std::function<void()> onFlyingFinished) {
    // A negative id means there is no reward-effect record, so the icons start within this call.
    if (rewardEffectDataDescId < 0) {
        SpawnFlyingItemInternal(icon, amount, rewardEffectDataDescId, screenOrigin, screenDestination, splitAmount,
                                showAmount, iconScale, bounceDistanceFactor, onFlyingFinished);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The lambda copies its values, since the icon reference and the other arguments may be gone
    // when the delay ends. If there is no UI manager, no icon appears and the callback never runs.
    ui->AddTimeDelayedAction(
        [=] {
            SpawnFlyingItemInternal(icon, amount, rewardEffectDataDescId, screenOrigin, screenDestination, splitAmount,
                                    showAmount, iconScale, bounceDistanceFactor, onFlyingFinished);
        },
        FlyingItemUi::DefaultBonusItemDelay, true);
}

void FlyingElementEffect::SpawnFlyingItemInternal(const engine::SpriteRef& icon, int amount, int rewardEffectDataDescId,
                                                  engine::Vector2 screenOrigin, engine::Vector2 screenDestination,
                                                  bool splitAmount, bool showAmount, float iconScale,
                                                  float bounceDistanceFactor,
                                                  const std::function<void()>& onFlyingFinished) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    engine::Template prefab = TOLVAN_UI_PREFAB(MiscElements, FlyingItemUi);
    std::string amountKey;
    if (rewardEffectDataDescId >= 0) {
        FrontEnd* frontEnd = FrontEnd::Instance();
        const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(rewardEffectDataDescId) : nullptr;
        // The cast also gives null for a null record, so a missing record and one of the wrong
        // type both end in the error log. The icons are still spawned then, with the default
        // prefab and no text key.
        if (const auto* effect = dynamic_cast<const IRewardEffectData*>(desc.get())) {
            if (!effect->FlyingItemUiPrefab().empty()) prefab = effect->FlyingItemUiPrefab();
            amountKey = effect->LocaFlyingItemAmount();
        } else {
            engine::Debug::LogError(
                "SpawnFlyingItem: Received invalid rewardEffectDataDescId: " + std::to_string(rewardEffectDataDescId) +
                " - Null or not an IRewardEffectData. FIXME!");
        }
    }
    // The control points bend the flight. From (100, 100) to (500, 300) they are (300, 100) and
    // (300, 200), so the curve sets out horizontally and turns towards the destination later.
    const float dx = screenDestination.x - screenOrigin.x;
    const float dy = screenDestination.y - screenOrigin.y;
    const engine::Vector2 originControl(screenOrigin.x + dx / 2.0f, screenOrigin.y);
    const engine::Vector2 destinationControl(screenDestination.x - dx / 2.0f, screenDestination.y - dy / 2.0f);
    for (int perIcon : SplitAmounts(amount, splitAmount)) {
        FlyingItemUi* item = ui->CreateChild<FlyingItemUi>(prefab, ui->EffectsTransform());
        // Gives up on the remaining shares too, so the callback may run fewer times than there are
        // shares.
        if (item == nullptr) return;
        item->Setup(icon, perIcon, showAmount, amountKey, iconScale, bounceDistanceFactor);
        // Every icon gets its own copy of the callback and picks its own bounce direction, which
        // spreads icons that share an origin.
        item->BounceThenFly(originControl, screenOrigin, screenDestination, destinationControl, onFlyingFinished);
    }
}

// Tries the open reward window's slot first, then the view of the source object, then Game::Me. A
// negative slot skips the window and an id of -1 skips the object. The result is null when none of
// them yields a transform, so callers must check it.
engine::Transform* FlyingElementEffect::GetSourceTransform(int32_t sourceObjectId, int slotIndex) {
    UiManager* ui = Game::UI().Get();
    if (slotIndex >= 0 && ui != nullptr) {
        if (IRewardPositionWindow* window = ui->OpenRewardWindow();
            window != nullptr && window->IsRewardSourceActive(slotIndex)) {
            if (engine::Transform* anchor = window->GetRewardStartAnchor(slotIndex)) return anchor;
        }
    }
    if (sourceObjectId != -1) {
        if (ObjView* view = ObjViewRegistry::Instance().GetView(sourceObjectId).Get()) return view->transform();
    }
    FarmerView* me = Game::Me().Get();
    return me != nullptr ? me->transform() : nullptr;
}

}  // namespace tolvan
