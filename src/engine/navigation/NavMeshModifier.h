#pragma once

// NavMeshModifier: changes how the sources of its object (and, with applyToChildren, of the
// objects below it) enter a surface's build: another area, or left out. The nearest enabled
// modifier wins.

#include "engine/scene/Component.h"

namespace tolvan::engine {

class NavMeshModifier : public Component {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;
    bool applyToChildren = true;

    // The modifier that applies to sources of `object`: the first enabled one on the object,
    // or on an ancestor with applyToChildren; nullptr if none.
    static const NavMeshModifier* Find(const GameObject* object);
};

}  // namespace tolvan::engine
