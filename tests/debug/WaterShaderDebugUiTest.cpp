// The water-shader panel as the visual database ships it, over a scene with and without the
// depth-texture renderer's object: the render modes it offers and sets, the objects it
// switches, and the texture view the renderer copies into only while it is shown.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "debug/WaterShaderDebugUi.h"
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/depth/DepthTextureRenderer.h"
#include "support/TestBundles.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan::testing {
namespace {

// Opens the debug panel from the shipped prefab and works its controls as a user would, then reads
// the effect on the water objects and on the renderer. MakeWater has to run before OpenPanel,
// because the panel looks its objects up by name when it is made and holds on to them from then
// on. Both helpers enter what they create in one list, which TearDown destroys before it releases
// the visual database. A test without MakeWater covers the panel in a scene that has nothing to
// control.
class WaterShaderDebugUiTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        TestBundles::UseAppVisualDatabase();
    }
    void TearDown() override {
        // The objects go first, while the database the panel was instantiated from is still held,
        // and the engine fixture is taken down last.
        for (engine::GameObject* object : made) {
            if (object != nullptr) engine::Object::DestroyImmediate(object);
        }
        TestBundles::ReleaseAppVisualDatabase();
        EngineTest::TearDown();
    }

    void MakeWater() {
        // The panel finds both objects by these names, so a different spelling here would leave
        // its handles empty.
        engine::GameObject* controller = made.emplace_back(engine::GameObject::Create("WaterShaderController"));
        renderer = controller->AddComponent<DepthTextureRenderer>();
        // A mode other than the first, so that the list opening on it shows the value was read
        // from the renderer and not left at 0.
        renderer->RenderModeInPlayMode = DepthTextureRenderMode::DrawGpuInstanced;
        plane = made.emplace_back(engine::GameObject::Create("WaterPlane"));
    }
    // Returns null when the prefabs, the container or the instance is not there, so callers assert
    // on the result before using it.
    WaterShaderDebugUi* OpenPanel() {
        const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
        if (!prefabs || !prefabs->MiscElements) return nullptr;
        engine::GameObject* panel = prefabs->MiscElements->WaterShaderDebugUi.Template.Instantiate();
        if (panel == nullptr) return nullptr;
        // Entered before the first frame runs, so TearDown removes the panel even if the test ends
        // early.
        made.push_back(panel);
        Step();  // its first frame
        return panel->GetComponent<WaterShaderDebugUi>();
    }

    // Raw pointers that TearDown will destroy. A test that lets one of these objects go earlier
    // has to take its entry out, or TearDown would use a dead pointer.
    std::vector<engine::GameObject*> made;
    // Null until MakeWater has run, as is plane.
    DepthTextureRenderer* renderer = nullptr;
    engine::GameObject* plane = nullptr;
};

TEST_F(WaterShaderDebugUiTest, ItOffersTheRenderModesInValueOrderAndSetsTheChosenOne) {
    MakeWater();
    WaterShaderDebugUi* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    engine::Dropdown* modes = panel->DepthTextureOptimization.Get();
    ASSERT_NE(modes, nullptr);
    std::vector<std::string> names;
    for (const auto& option : modes->options()) names.push_back(option.text);
    // The position in the list doubles as the value of the mode: entry 2 is DrawGpuInstanced, the
    // mode MakeWater set, and entry 1 is DrawUnoptimized. Inserting a mode in the middle would
    // shift both.
    EXPECT_EQ(names, (std::vector<std::string>{"DrawNothing", "DrawUnoptimized", "DrawGpuInstanced", "DrawCulled"}));
    EXPECT_EQ(modes->value(), 2) << "the list opens on the renderer's own mode";

    modes->SetValue(1);
    EXPECT_EQ(renderer->RenderModeInPlayMode, DepthTextureRenderMode::DrawUnoptimized);
}

TEST_F(WaterShaderDebugUiTest, ItSwitchesTheControllerAndThePlaneItFoundWhenItWasMade) {
    MakeWater();
    WaterShaderDebugUi* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Fetched through the component, so the check does not depend on finding the object by name
    // once it is off.
    engine::GameObject* controller = renderer->gameObject();
    ASSERT_NE(panel->RenderDepthTex.Get(), nullptr);
    ASSERT_NE(panel->ShowWaterPlane.Get(), nullptr);

    panel->RenderDepthTex->SetIsOn(false);
    panel->ShowWaterPlane->SetIsOn(false);
    EXPECT_FALSE(controller->activeSelf());
    EXPECT_FALSE(plane->activeSelf());
    // Switched off, neither can be found by name any more; the panel still holds them.
    panel->RenderDepthTex->SetIsOn(true);
    panel->ShowWaterPlane->SetIsOn(true);
    EXPECT_TRUE(controller->activeSelf());
    EXPECT_TRUE(plane->activeSelf());
}

TEST_F(WaterShaderDebugUiTest, TheRendererCopiesIntoTheViewOnlyWhileTheTextureIsShownAndNotAfterClosing) {
    MakeWater();
    WaterShaderDebugUi* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    engine::Toggle* checkBox = panel->DepthTextureDebugWindowCheckBox.Get();
    ASSERT_NE(checkBox, nullptr);
    EXPECT_FALSE(checkBox->isOn());
    EXPECT_FALSE(panel->DepthTextureDebugWindow->activeSelf()) << "the texture window starts hidden";
    // While the window is hidden the renderer has no target, and so nothing to copy into.
    EXPECT_EQ(renderer->DebugRenderTexture, nullptr);

    checkBox->SetIsOn(true);
    EXPECT_TRUE(panel->DepthTextureDebugWindow->activeSelf());
    ASSERT_NE(renderer->DebugRenderTexture, nullptr);
    // Renderer and view share one texture object; a second texture of the same size would leave
    // the view without a picture.
    EXPECT_EQ(renderer->DebugRenderTexture, panel->DepthTextureView->runtimeTexture);
    checkBox->SetIsOn(false);
    EXPECT_EQ(renderer->DebugRenderTexture, nullptr);

    // Shown again, so that closing happens while a copy target is set; otherwise the null check
    // after it would hold without the panel doing anything.
    checkBox->SetIsOn(true);
    // The object's address is taken before the close, since the panel may not be asked for it
    // afterwards.
    engine::GameObject* panelObject = panel->gameObject();
    panel->CloseButton->onClick.Invoke();
    // Checked before the next Step, so the close handler itself has to clear the target and cannot
    // leave it to the later destruction.
    EXPECT_EQ(renderer->DebugRenderTexture, nullptr) << "the copy stops before the panel goes";
    Step();
    // The panel is gone after that frame. Its address is only compared here, not followed, and
    // dropping it keeps TearDown from destroying it a second time.
    std::erase(made, panelObject);
    EXPECT_EQ(engine::GameObject::Find("WaterShaderDebugUi"), nullptr);
}

TEST_F(WaterShaderDebugUiTest, WithoutTheWaterObjectsItsControlsChangeNothing) {
    WaterShaderDebugUi* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Both lookups came back empty, and the four controls used below have to cope with that.
    EXPECT_EQ(panel->depthTextureRendererGo.Get(), nullptr);
    EXPECT_EQ(panel->waterPlane.Get(), nullptr);
    panel->RenderDepthTex->SetIsOn(false);
    panel->ShowWaterPlane->SetIsOn(false);
    panel->DepthTextureOptimization->SetValue(0);
    panel->DepthTextureDebugWindowCheckBox->SetIsOn(true);
    EXPECT_TRUE(panel->DepthTextureDebugWindow->activeSelf()) << "the window itself still opens";
}

}  // namespace
}  // namespace tolvan::testing
