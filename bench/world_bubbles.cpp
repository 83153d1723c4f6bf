// 1,000 world bubbles placed in one frame, half over objects on screen and half pointing at
// objects off screen (goal: <= 0.5 ms a frame).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/SimpleBubbleBehaviour.h"
#include "world/views/ObjView.h"

namespace {

using namespace tolvan;

constexpr int kBubbles = 1000;

// A camera, one layer holding the bubbles, and 1,000 objects with a view, each paired with its own
// bubble.
struct BubbleScene {
    BubbleScene() {
        BubbleUi::RegisterType();
        engine::GameObject* eye = engine::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
        eye->AddComponent<engine::Camera>()->SetOrthographic(true);
        roots.push_back(eye);
        // The bubbles are children of this layer, so only the layer is kept in roots, ahead of the
        // objects the bubbles point at.
        engine::GameObject* layer = engine::GameObject::CreateWithRectTransform("Fade");
        roots.push_back(layer);
        for (int i = 0; i < kBubbles; ++i) {
            // Even ones land at x from -8 to 8 and y from -4 to 4, odd ones at x = 40 + i: object
            // 20 stands at (-5, -2), object 21 at (61, -1).
            engine::GameObject* object = engine::GameObject::Create("Object" + std::to_string(i));
            // Every second object stands far to the right, off screen.
            object->transform()->SetPosition(
                engine::Vector3(i % 2 == 0 ? (i % 17) - 8.0f : 40.0f + i, (i % 9) - 4.0f, 0));
            roots.push_back(object);
            auto* view = object->AddComponent<ObjView>();
            engine::GameObject* bubbleObject =
                engine::GameObject::CreateWithRectTransform("Bubble" + std::to_string(i), layer->transform());
            engine::GameObject* rotator =
                engine::GameObject::CreateWithRectTransform("Rotator", bubbleObject->transform());
            engine::GameObject* content =
                engine::GameObject::CreateWithRectTransform("Content", bubbleObject->transform());
            // The template's work is done by hand: the rotator and content are wired up before
            // Init. The cast finds a RectTransform because content was created with one.
            auto* bubble = bubbleObject->AddComponent<BubbleUi>();
            bubble->RotatorGroup = rotator->transform();
            bubble->ContentRect =
                engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(content->transform()));
            // Each bubble gets a behaviour of its own, with its display mode set before Init
            // receives it.
            auto behaviour = std::make_shared<SimpleBubbleBehaviour>();
            behaviour->SetDisplayMode(BubbleDisplayMode::ScreenEdgeAndCenter);
            bubble->Init(behaviour, view);
            bubbles.push_back(bubble);
        }
        // One frame passes before timing, so first-frame work stays out of the measurement.
        player.RunFrames(1);
    }
    ~BubbleScene() {
        for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
        player.RunFrames(1);
    }

    // Declared before the object lists and used by the destructor's last frame, so it has to
    // outlive the objects.
    engine::Player player;
    std::vector<engine::GameObject*> roots;
    std::vector<BubbleUi*> bubbles;
};

void BM_PlaceThousandWorldBubbles(benchmark::State& state) {
    BubbleScene scene;
    for (auto _ : state) {
        // Called directly instead of through a player frame, which leaves the rest of the engine's
        // frame out. Neither camera nor objects move, so every iteration places the same 1,000
        // bubbles and its time compares directly with the goal.
        for (BubbleUi* bubble : scene.bubbles) bubble->LateUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kBubbles);
}
BENCHMARK(BM_PlaceThousandWorldBubbles)->Unit(benchmark::kMillisecond);

}  // namespace
