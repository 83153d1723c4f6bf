#pragma once

// Marks a world object as a tutorial target: from its creation to its destruction it is
// registered in the world registry under its identifier; hiding it changes nothing.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class WorldObjectIdentifier : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    std::string worldIdentifier;
};

}  // namespace tolvan
