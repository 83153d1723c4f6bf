// Command buffers attached to cameras, and the render hooks of frame step 11.

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace tolvan::engine::testing {
namespace {

// Notes each render hook with the camera rendering at the time.
class HookRecorder : public Component {
public:
    // Entries have the form "Object.Hook:Camera", so a single line shows both who was called and
    // which camera was current.
    void OnWillRenderObject() override { Journal().push_back(name() + ".WillRender:" + Current()); }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Journal().push_back(name() + ".RenderImage:" + Current() + (source != nullptr ? " from texture" : "") +
                            (destination == nullptr ? " to screen" : ""));
        // Keeps its old value when no source is given, so a size here shows that the hook ran with
        // a texture.
        if (source != nullptr) sourceSize = {source->width(), source->height()};
    }
    void OnPostRender() override { Journal().push_back(name() + ".PostRender:" + Current()); }
    // Gives "none" outside of rendering, so a hook called at the wrong time shows up in the
    // journal instead of crashing on a null camera.
    static std::string Current() { return Camera::current() != nullptr ? Camera::current()->name() : "none"; }
    Vector2Int sourceSize;
};

class CommandBufferTest : public EngineTest {
protected:
    // The screen and the shader globals are static. They are reset before the camera is made, so
    // each test starts at the default size of 1920x1080 and with nothing published by an earlier
    // one.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Shader::ClearGlobals();
        camera = GameObject::Create("Main")->AddComponent<Camera>();
    }
    // The frame records and the shader globals would otherwise carry cameras and textures of this
    // test into the next, so they are emptied before the base class takes the engine down.
    void TearDown() override {
        Camera::ClearFrameRecords();
        Shader::ClearGlobals();
        EngineTest::TearDown();
    }
    // The mesh is what gives the object bounds, and the bounds decide which cameras see it. A
    // renderer without it would not serve the visibility test.
    MeshRenderer* Cube(const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<MeshFilter>()->SetSharedMesh(MeshLibrary::Get("Cube"));
        return object->AddComponent<MeshRenderer>();
    }
    Camera* camera = nullptr;
};

// The depth-normals pass as it records its buffer: its commands stay in order, it runs before
// the opaque objects, and the published texture is a temporary of the camera's size.
TEST_F(CommandBufferTest, ADepthTextureBufferRunsBeforeForwardOpaque) {
    MeshRenderer* cube = Cube("Cube", {0, 0, 5});
    auto material = std::make_shared<Material>(Shader::Find("Hidden/Internal-DepthNormalsTexture"));
    auto buffer = std::make_shared<CommandBuffer>("Depth Texture");
    const int depthId = Shader::PropertyToID("_DepthTexture");
    // A size of -1 stands for the camera's own, which is only known when the buffer runs; the
    // checks below find 1920x1080.
    buffer->GetTemporaryRT(depthId, -1, -1, 16);
    buffer->SetRenderTarget(depthId);
    buffer->ClearRenderTarget(true, true, Color(0.5f, 0.5f, 0.5f, 1.0f));
    buffer->DrawRenderer(cube, material, 0, -1);
    // The temporary is published under a second, global name, and this must come before the
    // release, while the id still stands for the texture.
    buffer->SetGlobalTexture(Shader::PropertyToID("_TolvanDepthNormalTexture"), depthId);
    buffer->ReleaseTemporaryRT(depthId);
    camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, buffer);

    using Kind = RenderCommandKind;
    std::vector<Kind> kinds;
    // Up to this point the commands are only recorded. Nothing is carried out until the camera
    // renders in a step, so the list can be inspected first.
    for (const RenderCommand& c : buffer->commands()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::GetTemporaryRT, Kind::SetRenderTarget, Kind::ClearRenderTarget,
                                        Kind::DrawRenderer, Kind::SetGlobalTexture, Kind::ReleaseTemporaryRT}));
    EXPECT_EQ(buffer->commands()[2].backgroundColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(buffer->commands()[3].renderer.Get(), cube);

    // Taken before the step and compared after it, so the check does not depend on how many
    // temporaries are in use elsewhere.
    const std::size_t inUse = RenderTexture::TemporariesInUse();
    Step();
    ASSERT_EQ(Camera::frameRecords().size(), 1u);
    const CameraFrameRecord& record = Camera::frameRecords()[0];
    EXPECT_EQ(record.camera.Get(), camera);
    ASSERT_EQ(record.buffersRun.size(), 1u);
    EXPECT_EQ(record.buffersRun[0].first, CameraEvent::BeforeForwardOpaque);
    EXPECT_EQ(record.buffersRun[0].second, "Depth Texture");
    // The global is held as a general texture, so it is cast to read its size and depth. The cast
    // gives null if nothing was published or it is of another type. The texture can still be read
    // after its release.
    auto published = std::dynamic_pointer_cast<RenderTexture>(Shader::GetGlobalTexture("_TolvanDepthNormalTexture"));
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->width(), 1920);
    EXPECT_EQ(published->height(), 1080);
    EXPECT_EQ(published->depth(), 16);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), inUse) << "released within the run";

    // Twice at one event is refused; cleared, it still runs, empty.
    camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, buffer);
    EXPECT_EQ(camera->commandBufferCount(), 1);
    // Clearing removes the commands but not the attachment, so the buffer still has to be removed
    // from the camera separately.
    buffer->Clear();
    EXPECT_TRUE(buffer->commands().empty());
    camera->RemoveCommandBuffer(CameraEvent::BeforeForwardOpaque, buffer);
    Step();
    // The camera still leaves a record for the frame, only without a buffer in it.
    EXPECT_TRUE(Camera::frameRecords().back().buffersRun.empty());
}

