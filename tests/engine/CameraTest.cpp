// Cameras: main-camera selection, the screen/viewport/world conversions of both projections
// (round trips and worked values), the projection matrix they must agree with, renders as
// records, and bad input.

#include "engine/camera/Camera.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/camera/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"

namespace tolvan::engine::testing {
namespace {

using ::tolvan::testing::LogCapture;

// NaN compares unequal even to itself, so the tests use it only as input and compare the results
// with ordinary values.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Compares each component by itself, so the tolerance is per axis and not a distance. A failure is
// reported at a line inside this helper, which is why the caller passes text that tells its checks
// apart.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

class CameraTest : public EngineTest {
protected:
    // The screen size and the list of render requests are static and outlive a test. Without the
    // reset, a resolution set by one test would change the pixel sizes that the next one expects,
    // and old requests would be counted again.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Camera::ClearRenderRequests();
    }

    // The default tag keeps a camera out of the search for the main camera, so a test has to ask
    // for "MainCamera" by name.
    Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    // The order of creation is the hierarchy order that the later checks depend on: untagged,
    // disabled, hidden, then tagged.
    Camera* untagged = MakeCamera("Untagged");
    Camera* disabled = MakeCamera("Disabled", "MainCamera");
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden", "MainCamera");
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr) << "no enabled camera on an active object carries the tag";

    Camera* tagged = MakeCamera("Tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Hidden was created before tagged, so it takes over as soon as its object is active, although
    // tagged was already the main camera. The choice is made anew rather than kept.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), hidden) << "the first in hierarchy order wins";
    hidden->SetEnabled(false);
    EXPECT_EQ(Camera::main(), tagged);

    // The list is ordered by rising depth, unlike the main camera, which goes by hierarchy.
    // Untagged was created first, yet depth -1 puts tagged ahead of depth 5.
    untagged->depth = 5;
    tagged->depth = -1;
    const std::vector<Camera*> all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u) << "disabled cameras and inactive objects are left out";
    EXPECT_EQ(all[0], tagged);
    EXPECT_EQ(all[1], untagged);

    // The object is gone at once, without a frame step. The two other cameras with the tag are
    // both disabled by now, so no main camera is left.
    Object::DestroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AspectAndPixelSizeFollowTheScreenOrTheTarget) {
    Camera* camera = MakeCamera("Cam");
    EXPECT_EQ(camera->pixelWidth(), 1920);
    EXPECT_EQ(camera->pixelHeight(), 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    // The camera was created before this change, so its aspect has to follow the current screen
    // size and not the size at creation.
    Screen::SetResolution(1080, 2340);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 2340.0f);

    // A target takes the place of the screen: 216 / 216 gives an aspect of 1, whatever the
    // screen's shape.
    camera->targetTexture = std::make_shared<RenderTexture>(216, 216, 24);
    EXPECT_EQ(camera->pixelWidth(), 216);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // A set aspect overrides the one derived from the target until ResetAspect brings back the
    // derived value.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(CameraTest, WorkedValuesOfAPerspectiveCameraLookingAlongZ) {
    Screen::SetResolution(200, 100);
    Camera* camera = MakeCamera("Cam");
    camera->SetFieldOfView(90.0f);  // half height = depth
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // At depth 10 the half height is 10 * tan(45°) = 10, and the 200x100 screen makes the half
    // width 20. So x = 20 lands on the right edge at 200, and x = 5 is a quarter of the way from
    // the centre to that edge: 100 + 0.25 * 100 = 125. The depth passes through unchanged as z.
    for (const Case& c : {Case{{0, 0, 10}, {100, 50, 10}}, Case{{20, 10, 10}, {200, 100, 10}},
                          Case{{-20, -10, 10}, {0, 0, 10}}, Case{{5, 0, 10}, {125, 50, 10}}}) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f, "world → screen");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f, "screen → world");
    }
    // Left-handed: +X is to the right on the screen, +Y up, and the camera looks along +Z.
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 100.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 50.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -10}).z, 0.0f) << "behind the camera has a negative depth";

    // The near plane is at 0.3, where the half height is 0.3 and the half width 0.6; that gives
    // the origin for the top right corner. The z of the screen point has no part in the ray.
    const Ray ray = camera->ScreenPointToRay({200, 100, 0});
    ExpectNear(ray.origin, Vector3(0.6f, 0.3f, 0.3f), 1e-5f, "the ray starts on the near plane");
    ExpectNear(ray.direction, Vector3(2, 1, 1).normalized(), 1e-6f, "through the corner");
}

