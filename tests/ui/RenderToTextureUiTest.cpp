// Render-to-texture previews: each stands at its own offset slot, slots of destroyed previews
// are handed out again, and a preview's camera runs only while the preview is visible.

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/math/Transform.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/widgets/VisibilityListener.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Compares by component with a tolerance of 0.001, since positions and rotations pass through
// float arithmetic; the label tells which vector failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RenderToTextureUiTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The slots are shared by all previews of the process. Without the reset, the first slot
        // of a test would depend on what ran before, and the expected x of 100 would not hold.
        RenderToTextureUi::ResetOffsets();
    }

    // A widget in the window at `centre` with its camera as a child and its raw image.
    RenderToTextureUi* MakePreview(Vector2 centre = Vector2(960, 540)) {
        engine::GameObject* root = Place("Preview", canvasObject, centre, Vector2(200, 200));
        // The object stays inactive until its fields are set. The texture is expected right after
        // MakePreview, without a frame in between, so base size, camera and image must be known by
        // the time of activation.
        root->SetActive(false);
        auto* preview = root->AddComponent<RenderToTextureUi>();
        // Width and height differ so that swapping them would show.
        preview->RenderTextureBase.width = 64;
        preview->RenderTextureBase.height = 32;
        preview->CameraSetup.CameraPosition = Vector3(0, 1, -5);
        preview->CameraSetup.CameraRotation = Vector3(10, 0, 0);
        preview->CameraSetup.ModelPosition = Vector3(0, 0, 2);
        preview->CameraSetup.ModelRotation = Vector3(0, 180, 0);
        preview->TargetImage = root->AddComponent<engine::RawImage>();
        // Starts as a child of the widget; showing a model later detaches it.
        preview->renderCamera = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
        preview->visibilityListener = root->AddComponent<VisibilityListener>();
        root->SetActive(true);
        return preview;
    }
    engine::GameObject* Model(const char* name = "Model") { return engine::GameObject::Create(name); }
};

TEST_F(RenderToTextureUiTest, TheTextureCopiesTheBaseAndFeedsCameraAndImage) {
    RenderToTextureUi* preview = MakePreview();
    ASSERT_NE(preview->renderTexture(), nullptr);
    EXPECT_EQ(preview->renderTexture()->width(), 64);
    EXPECT_EQ(preview->renderTexture()->height(), 32);
    // Camera and image must share one texture: the camera draws into it and the image displays it.
    EXPECT_EQ(preview->renderCamera->targetTexture, preview->renderTexture());
    EXPECT_EQ(preview->TargetImage->runtimeTexture, preview->renderTexture());
}

TEST_F(RenderToTextureUiTest, OffsetSlotsAreHandedOutInTurnAndReusedAfterDestruction) {
    RenderToTextureUi* first = MakePreview();
    RenderToTextureUi* second = MakePreview();
    RenderToTextureUi* idle = MakePreview();
    first->SetRenderObject(Model());
    second->SetRenderObject(Model());
    // Slots lie 100 apart along x, beginning at 100, which keeps the models of different previews
    // apart.
    EXPECT_EQ(first->usedOffset(), Vector3(100, 0, 0));
    EXPECT_EQ(second->usedOffset(), Vector3(200, 0, 0));
    EXPECT_FALSE(idle->gotOffset()) << "a widget that never shows a model takes no slot";

    engine::Object::Destroy(idle->gameObject());
    engine::Object::Destroy(first->gameObject());
    // Destruction takes effect with the frame, so the slot is free only after this step.
    Step();
    RenderToTextureUi* third = MakePreview();
    third->SetRenderObject(Model());
    EXPECT_EQ(third->usedOffset(), Vector3(100, 0, 0)) << "the freed slot, and only that one";
    // With 100 and 200 taken again, the next slot is 300. Had the idle widget released a slot it
    // never held, a wrong or doubled one would turn up here.
    RenderToTextureUi* fourth = MakePreview();
    fourth->SetRenderObject(Model());
    EXPECT_EQ(fourth->usedOffset(), Vector3(300, 0, 0));
}

