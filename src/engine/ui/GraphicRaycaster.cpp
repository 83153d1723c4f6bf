/*
 * Lists the graphics of one canvas in draw order, then tests them from last to first so that the
 * topmost hit comes out first. A graphic's place in that list becomes the depth of its result,
 * which lets hits be ordered later without walking the hierarchy again. The two priorities rank
 * whole canvases against each other and are 0 unless the canvas is a screen-space overlay.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

namespace {
void Collect(Transform* t, Canvas* owner, std::vector<Graphic*>& out) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy()) return;
    // The owner is exempt, so a canvas that overrides sorting can still collect its own graphics.
    // A disabled nested canvas does not end the walk; graphics under it are dropped later by
    // IsDrawn.
    if (Canvas* c = object->GetComponent<Canvas>(); c && c != owner && c->isActiveAndEnabled()) {
        if (c->overrideSorting) return;  // draws (and is hit) on its own
    }
    // A parent goes in before its children and siblings follow in child order, so a later index is
    // drawn on top.
    for (Graphic* g : object->GetComponents<Graphic>()) out.push_back(g);
    for (Transform* child : t->children()) Collect(child, owner, out);
}
}  // namespace

std::vector<Graphic*> GraphicRaycaster::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (Canvas* c = canvas()) Collect(transform(), c, out);
    return out;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c != nullptr && c->renderMode == RenderMode::ScreenSpaceOverlay) return c->EffectiveSortingOrder();
    return 0;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c == nullptr || c->renderMode != RenderMode::ScreenSpaceOverlay) return 0;
    // Later-enabled overlay canvases of the same order draw on top.
    const auto sorted = Canvas::SortedDrawCanvases();
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] == c->rootCanvas() || sorted[i] == c) return static_cast<int>(i);
    return 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (c == nullptr || !c->isActiveAndEnabled() || c->renderMode == RenderMode::WorldSpace) return;
    const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
    std::vector<RaycastResult> hits;
    // With three graphics the depths tested are 2, 1, 0, while index counts the accepted hits from
    // 0. If the middle one misses, the results are depth 2 with index 0 and depth 0 with index 1.
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        Graphic* g = graphics[static_cast<std::size_t>(depth)];
        if (!g->raycastTarget || !g->IsDrawn()) continue;
        if (!g->ContainsScreenPoint(eventData.position)) continue;
        if (ignoreReversedGraphics) {
            const Vector3 facing = g->transform()->rotation() * Vector3::forward;
            // A graphic turned 180 degrees about y gives -1 and is skipped; one seen exactly
            // edge-on gives 0 and is skipped as well.
            if (Vector3::Dot(facing, Vector3::forward) <= 0.0f) continue;
        }
        if (!g->Raycast(eventData.position)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = 0.0f;
        r.index = static_cast<float>(hits.size());
        r.depth = depth;
        r.sortingOrder = c->EffectiveSortingOrder();
        r.screenPosition = eventData.position;
        r.worldPosition = Vector3(eventData.position.x, eventData.position.y, g->transform()->position().z);
        r.worldNormal = Vector3::back;
        hits.push_back(r);
    }
    // Appends, so hits already in results from other raycasters stay.
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace tolvan::engine
