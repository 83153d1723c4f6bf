#pragma once

// An enemy: an actor that walks the server's paths and hits the own farmer while it stands
// within the record's radius (the farmer rate-limits its own reaction and reports the hit).
// The server switches its mood; the aggressive one shows a danger bubble over it.

#include <cstdint>

#include "avatars/ActorView.h"
#include "engine/scene/Handle.h"
#include "protocol/EnemyStatusChangeResponseModule.h"
#include "ui/bubbles/BubbleUi.h"

namespace tolvan {

class EnemyDesc;

class EnemyView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "EnemyView";
    using EnemyStatus = protocol::EnemyStatusChangeResponseModule::EnemyStatus;

    static void RegisterHandlers(ObjViewHandlers::Registrar<EnemyView>& registrar);

    const ::tolvan::EnemyDesc* EnemyDesc() const;
    // The model is the view's second child.
    engine::GameObject* ActorModel() const override;

    void Update() override;
    void OnDestroy() override;

    void EnemyStatusChangeResponseModule(int32_t objId, EnemyStatus newStatus);
    void ChangeEnemyStatus(EnemyStatus status);
    void ShowAggroBubble();
    void PlayAggroAnim() {}

    BubbleUi* AggroBubble() const { return aggroBubble.Get(); }
    bool IsFarmerInRange() const { return farmerInRange; }

private:
    engine::Handle<BubbleUi> aggroBubble;
    // The attack sound plays once as the farmer comes within reach, not every frame of
    // the stay.
    bool farmerInRange = false;
};

}  // namespace tolvan
