// The depth-normals texture: groups register with the scene's renderer, which records for
// each camera a buffer that clears a texture to grey, lets the chosen strategy draw into it
// and publishes it to every shader; the strategies draw everything, instanced batches of
// equal meshes, or only what the camera's culling found visible.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/SystemInfo.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CullingGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "render/depth/CullingGroupData.h"
#include "render/depth/DepthTextureRenderer.h"
#include "render/depth/RenderThisToDepthTexture.h"
#include "render/depth/SubRendererCulled.h"
#include "render/depth/SubRendererGpuInstanced.h"
#include "support/LogCapture.h"

namespace tolvan::testing {
namespace {

using engine::RenderCommandKind;

// The tests build a scene of one camera, a depth texture renderer and mesh groups, run whole
// frames and then count the commands recorded in the camera's buffer by their kind. The fixture's
// helpers do the building, and a frame evaluates the culling groups before it renders the cameras,
// so visibility found in one frame can depend on data made in the one before. Groups, the
// instancing switch and the frame records are shared by the whole process, so the fixture's
// destructor has to put them back. One test leaves the renderer out and works on the culling slots
// directly.
std::shared_ptr<engine::Mesh> Cube(const std::string& name, int submeshes = 1) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}});
    mesh->SetSubMeshCount(submeshes);
    // Every submesh gets the same two triangles, so the submesh count alone decides how many draw
    // commands a mesh costs: Cube("Rock", 3) gives three.
    for (int i = 0; i < submeshes; ++i) mesh->SetTriangles({0, 1, 2, 0, 2, 3}, i);
    mesh->RecalculateBounds();
    return mesh;
}

int Count(const engine::CommandBuffer& buffer, RenderCommandKind kind) {
    int count = 0;
    for (const auto& command : buffer.commands()) count += command.kind == kind ? 1 : 0;
    return count;
}

