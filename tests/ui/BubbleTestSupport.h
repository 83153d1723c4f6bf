/*
 * Builds the stage that bubble tests share: JSON templates for two kinds of bubble, a canvas with
 * a fade container, and an orthographic main camera. BubbleTest::SetUp adds the templates to the
 * map inherited from HudTest, hangs the layer under the inherited root and hands the container to
 * the window manager. A test then places views with MakeView, spawns bubbles through Bubbles() and
 * can work out screen positions with ScreenOf. Part and BubbleTemplate only build JSON and touch
 * no shared state.
 */
#pragma once

// A window manager with a fading HUD layer and the bubble templates in memory, and a main
// camera that sees the world from x -8.9..8.9 and y -5..5 on the 1920 x 1080 screen: the
// world point (0, 12) has the viewport point (0.5, 1.7).

#include <string>

#include <nlohmann/json.hpp>

#include "HudTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiFadeContainer.h"
#include "world/views/ObjView.h"

namespace tolvan::testing {

// An empty type leaves the components key out altogether, so such a node carries a transform and
// no component.
inline nlohmann::json Part(const std::string& name, const std::string& type, bool active = true) {
    nlohmann::json part = {{"name", name}, {"active", active}, {"transform", {{"$type", "Engine.RectTransform"}}}};
    // The brace depth matters: the inner pair becomes an object and the outer braces an array of
    // one, the shape BubbleTemplate also uses for its components.
    if (!type.empty()) part["components"] = {{{"$type", type}}};
    return part;
}

// The $path values repeat the names of the children further down, joined by slashes: Content/Icon
// is the Icon part inside Content. Renaming a child means changing its path as well. ContentRect
// and codeScaler share one node.
inline nlohmann::json BubbleTemplate(const std::string& name) {
    return {{"name", name},
            {"transform", {{"$type", "Engine.RectTransform"}}},
            {"components",
             {{{"$type", "Tolvan.BubbleUi"},
               {"RotatorGroup", {{"$path", "Rotator"}}},
               {"ContentRect", {{"$path", "Content"}}},
               {"bubbleBackerRound", {{"$path", "Round"}}},
               {"bubbleBackerRectangular", {{"$path", "Rectangular"}}},
               {"bubbleBackerRectangularBordered", {{"$path", "Bordered"}}},
               {"bubbleBackerDanger", {{"$path", "Danger"}}},
               {"codeScaler", {{"$path", "Content"}}},
               {"icon", {{"$path", "Content/Icon"}}},
               {"text", {{"$path", "Content/Text"}}},
               {"squareContainer", {{"$path", "Square"}}},
               {"squareContainerImage", {{"$path", "Square/Image"}}},
               {"squareContainerErrorImage", {{"$path", "Square/Error"}}},
               {"squareLockContainer", {{"$path", "Lock"}}},
               {"squareLockContainerImage", {{"$path", "Lock/Image"}}},
               {"clickTrigger", {{"$path", ""}}},
               {"tintedShapeMaterial", "TintedShape"}},
              {{"$type", "Engine.EventTrigger"}}}},
            {"children",
             {Part("Rotator", ""),
              Part("Round", ""),
              Part("Rectangular", ""),
              Part("Bordered", ""),
              Part("Danger", ""),
              {{"name", "Content"},
               {"transform", {{"$type", "Engine.RectTransform"}}},
               {"children", {Part("Icon", "Engine.Image"), Part("Text", "Engine.Text")}}},
              {{"name", "Square"},
               {"transform", {{"$type", "Engine.RectTransform"}}},
               {"children", {Part("Image", "Engine.Image"), Part("Error", "Engine.Image")}}},
              {{"name", "Lock"},
               {"transform", {{"$type", "Engine.RectTransform"}}},
               {"children", {Part("Image", "Engine.Image")}}}}}};
}

class BubbleTest : public HudTest {
protected:
    void SetUp() override {
        // The base goes first because the lines below use its templates, root and manager.
        HudTest::SetUp();
        templates["Bubbles.BubbleUi"] = BubbleTemplate("BubbleUi");
        templates["Bubbles.SpeechBubbleUi"] = BubbleTemplate("SpeechBubbleUi");
        // Canvas holds Fade, and Fade holds FadeRoot and Keep side by side, so neither root lies
        // inside the other.
        engine::GameObject* canvas = engine::GameObject::CreateWithRectTransform("Canvas", root->transform());
        canvas->AddComponent<engine::Canvas>();
        auto* layer = engine::GameObject::CreateWithRectTransform("Fade", canvas->transform());
        auto* fadeRoot = engine::GameObject::CreateWithRectTransform("FadeRoot", layer->transform());
        auto* keep = engine::GameObject::CreateWithRectTransform("Keep", layer->transform());
        fade = layer->AddComponent<UiFadeContainer>();
        fade->fadeRoot = fadeRoot->transform();
        fade->alwaysVisibleRoot = keep->transform();
        fade->canvasGroup = layer->AddComponent<engine::CanvasGroup>();
        // Handed over last, once both roots and the canvas group are set.
        manager->FadeContainer = fade;
        engine::GameObject* eye = engine::GameObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
    }

    ObjView* MakeView(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<ObjView>();
    }
    // World (0, 0) lands on pixel (960, 540), while (0, 12) comes out at height 1.7 * 1080 = 1836,
    // above the top edge.
    engine::Vector3 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    BubbleManager& Bubbles() { return manager->BubbleManager(); }

    // Both stay null until SetUp has run; the components belong to their game objects, not to the
    // fixture.
    UiFadeContainer* fade = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace tolvan::testing
