#pragma once

// Marks a UI object as a tutorial target: while enabled it is registered in the UI registry
// under its identifier.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class UiElementIdentifier : public engine::Component {
public:
    static void RegisterType();

    void OnEnable() override;
    void OnDisable() override;

    std::string identifier;
};

}  // namespace tolvan
