/*
 * Creates a floating text from a template under the UI manager's transform, moves it with its
 * target and destroys it when its animation finishes or the scene is removed. CreateNewMessage
 * applies the time limit, instantiates the template and hands over to Setup, which fills in the
 * text and target. Awake and OnDestroy tie the message to the animation relay and the event bus,
 * and LateUpdate keeps its position current.
 */
#include "buildings/SimpleWorldTextMessage.h"

#include <utility>

#include "core/Game.h"
#include "core/events/TolvanEvent.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "net/time/ServerTime.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void SimpleWorldTextMessage::RegisterType() {
    // The static local runs its initializer on the first call only, so repeated calls do not
    // register the type again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<SimpleWorldTextMessage>("Tolvan.SimpleWorldTextMessage")
            .Base<engine::Component>()
            .Field("text", &SimpleWorldTextMessage::text)
            .Field("eventProxy", &SimpleWorldTextMessage::eventProxy);
        return true;
    }();
    (void)registered;
}

SimpleWorldTextMessage* SimpleWorldTextMessage::CreateNewMessage(const ObjView* target, const std::string& message,
                                                                 float antiSpamDuration) {
    return CreateNewMessage(target, message, nullptr, antiSpamDuration);
}

SimpleWorldTextMessage* SimpleWorldTextMessage::CreateNewMessage(const ObjView* target, const std::string& message,
                                                                 std::function<void()> onAnimationFinished,
                                                                 float antiSpamDuration) {
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    // Times are in milliseconds and the limit itself is still refused: with the last message at
    // 10000 and a duration of 2 seconds, 12000 returns null and 12001 passes.
    if (LastItemSpawnedTime() + static_cast<std::int64_t>(antiSpamDuration * 1000.0f) >= now) return nullptr;
    UiManager* ui = Game::UI().Get();
    const auto fx = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().FxPrefabs() : nullptr;
    if (ui == nullptr || fx == nullptr || fx->SimpleWorldTextMessage.empty()) {
        engine::Debug::LogWarningFormat("SimpleWorldTextMessage: nowhere to show \"{}\"", message);
        return nullptr;
    }
    engine::GameObject* created = fx->SimpleWorldTextMessage.Instantiate(ui->transform());
    auto* floating = created != nullptr ? created->GetComponent<SimpleWorldTextMessage>() : nullptr;
    if (floating == nullptr) {
        engine::Debug::LogError("SimpleWorldTextMessage: the template carries no SimpleWorldTextMessage");
        if (created != nullptr) engine::Object::Destroy(created);
        return nullptr;
    }
    floating->Setup(target, message, std::move(onAnimationFinished));
    // Stored only once a message really exists, so a failed attempt does not hold back the next
    // one.
    LastItemSpawnedTime() = now;
    return floating;
}

void SimpleWorldTextMessage::Setup(const ObjView* target_, const std::string& message,
                                   std::function<void()> onAnimationFinished) {
    target = engine::Handle<const ObjView>(target_);
    if (engine::Text* label = text.Get()) label->SetText(message);
    // The caller's callback joins the same event that Awake uses for destruction; without a relay
    // it is not subscribed at all.
    if (AnimationEventProxy* proxy = eventProxy.Get(); proxy != nullptr && onAnimationFinished) {
        proxy->OnAnimationFinished.Subscribe(std::move(onAnimationFinished));
    }
    // Places the text at once instead of leaving it at the template's position until the next
    // update.
    LateUpdate();
}

void SimpleWorldTextMessage::Awake() {
    if (AnimationEventProxy* proxy = eventProxy.Get()) {
        // The callback captures a handle rather than this, so a finish event that arrives after
        // the message is gone does nothing.
        const engine::Handle<SimpleWorldTextMessage> self(this);
        proxy->OnAnimationFinished.Subscribe([self] {
            if (SimpleWorldTextMessage* message = self.Get()) message->DestroySelf();
        });
    } else {
        engine::Debug::LogWarning("SimpleWorldTextMessage: no animation relay, the message stays until the scene goes");
    }
    // The bus is given this object itself, so OnDestroy must unlisten with the same pair of
    // arguments.
    Game::EventBus().Listen<TolvanEvent::SceneRemoved>(this, &SimpleWorldTextMessage::OnSceneRemoved);
}

void SimpleWorldTextMessage::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::SceneRemoved>(this, &SimpleWorldTextMessage::OnSceneRemoved);
}

void SimpleWorldTextMessage::OnSceneRemoved() { DestroySelf(); }

// Destroys the whole game object, not just this component, so the text goes with it.
void SimpleWorldTextMessage::DestroySelf() { engine::Object::Destroy(gameObject()); }

void SimpleWorldTextMessage::LateUpdate() {
    const ObjView* followed = target.Get();
    const engine::Camera* camera = engine::Camera::main();
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    // With the object, the camera or a RectTransform parent missing, the last position is simply
    // kept.
    if (followed == nullptr || camera == nullptr || parent == nullptr) return;
    // The position is computed in the parent's canvas space, and anew on each update, because both
    // the camera and the object may have moved.
    transform()->SetLocalPosition(engine::Vector3(
        UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(*camera, *parent, followed->transform()->position())));
}

}  // namespace tolvan