struct Lens {
    bool orthographic;
    // The vertical field of view in degrees for a perspective lens, half the visible height in
    // world units for an orthographic one.
    float fovOrSize;
    int width;
    int height;
};

// GoogleTest finds this function through the namespace of Lens, so it must stay beside the struct.
// Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const Lens& lens, std::ostream* out) {
    *out << (lens.orthographic ? "orthographic size " : "perspective fov ") << lens.fovOrSize << " on " << lens.width
         << "x" << lens.height;
}

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<Lens> {
protected:
    // What float rounding of world coordinates of this size allows, in pixels at `depth`:
    // the coordinates' resolution over the height the view spans there.
    float PixelSlack(const Camera& camera, float depth) const {
        // An orthographic view has the same height at every depth, while a perspective view grows
        // with it: a 60 degree lens has a half height of about 0.17 at depth 0.3 and 86.6 at depth
        // 150.
        const float halfHeight = camera.orthographic() ? camera.orthographicSize()
                                                       : depth * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // The factor 1.2e-7 is about the relative step of a float, so the error grows with the
        // distance of the coordinates from the origin.
        const float resolution = 2.0f * 1.2e-7f * (camera.position().magnitude() + depth);
        // Small depths need the most slack. With the camera about 23.5 units from the origin, a 60
        // degree lens at depth 0.3 and 1920 pixels gives 5.7e-6 / 0.173 * 1920, about 0.063
        // pixels, plus the fixed 0.001. The larger side is used so that one bound serves both x
        // and y.
        return 1e-3f + resolution / halfHeight * float(std::max(camera.pixelWidth(), camera.pixelHeight()));
    }
};

TEST_P(CameraRoundTripTest, ScreenToWorldToScreenComesBack) {
    const Lens lens = GetParam();
    Screen::SetResolution(lens.width, lens.height);
    Camera* camera = MakeCamera("Cam");
    // The camera is off the origin and turned about all three axes, so a swapped axis, a wrong
    // sign or a forgotten translation cannot cancel out as it might in an unrotated view.
    camera->transform()->SetPosition({3, 12, -20});
    camera->transform()->SetRotation(Quaternion::Euler(35, -20, 5));
    camera->SetOrthographic(lens.orthographic);
    if (lens.orthographic) camera->SetOrthographicSize(lens.fovOrSize);
    else camera->SetFieldOfView(lens.fovOrSize);

    const float w = float(lens.width), h = float(lens.height);
    // Two opposite corners, the centre, an uneven point inside, and a point one pixel from the top
    // left corner, so that errors in scale and in offset both show.
    const std::vector<Vector2> points = {{0, 0}, {w, h}, {w * 0.5f, h * 0.5f}, {w * 0.25f, h * 0.9f}, {1, h - 1}};
    for (const Vector2& p : points) {
        for (float depth : {0.3f, 7.5f, 150.0f}) {
            const Vector3 screen(p.x, p.y, depth);
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            const std::string where =
                "screen (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") at " + std::to_string(depth);
            const float slack = PixelSlack(*camera, depth);
            // This bound is in world units, where only the size of the coordinates counts: about
            // 1.1e-5 at depth 0.3 and 8.3e-5 at depth 150.
            const float worldSlack = 4.0f * 1.2e-7f * (camera->position().magnitude() + depth);
            const Vector3 back = camera->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, slack) << where;
            EXPECT_NEAR(back.y, screen.y, slack) << where;
            EXPECT_NEAR(back.z, depth, worldSlack) << where;
            // The dot product takes only the part along the view axis. Under a perspective lens a
            // corner point lies farther from the camera than its depth, so comparing the plain
            // distance would fail.
            EXPECT_NEAR(Vector3::Dot(world - camera->position(), camera->forward()), depth, worldSlack)
                << where << ": z is the distance along the view axis";
            const Vector3 viewport = camera->ScreenToViewportPoint(screen);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-3f, where);
            const Vector3 viewportBack = camera->WorldToViewportPoint(world);
            // Viewport coordinates run from 0 to 1 over the whole target, so the slack in pixels
            // is divided by the pixel size of that axis.
            EXPECT_NEAR(viewportBack.x, viewport.x, slack / float(camera->pixelWidth())) << where;
            EXPECT_NEAR(viewportBack.y, viewport.y, slack / float(camera->pixelHeight())) << where;

            // The ray through the screen point passes through the world point.
            const Ray ray = camera->ScreenPointToRay(screen);
            // The direction has unit length, so the dot product is the distance along the ray to
            // the point nearest to the world point. What remains between the two is how far the
            // ray misses.
            const Vector3 along = ray.GetPoint(Vector3::Dot(world - ray.origin, ray.direction));
            EXPECT_LT(Vector3::Distance(along, world), 4.0f * worldSlack) << where;
            // Orthographic rays are parallel, so the direction must equal the camera's forward at
            // every screen point, not only at the centre.
            if (lens.orthographic) ExpectNear(ray.direction, camera->forward(), 1e-6f, where);
        }
    }
}