TEST_F(CommandBufferTest, AnOutlineBufferRunsBeforeImageEffectsThroughAnIntermediateTexture) {
    // Makes the camera draw into a texture first, which is then the source that OnRenderImage
    // receives.
    camera->forceIntoRenderTexture = true;
    auto* effect = camera->gameObject()->AddComponent<HookRecorder>();
    auto outline = std::make_shared<CommandBuffer>("Outline");
    auto blur = std::make_shared<Material>(Shader::Find("Hidden/FastBlur"));
    const int small = Shader::PropertyToID("_SilhouetteRTID1");
    // A fixed size this time, a quarter of the screen on each side. It must not affect the image
    // effect, whose source is checked at the full 1920x1080.
    outline->GetTemporaryRT(small, 480, 270, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
    outline->SetGlobalVector(Shader::PropertyToID("_Parameter"), Vector4(0.6f, -0.6f, 0, 0));
    outline->Blit(small, small, blur, 3);
    const Matrix4x4 matrices[2] = {Matrix4x4::Translate({1, 0, 0}), Matrix4x4::Translate({2, 0, 0})};
    // The number of instances comes from the array itself, so the recorded command must hold two
    // matrices.
    outline->DrawMeshInstanced(MeshLibrary::Get("Cube"), 0, blur, 0, matrices);
    outline->ReleaseTemporaryRT(small);
    camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, outline);
    auto early = std::make_shared<CommandBuffer>("Early");
    // Attached after the outline but to an earlier event. The order of the events in the frame
    // decides which runs first, not the order of attaching.
    camera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, early);
    Step();
    const CameraFrameRecord& record = Camera::frameRecords().back();
    EXPECT_TRUE(record.intermediateTexture);
    ASSERT_EQ(record.buffersRun.size(), 2u);
    EXPECT_EQ(record.buffersRun[0].second, "Early");
    EXPECT_EQ(record.buffersRun[1].first, CameraEvent::BeforeImageEffects);
    // The value was only recorded earlier; it reaches the shader globals when the buffer runs.
    EXPECT_EQ(Shader::GetGlobalVector("_Parameter"), Vector4(0.6f, -0.6f, 0, 0));
    // The recorded commands are, from index 0: the temporary, the vector, the blit, the instanced
    // draw and the release. So index 3 is the draw and index 2 the blit with pass 3.
    EXPECT_EQ(outline->commands()[3].matrices.size(), 2u);
    EXPECT_EQ(outline->commands()[2].shaderPass, 3);
    EXPECT_EQ(effect->sourceSize, Vector2Int(1920, 1080));
    // The camera's object has no renderer, so there is no WillRender entry, and the image hook
    // comes before the post-render one. A null destination means the screen.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Main.RenderImage:Main from texture to screen", "Main.PostRender:Main"}));
    // Removes all buffers of this one event and leaves those of the others, as the next two checks
    // show.
    camera->RemoveCommandBuffers(CameraEvent::BeforeImageEffects);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffects).size(), 0u);
    EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeForwardOpaque).size(), 1u);
}

// A notice before each camera renders an object whose bounds it sees, with that camera current.
TEST_F(CommandBufferTest, ObjectsHearOfTheCamerasThatSeeThem) {
    MeshRenderer* ahead = Cube("Ahead", {0, 0, 5});
    ahead->gameObject()->AddComponent<HookRecorder>();
    Cube("Behind", {0, 0, -5})->gameObject()->AddComponent<HookRecorder>();
    GameObject::Create("NoRenderer")->AddComponent<HookRecorder>();
    Camera* back = GameObject::Create("Back")->AddComponent<Camera>();
    // Turned by 180 degrees, this camera looks along -Z and sees only the cube at z = -5, while
    // the main one looks along +Z and sees only the cube at z = 5.
    back->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    // The higher depth makes this camera render after the main one, which fixes the order of the
    // journal entries.
    back->depth = 1;
    Step();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Ahead.WillRender:Main", "Behind.WillRender:Back"}));
    EXPECT_EQ(Camera::current(), nullptr) << "only inside the hooks";
    // Outside the culling mask, or disabled: no notice.
    ahead->gameObject()->SetLayer(5);
    // The mask has every bit set except bit 5, the layer that the cube ahead was just moved to.
    camera->cullingMask = ~(1 << 5);
    // The cube behind was seen by this camera alone, so disabling it is enough to end that
    // object's notices.
    back->SetEnabled(false);
    Step();
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace
}  // namespace tolvan::engine::testing