TEST_F(RenderToTextureUiTest, ModelAndCameraStandAtTheOffsetOnTheCaptureLayer) {
    RenderToTextureUi* preview = MakePreview();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The holder stands away from the origin so that a model still attached to it, or placed
    // relative to it, would miss the expected position.
    holder->transform()->SetPosition(Vector3(7, 7, 7));
    engine::GameObject* model = engine::GameObject::Create("Model", holder->transform());
    engine::GameObject* part = engine::GameObject::Create("Hat", model->transform());
    LocalTransform custom;
    custom.Position = Vector3(0, 0.5f, 0);
    custom.Scale = Vector3(0.5f, 0.5f, 0.5f);
    preview->SetRenderObject(model, custom);

    EXPECT_EQ(model->transform()->parent(), nullptr);
    // The sum of slot (100, 0, 0), model position (0, 0, 2) and custom position (0, 0.5, 0).
    ExpectNear(model->transform()->position(), Vector3(100, 0.5f, 2), "model");
    ExpectNear(model->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f), "scale added to one");
    // The set-up turns the model by 180 degrees about y, so its forward axis points back along z.
    ExpectNear(model->transform()->rotation() * Vector3(0, 0, 1), Vector3(0, 0, -1), "turned round");
    // Slot plus camera position, without the custom transform, which moves the model alone.
    ExpectNear(preview->renderCamera->transform()->position(), Vector3(100, 1, -5), "camera");
    EXPECT_EQ(preview->renderCamera->transform()->parent(), nullptr);
    EXPECT_EQ(model->layer(), RenderToTextureUi::CameraCaptureCustomizationLayer);
    // A child does not take over its parent's layer, so the capture layer has to be set on the
    // whole hierarchy; otherwise the camera would miss the hat.
    EXPECT_EQ(part->layer(), RenderToTextureUi::CameraCaptureCustomizationLayer);
}

TEST_F(RenderToTextureUiTest, ASecondModelReplacesTheFirstAndKeepsTheSlot) {
    RenderToTextureUi* preview = MakePreview();
    // A handle tests false once its object is destroyed, where a plain pointer would dangle.
    const engine::Handle<engine::GameObject> first(Model("First"));
    preview->SetRenderObject(first.Get());
    ExpectNear(first->transform()->localScale(), Vector3(1, 1, 1), "no custom scale");
    engine::GameObject* second = Model("Second");
    preview->SetRenderObject(second);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(preview->renderObject(), second);
    // Still the first slot: replacing the model must not claim the one at 200.
    EXPECT_EQ(preview->usedOffset(), Vector3(100, 0, 0));
}

TEST_F(RenderToTextureUiTest, TheCameraRunsOnlyWhileThePreviewIsOnScreen) {
    RenderToTextureUi* preview = MakePreview();
    preview->SetRenderObject(Model());
    Step();
    EXPECT_TRUE(preview->renderCamera->gameObject()->activeSelf());
    // Far enough out that no part of the 200 by 200 widget remains on the canvas.
    engine::testing::RectOf(preview->gameObject())->SetAnchoredPosition(Vector2(-5000, -5000));
    Step();
    EXPECT_FALSE(preview->renderCamera->gameObject()->activeSelf());
    engine::testing::RectOf(preview->gameObject())->SetAnchoredPosition(Vector2(960, 540));
    // Visibility is evaluated during a frame, so each move needs a step before the camera's state
    // is read.
    Step();
    EXPECT_TRUE(preview->renderCamera->gameObject()->activeSelf());
}

TEST_F(RenderToTextureUiTest, DestructionTakesModelAndCameraAlong) {
    RenderToTextureUi* preview = MakePreview();
    const engine::Handle<engine::GameObject> model(Model());
    preview->SetRenderObject(model.Get());
    // SetRenderObject has detached camera and model from the widget, so they do not go with its
    // hierarchy and the preview has to destroy both itself. The handle is taken now, while the
    // preview can still be read.
    const engine::Handle<engine::GameObject> camera(preview->renderCamera->gameObject());
    engine::Object::Destroy(preview->gameObject());
    Step();
    EXPECT_FALSE(model);
    EXPECT_FALSE(camera);
}

}  // namespace
}  // namespace tolvan::testing
