#pragma once

// One line of a corner menu's order table: a kind of element and, for kinds with several
// instances, which one. Kinds match exactly, so a derived element is not taken for its base.

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/IHudMenuItemWithUniqueId.h"

namespace tolvan {

class HudMenuUiItemOrderEntry : public IHudMenuItemWithUniqueId {
public:
    using Collector = std::function<std::vector<engine::Component*>(engine::Transform*)>;

    template <typename T>
    static HudMenuUiItemOrderEntry Of(int uniqueId = -1) {
        return HudMenuUiItemOrderEntry(&NameOf<T>, &CollectExactly<T>, uniqueId);
    }

    int UniqueId() const override { return uniqueId; }
    // Read when asked: the kind may register its name after the table was built.
    std::string ComponentType() const { return nameOf(); }
    // Every element of the kind at or below `root`, inactive ones included, in hierarchy order.
    std::vector<engine::Component*> Collect(engine::Transform* root) const { return collect(root); }

private:
    HudMenuUiItemOrderEntry(std::string (*nameOf_)(), Collector collect_, int uniqueId_)
        : nameOf(nameOf_), collect(std::move(collect_)), uniqueId(uniqueId_) {}

    template <typename T>
    static std::string NameOf() {
        return engine::TypeRegistry::Of<T>().shortName();
    }

    template <typename T>
    static std::vector<engine::Component*> CollectExactly(engine::Transform* root) {
        std::vector<engine::Component*> found;
        if (root == nullptr) return found;
        for (T* component : root->gameObject()->GetComponentsInChildren<T>(true)) {
            if (typeid(*component) == typeid(T)) found.push_back(component);
        }
        return found;
    }

    std::string (*nameOf)();
    Collector collect;
    int uniqueId;
};

}  // namespace tolvan
