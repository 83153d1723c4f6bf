/*
 * Answers size questions by scanning an object's layout elements and choosing one value by
 * priority. The size getters pass a small reader to Property, which walks the elements through
 * ForEachElement: from the running rebuild's cache if there is one, otherwise by casting each
 * component. IgnoresLayout takes the same two routes. Enabled state is read at each question on
 * both, so a component switched off mid-rebuild stops counting at once.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutComponentCache.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

namespace {

// Calls `visit(component, element)` for each layout element on the object.
template <typename Visit>
void ForEachElement(const RectTransform* rect, Visit&& visit) {
    if (LayoutComponentCache* cache = LayoutComponentCache::Current()) {
        for (const auto& [component, element] : cache->For(rect).elements) visit(*component, *element);
        return;
    }
    for (const auto& c : rect->gameObject()->components()) {
        if (const auto* element = dynamic_cast<const ILayoutElement*>(c.get())) visit(*c, *element);
    }
}

// Keeps the value of the highest priority seen so far. With 50 and 80 at priority 0 and -1 at
// priority 1 the result is 80; if the last one says 30 instead, the result is 30, although it is
// smaller.
template <typename Read>
float Property(const RectTransform* rect, Read read, float fallback) {
    if (rect == nullptr) return 0.0f;
    float value = fallback;
    // A floor below ordinary priorities, so the first element with an opinion replaces the
    // fallback.
    int priority = -1000000;
    ForEachElement(rect, [&](const Component& c, const ILayoutElement& element) {
        if (!c.isActiveAndEnabled()) return;
        const float v = read(element);
        // Has to come before the priority comparison, or an element without an opinion would shut
        // out those of lower priority.
        if (v < 0.0f) return;
        const int p = element.layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    });
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = axis == 0 ? Property(
                                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                      : Property(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // The two sizes may come from different elements, so they can conflict: min 100 with preferred
    // 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // Null counts as ignored, so a caller that skips ignored children skips it too.
    if (rect == nullptr) return true;
    if (LayoutComponentCache* cache = LayoutComponentCache::Current()) {
        for (const auto& [component, ignorer] : cache->For(rect).ignorers) {
            // One enabled ignorer saying yes is enough; another saying no does not bring the
            // object back.
            if (component->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
        }
        return false;
    }
    for (const auto& c : rect->gameObject()->components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
        if (ignorer != nullptr && c->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace tolvan::engine
