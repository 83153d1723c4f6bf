// Placement maths: Euler conventions, world/local conversions, hierarchy operations.

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/math/Math.h"

namespace tolvan::engine::testing {
namespace {

constexpr float Tol = 1e-4f;

// The components are compared one by one with non-fatal checks, so a failure names its axis and
// the other two are still reported.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = Tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

struct RotateCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Roll is applied first, then pitch, then yaw, and a positive pitch tips forward downwards. The
// row with 90 in both x and z tells the order apart: right rolls to (0,1,0), then pitch takes it
// to (0,0,1). With pitch first, right would stay as it is and the roll would end at (0,1,0).
TEST(EulerTest, RotatesZThenXThenYLeftHanded) {
    const float c38 = std::cos(38.0f * Mathf::Deg2Rad);
    const float s38 = std::sin(38.0f * Mathf::Deg2Rad);
    // Sine and cosine of 45 degrees are equal, so one constant serves both horizontal parts of the
    // camera row: pitch turns forward into (0, -s38, c38), and yaw splits c38 evenly between x and
    // z.
    const float s45 = std::sqrt(0.5f);
    const std::vector<RotateCase> cases = {
        {{0, 90, 0}, Vector3::forward, {1, 0, 0}},                      // yaw right turns forward to +x
        {{90, 0, 0}, Vector3::forward, {0, -1, 0}},                     // pitch 90 looks down
        {{0, 0, 90}, Vector3::right, {0, 1, 0}},                        // roll turns right to up
        {{90, 0, 90}, Vector3::right, {0, 0, 1}},                       // z first, then x
        {{90, 90, 0}, Vector3::forward, {0, -1, 0}},                    // x, then y (down stays down)
        {{0, 180, 0}, Vector3::right, {-1, 0, 0}},                      // the mirrored facing of a flipped row
        {{38, 45, 0}, Vector3::forward, {s45 * c38, -s38, s45 * c38}},  // the default camera
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

// Angles outside the range wrap, as -10 becomes 350 and 370 becomes 10. The same triple comes back
// because every pitch here lies within 90 degrees of level; a pitch of 100 describes the same
// rotation as (80, 180, 180). At 270, yaw and roll turn about one line, and the reading with both
// at zero is expected.
TEST(EulerTest, ReadsBackInZeroTo360) {
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{30, 45, 60}, {30, 45, 60}}, {{-10, 370, 0}, {350, 10, 0}}, {{270, 0, 0}, {270, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},   {{0, 0, -45}, {0, 0, 315}},    {{10, 200, 300}, {10, 200, 300}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << in.x << "," << in.y << "," << in.z);
        ExpectNear(Quaternion::Euler(in).eulerAngles(), expected, 2e-3f);
    }
}

TEST(QuaternionTest, LookRotationAngleAndFromTo) {
    ExpectNear(Quaternion::LookRotation(Vector3(1, 0, 0)) * Vector3::forward, Vector3(1, 0, 0));
    ExpectNear(Quaternion::LookRotation(Vector3(0, 0, -1)).eulerAngles(), Vector3(0, 180, 0), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::right) * Vector3::up, Vector3::right);
    // Opposite vectors leave the axis open, since their cross product is zero, so the test fixes
    // where up ends and not which way it turns.
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);
    const Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.0f, 1e-2f);
    const Quaternion lerped = Quaternion::Lerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
    // Blending the components halfway and stopping there gives a squared length of (1 + cos 45°) /
    // 2, about 0.854. A result of 1 means that Lerp normalizes.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
}

TEST(MathfTest, RoundingAndAngles) {
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding away from zero
    // would give 1 and 3.
    const std::vector<std::pair<float, int>> rounding = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},  {-0.5f, 0},
                                                         {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const auto& [value, expected] : rounding) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
    // Out of int's range and NaN saturate instead of being converted undefined.
    constexpr float inf = std::numeric_limits<float>::infinity();
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // 3e9 is finite yet above 2147483647, so handling infinity alone is not enough. NaN has no
    // side to saturate to and is pinned to the lower bound.
    for (const auto& [value, expected] : std::vector<std::pair<float, int>>{
             {inf, top}, {-inf, bottom}, {3e9f, top}, {-3e9f, bottom}, {std::nanf(""), bottom}}) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
        EXPECT_EQ(Mathf::FloorToInt(value), expected) << value;
        EXPECT_EQ(Mathf::CeilToInt(value), expected) << value;
    }
    // The result is the signed shortest turn: 10 - 350 is -340, which is the same as +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // An empty range yields 0 in place of a division by zero; in the next check, 1.5 is clamped to
    // 1.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_GT(Mathf::FloatEpsilon, 0.0f);
    EXPECT_EQ(Mathf::FloatEpsilon / 2.0f, 0.0f) << "the smallest positive float";
}

TEST(ColorTest, HtmlStrings) {
    EXPECT_EQ(ColorUtility::TryParseHtmlString("#FF000080")->ToColor32(), Color32(255, 0, 0, 128));
    EXPECT_EQ(ColorUtility::TryParseHtmlString("#0f0")->ToColor32(), Color32(0, 255, 0, 255));
    EXPECT_EQ(ColorUtility::TryParseHtmlString("teal")->ToColor32(), Color32(0, 128, 128, 255));
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#12345").has_value());
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#GG0000").has_value());
    // 0.5 * 255 is 127.5, which has to round up to 128, hex 80, rather than truncate to 7F.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
}

