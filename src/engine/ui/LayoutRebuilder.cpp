#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

namespace {

void PreOrder(RectTransform* rt, std::vector<RectTransform*>& out) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    out.push_back(rt);
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) PreOrder(c, out);
}

template <typename T>
std::vector<T*> Enabled(RectTransform* rt) {
    std::vector<T*> found;
    for (const auto& c : rt->gameObject()->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->isActiveAndEnabled()) found.push_back(t);
    return found;
}

void SetLayout(const std::vector<RectTransform*>& nodes, bool horizontal) {
    for (RectTransform* rt : nodes) {
        // Self controllers first, then groups.
        for (ILayoutSelfController* c : Enabled<ILayoutSelfController>(rt))
            horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        for (ILayoutGroup* g : Enabled<ILayoutGroup>(rt))
            horizontal ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
}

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
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) e->CalculateLayoutInputHorizontal();
    SetLayout(nodes, true);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) e->CalculateLayoutInputVertical();
    SetLayout(nodes, false);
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
        for (Transform* p = rt->parent(); p != nullptr; p = p->parent()) {
            auto* prt = dynamic_cast<RectTransform*>(p);
            if (prt == nullptr || !IsController(prt)) break;
            head = prt;
        }
        if (std::find(roots.begin(), roots.end(), head) == roots.end()) roots.push_back(head);
    };
    for (LayoutGroup* g : std::vector<LayoutGroup*>(LayoutGroup::EnabledGroups())) consider(g);
    for (ContentSizeFitter* f : std::vector<ContentSizeFitter*>(ContentSizeFitter::EnabledFitters())) consider(f);
    // Leave out heads inside another head's subtree.
    std::vector<RectTransform*> heads;
    for (RectTransform* r : roots) {
        bool covered = false;
        for (RectTransform* other : roots)
            if (other != r && r->IsChildOf(other)) covered = true;
        if (!covered) heads.push_back(r);
    }
    for (RectTransform* h : heads) ForceRebuildLayoutImmediate(h);
}

}  // namespace tolvan::engine
