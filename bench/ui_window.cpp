// Opening and closing a window of 500 UI elements through the window manager (template
// instantiation, layout, animator, destroy), and a layout rebuild of the open window (goal:
// <= 1 ms for the rebuild).

#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Player.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/UiManager.h"

namespace {

using namespace tolvan;

// Adds nothing to BasePopup; a type of its own is what the template is registered under and what
// OpenElement asks for.
class BenchWindow : public BasePopup {};

// The braces decide the JSON shape: a list made only of pairs that start with a string becomes an
// object, while two plain numbers become an array such as [40, 40].
nlohmann::json Rect(double width, double height) {
    return {{"$type", "Engine.RectTransform"}, {"sizeDelta", {width, height}}};
}

// 50 rows of 9 cells under a vertical layout: 500 elements below the window's root.
engine::Template FiveHundredElementWindow() {
    nlohmann::json rows = nlohmann::json::array();
    // Each row counts itself and its 9 cells, so 50 * (1 + 9) = 500. The benchmarks report 500
    // items per iteration by hand, so a change to either loop bound must be carried there.
    for (int r = 0; r < 50; ++r) {
        nlohmann::json cells = nlohmann::json::array();
        for (int c = 0; c < 9; ++c) {
            cells.push_back({{"name", "Cell" + std::to_string(c)},
                             {"transform", Rect(40, 40)},
                             {"components",
                              {{{"$type", "Engine.Image"}},
                               {{"$type", "Engine.LayoutElement"}, {"preferredWidth", 40}, {"preferredHeight", 40}}}}});
        }
        // The row is wide enough for its cells: 9 * 40 plus 8 gaps of 4 is 392, within 400.
        rows.push_back({{"name", "Row" + std::to_string(r)},
                        {"transform", Rect(400, 40)},
                        {"components",
                         {{{"$type", "Engine.HorizontalLayoutGroup"}, {"spacing", 4}},
                          {{"$type", "Engine.LayoutElement"}, {"preferredHeight", 40}}}},
                        {"children", cells}});
    }
    // One idle state and no events: nothing in this controller announces the end of a closing
    // animation, so the benchmark fires those events itself. The parameter's name must stay the
    // one hashed for showParameterBoolNameHash below.
    const nlohmann::json animator = {
        {"$type", "Engine.Animator"},
        {"controller",
         {{"name", "BenchWindow"},
          {"parameters", {{{"name", "BoolShow"}, {"type", "Bool"}}}},
          {"layers", {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}}}};
    // The height holds all rows: 50 * 40 plus 49 gaps of 4 is 2196, within 2200.
    return engine::Template(
        nlohmann::json{{"name", "BenchWindow"},
                       {"transform", Rect(420, 2200)},
                       {"components",
                        {animator,
                         {{"$type", "Engine.VerticalLayoutGroup"}, {"spacing", 4}},
                         {{"$type", "Bench.BenchWindow"},
                          {"IsBgBlurred", false},
                          {"showParameterBoolNameHash", engine::Animator::StringToHash("BoolShow")}}}},
                       {"children", rows}});
}

// Registers the base type before the window that names it as its base, and the window's type
// before the template that refers to it by name. Both come before the manager exists.
struct WindowManagerScene {
    WindowManagerScene() {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<BenchWindow>("Bench.BenchWindow").Base<BasePopup>();
        UiManager::RegisterElementTemplate<BenchWindow>(FiveHundredElementWindow());
        root = engine::GameObject::CreateWithRectTransform("UI");
        manager = root->AddComponent<UiManager>();
        player.RunFrames(1);
    }
    // Runs while the player member is still alive, since members are destroyed only after this
    // body; the extra frame needs it.
    ~WindowManagerScene() {
        engine::Object::DestroyImmediate(root);
        player.RunFrames(1);
    }

    // Declared first, so it exists before the constructor creates any object and goes last.
    engine::Player player;
    engine::GameObject* root = nullptr;
    // A component on root, not owned here; it must not be used once root is destroyed.
    UiManager* manager = nullptr;
};

void BM_OpenAndCloseWindowOf500Elements(benchmark::State& state) {
    WindowManagerScene scene;
    for (auto _ : state) {
        BenchWindow* window = scene.manager->OpenElement<BenchWindow>();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<engine::RectTransform*>(window->transform()));
        window->Close();
        // Stands in for the closing animation, which the idle-only controller does not have. Both
        // events need the window's object, so they come before Destroy.
        engine::Animator::FireAnimationEvent(window->gameObject(), "OnTriggerNextWindow");
        engine::Animator::FireAnimationEvent(window->gameObject(), "OnCloseAnimationFinished");
        engine::Object::Destroy(window->gameObject());
        // The frame is inside the timed loop, so any work that Destroy leaves to it counts towards
        // closing.
        scene.player.Frame();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_OpenAndCloseWindowOf500Elements)->Unit(benchmark::kMillisecond);

void BM_LayoutRebuildOfOpenWindowOf500Elements(benchmark::State& state) {
    WindowManagerScene scene;
    // Opened once, outside the loop, so the time covers the rebuild alone. Nothing changes the
    // window between passes, and each one lays out the same tree.
    BenchWindow* window = scene.manager->OpenElement<BenchWindow>();
    auto* rect = dynamic_cast<engine::RectTransform*>(window->transform());
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_LayoutRebuildOfOpenWindowOf500Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
