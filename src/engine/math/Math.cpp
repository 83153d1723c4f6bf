/*
 * Holds the scalar, vector, rotation, matrix, box and colour arithmetic of the engine, as
 * functions without shared mutable state. The interpolation and angle functions build on Clamp01
 * and Repeat. Rotations are quaternions, with angles in degrees at the interface and radians
 * inside; glm does the matrix products, inverses and conversions. Degenerate input such as a
 * zero-length vector mostly gets a fixed answer, zero or identity, instead of a division by zero.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace tolvan::engine {

// --- Mathf -----------------------------------------------------------------------------------

float Mathf::Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float Mathf::InverseLerp(float a, float b, float value) {
    // An empty range would divide by zero, so it gives 0 whatever the value.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the motion exactly, with no overshoot or rounding
    // remainder. From 0 towards 10 by 3 the steps are 3, 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// floor, unlike truncation, keeps negative input in range: t = -1 with length 3 gives -1 + 3 = 2.
// The clamp catches results that rounding pushes just outside. A length of 0 gives NaN.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float Mathf::PingPong(float t, float length) {
    // The period is there and back. With length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2, on the
    // way down.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
float Mathf::DeltaAngle(float current, float target) {
    // Repeat brings the difference into one turn, and the part above 180 becomes a turn the other
    // way. From 350 to 10 gives 20, from 10 to 350 gives 340 and so -20. Exactly half a turn stays
    // +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The result is not wrapped: from 350 to 10 with t = 1 it is 370.
    return a + delta * Clamp01(t);
}
namespace {
// A float outside int's range (or NaN) cannot be converted in C++ without undefined
// behaviour; such values saturate, and NaN becomes int's minimum as x86 hardware gives.
int SaturatingToInt(float whole) {
    if (std::isnan(whole)) return std::numeric_limits<int>::min();
    // 2147483648 is exact as a float while int's maximum is not, hence the test with >=. The lower
    // bound is itself a valid int, so there the test is a strict <.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace
// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float value) {
    // nearbyint uses the current rounding mode, which is round-half-to-even by default.
    return SaturatingToInt(std::nearbyint(value));
}
float Mathf::Round(float value) { return std::nearbyint(value); }
int Mathf::FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int Mathf::CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }
// Zero counts as positive, so the result is never 0.
float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1000 it is about 0.001. The small
    // constant term is needed near zero, where the relative part vanishes and the strict < would
    // find two zeros unequal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}
float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently. t = 0.25 becomes
    // 0.15625, so from 0 to 10 gives 1.5625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// --- Vectors ---------------------------------------------------------------------------------

const Vector2 Vector2::zero{0.0f, 0.0f};
const Vector2 Vector2::one{1.0f, 1.0f};
const Vector2 Vector2::up{0.0f, 1.0f};
const Vector2 Vector2::down{0.0f, -1.0f};
const Vector2 Vector2::left{-1.0f, 0.0f};
const Vector2 Vector2::right{1.0f, 0.0f};

float Vector2::magnitude() const { return std::sqrt(x * x + y * y); }
float Vector2::sqrMagnitude() const { return x * x + y * y; }
Vector2 Vector2::normalized() const {
    const float m = magnitude();
    // Vectors too short to have a reliable direction give zero, so callers can detect the case by
    // testing the result for zero length.
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2::zero;
}
float Vector2::Distance(const Vector2& a, const Vector2& b) { return Vector2(a - b).magnitude(); }
float Vector2::Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float m = d.magnitude();
    // The second test matters when maxDistanceDelta is negative: with current equal to target, the
    // division below would be by zero.
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}
Vector2 Vector2::Scale(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }

const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
const Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
const Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
const Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
const Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
const Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
const Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
const Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3::zero;
}
Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float m = d.magnitude();
    if (m <= maxDistanceDelta || m == 0.0f) return target;
    return current + d / m * maxDistanceDelta;
}
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector. Projecting (3, 4,
    // 0) on (2, 0, 0) gives 6 / 4 = 1.5 times the normal, which is (3, 0, 0).
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return Vector3::zero;
    return onNormal * (Dot(v, onNormal) / sqr);
}
// With a zero normal Project returns zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can put the cosine of parallel vectors slightly above 1, where acos would return
    // NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // From forward to right the cross product points along up, so about the up axis the angle is
    // +90, and -90 the other way round. Opposite vectors have a zero cross product and give +180.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}
Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // Comparing squares avoids the square root for vectors that are short enough. (3, 4, 0) with a
    // limit of 2.5 becomes (1.5, 2, 0).
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

const Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
const Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

// --- Quaternion ------------------------------------------------------------------------------

const Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// The axis may have any length, since it is normalised here; one too short to normalise gives
// identity. A quaternion holds the sine and cosine of half the angle.
Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(n.x * s, n.y * s, n.z * s, std::cos(half));
}

// The rightmost factor acts first, so the turn is about z, then x, then y. eulerAngles takes the
// matrix apart by this same order, so the two must change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}
Quaternion Quaternion::Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360.
    if (d >= 360.0f) d -= 360.0f;
    // Values a hair below zero wrap to 360 - tiny, which reads as 360 after rounding.
    if (d > 359.9999f) d = 0.0f;
    return d;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // R = Ry(y) * Rx(x) * Rz(z): m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x,
    // m10 = cos x sin z, m11 = cos x cos z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(static_cast<const glm::quat&>(*this)));
    // glm stores matrices by column, so this swaps the indexes to let the formulas read as row and
    // column.
    auto at = [&](int row, int col) { return m[col][row]; };
    // The clamp keeps asin from returning NaN when rounding takes the sine past 1. As asin covers
    // only -90 to 90, other x angles come back as an equal rotation: Euler(100, 0, 0) reads as
    // (80, 180, 180).
    const float sx = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey;
    float ez;
    // Near 90 degrees cos x is almost 0, and both atan2 calls would work on rounding noise.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(at(0, 2), at(2, 2));
        ez = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: z folds into y.
        ez = 0.0f;
        // With z taken as 0 the first column is (cos y, 0, -sin y). Euler(90, 30, 10) therefore
        // reads as about (90, 20, 0), the same rotation.
        ey = std::atan2(-at(2, 0), at(0, 0));
    }
    return Vector3(Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg));
}

Quaternion Quaternion::normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-15f) return identity;
    return Quaternion(x / len, y / len, z / len, w / len);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    // The three axes are built by cross products, so up only has to lie roughly upwards; the true
    // up, u, is derived from f and r. A zero up gives a zero r and takes the fallback below.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: any perpendicular will do.
        return FromToRotation(Vector3::forward, f);
    }
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m;
    // The columns are where the right, up and forward axes end up after the rotation.
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return Quaternion(glm::quat_cast(m)).normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity;
    // For opposite vectors the general formula would give a zero quaternion, and any axis
    // perpendicular to a will do for the half turn. Crossing with right finds one unless a lies
    // along right, when up is used.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and the dot product is cos of the full angle; sin / (1 +
    // cos) is the tangent of half the angle, so normalising gives the wanted quaternion. At 90
    // degrees the parts 1 and 1 become 0.707 each.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    // A quaternion and its negation are the same rotation. Flipping b when the dot product is
    // negative makes the path take the shorter way round.
    if (cosTheta < 0.0f) {
        end = Quaternion(-b.x, -b.y, -b.z, -b.w);
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) approaches 0 and the weights below would lose
    // precision, while a normalised straight blend is almost the same.
    if (cosTheta > 0.9995f) return Lerp(a, end, t);
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return Quaternion(a.x * sa + end.x * sb, a.y * sa + end.y * sb, a.z * sa + end.z * sb, a.w * sa + end.w * sb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // The sign picks the nearer of b and its negation, as Slerp does.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Quaternion(a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u).normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the limit of 1 keeps acos in its domain.
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // acos gives half the turn, hence the doubling. Rotations less than about 0.16 degrees apart
    // read as 0, which makes RotateTowards finish on its target.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a step of 30, t is 1/3. A negative step is clamped to 0
    // by Slerp, so it never turns away from the target.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return Quaternion(glm::inverse(static_cast<const glm::quat&>(q)));
}

// --- Matrix4x4 -------------------------------------------------------------------------------

const Matrix4x4 Matrix4x4::identity{};

Matrix4x4 Matrix4x4::Translate(const Vector3& v) { return Matrix4x4(glm::translate(glm::mat4(1.0f), glm::vec3(v))); }
Matrix4x4 Matrix4x4::Scale(const Vector3& v) { return Matrix4x4(glm::scale(glm::mat4(1.0f), glm::vec3(v))); }
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return Matrix4x4(glm::mat4_cast(static_cast<const glm::quat&>(q))); }
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Normalising first keeps a quaternion of another length from adding a scale of its own.
    glm::mat4 m = glm::mat4_cast(static_cast<const glm::quat&>(rotation.normalized()));
    // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, so a
    // point is scaled, then rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return Matrix4x4(m);
}
Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(static_cast<const glm::mat4&>(*this))); }
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const glm::vec4 r = static_cast<const glm::mat4&>(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    // The division is needed for projection matrices, whose w varies with the point. A w of 0 is
    // taken as 1 to avoid dividing by zero.
    const float w = r.w == 0.0f ? 1.0f : r.w;
    return Vector3(r.x / w, r.y / w, r.z / w);
}
// Skips the division by w, so it matches MultiplyPoint just for matrices whose last row is 0, 0,
// 0, 1, such as those from TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const glm::vec4 r = static_cast<const glm::mat4&>(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    return Vector3(r.x, r.y, r.z);
}
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    // With w = 0 the translation column has no effect, as fits a direction or an offset.
    const glm::vec4 r = static_cast<const glm::mat4&>(*this) * glm::vec4(v.x, v.y, v.z, 0.0f);
    return Vector3(r.x, r.y, r.z);
}
Vector3 Matrix4x4::GetPosition() const { return Vector3((*this)[3].x, (*this)[3].y, (*this)[3].z); }
Vector3 Matrix4x4::lossyScale() const {
    // Each column is a transformed axis, and its length is the scale along that axis.
    const Vector3 sx((*this)[0].x, (*this)[0].y, (*this)[0].z);
    const Vector3 sy((*this)[1].x, (*this)[1].y, (*this)[1].z);
    const Vector3 sz((*this)[2].x, (*this)[2].y, (*this)[2].z);
    float det = glm::determinant(glm::mat3(*this));
    // Column lengths cannot show a mirror, but the determinant's sign can. Which axis was mirrored
    // is lost: Scale((1, -2, 3)) reads back as (-1, 2, 3).
    const float sign = det < 0.0f ? -1.0f : 1.0f;
    // A negative determinant is a mirror; it is put on x, as a mirrored object usually is.
    return Vector3(sx.magnitude() * sign, sy.magnitude(), sz.magnitude());
}
Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    glm::mat3 m(*this);
    // Dividing by the signed scale also takes out the mirror, leaving a proper rotation that
    // quat_cast can convert. For Scale((1, -2, 3)) that is a half turn about z. A zero column is
    // left alone to avoid dividing by zero.
    if (s.x != 0.0f) m[0] /= s.x;
    if (s.y != 0.0f) m[1] /= s.y;
    if (s.z != 0.0f) m[2] /= s.z;
    return Quaternion(glm::quat_cast(m)).normalized();
}

// --- Bounds, Rect ----------------------------------------------------------------------------

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}
// Only the sides the point lies beyond move. The box's present content always stays inside, so a
// zero-size box at the origin keeps the origin.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
void Bounds::Encapsulate(const Bounds& b) {
    // For a box along the axes, two opposite corners are enough to cover all of it.
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}
// The amount is added to the full size, half on each side: Expand(2) takes extents of 1 to 2 and a
// size of 2 to 4.
void Bounds::Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min();
    const Vector3 mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}
// Boxes that only touch count as intersecting, since every comparison includes equality. One axis
// with a gap is enough to separate them.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
// Clamps each coordinate to the box, so a point inside is returned unchanged.
Vector3 Bounds::ClosestPoint(const Vector3& p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }

Rect Rect::MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
}
// The lower edges belong to the rectangle and the upper ones do not, so a point on the border
// between two adjoining rectangles is in one of them.
bool Rect::Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
bool Rect::Overlaps(const Rect& o) const {
    // The comparisons are strict, so rectangles that share only an edge do not overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

// --- Colours ---------------------------------------------------------------------------------

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::red{1, 0, 0, 1};
const Color Color::green{0, 1, 0, 1};
const Color Color::blue{0, 0, 1, 1};
// This is 255, 235, 4 in bytes, so it differs from the name "yellow" in TryParseHtmlString, which
// gives 255, 255, 0.
const Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
const Color Color::cyan{0, 1, 1, 1};
const Color Color::magenta{1, 0, 1, 1};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1};
const Color Color::clear{0, 0, 0, 0};

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

namespace {
// Clamping first keeps values above 1 from wrapping round in the byte. lround takes halves away
// from zero, so 0.5 gives 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

Color32 Color::ToColor32() const { return Color32(ToByte(r), ToByte(g), ToByte(b), ToByte(a)); }
Color Color32::ToColor() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        // Checked before any conversion because nibble assumes a hexadecimal digit. A lone "#"
        // passes this loop but is refused by its length below.
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            return (std::tolower(static_cast<unsigned char>(c)) - 'a') + 10;
        };
        // Alpha starts at 255, so the forms without alpha digits are opaque.
        std::uint8_t v[4] = {0, 0, 0, 255};
        if (hex.size() == 3 || hex.size() == 4) {
            // Multiplying by 17 repeats the digit: "#f80" means the same as "#ff8800".
            for (size_t i = 0; i < hex.size(); ++i) v[i] = static_cast<std::uint8_t>(nibble(hex[i]) * 17);
        } else if (hex.size() == 6 || hex.size() == 8) {
            for (size_t i = 0; i < hex.size() / 2; ++i)
                v[i] = static_cast<std::uint8_t>(nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]));
        } else {
            return std::nullopt;
        }
        return Color32(v[0], v[1], v[2], v[3]).ToColor();
    }
    struct Named {
        const char* name;
        std::uint32_t rgba;
    };
    static const Named names[] = {
        {"red", 0xff0000ff},       {"cyan", 0x00ffffff},   {"blue", 0x0000ffff},    {"darkblue", 0x0000a0ff},
        {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff},  {"lime", 0x00ff00ff},
        {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},  {"silver", 0xc0c0c0ff},  {"grey", 0x808080ff},
        {"gray", 0x808080ff},      {"black", 0x000000ff},  {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},
        {"maroon", 0x800000ff},    {"green", 0x008000ff},  {"olive", 0x808000ff},   {"navy", 0x000080ff},
        {"teal", 0x008080ff},      {"aqua", 0x00ffffff},   {"magenta", 0xff00ffff},
    };
    std::string lower(text);
    // Names match in any letter case, but spaces are not trimmed, so " red" is not found.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : names) {
        if (lower == n.name) {
            // The table packs red in the highest byte and alpha in the lowest; each cast keeps the
            // low eight bits after the shift. For orange, 0xffa500ff shifted by 16 is 0xffa5,
            // giving a green of 0xa5.
            return Color32(static_cast<std::uint8_t>(n.rgba >> 24), static_cast<std::uint8_t>(n.rgba >> 16),
                           static_cast<std::uint8_t>(n.rgba >> 8), static_cast<std::uint8_t>(n.rgba))
                .ToColor();
        }
    }
    return std::nullopt;
}

// Alpha is dropped and no "#" is written, so the caller must add one before TryParseHtmlString can
// read the text back.
std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c = color.ToColor32();
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}
std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c = color.ToColor32();
    // Eight digits and the terminating zero take nine of the ten bytes.
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace tolvan::engine
