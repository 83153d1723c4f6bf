#pragma once

// The view of a locked farm expansion. A tap explains what is missing (an expansion still
// locked before it, or the player's level) or offers the unlock for its price, with premium
// currency standing in for what the player lacks; its windows are reached through
// IWorldObjectWindows. The server answers the unlock by removing the expansion softly,
// which lets the expansions behind it show their signposts.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/events/EventPayload.h"
#include "economy/records/Price.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/records/FarmExpansionDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class ActorView;
class FarmExpansionBorder;
class FarmExpansionSignpost;

class FarmExpansionView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "FarmExpansionView";

    static void RegisterType();
    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmExpansionView>&) {}

    float cameraMoveDuration = 1.0f;

    const FarmExpansionDesc* ExpansionDesc() const { return dynamic_cast<const FarmExpansionDesc*>(ObjDesc.get()); }

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    void Remove(int32_t reason) override;
    void OnRemove() override;
    void OnUnsubscribe() override;
    void Interact(ActorView* /*interactor*/) override {}

    // No registered expansion is one this one depends on (a present expansion is locked).
    bool HasFulfilledUnlockDependencies() const;
    // Checks the level, the dependencies and the means, then asks the server; the client
    // deducts nothing itself.
    bool RequestUnlock();
    void SetBorderVisibility(bool visible);
    void UpdateSignpostVisibility();
    // The camera moves to the expansion and the head-up display hides while the border shows
    // what is locked, until the explanation (a floating text or the level popup) is over.
    void ShowLevelLockedPopup(bool isPrerequisiteLocked);
    // The explanation is over: the head-up display returns and the border hides.
    void OnCloseLevelLockedPopup();
    // The spend confirmation has fully closed, confirmed or not.
    void OnCloseUnlockConfirmPopup();

    bool IsBorderVisible() const;
    bool IsSignpostVisible() const;

private:
    // The expansions listed in the scene, from their spawn to their removal: a farm of a
    // hundred thousand views is not searched for the few expansions a signpost asks about.
    static std::vector<engine::Handle<FarmExpansionView>>& Listed();
    void OnExpansionUnlocked();
    void OpenSubstitution();
    void StopListening();

    std::function<void()> closeSpendConfirmation;
    engine::Handle<FarmExpansionSignpost> signpost;
    engine::Handle<FarmExpansionBorder> border;
    bool listening = false;
};

}  // namespace tolvan
