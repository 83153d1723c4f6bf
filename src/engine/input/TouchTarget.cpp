#include "engine/input/TouchTarget.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan::engine {

namespace {

// The last name is the object's; each one before it names an ancestor above the one
// matched after it, so a path may leave out the levels between.
bool MatchesChain(const GameObject& object, const std::vector<std::string>& names) {
    if (object.name() != names.back()) return false;
    const Transform* at = object.transform()->parent();
    for (auto name = names.rbegin() + 1; name != names.rend(); ++name) {
        while (at != nullptr && at->gameObject()->name() != *name) at = at->parent();
        if (at == nullptr) return false;
        at = at->parent();
    }
    return true;
}

std::optional<Vector2> OnScreen(const Vector3& screen) {
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y) || screen.z <= 0.0f) return std::nullopt;
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(Screen::Width()) ||
        screen.y > static_cast<float>(Screen::Height())) {
        return std::nullopt;
    }
    return Vector2(screen.x, screen.y);
}

std::optional<Vector2> ThroughCamera(const Vector3& world) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return std::nullopt;
    return OnScreen(camera->WorldToScreenPoint(world));
}

// A UI element's centre: in pixels already under an overlay canvas, else through the camera.
std::optional<Vector2> ElementCentre(const GameObject& object, const RectTransform& rect) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (canvas != nullptr) canvas = canvas->rootCanvas();
    if (canvas == nullptr || canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
        const Vector2 centre = RectTransformUtility::ScreenCenter(&rect);
        return OnScreen(Vector3(centre.x, centre.y, 1.0f));
    }
    const Vector2 centre = rect.rect().center();
    return ThroughCamera(rect.TransformPoint(Vector3(centre.x, centre.y, 0.0f)));
}

// What a tap at this screen point lands on first: the object or one of its parts, a UI
// element, or another scene object.
enum class Under { Target, Ui, Other };

Under TopmostAt(const GameObject& object, const Vector2& point) {
    const EventSystem* events = EventSystem::current();
    if (events == nullptr) return Under::Target;
    PointerEventData data;
    data.position = point;
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);
    if (results.empty() || !results.front().gameObject.Exists()) return Under::Other;
    for (const Transform* at = results.front().gameObject->transform(); at != nullptr; at = at->parent())
        if (at == object.transform()) return Under::Target;
    return dynamic_cast<const GraphicRaycaster*>(results.front().module) != nullptr ? Under::Ui : Under::Other;
}

bool TapReaches(const GameObject& object, const Vector2& point) { return TopmostAt(object, point) == Under::Target; }

// Whether a tap at the element's centre lands on it. A window that has only just opened
// has not laid its rows out yet, and a tap at the centre its row will have lands on the
// world behind; the tap waits for the layout instead. An element that takes no rays at all
// (a button's caption, a bare layout box) goes where it is, as the script has it.
bool UiTapReaches(const GameObject& element, const Vector2& point) {
    for (const Graphic* graphic : element.GetComponentsInChildren<Graphic>())
        if (graphic->enabled() && graphic->raycastTarget) return TapReaches(element, point);
    return true;
}

// Where a player would touch a scene object: its pivot, else the middle of one of its
// colliders or a point half-way from there to a corner, whichever a tap reaches first. A
// pivot on the ground below the screen's edge, or one a window or a button covers, is no
// reason to miss a tree whose trunk or a house whose roof is in plain sight. The first point
// on the screen serves when a tap reaches none; it counts as hidden only when other scene
// objects stand in front of every point, since a bubble or a button over an object answers
// for it. Nothing when no point is on the screen.
std::optional<TouchTarget::Aim> SceneObjectPoint(const GameObject& object) {
    std::vector<Vector3> candidates{object.transform()->position()};
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const Bounds bounds = collider->bounds();
        if (bounds.extents == Vector3::zero) continue;
        candidates.push_back(bounds.center);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 toward((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
            candidates.push_back(bounds.center + Vector3::Scale(bounds.extents, toward));
        }
    }
    std::optional<TouchTarget::Aim> firstOnScreen;
    bool hidden = true;
    for (const Vector3& candidate : candidates) {
        const std::optional<Vector2> point = ThroughCamera(candidate);
        if (!point) continue;
        const Under under = TopmostAt(object, *point);
        if (under == Under::Target) return TouchTarget::Aim{*point, true};
        if (under == Under::Ui) hidden = false;
        if (!firstOnScreen) firstOnScreen = TouchTarget::Aim{*point, true};
    }
    if (firstOnScreen) firstOnScreen->reaches = !hidden;
    return firstOnScreen;
}

}  // namespace

TouchTarget TouchTarget::AtWorld(const Vector3& world) {
    TouchTarget target;
    target.world_ = world;
    return target;
}

std::optional<TouchTarget> TouchTarget::OnPath(std::string_view path, int index) {
    TouchTarget target;
    target.index_ = index;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash == start) return std::nullopt;
        target.names_.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (target.names_.empty() || index < 1) return std::nullopt;
    return target;
}

std::vector<GameObject*> TouchTarget::Matches() const {
    std::vector<GameObject*> found;
    if (names_.empty()) return found;
    for (GameObject* object : GameObject::AllObjects(false)) {
        if (object->activeInHierarchy() && MatchesChain(*object, names_)) found.push_back(object);
    }
    return found;
}

const GameObject* TouchTarget::Matched() const {
    if (world_) return nullptr;
    const std::vector<GameObject*> found = Matches();
    if (found.size() < static_cast<std::size_t>(index_)) return nullptr;
    return found[static_cast<std::size_t>(index_ - 1)];
}

std::optional<TouchTarget::Aim> TouchTarget::AimPoint() const {
    const auto aimed = [](const std::optional<Vector2>& point) -> std::optional<Aim> {
        if (!point) return std::nullopt;
        return Aim{*point, true};
    };
    if (world_) return aimed(ThroughCamera(*world_));
    const GameObject* object = Matched();
    if (object == nullptr) return std::nullopt;
    if (const auto* rect = dynamic_cast<const RectTransform*>(object->transform())) {
        const std::optional<Vector2> centre = ElementCentre(*object, *rect);
        if (!centre) return std::nullopt;
        return Aim{*centre, UiTapReaches(*object, *centre)};
    }
    return SceneObjectPoint(*object);
}

bool TouchTarget::SceneObjectUnder(const Vector2& point) const {
    const GameObject* object = Matched();
    if (object == nullptr || dynamic_cast<const RectTransform*>(object->transform()) != nullptr) return false;
    return TapReaches(*object, point);
}

std::string TouchTarget::DescribePlace() const {
    const GameObject* object = Matched();
    if (object == nullptr || dynamic_cast<const RectTransform*>(object->transform()) != nullptr) return {};
    const Vector3 at = object->transform()->position();
    return fmt::format("({:.1f}, {:.1f})", at.x, at.z);
}

std::string TouchTarget::Describe() const {
    if (world_) return fmt::format("({}, {}, {})", world_->x, world_->y, world_->z);
    std::string path;
    for (const std::string& name : names_) path += (path.empty() ? "" : "/") + name;
    return index_ == 1 ? path : fmt::format("{}#{}", path, index_);
}

}  // namespace tolvan::engine