// These tests create GameObjects and so need the engine fixture; the maths suites above work on
// plain values without one.
class TransformTest : public EngineTest {};

// A point goes through scale, then rotation, then translation: (0,0,1) doubles to (0,0,2), yaw 90
// turns it to (2,0,0), and the parent's position makes it (12,0,0).
TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(Vector3(10, 0, 0));
    parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("C", parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero);
    child->transform()->SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child->transform()->position(), Vector3(12, 0, 0));
    ExpectNear(child->transform()->forward(), Vector3(1, 0, 0));
    ExpectNear(child->transform()->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent->transform()->TransformPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
    ExpectNear(parent->transform()->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
    ExpectNear(child->transform()->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), Vector3(12, 0, 0));
    ExpectNear(child->transform()->worldToLocalMatrix().MultiplyPoint3x4(Vector3(12, 0, 0)), Vector3::zero);
    // The setter runs that chain backwards: subtracting the parent's position leaves (0,4,0), the
    // inverse yaw keeps it, and halving gives (0,2,0).
    child->transform()->SetPosition(Vector3(10, 4, 0));
    ExpectNear(child->transform()->localPosition(), Vector3(0, 2, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition(Vector3(5, 0, 0));
    parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld);
        GameObject* child = GameObject::Create("C");
        child->transform()->SetPosition(Vector3(1, 2, 3));
        child->transform()->SetParent(parent->transform(), keepWorld);
        if (keepWorld) {
            ExpectNear(child->transform()->position(), Vector3(1, 2, 3));
            ExpectNear(child->transform()->rotation() * Vector3::forward, Vector3::forward);
        } else {
            ExpectNear(child->transform()->localPosition(), Vector3(1, 2, 3));
            // Yaw 90 maps the local (1,2,3) to (3,2,-1) before the parent's offset of 5 is added.
            ExpectNear(child->transform()->position(), Vector3(5 + 3, 2, -1));
        }
    }
}

TEST_F(TransformTest, MirroringByNegativeScale) {
    GameObject* row = GameObject::Create("Row");
    row->transform()->SetLocalScale(Vector3(-1, 1, 1));
    GameObject* crate = GameObject::Create("Crate", row->transform());
    crate->transform()->SetLocalPosition(Vector3(2, 0, 0));
    ExpectNear(crate->transform()->position(), Vector3(-2, 0, 0));
    // The sign has to survive; a scale taken from the lengths of the matrix columns would report
    // +1.
    ExpectNear(crate->transform()->lossyScale(), Vector3(-1, 1, 1));
}

TEST_F(TransformTest, SetWorldPoseFromMatrix) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition(Vector3(1, 0, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("C", parent->transform());
    const Matrix4x4 pose = Matrix4x4::TRS(Vector3(3, 4, 5), Quaternion::Euler(0, 30, 0), Vector3(4, 4, 4));
    child->transform()->SetWorldPose(pose);
    ExpectNear(child->transform()->position(), Vector3(3, 4, 5));
    ExpectNear(child->transform()->eulerAngles(), Vector3(0, 30, 0), 1e-3f);
    // The pose is in world units, so the local scale is 4 / 2. The local position likewise becomes
    // (1, 2, 2.5), from (3 - 1, 4, 5) halved.
    ExpectNear(child->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TransformTest, HierarchyOrderFindAndAncestry) {
    GameObject* root = GameObject::Create("Root");
    Transform* r = root->transform();
    GameObject* a = GameObject::Create("a", r);
    GameObject* b = GameObject::Create("b", r);
    GameObject* c = GameObject::Create("c", r);
    GameObject* deep = GameObject::Create("deep", b->transform());
    EXPECT_EQ(r->Find("b/deep"), deep->transform());
    EXPECT_EQ(r->Find("b"), b->transform());
    EXPECT_EQ(r->Find("deep"), nullptr) << "only direct children by name";
    EXPECT_EQ(r->Find("B"), nullptr) << "exact names";
    EXPECT_TRUE(deep->transform()->IsChildOf(r));
    EXPECT_TRUE(r->IsChildOf(r));
    EXPECT_FALSE(r->IsChildOf(deep->transform()));
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    // The order goes from a, b, c to c, a, b, so a moves to index 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(r->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, which gives c, b, a.
    a->transform()->SetSiblingIndex(99);
    EXPECT_EQ(r->GetChild(2), a->transform());
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(r->GetChild(2), b->transform());

    // A parent inside its own subtree is refused.
    r->SetParent(deep->transform());
    // Accepting the call would close a loop of root, b, deep and root again, and a walk up the
    // parents would not end.
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Root/b/deep"), deep);
    deep->transform()->SetParent(nullptr);
    EXPECT_EQ(deep->transform()->root(), deep->transform());
    EXPECT_EQ(root->scene(), deep->scene());
}

TEST_F(TransformTest, LayerTagAndFinds) {
    GameObject* object = GameObject::Create("Spawn");
    object->SetTag("SpawnpointGift");
    object->SetLayer(13);
    // 32 is out of range and ignored, so the earlier 13 stays.
    object->SetLayer(32);
    EXPECT_EQ(object->layer(), 13);
    EXPECT_EQ(GameObject::FindWithTag("SpawnpointGift"), object);
    object->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("SpawnpointGift"), nullptr) << "finds see active objects only";
    EXPECT_EQ(GameObject::Find("Spawn"), nullptr);
}

}  // namespace
}  // namespace tolvan::engine::testing
