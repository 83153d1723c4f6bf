#pragma once

// The engine's value types, thin over glm and always in float.
//
// Conventions: left-handed, +Y up, +Z forward, angles in degrees. Quaternion::Euler(x, y, z)
// applies z first, then x, then y (q = Ry * Rx * Rz); eulerAngles() reads back in [0, 360).
// Vector3 / Quaternion / Matrix4x4 derive from their glm type, so glm functions and operators
// work on them and glm results convert back implicitly.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tolvan::engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), as the engine defines its epsilon.
    static constexpr float FloatEpsilon = 1.401298464e-45f;
    static constexpr float Infinity = __builtin_huge_valf();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    // Clamped to [0, 1] in t.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Shortest signed difference of two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Half rounds to the even neighbour (2.5 → 2, 3.5 → 4).
    static int RoundToInt(float value);
    static float Round(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    static float Sign(float value);  // 1 for value >= 0, else -1
    static bool Approximately(float a, float b);
    static float SmoothStep(float from, float to, float t);
};

struct Vector2 : glm::vec2 {
    using glm::vec2::vec2;
    constexpr Vector2() : glm::vec2(0.0f) {}
    constexpr Vector2(const glm::vec2& v) : glm::vec2(v) {}

    static const Vector2 zero, one, up, down, left, right;

    float magnitude() const;
    float sqrMagnitude() const;
    Vector2 normalized() const;

    static float Distance(const Vector2& a, const Vector2& b);
    static float Dot(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 Scale(const Vector2& a, const Vector2& b);
};

struct Vector3 : glm::vec3 {
    using glm::vec3::vec3;
    constexpr Vector3() : glm::vec3(0.0f) {}
    constexpr Vector3(const glm::vec3& v) : glm::vec3(v) {}
    constexpr Vector3(const Vector2& v) : glm::vec3(v.x, v.y, 0.0f) {}

    static const Vector3 zero, one, up, down, left, right, forward, back;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors too short to normalise.
    Vector3 normalized() const;

    static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a - b).magnitude(); }
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Unsigned angle in degrees.
    static float Angle(const Vector3& from, const Vector3& to);
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return Vector3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return Vector3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    }
};

struct Vector4 : glm::vec4 {
    using glm::vec4::vec4;
    constexpr Vector4() : glm::vec4(0.0f) {}
    constexpr Vector4(const glm::vec4& v) : glm::vec4(v) {}

    static const Vector4 zero, one;
};

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const Vector2Int&) const = default;
    Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    Vector2Int operator-(const Vector2Int& o) const { return {x - o.x, y - o.y}; }
    Vector2Int operator*(int s) const { return {x * s, y * s}; }
    explicit operator Vector2() const { return Vector2(float(x), float(y)); }
};

struct Quaternion : glm::quat {
    // (x, y, z, w) in the engine's order; glm's own constructor takes w first.
    constexpr Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
    constexpr Quaternion(float x_, float y_, float z_, float w_) : glm::quat(w_, x_, y_, z_) {}
    constexpr Quaternion(const glm::quat& q) : glm::quat(q) {}

    static const Quaternion identity;

    // Degrees; z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler);
    // Degrees in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    // Identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise lerp along the shorter arc, normalised.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& q);
    // Degrees between the two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b);
};

inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return Quaternion(static_cast<const glm::quat&>(a) * static_cast<const glm::quat&>(b));
}
inline Vector3 operator*(const Quaternion& q, const glm::vec3& v) {
    return Vector3(static_cast<const glm::quat&>(q) * static_cast<const glm::vec3&>(v));
}

struct Matrix4x4 : glm::mat4 {
    Matrix4x4() : glm::mat4(1.0f) {}
    Matrix4x4(const glm::mat4& m) : glm::mat4(m) {}

    static const Matrix4x4 identity;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Scale(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);

    Matrix4x4 inverse() const;
    Vector3 MultiplyPoint(const Vector3& p) const;  // with perspective divide
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;

    // Decomposition of a TRS matrix.
    Vector3 GetPosition() const;
    Vector3 lossyScale() const;
    Quaternion rotation() const;
    // Row r, column c (glm stores columns).
    float Get(int row, int column) const { return (*this)[column][row]; }
};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return Matrix4x4(static_cast<const glm::mat4&>(a) * static_cast<const glm::mat4&>(b));
}

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& bounds);
    void Expand(float amount);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    bool operator==(const Bounds&) const = default;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax);

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return Vector2(x, y); }
    Vector2 size() const { return Vector2(width, height); }
    Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
    bool Contains(const Vector2& point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    static Color Lerp(const Color& a, const Color& b, float t);
    Color32 ToColor32() const;
    bool operator==(const Color&) const = default;
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

struct ColorUtility {
    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a colour name (red, cyan, blue, darkblue,
    // lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black, orange, brown,
    // maroon, green, olive, navy, teal, aqua, magenta); nothing for anything else.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    // "RRGGBB" / "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace tolvan::engine