TEST_P(CameraRoundTripTest, ConversionsAgreeWithTheProjectionMatrix) {
    const Lens lens = GetParam();
    Screen::SetResolution(lens.width, lens.height);
    Camera* camera = MakeCamera("Cam");
    camera->transform()->SetPosition({-4, 2, 1});
    camera->transform()->SetRotation(Quaternion::Euler(10, 60, 0));
    camera->SetOrthographic(lens.orthographic);
    if (lens.orthographic) camera->SetOrthographicSize(lens.fovOrSize);
    else camera->SetFieldOfView(lens.fovOrSize);
    // The matrices act on column vectors, so the right-hand one applies first: world to camera,
    // then projection. Swapping them would give a different transform.
    const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const Vector3& viewport : {Vector3(0.5f, 0.5f, 10), Vector3(0.1f, 0.8f, 3), Vector3(1, 0, 400)}) {
        const Vector3 world = camera->ViewportToWorldPoint(viewport);
        const glm::vec4 clip = viewProjection * glm::vec4(world.x, world.y, world.z, 1.0f);
        // After the division by w the visible range is -1 to 1, and half of it plus 0.5 maps that
        // to the viewport's 0 to 1. A viewport x of 0.1, for example, must come from -0.8.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
    // Takes a point on the view axis at the given depth and returns its normalized depth. The
    // division by w is needed for perspective and does no harm for orthographic, where w stays 1.
    const auto ndcDepth = [&](float depth) {
        const Vector3 world = camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
        const glm::vec4 clip = viewProjection * glm::vec4(world.x, world.y, world.z, 1.0f);
        return clip.z / clip.w;
    };
    // The depth range is -1 at the near plane and 1 at the far plane, for both projections. Code
    // that expects a range of 0 to 1 would not agree with this matrix.
    EXPECT_NEAR(ndcDepth(camera->nearClipPlane()), -1.0f, 1e-3f);
    EXPECT_NEAR(ndcDepth(camera->farClipPlane()), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lenses, CameraRoundTripTest,
                         ::testing::Values(Lens{false, 60, 1920, 1080}, Lens{false, 30, 1080, 1920},
                                           Lens{false, 100, 800, 800}, Lens{true, 5, 1920, 1080},
                                           Lens{true, 1, 1080, 2340}, Lens{true, 40, 640, 480}),
                         [](const ::testing::TestParamInfo<Lens>& info) {
                             // The names must be unique within the suite, and the size is cut to a
                             // whole number, as in "Orthographic5_1920x1080". Two lenses of one
                             // kind and resolution that differ only after the decimal point would
                             // collide.
                             const Lens& l = info.param;
                             return std::string(l.orthographic ? "Orthographic" : "Perspective") +
                                    std::to_string(int(l.fovOrSize)) + "_" + std::to_string(l.width) + "x" +
                                    std::to_string(l.height);
                         });

TEST_F(CameraTest, OrthographicWorkedValues) {
    Screen::SetResolution(400, 200);
    Camera* camera = MakeCamera("Cam");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2);  // 4 high, 8 wide
    // Around (1, 1) the view covers x from -3 to 5 and y from -1 to 3, at 50 pixels per unit. The
    // point (5, 3) is therefore at (8 * 50, 4 * 50) = (400, 200).
    camera->transform()->SetPosition({1, 1, 0});
    ExpectNear(camera->WorldToScreenPoint({5, 3, 7}), {400, 200, 7}, 1e-4f, "top right");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 2}), {-3, -1, 2}, 1e-5f, "bottom left");
    // The 99 is ignored: the ray still starts on the near plane at 0.3.
    const Ray ray = camera->ScreenPointToRay({200, 100, 99});
    ExpectNear(ray.origin, {1, 1, 0.3f}, 1e-6f, "near plane");
    // A tolerance of 0 asks for the exact forward vector, which an unrotated camera can deliver.
    ExpectNear(ray.direction, {0, 0, 1}, 0, "forward");
}

