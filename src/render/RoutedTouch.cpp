/*
 * Puts a routed touch into words, with the kind choosing the phrase and small helpers adding
 * place, id or name.
 */
#include "render/RoutedTouch.h"

#include <fmt/format.h>

namespace tolvan {

namespace {

// Height is left out: (3.5, 2.0, -1.04) prints as "(3.5, -1.0)".
std::string OnGround(const engine::Vector3& at) { return fmt::format("({:.1f}, {:.1f})", at.x, at.z); }

// 0 counts as an id; only negative ones fall back to the quoted name.
std::string Named(const RoutedTouch& touch) {
    return touch.objectId >= 0 ? std::to_string(touch.objectId) : "'" + touch.objectName + "'";
}

std::string UiNamed(const RoutedTouch& touch) {
    return touch.objectName.empty() ? "ui" : "ui " + touch.objectName;
}

}  // namespace

std::string RoutedTouch::Describe() const {
    switch (kind) {
        case Kind::Ui: return UiNamed(*this);
        case Kind::Object: return "tap object " + Named(*this);
        case Kind::Ground: return "ground " + OnGround(worldPosition);
        case Kind::Nothing: return "nothing " + OnGround(worldPosition);
        case Kind::Drag: return "drag";
        case Kind::DragItem: return "drag item";
        case Kind::LongPress: return "long press building " + Named(*this);
        case Kind::Pinch: return "pinch";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace tolvan
