#pragma once

// LocaBehavior for a text component that renders rich-text markup.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class LocaBehaviorRichText : public engine::Component {
public:
    std::string LocaKey;

    void Start() override { Refresh(); }
    void Refresh();

    static void RegisterType();
};

}  // namespace tolvan
