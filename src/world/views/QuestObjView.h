#pragma once

// The view of a quest object: a fixed list of states, each with its own model, of which the
// server names the current one. A tap walks the own farmer there and asks the server to
// interact; a soft removal fades the object out before it goes.

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "world/views/QuestObjViewState.h"
#include "world/views/QuestObjectDesc.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class QuestObjView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "QuestObjView";
    // The ground the destination of a tap is found on.
    static constexpr int GroundLayer = 9;
    static constexpr float FadeoutSeconds = 0.5f;
    static constexpr float DestroyAfterFadeoutSeconds = 1.0f;

    // Registers "Tolvan.QuestObjView" (once).
    static void RegisterType();
    static void RegisterHandlers(ObjViewHandlers::Registrar<QuestObjView>& registrar);

    bool IsSelfDestructionInProcess = false;
    int32_t currentStateIndex = -1;
    engine::Handle<SpawnableObjectView> AttachmentParent;
    std::vector<QuestObjViewState> viewStates;

    const QuestObjectDesc* QuestDesc() const { return dynamic_cast<const QuestObjectDesc*>(ObjDesc.get()); }
    // None before the first state, or when the server named a state the desc lacks.
    QuestObjViewState* CurrentState();

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void Remove(int32_t reason) override;
    void OnTap() override;
    void MakeObjectInteractive() override;
    void Interact(ActorView* interactor) override;

    using SpawnableObjectView::AttachedObjectResponseModule;
    // The server's state message for this object.
    void AttachedObjectResponseModule(int32_t objId, int8_t state);

    void ChangeObjectState(int32_t newState);
    void CreateStateModels();
    void FadeoutAndDestroy();

private:
    void DeactivateState(QuestObjViewState& state);
    void ActivateState(QuestObjViewState& state);
    void PlayExitFx(const QuestObjViewState& state);
};

}  // namespace tolvan