TEST_F(CameraTest, BadInputLogsAndGivesTheEmptyAnswer) {
    Camera* camera = MakeCamera("Cam");
    {
        LogCapture log;
        // One bad component is enough for the whole answer to be the zero vector, and each of the
        // three calls logs one error of its own.
        EXPECT_EQ(camera->WorldToScreenPoint({NaN, 0, 1}), Vector3());
        EXPECT_EQ(camera->ScreenToWorldPoint({1, NaN, 1}), Vector3());
        EXPECT_EQ(camera->ScreenPointToRay({NaN, 0, 0}).direction, Vector3());
        EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
    }
    {
        LogCapture log;
        // A value that is not finite leaves the old one in place, here the starting values 60 and
        // 0.3. A finite value outside the range, such as the 0 below, is instead moved to a usable
        // one and kept.
        camera->SetFieldOfView(NaN);
        camera->SetNearClipPlane(std::numeric_limits<float>::infinity());
        EXPECT_EQ(camera->fieldOfView(), 60.0f) << "refused";
        EXPECT_EQ(camera->nearClipPlane(), 0.3f) << "refused";
        EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
        camera->SetFieldOfView(0);
        EXPECT_GT(camera->fieldOfView(), 0.0f) << "held inside the usable range";
        // Put back because the last block of this test uses the same camera again.
        camera->SetFieldOfView(60);
    }
    struct Broken {
        const char* why;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*breakIt)(Camera&);
    };
    // These settings are each accepted when made, or made on the transform, and only turn out
    // unusable when a conversion needs them. That is why the checks call the conversions and not
    // the setters.
    const Broken cases[] = {
        {"near beyond far", [](Camera& c) { c.SetNearClipPlane(2000); }},
        {"near behind a perspective camera", [](Camera& c) { c.SetNearClipPlane(0); }},
        {"zero orthographic size",
         [](Camera& c) {
             c.SetOrthographic(true);
             c.SetOrthographicSize(0);
         }},
        {"placement not finite",
         [](Camera& c) {
             c.transform()->SetPosition({NaN, 0, 0});
         }},
    };
    for (const Broken& c : cases) {
        // Each case gets a fresh camera, so one broken setting cannot hide behind another.
        Camera* broken = MakeCamera(c.why);
        c.breakIt(*broken);
        // Opened after the setting is broken, so only errors from the four calls below are counted
        // and not anything logged while breaking it.
        LogCapture log;
        EXPECT_EQ(broken->WorldToScreenPoint({0, 0, 5}), Vector3()) << c.why;
        EXPECT_EQ(broken->ViewportToWorldPoint({0.5f, 0.5f, 5}), Vector3()) << c.why;
        EXPECT_EQ(broken->ScreenPointToRay({10, 10, 0}).direction, Vector3()) << c.why;
        EXPECT_EQ(broken->projectionMatrix(), Matrix4x4::identity) << c.why;
        // One error for each of the four calls: the failure is reported every time, not just the
        // first. Points and rays fall back to zero vectors, the matrix to identity.
        EXPECT_EQ(log.Messages(LogType::Error).size(), 4u) << c.why;
    }
    {
        // A point in the camera's own plane has no screen position, and is no error.
        LogCapture log;
        // The camera is at the origin, so this point has depth 0 and the perspective division has
        // no result. The answer looks like that of a failure, and only the empty log tells the two
        // apart.
        EXPECT_EQ(camera->WorldToScreenPoint({3, 0, 0}), Vector3());
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(CameraTest, ZeroSizeTargetsAreRaisedToOnePixel) {
    Camera* camera = MakeCamera("Cam");
    LogCapture log;
    // Width and height are each checked on their own, so 0 and -5 log two errors and both become
    // 1.
    camera->targetTexture = std::make_shared<RenderTexture>(0, -5, 16);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    EXPECT_EQ(camera->pixelWidth(), 1);
    EXPECT_EQ(camera->pixelHeight(), 1);
    // The raised size must still be usable for conversions: on one pixel, the viewport corner (1,
    // 1) is also the screen point (1, 1).
    ExpectNear(camera->WorldToScreenPoint(camera->ViewportToWorldPoint({1, 1, 4})), {1, 1, 4}, 1e-5f, "1x1");
}

TEST_F(CameraTest, RenderRecordsOneRequestIntoTheTarget) {
    Camera* camera = MakeCamera("Snapshot");
    camera->SetEnabled(false);  // renders on request only
    auto target = std::make_shared<RenderTexture>(216, 216, 24);
    camera->targetTexture = target;
    // The step between the two renders is what sets their frame numbers one apart. The disabled
    // camera adds no request of its own during the steps, so the list holds exactly two.
    Step();
    camera->Render();
    Step();
    // The first request has to keep the texture it was made with, although the camera's target
    // changes before the list is read.
    camera->targetTexture = nullptr;
    camera->Render();
    const auto& requests = Camera::renderRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].camera.Get(), camera);
    EXPECT_EQ(requests[0].target, target);
    EXPECT_EQ(requests[0].frame + 1, requests[1].frame);
    EXPECT_EQ(requests[1].target, nullptr) << "the screen";
    // The test never creates the texture itself; by the end of the render requests it must exist.
    EXPECT_TRUE(target->IsCreated());
}