class DepthTextureRendererTest : public ::testing::Test {
protected:
    DepthTextureRendererTest() {
        engine::GameObject* cameraObject = Make("Main Camera");
        // The unturned camera looks along +z from z = -20. A group at the origin is 20 units in
        // front of it, and one at z = -200 is 180 units behind.
        cameraObject->transform()->SetPosition({0, 5, -20});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    ~DepthTextureRendererTest() override {
        // Objects go in the reverse order of their making, so the groups and the renderer are gone
        // before the camera, which the constructor made first.
        for (auto it = made.rbegin(); it != made.rend(); ++it) engine::Object::DestroyImmediate(*it);
        // The switch is global and one test turns it off. Left off, later tests that ask for
        // instancing would get the culled mode.
        engine::SystemInfo::SetSupportsInstancing(true);
        engine::Camera::ClearFrameRecords();
    }
    engine::GameObject* Make(const std::string& name) { return made.emplace_back(engine::GameObject::Create(name)); }
    DepthTextureRenderer* Renderer(DepthTextureRenderMode mode) {
        auto* renderer = Make("WaterShaderController")->AddComponent<DepthTextureRenderer>();
        // The mode is set after the component was added, so it has to be in place before the first
        // Frame() rather than at the moment of enabling.
        renderer->RenderModeInPlayMode = mode;
        return renderer;
    }
    // A group of one mesh renderer at a place.
    RenderThisToDepthTexture* Group(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                    const engine::Vector3& at, bool moving = false) {
        engine::GameObject* object = Make(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        object->AddComponent<engine::MeshRenderer>();
        // The object is switched off while the component is added, because a group registers when
        // it becomes active. HasMovingElements is therefore already set when SetActive(true)
        // registers it; otherwise a moving group could be taken in as a static one.
        object->SetActive(false);
        auto* group = object->AddComponent<RenderThisToDepthTexture>();
        group->HasMovingElements = moving;
        object->SetActive(true);
        return group;
    }
    const engine::CommandBuffer& Frame() {
        // Culling runs first, so rendering reads this frame's visibility. Culling data that is
        // only made during RenderFrame() is evaluated in the next Frame(), which is why culled
        // tests need two.
        engine::CullingGroup::EvaluateAll();
        engine::Camera::RenderFrame();
        // A buffer must exist at index 0, so an enabled renderer has to be in the scene before
        // this is called. The result refers to the camera's own buffer, not to a snapshot of one
        // frame.
        return *camera->GetCommandBuffers(engine::CameraEvent::BeforeForwardOpaque).at(0);
    }

    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> made;
};

TEST_F(DepthTextureRendererTest, EveryFrameClearsToGreyAndPublishesTheTextureEvenWhenDrawingNothing) {
    LogCapture log;
    Renderer(DepthTextureRenderMode::DrawNothing);
    Group("Rock", Cube("Rock"), {0, 0, 0});
    const engine::CommandBuffer& buffer = Frame();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Command Buffer 'Depth Texture' added."));
    EXPECT_EQ(buffer.name, "Depth Texture");
    const auto& commands = buffer.commands();
    // The rock is registered, yet no draw command is among the five. A strategy that drew it would
    // push the count above five and shift the publishing and releasing commands back.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, RenderCommandKind::GetTemporaryRT);
    EXPECT_EQ(commands[0].depthBuffer, 16);
    EXPECT_EQ(commands[2].kind, RenderCommandKind::ClearRenderTarget);
    EXPECT_FLOAT_EQ(commands[2].backgroundColor.r, 0.5f);
    EXPECT_EQ(commands[3].kind, RenderCommandKind::SetGlobalTexture);
    EXPECT_EQ(commands[3].nameId, engine::Shader::PropertyToID(DepthTextureRenderer::GlobalShaderName));
    EXPECT_EQ(commands[4].kind, RenderCommandKind::ReleaseTemporaryRT);

    // The second frame reuses the camera's buffer.
    Frame();
    EXPECT_EQ(camera->commandBufferCount(), 1);
}

TEST_F(DepthTextureRendererTest, AGroupRegistersOnceAndLeavesWhenDisabled) {
    // No renderer exists in this test: the list of groups is static and fills without one.
    // Becoming active already registers the rock, so the two calls below are repeats that must
    // change nothing.
    RenderThisToDepthTexture* rock = Group("Rock", Cube("Rock"), {0, 0, 0});
    DepthTextureRenderer::AddObjectToRender(*rock);
    DepthTextureRenderer::AddObjectToRender(*rock);
    EXPECT_EQ(DepthTextureRenderer::objectsToRender().size(), 1u);
    rock->gameObject()->SetActive(false);
    EXPECT_TRUE(DepthTextureRenderer::objectsToRender().empty());
    rock->gameObject()->SetActive(true);
    EXPECT_EQ(DepthTextureRenderer::objectsToRender().size(), 1u);
}

TEST_F(DepthTextureRendererTest, TheCulledModeDrawsOnlyWhatTheCameraSawInItsLastEvaluation) {
    DepthTextureRenderer* renderer = Renderer(DepthTextureRenderMode::DrawCulled);
    Group("InFront", Cube("Rock", 2), {0, 0, 0});
    Group("Behind", Cube("Rock", 2), {0, 0, -200});
    // The first frame makes the camera's culling data; nothing is evaluated yet.
    EXPECT_EQ(Count(Frame(), RenderCommandKind::DrawRenderer), 0);
    const engine::CommandBuffer& buffer = Frame();
    // One visible group times two submeshes gives 2. Without culling, both groups would be drawn
    // and the count would be 4.
    EXPECT_EQ(Count(buffer, RenderCommandKind::DrawRenderer), 2) << "both submeshes of the one in view";
    EXPECT_EQ(renderer->currentRenderMode(), DepthTextureRenderMode::DrawCulled);

    LogCapture log;
    renderer->PrintCullingGroupRegistryDebugLog();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Print CullingGroups for Camera Main Camera"));
    // The number in front is the slot, which follows the order of registration here: InFront was
    // made first and has slot 0.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "0: Visible: True name: InFront"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "1: Visible: False name: Behind"));
}

TEST_F(DepthTextureRendererTest, InstancingBatchesEqualStaticMeshesAndFallsBackToCullingWithoutIt) {
    DepthTextureRenderer* renderer = Renderer(DepthTextureRenderMode::DrawGpuInstanced);
    const auto rock = Cube("Rock", 2);
    Group("Rock A", rock, {0, 0, 0});
    Group("Rock B", rock, {3, 0, 0});
    Group("Cart", rock, {6, 0, 0}, true);
    // The empty mesh name is what sets this one apart. It counts as procedural and is drawn by
    // itself, although it does not move.
    Group("Generated", Cube(""), {9, 0, 0});
    const engine::CommandBuffer& buffer = Frame();
    auto* instanced = dynamic_cast<SubRendererGpuInstanced*>(renderer->currentSubRenderer());
    ASSERT_NE(instanced, nullptr);
    ASSERT_EQ(instanced->batches().size(), 1u);
    // Rock A and Rock B share one mesh and stand still, so they form a batch with one transform
    // each. Cart has the same mesh but moves, which keeps it out.
    EXPECT_EQ(instanced->batches()[0].Transforms.size(), 2u);
    EXPECT_EQ(instanced->unbatchables().size(), 2u) << "the moving one and the procedural one";
    // Instanced draws are per batch and submesh: 1 batch times 2 submeshes gives 2. The single
    // draws are Cart's 2 submeshes plus Generated's 1, which gives 3.
    EXPECT_EQ(Count(buffer, RenderCommandKind::DrawMeshInstanced), 2);
    EXPECT_EQ(Count(buffer, RenderCommandKind::DrawRenderer), 3);
    for (const auto& command : buffer.commands()) {
        if (command.kind == RenderCommandKind::DrawMeshInstanced) EXPECT_EQ(command.matrices.size(), 2u);
    }

    // Support is taken away while the renderer is running. The next frame must notice it and swap
    // the strategy, although RenderModeInPlayMode still asks for instancing.
    engine::SystemInfo::SetSupportsInstancing(false);
    Frame();
    EXPECT_EQ(renderer->currentRenderMode(), DepthTextureRenderMode::DrawCulled);
    EXPECT_NE(dynamic_cast<SubRendererCulled*>(renderer->currentSubRenderer()), nullptr);
}

TEST_F(DepthTextureRendererTest, ABatchRebuiltTwiceWithinFiveSecondsWarnsOnce) {
    LogCapture log;
    DepthTextureRenderer* renderer = Renderer(DepthTextureRenderMode::DrawGpuInstanced);
    const auto rock = Cube("Rock");
    Group("Rock A", rock, {0, 0, 0});
    Frame();
    // The batch built in the first frame changes twice: Rock B joins it here and leaves it again
    // below. A frame runs after each change so that each one leads to a rebuild of its own.
    RenderThisToDepthTexture* second = Group("Rock B", rock, {3, 0, 0});
    Frame();
    second->gameObject()->SetActive(false);
    Frame();
    int warnings = 0;
    for (const auto& message : log.Messages(engine::LogType::Warning)) {
        // Only messages with this text are counted, so other warnings logged in the meantime do
        // not disturb the result.
        warnings += message.find("Matrix cache invalidated more than once") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_NE(renderer, nullptr);
}

TEST_F(DepthTextureRendererTest, RemovingFromTheMiddleKeepsTheSlotsPackedAndTheMovingSlotsRight) {
    RenderThisToDepthTexture* a = Group("A", Cube("Rock"), {0, 0, 0});
    RenderThisToDepthTexture* b = Group("B", Cube("Rock"), {1, 0, 0});
    RenderThisToDepthTexture* c = Group("C", Cube("Rock"), {2, 0, 0}, true);
    DepthTextureGroups groups{engine::Handle<RenderThisToDepthTexture>(a), engine::Handle<RenderThisToDepthTexture>(b),
                              engine::Handle<RenderThisToDepthTexture>(c)};
    CullingGroupData data(*camera, groups);
    EXPECT_EQ(data.BoundingSpheres().size(), 203u);
    // Three groups of one renderer fill slots 0 to 2, so the last used index is 2 while the array
    // itself is much longer. The slots behind that index are empty.
    EXPECT_EQ(data.LastNonNullIndexInArray(), 2);
    EXPECT_EQ(data.MovingRenderers().at(c->RendererDatas[0].get()), 2);

    // Removal fills the gap with the last slot instead of shifting the rest: [A, B, C] becomes [C,
    // B, empty]. The order is not kept, so every index stored elsewhere, such as C's entry among
    // the moving renderers, must change along with it, here from 2 to 0.
    data.RemoveElements(*a);
    EXPECT_EQ(data.LastNonNullIndexInArray(), 1);
    EXPECT_EQ(data.RendererDatas()[0], c->RendererDatas[0]) << "the last slot moved into the freed one";
    EXPECT_EQ(data.RendererDatas()[1], b->RendererDatas[0]);
    EXPECT_EQ(data.RendererDatas()[2], nullptr);
    EXPECT_EQ(data.MovingRenderers().at(c->RendererDatas[0].get()), 0);
    // The engine's group must be told the new count as well, which is the last used index plus
    // one: 1 + 1 = 2.
    EXPECT_EQ(data.CullingGroup()->boundingSphereCount(), 2);

    // A moving sphere follows its renderer before each draw.
    c->transform()->SetPosition({7, 0, 0});
    // The sphere to update is found through the moving renderer's slot. C now has slot 0, so its x
    // of 7 must arrive there; with the old index 2 an unused sphere would be moved and C would be
    // culled at its former place.
    data.UpdateMovingSpheres();
    EXPECT_FLOAT_EQ(data.BoundingSpheres()[0].position.x, 7.0f);

    LogCapture log;
    data.Dispose();
    // B still holds a slot at this point, so the warning comes from the disposal and not from an
    // unknown group.
    data.RemoveElements(*b);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "CullingGroup is already disposed"));
}

TEST_F(DepthTextureRendererTest, DisablingTheRendererTakesItsBuffersOffEveryCamera) {
    DepthTextureRenderer* renderer = Renderer(DepthTextureRenderMode::DrawUnoptimized);
    Group("Rock", Cube("Rock", 3), {0, 0, 0});
    // One group with three submeshes gives three single draws, as this mode neither batches nor
    // culls.
    EXPECT_EQ(Count(Frame(), RenderCommandKind::DrawRenderer), 3);
    renderer->gameObject()->SetActive(false);
    // No frame runs in between: the buffer has to come off the camera at the moment of disabling,
    // or the camera would go on executing its last recording.
    EXPECT_EQ(camera->commandBufferCount(), 0);
    EXPECT_TRUE(renderer->cameraToCommandBufferMap().empty());
    EXPECT_EQ(DepthTextureRenderer::CurrentInstance(), renderer) << "stays the instance until another is enabled";
}

}  // namespace
}  // namespace tolvan::testing
