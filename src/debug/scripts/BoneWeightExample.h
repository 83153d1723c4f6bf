#pragma once

// A skinning sample for test scenes: a quad of two bones whose lower edge swings forward
// and back along z over a two-second loop while the upper edge stays put.

#include "engine/scene/Component.h"

namespace tolvan {

class BoneWeightExample : public engine::Component {
public:
    static void RegisterType();
    static constexpr const char* ClipName = "test";

    void Start() override;
};

}  // namespace tolvan
