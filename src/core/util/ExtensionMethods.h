#pragma once

// Small stateless helpers the whole client calls on objects of other types: conversions
// between ground-plane, engine and wire vectors, calls of optional callbacks, map lookups
// with a default, small array operations and a log-friendly text of an argument list.
// The helpers that read design records live with them (world/RecordExtensionMethods.h).
//
// The ground plane of the world is the engine's x-z plane: a 2D vector (x, y) on the
// ground stands for the world point (x, height, y). Wire vectors carry the engine's axes
// unchanged and unscaled.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <polyclipping/clipper.hpp>

#include "core/util/Vector2Int.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/PathModule.h"
#include "protocol/Vector2IntModule.h"
#include "protocol/Vector3fModule.h"

namespace tolvan {

class ExtensionMethods {
public:
    // ---- Vector conversions ---------------------------------------------------------

    static engine::Vector2 ToV2(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector2 ToV2(const engine::Vector4& v) { return {v.x, v.z}; }
    static engine::Vector3 ToV3(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector3 ToV3(const engine::Vector2& v, float yValue) { return {v.x, yValue, v.y}; }
    static engine::Vector3 ToV3(const protocol::Vector3fModule& v) { return {v.x, v.y, v.z}; }

    // The polygon-clipping code's integer points: 1 world unit is ClipperScale steps, rounded
    // to the nearest step, halves to even (12.5 steps give 12). A 3D point keeps x and z.
    static constexpr float ClipperScale = 100.0f;
    static ClipperLib::IntPoint ToInt(const engine::Vector2& v);
    static ClipperLib::IntPoint ToInt(const engine::Vector3& v);
    static engine::Vector2 ToV2(const ClipperLib::IntPoint& p);
    static engine::Vector3 ToV3(const ClipperLib::IntPoint& p);
    static float ToClipperScalar(float value) { return value * ClipperScale; }
    static protocol::Vector3fModule ToV3Module(const engine::Vector3& v) {
        return protocol::Vector3fModule(v.x, v.y, v.z);
    }
    static protocol::Vector2IntModule ToV2IntModule(const Vector2Int& v) {
        return protocol::Vector2IntModule(v.x, v.y);
    }
    static protocol::PathModule ToPathModule(std::span<const engine::Vector3> waypoints);
    // (cos r, 0, sin r) × magnitude.
    static engine::Vector3 RadianToVector3(float radians, float magnitude);
    // Component-wise a / b.
    static engine::Vector3 Divide(const engine::Vector3& a, const engine::Vector3& b) {
        return {a.x / b.x, a.y / b.y, a.z / b.z};
    }

    // ---- Scene hierarchy and layers ------------------------------------------------

    // The object and every descendant that is active in the hierarchy.
    static void SetLayer(engine::GameObject* object, int newLayer) { SetLayer(object, newLayer, false); }
    // The object and every descendant; inactive ones only with includeInactive.
    static void SetLayer(engine::GameObject* object, int newLayer, bool includeInactive);
    // Enables or disables every renderer of the object and its active descendants; a null
    // object logs "gameObject is NULL!" and changes nothing.
    static void SetAllRenderersEnabledStateTo(engine::GameObject* object, bool newState);
    // Destroys the object of every direct child, last child first, at the end of the frame.
    static void DestroyChildren(engine::Transform* transform);
    // The same, at once.
    static void DestroyChildrenImmediate(engine::Transform* transform);
    // A new object under the parent at local position zero, identity rotation and scale
    // one; a UI object (rectangle transform) exactly when the parent has one.
    static engine::GameObject* CreateEmptyChild(engine::GameObject* parent, std::string name);
    static engine::GameObject* CreateEmptyChild(engine::GameObject* parent, std::string name, bool isUiObject);
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        return object->GetOrAddComponent<T>();
    }
    // True only for a reference that was never set; a destroyed object is not null.
    template <typename T>
    static bool IsReallyNull(const engine::Handle<T>& reference) {
        return reference.IsReallyNull();
    }
    template <typename T>
    static bool IsReallyNull(const T* reference) {
        return reference == nullptr;
    }
    // The names from the root down to the object, joined by "|".
    static std::string GetHierarchyPath(const engine::GameObject* object);

    // ---- Optional callbacks ---------------------------------------------------------

    // Invokes the callback when it is set; an unset one does nothing.
    template <typename... Params, typename... Args>
    static void Call(const std::function<void(Params...)>& callback, Args&&... args) {
        if (callback) {
            callback(std::forward<Args>(args)...);
        }
    }

    // Runs the action when maybeObject is set, otherwise logs the message as an error.
    // For a weak engine handle, "set" means assigned: a destroyed object still counts as
    // present (IsReallyNull).
    template <typename T>
    static void CallOrLogIfNull(const T* maybeObject, const std::function<void()>& action, std::string_view message) {
        if (maybeObject != nullptr) {
            Call(action);
        } else {
            engine::Debug::LogError(message);
        }
    }
    // clang-format off
    template <typename Handle>
        requires requires(const Handle& h) { h.IsReallyNull(); }
    static void CallOrLogIfNull(const Handle& maybeObject, const std::function<void()>& action,
                                std::string_view message) {
        if (!maybeObject.IsReallyNull()) {
            Call(action);
        } else {
            engine::Debug::LogError(message);
        }
    }
    // clang-format on

    // ---- Maps and arrays ------------------------------------------------------------

    template <typename Map, typename Key>
    static typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key,
                                                       const typename Map::mapped_type& defaultValue) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : defaultValue;
    }
    // The provider runs only for a missing key; its result is not stored.
    // clang-format off
    template <typename Map, typename Key, typename Provider>
        requires std::is_invocable_r_v<typename Map::mapped_type, Provider&>
    static typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key, Provider&& defaultValueProvider) {
        const auto found = map.find(key);
        if (found != map.end()) {
            return found->second;
        }
        return defaultValueProvider();
    }
    // clang-format on

    template <typename TInput, typename TResult, typename Function>
    static std::vector<TResult> MapToArray(const std::vector<TInput>& list, Function&& mapFunction) {
        std::vector<TResult> result;
        result.reserve(list.size());
        for (const TInput& element : list) {
            result.push_back(mapFunction(element));
        }
        return result;
    }
    template <typename TInput, typename Function>
    static auto MapToArray(const std::vector<TInput>& list, Function&& mapFunction) {
        using TResult = std::decay_t<std::invoke_result_t<Function&, const TInput&>>;
        return MapToArray<TInput, TResult>(list, std::forward<Function>(mapFunction));
    }

    // Exchanges two elements in place; an index outside the list throws std::out_of_range.
    template <typename T>
    static std::vector<T>& Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
        std::swap(list.at(indexA), list.at(indexB));
        return list;
    }

    template <typename T>
    static std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
        std::vector<T> result;
        result.reserve(x.size() + y.size());
        result.insert(result.end(), x.begin(), x.end());
        result.insert(result.end(), y.begin(), y.end());
        return result;
    }

    // ---- Text -----------------------------------------------------------------------

    // "{ '1', 'a' }"; no elements give "{ }".
    static std::string AsString(std::span<const std::string> texts);
    // Each argument as fmt prints it; a null pointer or an empty optional shows as "null".
    template <typename... Args>
    static std::string AsStringOf(const Args&... args) {
        const std::vector<std::string> texts{ToText(args)...};
        return AsString(texts);
    }

private:
    // The UI toolkit's rectangle transform, by its registered name.
    static constexpr std::string_view kRectTransformType = "Engine.RectTransform";

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return "null";
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
            return value == nullptr ? std::string("null") : std::string(value);
        } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
            return value == nullptr ? std::string("null") : ToText(*value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? ToText(*value) : std::string("null");
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }
};

}  // namespace tolvan
