/*
 * Finds the subtrees to lay out and runs the four passes over each. RebuildMarked climbs from the
 * enabled groups and fitters to their topmost controllers, drops heads that lie under another
 * head, and passes the rest to ForceRebuildLayoutImmediate. That lists the active nodes parents
 * first, then walks the list backwards for inputs and forwards for placement.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutComponentCache.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

namespace {

// An inactive object, or a child without a rect transform, ends the descent, so its whole subtree
// stays out of the rebuild.
void PreOrder(RectTransform* rt, std::vector<RectTransform*>& out) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    out.push_back(rt);
    for (Transform* child : rt->children())
        if (RectTransform* c = RectTransform::Of(child)) PreOrder(c, out);
}

// Calls `call` on each of the enabled components of one layout kind (found once per rebuild).
template <typename T, typename Call>
void ForEnabled(const std::vector<std::pair<const Component*, T*>>& found, Call call) {
    // The cached lists never change during the rebuild; enabled state is read at each call.
    for (const auto& [component, t] : found)
        if (component->isActiveAndEnabled()) call(t);
}

void SetLayout(LayoutComponentCache& cache, const std::vector<RectTransform*>& nodes, bool horizontal) {
    for (RectTransform* rt : nodes) {
        const LayoutComponents& found = cache.For(rt);
        // Self controllers first, then groups.
        ForEnabled(found.selfControllers, [horizontal](ILayoutSelfController* c) {
            horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        });
        ForEnabled(found.groups,
                   [horizontal](ILayoutGroup* g) { horizontal ? g->SetLayoutHorizontal() : g->SetLayoutVertical(); });
    }
}

// Casts the components directly, since RebuildMarked asks this before a rebuild has installed its
// cache.
bool IsController(const RectTransform* rt) {
    for (const auto& c : rt->gameObject()->components())
        if (dynamic_cast<const ILayoutController*>(c.get()) != nullptr && c->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) return;
    ++rebuildCount_;
    std::vector<RectTransform*> nodes;
    PreOrder(root, nodes);
    // Becomes the current cache here and must live through all four passes, as size questions
    // asked by the components go through it too.
    LayoutComponentCache cache;
    // Backwards means children before parents, so a group can total sizes its children have
    // already computed.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        ForEnabled(cache.For(*it).elements, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    SetLayout(cache, nodes, true);
    // Runs only after the widths are placed, because a height may depend on the width, as with
    // wrapped text.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        ForEnabled(cache.For(*it).elements, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    SetLayout(cache, nodes, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    // Every layout is rebuilt at the render step; nothing needs remembering.
}

void LayoutRebuilder::RebuildMarked() {
    std::vector<RectTransform*> roots;
    auto consider = [&](Component* c) {
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (rt == nullptr || !c->isActiveAndEnabled()) return;
        // The topmost controller of a chain of controllers heads the rebuild.
        RectTransform* head = rt;
        // The climb stops at the first parent that is no enabled controller. With group A, plain
        // object B below it and group C below B, C becomes its own head and is dropped later
        // because it lies under A.
        for (Transform* p = rt->parent(); p != nullptr; p = p->parent()) {
            auto* prt = dynamic_cast<RectTransform*>(p);
            if (prt == nullptr || !IsController(prt)) break;
            head = prt;
        }
        // Siblings under one controller reach the same head; keeping it once avoids repeated
        // rebuilds.
        if (std::find(roots.begin(), roots.end(), head) == roots.end()) roots.push_back(head);
    };
    for (LayoutGroup* g : std::vector<LayoutGroup*>(LayoutGroup::EnabledGroups())) consider(g);
    for (ContentSizeFitter* f : std::vector<ContentSizeFitter*>(ContentSizeFitter::EnabledFitters())) consider(f);
    // Leave out heads inside another head's subtree.
    std::vector<RectTransform*> heads;
    for (RectTransform* r : roots) {
        bool covered = false;
        // Compared with the full list rather than the heads kept so far, so the order of
        // registration does not matter.
        for (RectTransform* other : roots)
            if (other != r && r->IsChildOf(other)) covered = true;
        if (!covered) heads.push_back(r);
    }
    for (RectTransform* h : heads) ForceRebuildLayoutImmediate(h);
}

}  // namespace tolvan::engine
