#pragma once

// Puts the text of a fixed key (with the global placeholder values) into the text
// component on the same object when the component starts. It is not refreshed later: a
// language change reloads the scene, which starts the components anew.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class LocaBehavior : public engine::Component {
public:
    std::string LocaKey;

    void Start() override { Refresh(); }
    void Refresh();

    static void RegisterType();
};

}  // namespace tolvan
