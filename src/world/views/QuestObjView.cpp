/*
 * Shows a quest object as one model per state, with at most the current one active. OnSpawn builds
 * the models from the desc, and both the spawn sync and the server's state message end in
 * ChangeObjectState, which leaves the old state and enters the new one. A tap sends the player's
 * farmer to the object, and on arrival Interact sends a request; the state itself changes only
 * when the server says so. A soft removal plays the exit effect and fades the view, and taps are
 * ignored from then on.
 */
#include "world/views/QuestObjView.h"

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/QuestObjectSpawnModule.h"
#include "protocol/QuestObjectStateUpdateResponseModule.h"
#include "render/AlphaControl.h"
#include "render/CameraController.h"
#include "render/highlight/HighlightingControl.h"
#include "ui/kernel/UiManager.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"
#include "world/views/IWorldObjectWindows.h"

namespace tolvan {

void QuestObjView::RegisterType() {
    // The initialiser of a local static runs on the first call only, so calling this repeatedly
    // registers nothing twice.
    static const bool registered = [] {
        QuestObjectDesc::RegisterType();
        engine::TypeRegistry::Register<QuestObjView>("Tolvan.QuestObjView").Base<SpawnableObjectView>();
        return true;
    }();
    (void)registered;
}

void QuestObjView::RegisterHandlers(ObjViewHandlers::Registrar<QuestObjView>& registrar) {
    // The cast picks the overload taking an id and a state, as the base class's methods of the
    // same name are visible here too.
    registrar.Handle<protocol::QuestObjectStateUpdateResponseModule>(
        "QuestObjectStateUpdateResponseModule",
        static_cast<void (QuestObjView::*)(int32_t, int8_t)>(&QuestObjView::AttachedObjectResponseModule),
        {"objId", "state"});
}

// The pointer leads into viewStates, so it must not be kept across CreateStateModels, which
// refills that list.
QuestObjViewState* QuestObjView::CurrentState() {
    if (currentStateIndex < 0 || currentStateIndex >= static_cast<int32_t>(viewStates.size())) return nullptr;
    return &viewStates[currentStateIndex];
}

// The models are built first, so that a state change during the base class's spawn would find the
// list filled. MakeObjectInteractive walks the same list and has to come after it as well.
void QuestObjView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    CreateStateModels();
    SpawnableObjectView::OnSpawn(state);
    MakeObjectInteractive();
    const QuestObjectDesc* desc = QuestDesc();
    // The view itself is turned, and the state models follow as its children.
    if (desc != nullptr && desc->ObjAttachParams.ObjectRotation == ObjAttachRotationMode::FaceCamera) {
        if (const engine::Camera* camera = engine::Camera::main())
            transform()->SetRotation(camera->transform()->rotation());
    }
}

// Builds the state list anew from the desc. Without a quest desc it stays empty, and
// ChangeObjectState then refuses any index.
void QuestObjView::CreateStateModels() {
    viewStates.clear();
    const QuestObjectDesc* desc = QuestDesc();
    if (desc == nullptr) return;
    if (desc->states.size() != desc->StateVisuals.size()) {
        engine::Debug::LogError("CreateObjView.CreateStateModels(): stateDataList.Length != stateVisualsList.Length "
                                "for object " +
                                desc->descName() + " id: " + std::to_string(desc->id) +
                                "! -- stateDataList.Length: " + std::to_string(desc->states.size()) +
                                " stateVisualsList.Length: " + std::to_string(desc->StateVisuals.size()));
    }
    // A state without visuals would read past the list: such states are left out, so the
    // server's index for them is ignored like any other index outside the list.
    const std::size_t count = std::min(desc->states.size(), desc->StateVisuals.size());
    for (std::size_t i = 0; i < count; ++i) {
        QuestObjViewState viewState;
        viewState.stateData = desc->states[i];
        viewState.stateVisuals = desc->StateVisuals[i];
        viewState.parentView = this;
        engine::GameObject* model = viewState.stateVisuals.Model.empty()
                                        ? nullptr
                                        : viewState.stateVisuals.Model.Instantiate(transform());
        // An empty object stands in for a missing model, so the entry still exists and the later
        // indexes keep matching the desc's.
        if (model == nullptr) model = engine::GameObject::Create("State" + std::to_string(i), transform());
        viewState.model = model;
        // The size is measured before the model is switched off. It later serves as the distance
        // to keep and as the walking radius.
        viewState.objectSize = GameObjectUtils::CalculateMaxDimensionFromBounds(model);
        model->SetActive(false);
        viewStates.push_back(std::move(viewState));
    }
}