TEST_F(CameraTest, SampleCountComesFromTheTargetOrTheGlobalSetting) {
    Camera* camera = MakeCamera("Cam");
    EXPECT_EQ(camera->msaaSamples(), 1) << "the global setting starts off";
    QualitySettings::SetAntiAliasing(4);
    EXPECT_EQ(camera->msaaSamples(), 4);
    {
        LogCapture log;
        // 3 is not a sample count the setting takes. It logs one error and the earlier 4 stays in
        // force.
        QualitySettings::SetAntiAliasing(3);
        EXPECT_EQ(QualitySettings::antiAliasing(), 4);
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    }
    // The last argument is the target's own sample count, and it wins over the global 4.
    camera->targetTexture = std::make_shared<RenderTexture>(64, 64, 24, RenderTextureFormat::Default, 8);
    EXPECT_EQ(camera->msaaSamples(), 8);
    // This switch beats both the target's 8 and the global 4.
    camera->allowMSAA = false;
    EXPECT_EQ(camera->msaaSamples(), 1);
    // The setting is global and does not go away with the camera, so it is turned off again for
    // tests that expect one sample.
    QualitySettings::SetAntiAliasing(0);
}

TEST_F(CameraTest, TemplatesCarryCameras) {
    // The values differ from the starting ones, for example 40 against 60 degrees and 0.1 against
    // 0.3, so a field that is not read shows up. The culling mask 4096 is 1 << 12, which is layer
    // 12 alone.
    const Template t = Template::Parse(R"({"name": "Cam", "tag": "MainCamera", "components": [
        {"$type": "Engine.Camera", "orthographic": true, "orthographicSize": 3.5, "fieldOfView": 40,
         "nearClipPlane": 0.1, "farClipPlane": 50, "depth": 2, "cullingMask": 4096, "allowMSAA": false}]})");
    GameObject* object = t.Instantiate();
    Camera* camera = object->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 3.5f);
    EXPECT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_EQ(camera->farClipPlane(), 50.0f);
    EXPECT_EQ(camera->depth, 2.0f);
    EXPECT_EQ(camera->cullingMask, 4096);
    EXPECT_FALSE(camera->allowMSAA);
    // The tag belongs to the object and not to the component, so this also shows that the template
    // applied it and left the new camera enabled and active.
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace tolvan::engine::testing
