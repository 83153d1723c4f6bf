#pragma once

// Where a scripted touch lands when its line names a thing instead of pixels: a point of
// the world, or an object found by name. The screen point is worked out when the touch is
// due, through the camera and the layout of that frame, so a script keeps hitting its
// buttons and objects wherever earlier touches left the camera.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

class GameObject;

class TouchTarget {
public:
    // "at": a world point seen through the main camera.
    static TouchTarget AtWorld(const Vector3& world);
    // "on": names separated by '/', the last one the object's and each one before it an
    // ancestor's, higher up the further left ("Window/Close": a "Close" somewhere under a
    // "Window"); `index` picks the n-th such object in hierarchy order, from 1. Nothing for
    // an empty name.
    static std::optional<TouchTarget> OnPath(std::string_view path, int index);

    // Where a tap would go, and whether it answers for the target there: a scene object
    // standing behind another is still on the screen, yet a tap would land on the other.
    struct Aim {
        Vector2 point;
        bool reaches = true;
    };

    // The screen point and whether a tap there reaches the target, or nothing while the
    // target is not there: no such active object, or a point behind the camera or outside
    // the screen.
    std::optional<Aim> AimPoint() const;
    // Whether a tap at this point lands on the target as a scene object: where a finger
    // already rests on a worker who walks on, lifting it there still taps the worker.
    bool SceneObjectUnder(const Vector2& point) const;
    // For log lines: where the matched scene object stands on the ground, "(x, z)", or
    // nothing (nor for a UI element).
    std::string DescribePlace() const;
    // For log lines: "(x, y, z)" or the path as written.
    std::string Describe() const;

    // The matches of the path, active objects only, in hierarchy order.
    std::vector<GameObject*> Matches() const;

private:
    // The n-th match of the path, or nothing (and nothing for a world point).
    const GameObject* Matched() const;

    std::optional<Vector3> world_;
    std::vector<std::string> names_;
    int index_ = 1;
};

}  // namespace tolvan::engine