// Prepares the models of player states for highlighting; other states are passed over. A missing
// click collider is reported, but the model still gets its highlighting control.
void QuestObjView::MakeObjectInteractive() {
    for (QuestObjViewState& state : viewStates) {
        engine::GameObject* model = state.model.Get();
        if (model == nullptr || !state.IsPlayerState()) continue;
        // The search includes inactive objects, which matters because CreateStateModels leaves the
        // models switched off.
        if (model->GetComponentInChildren<engine::Collider>(true) == nullptr) {
            engine::Debug::LogError("Can't make state " + model->name() + " from QuestObject " + name() +
                                    "interactable, as it doesn't have a click collider. Please fix this!");
        }
        model->GetOrAddComponent<HighlightingControl>();
    }
}

// The state is carried by the quest spawn module alone; with any other module the current state
// stays and the mismatch is logged.
void QuestObjView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnStateSync(state);
    if (const auto* quest = protocol::moduleCast<protocol::QuestObjectSpawnModule>(&state)) {
        ChangeObjectState(quest->state);
    } else {
        engine::Debug::LogErrorFormat("{}: synced by a {}, not a QuestObjectSpawnModule", name(),
                                      state.getClassInfo().name);
    }
}

// The small signed state widens without change, so -1 arrives as -1 and is refused as out of
// range.
void QuestObjView::AttachedObjectResponseModule(int32_t /*objId*/, int8_t state) { ChangeObjectState(state); }

// The index is checked before anything is touched, so a bad one leaves the shown state intact. On
// the first change the index is still -1 and there is nothing to leave. Naming the current state
// again runs the full exit and entry, exit effect included.
void QuestObjView::ChangeObjectState(int32_t newState) {
    if (newState < 0 || newState >= static_cast<int32_t>(viewStates.size())) {
        engine::Debug::LogError("QuestObjView " + name() + ": no state " + std::to_string(newState) + " among " +
                                std::to_string(viewStates.size()) + "; the state stays");
        return;
    }
    if (QuestObjViewState* current = CurrentState()) DeactivateState(*current);
    currentStateIndex = newState;
    ActivateState(viewStates[newState]);
}

void QuestObjView::DeactivateState(QuestObjViewState& state) {
    PlayExitFx(state);
    if (engine::GameObject* model = state.model.Get()) model->SetActive(false);
    // The bubble came from the windows service, which is asked to take it back; if it can't be
    // reached, the object is destroyed directly.
    if (engine::GameObject* bubble = state.directionBubble.Get()) {
        if (IWorldObjectWindows* windows = IWorldObjectWindows::Reach("QuestObjView")) windows->RemoveQuestObjectBubble(*bubble);
        else engine::Object::Destroy(bubble);
    }
    state.directionBubble.Reset();
}

void QuestObjView::ActivateState(QuestObjViewState& state) {
    if (engine::GameObject* model = state.model.Get()) model->SetActive(true);
    // Only player states set the distance; entering another kind of state leaves the earlier value
    // in place.
    if (state.IsPlayerState()) InteractionKeepDistance = state.objectSize;
    if (state.stateData.showBubble) {
        IWorldObjectWindows* windows = IWorldObjectWindows::Reach("QuestObjView");
        // Without the windows service the handle stays empty, which DeactivateState accepts.
        if (windows != nullptr) state.directionBubble = windows->QuestObjectBubble(*this);
    }
}

// Used when a state is left and on soft removal, which doesn't pass through DeactivateState.
void QuestObjView::PlayExitFx(const QuestObjViewState& state) {
    if (state.stateVisuals.StateExitFx.empty()) return;
    // In the scene, not under the view: the effect outlives the object.
    if (engine::GameObject* fx = state.stateVisuals.StateExitFx.Instantiate()) {
        fx->transform()->SetPosition(transform()->position());
        fx->transform()->SetRotation(transform()->rotation());
    }
}

