/*
 * Answers the drawing and hit questions about one UI element by looking up its hierarchy. The
 * canvas, group alpha and filters are looked up on each call and not cached, so a reparented
 * element needs no refresh here. ContainsScreenPoint tests only the rectangle and Raycast only
 * what may refuse the hit, so a caller needs both.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tolvan::engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    // The nearest canvas decides: if it is disabled, the element is not drawn even under an
    // enabled outer one.
    Canvas* c = canvas();
    return c != nullptr && c->isActiveAndEnabled();
}

float Graphic::VisibleAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(gameObject()); }

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
    // Starts at the element's own object, so its own filters count too; a disabled filter
    // component has no say.
    for (const GameObject* o = gameObject(); o != nullptr; o = o->ParentObject()) {
        for (ICanvasRaycastFilter* filter : o->GetComponents<ICanvasRaycastFilter>()) {
            auto* asComponent = dynamic_cast<Component*>(filter);
            if (asComponent != nullptr && !asComponent->isActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return true;
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    const Rect r = rt->rect();
    // Padding x and z of 10 cut a 100 wide rectangle to 80; -10 each widen it to 120. Points on
    // the edge count as inside.
    const Rect padded = Rect::MinMaxRect(r.xMin() + raycastPadding.x, r.yMin() + raycastPadding.y,
                                         r.xMax() - raycastPadding.z, r.yMax() - raycastPadding.w);
    return local.x >= padded.xMin() && local.x <= padded.xMax() && local.y >= padded.yMin() && local.y <= padded.yMax();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace tolvan::engine
