#pragma once

// Merges a dressed character's parts into one mesh when it first runs, for scenes that test
// the combined look.

#include "engine/scene/Component.h"

namespace tolvan {

class CombineIt : public engine::Component {
public:
    static void RegisterType();
    void Start() override;
};

}  // namespace tolvan
