/*
 * Ties the UI, physics, navigation, tween, audio and camera updates to a Player by registering
 * callbacks on its phases. EnsureInstalled checks the current player against a single static
 * record and calls Install only when the record names another player or its token has expired. The
 * callbacks own that token, so it lives exactly as long as they do. Inside one phase the calls run
 * in the order written.
 */
#include "engine/time/FrameHooks.h"

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CullingGroup.h"
#include "engine/input/Input.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiPresenter.h"
#include "engine/ui/internal/UiTypes.h"

namespace tolvan::engine {

namespace {
struct Installation {
    Player* player = nullptr;
    // Shared with the phase callbacks: it expires when the player drops them, so a new player
    // at the same address is still recognised as new.
    std::weak_ptr<int> token;
};

Installation& Installed() {
    static Installation installation;
    return installation;
}
}  // namespace

void FrameHooks::EnsureInstalled() {
    Player* player = Player::Current();
    if (player == nullptr) return;
    const Installation& installed = Installed();
    if (installed.player == player && !installed.token.expired()) return;
    Install(*player);
}

// Does not look for an earlier installation: a second call on the same player adds a second set of
// callbacks, and each step would then run twice a frame.
void FrameHooks::Install(Player& player) {
    RegisterUiTypes();
    auto token = std::make_shared<int>(0);
    // The record keeps only a weak reference. A strong one would hold the token alive after the
    // callbacks are gone, and the expiry test could not succeed.
    Installed() = {&player, token};
    player.AddPhaseCallback(FramePhase::Input, [token] {
        Input::BeginFrame();
        EventSystem::ProcessCurrent();
    });
    player.AddPhaseCallback(FramePhase::RigidBody, [token] { RigidbodyWorld::Get().Step(Time::deltaTime()); });
    player.AddPhaseCallback(FramePhase::Routines, [token] {
        TweenManager::Tick(Time::deltaTime(), Time::unscaledDeltaTime());
        // Sounds run on real time: a paused game does not hold a clip past its end.
        AudioSource::UpdateAll(Time::unscaledDeltaTime());
    });
    player.AddPhaseCallback(FramePhase::Animation, [token] {
        NavWorld::Get().Step(Time::deltaTime());
        Animator::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
        Animation::UpdateAll(Time::deltaTime());
    });
    player.AddPhaseCallback(FramePhase::Render, [token] {
        // Layouts rebuild after the canvases and before the cameras, so the frame is drawn with
        // this frame's layout.
        Canvas::UpdateAll();
        LayoutRebuilder::RebuildMarked();
        CullingGroup::EvaluateAll();
        Camera::RenderFrame();
    });
    player.AddPhaseCallback(FramePhase::EndOfFrame, [token] { UiPresenter::PresentFrame(); });
}

}  // namespace tolvan::engine
