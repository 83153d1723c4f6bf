/*
 * Converts the network selection into the swapper's own form and applies it, then fixes the pose
 * once the parts are on; a copy without a swapper is left as it is, pose included.
 */
#include "avatars/SwapperCopyDresser.h"

#include "avatars/SkinSwapper.h"
#include "avatars/records/CharacterPartSelection.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void SwapperCopyDresser::Dress(engine::GameObject& copy, const protocol::CharacterPartSelectionModule& selection) {
    auto* swapper = copy.GetComponentInChildren<SkinSwapper>();
    if (swapper == nullptr) return;
    swapper->SetCurrentCustomization(CharacterPartSelection::FromNetworkModule(selection));
    UiUtils::SwapperTPoseFix(copy.GetComponentInChildren<engine::Animator>());
}

}  // namespace tolvan