// Turns a tap into a walk followed by an interaction. Taps are dropped while the camera pans, as
// the touch then belongs to the camera, and while the object fades out.
void QuestObjView::OnTap() {
    CameraController* camera = Game::CameraController().Get();
    if ((camera != nullptr && camera->IsPanning()) || IsSelfDestructionInProcess) return;
    SpawnableObjectView::OnTap();
    QuestObjViewState* state = CurrentState();
    if (state == nullptr) return;
    if (!state->IsPlayerState()) {
        engine::Debug::Log("Ignoring click for companion interaction type quest object");
        return;
    }
    engine::GameObject* model = state->model.Get();
    if (model == nullptr) return;
    if (ObjView* inner = model->GetComponentInChildren<ObjView>()) inner->Highlight();
    // The ray starts 0.1 above the model's position, so that a model standing exactly on the
    // ground still has the ground below the start. If no ground is hit, the model's own position
    // is the destination.
    const engine::Vector3 origin = model->transform()->position() + engine::Vector3(0.0f, 0.1f, 0.0f);
    engine::RaycastHit hit;
    const engine::Vector3 destination =
        engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), hit, engine::Mathf::Infinity, 1 << GroundLayer)
            ? hit.point
            : model->transform()->position();
    const SpawnableObjectView* parent = AttachmentParent.Get();
    const SpawnableObjectDesc* parentDesc = parent != nullptr ? parent->Desc() : nullptr;
    // An object attached to another is approached at the radius of that parent, since its body is
    // what stands in the way; otherwise the state's own size is used.
    const float radius = parentDesc != nullptr ? parentDesc->radius : state->objectSize;
    ISceneLevel* level = ISceneLevel::Reach("QuestObjView");
    if (level == nullptr) return;
    // The walk takes time and the view may be gone on arrival, so the callback holds a handle and
    // checks it instead of capturing the raw pointer.
    const engine::Handle<QuestObjView> self(this);
    level->MoveFarmerTo(destination, radius, engine::Handle<ObjView>(this),
                        [self] {
                            QuestObjView* view = self.Get();
                            IInteractingActors* actors = IInteractingActors::Reach("QuestObjView");
                            if (view != nullptr && actors != nullptr)
                                view->Interact(actors->ActorOf(actors->OwnFarmer()));
                        },
                        InteractionKeepDistance, true);
}

void QuestObjView::Interact(ActorView* interactor) {
    SpawnableObjectView::Interact(interactor);
    ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
}

// Other reasons go straight to the base class. A soft removal bypasses it and leaves the
// destruction to FadeoutAndDestroy.
void QuestObjView::Remove(int32_t reason) {
    if (reason != SOFT_REMOVE) {
        SpawnableObjectView::Remove(reason);
        return;
    }
    if (const QuestObjViewState* state = CurrentState()) PlayExitFx(*state);
    FadeoutAndDestroy();
}

void QuestObjView::FadeoutAndDestroy() {
    // Set first, because the object stays in the scene during the fade and OnTap checks this flag.
    IsSelfDestructionInProcess = true;
    // Stops new particles over time while those already emitted live out their span, so effects
    // thin out instead of vanishing.
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->emission.rateOverTimeMultiplier = 0.0f;
    auto* alpha = gameObject()->GetOrAddComponent<AlphaControl>();
    alpha->ApplyCustomShader = !GetComponentsInChildren<engine::MeshRenderer>(true).empty();
    // The tween and the delayed action run later, when either object may be gone, hence handles in
    // both callbacks.
    const engine::Handle<AlphaControl> control(alpha);
    const engine::Handle<engine::GameObject> object(gameObject());
    // Alpha runs from 1 to 0 in 0.5 seconds, and the object is destroyed 1 second after that,
    // about 1.5 seconds from the start.
    engine::TweenManager::Value(gameObject(), 1.0f, 0.0f, FadeoutSeconds,
                                [control](float value) {
                                    if (AlphaControl* c = control.Get()) c->AlphaScripted = value;
                                })
        .SetOnComplete([object] {
            UiManager* ui = Game::UI().Get();
            if (ui == nullptr) return;
            ui->AddTimeDelayedAction(
                [object] {
                    if (engine::GameObject* o = object.Get()) engine::Object::Destroy(o);
                },
                DestroyAfterFadeoutSeconds, true);
        });
}

}  // namespace tolvan
