/*
 * Converts vectors to and from the clipper's integer grid and to path messages, edits object
 * hierarchies and formats text for logs. Grid conversions to integers go through ToClipperInt, so
 * they share one rule for rounding and range. The hierarchy helpers check their object or
 * transform for null before using it.
 */
#include "core/util/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Renderer.h"

namespace tolvan {

namespace {

// Rounds to the nearest integer step, halves to even; NaN is 0 and the ends saturate.
ClipperLib::cInt ToClipperInt(float value) {
    // The product is computed in float and only then widened, so it has float precision.
    const double scaled = static_cast<double>(value * ExtensionMethods::ClipperScale);
    if (std::isnan(scaled)) return 0;
    // Just below 2^63, about 9.22e18, so the final cast stays within a 64-bit integer; converting
    // an out-of-range double is undefined behaviour.
    constexpr double limit = 9.2e18;
    if (scaled >= limit) return std::numeric_limits<ClipperLib::cInt>::max();
    if (scaled <= -limit) return std::numeric_limits<ClipperLib::cInt>::min();
    return static_cast<ClipperLib::cInt>(std::nearbyint(scaled));
}

}  // namespace

ClipperLib::IntPoint ExtensionMethods::ToInt(const engine::Vector2& v) {
    return ClipperLib::IntPoint(ToClipperInt(v.x), ToClipperInt(v.y));
}

ClipperLib::IntPoint ExtensionMethods::ToInt(const engine::Vector3& v) {
    return ClipperLib::IntPoint(ToClipperInt(v.x), ToClipperInt(v.z));
}

engine::Vector2 ExtensionMethods::ToV2(const ClipperLib::IntPoint& p) {
    return {static_cast<float>(p.X) / ClipperScale, static_cast<float>(p.Y) / ClipperScale};
}

engine::Vector3 ExtensionMethods::ToV3(const ClipperLib::IntPoint& p) {
    return {static_cast<float>(p.X) / ClipperScale, 0.0f, static_cast<float>(p.Y) / ClipperScale};
}

void ExtensionMethods::SetAllRenderersEnabledStateTo(engine::GameObject* object, bool newState) {
    if (object == nullptr) {
        engine::Debug::LogError("gameObject is NULL!");
        return;
    }
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(false)) {
        renderer->SetEnabled(newState);
    }
}

protocol::PathModule ExtensionMethods::ToPathModule(std::span<const engine::Vector3> waypoints) {
    protocol::PathModule path;
    path.points.reserve(waypoints.size());
    for (const engine::Vector3& waypoint : waypoints) {
        path.points.push_back(ToV3Module(waypoint));
    }
    return path;
}

// The angle turns from +x toward +z: 0 with magnitude 5 gives (5, 0, 0), and a quarter turn gives
// about (0, 0, 5).
engine::Vector3 ExtensionMethods::RadianToVector3(float radians, float magnitude) {
    return engine::Vector3(std::cos(radians), 0.0f, std::sin(radians)) * magnitude;
}

void ExtensionMethods::SetLayer(engine::GameObject* object, int newLayer, bool includeInactive) {
    if (object == nullptr) {
        return;
    }
    // Walks inactive objects too and filters them here. The filter also covers the object itself,
    // so an inactive one keeps its layer unless includeInactive is set.
    for (engine::GameObject* each : object->SubtreePreOrder(true)) {
        if (includeInactive || each->activeInHierarchy()) {
            each->SetLayer(newLayer);
        }
    }
}

void ExtensionMethods::DestroyChildren(engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // Destruction is deferred, so the child count does not shrink during the loop and counting
    // down reaches each child once.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
    }
}

void ExtensionMethods::DestroyChildrenImmediate(engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // Immediate destruction detaches the child, so take the last one each time.
    for (int i = transform->childCount() - 1; i >= 0; i = std::min(i - 1, transform->childCount() - 1)) {
        // The loop takes the smaller of the next index and the current last one, in case a
        // destruction removes more than one child. If index 4 is destroyed and two children
        // remain, the next index is 1, not 3.
        engine::Object::DestroyImmediate(transform->GetChild(i)->gameObject());
    }
}

engine::GameObject* ExtensionMethods::CreateEmptyChild(engine::GameObject* parent, std::string name) {
    // Without a parent the new object gets a plain transform.
    const bool parentIsUi = parent != nullptr && parent->GetComponent(kRectTransformType) != nullptr;
    return CreateEmptyChild(parent, std::move(name), parentIsUi);
}

engine::GameObject* ExtensionMethods::CreateEmptyChild(engine::GameObject* parent, std::string name, bool isUiObject) {
    engine::GameObject* child = isUiObject ? engine::GameObject::CreateWithRectTransform(std::move(name))
                                           : engine::GameObject::Create(std::move(name));
    engine::Transform* transform = child->transform();
    // Parenting comes first, so the local values set below are relative to the new parent. A null
    // parent leaves the object at the root.
    transform->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    return child;
}

std::string ExtensionMethods::GetHierarchyPath(const engine::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    // Collected from the object up to the root, then read backwards to put the root first.
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        chain.push_back(t);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The iterator test keeps the separator after a root with an empty name: "" and "a" give
        // "|a", where testing the path alone would give "a".
        if (!path.empty() || it != chain.rbegin()) {
            path += "|";
        }
        path += (*it)->gameObject()->name();
    }
    return path;
}

// Texts are inserted as they are, without escaping, so a quote inside one looks like a delimiter.
// The empty case returns early because front() needs an element.
std::string ExtensionMethods::AsString(std::span<const std::string> texts) {
    if (texts.empty()) {
        return "{ }";
    }
    std::string result = "{ '" + texts.front() + "'";
    for (std::size_t i = 1; i < texts.size(); ++i) {
        result += ", '" + texts[i] + "'";
    }
    result += " }";
    return result;
}

}  // namespace tolvan
