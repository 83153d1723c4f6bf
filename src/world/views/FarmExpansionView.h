#pragma once

// The view of a locked farm expansion. A tap explains what is missing (an expansion still
// locked before it, or the player's level) or offers the unlock for its price, with premium
// currency standing in for what the player lacks. The server answers the unlock by removing
// the expansion softly, which lets the expansions behind it show their signposts.

#include <functional>
#include <string>

#include "economy/Price.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/records/FarmExpansionDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class ActorView;
class FarmExpansionView;

// Marker components in the expansion's model.
class FarmExpansionBorder : public engine::Component {};
class FarmExpansionSignpost : public engine::Component {};

// The windows the expansion opens; each returns whether it could open. The defaults use
// the window manager's popups; tests put their own in.
struct FarmExpansionPopups {
    // The spend confirmation with its confirm and not-affordable actions; `closed` runs when
    // the popup has fully closed. Returns what closes it again; empty when it did not open.
    std::function<std::function<void()>(FarmExpansionView&, const Price& price, std::function<void()> confirm,
                                        std::function<void()> notAffordable, std::function<void()> closed)>
        ConfirmSpend;
    // The substitution popup for the missing part of the price and its premium value.
    std::function<bool(FarmExpansionView&, const Price& missing, int premiumValue, std::function<void()> purchase)>
        Substitution;
    // The level-required popup: the required level filled in.
    std::function<bool(FarmExpansionView&, int32_t requiredLevel, std::function<void()> closed)> LevelRequired;
    // The floating world text over the expansion (localized key); `finished` runs when its
    // animation has ended. False when no text was shown (too soon after the last one).
    std::function<bool(FarmExpansionView&, const std::string& locaKey, std::function<void()> finished)> WorldText;

    static FarmExpansionPopups& Current();
    static FarmExpansionPopups Defaults();
};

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

    bool IsBorderVisible() const;
    bool IsSignpostVisible() const;

private:
    void OnExpansionUnlocked();
    void OpenSubstitution();
    void StopListening();

    std::function<void()> closeSpendConfirmation;
    engine::Handle<FarmExpansionSignpost> signpost;
    engine::Handle<FarmExpansionBorder> border;
    bool listening = false;
};

}  // namespace tolvan
