#pragma once

// Gives every material of its object and active children one shader whenever it is enabled.

#include <memory>

#include "engine/scene/Component.h"

namespace tolvan {

namespace engine {
class Shader;
}

class ShaderSwitch : public engine::Component {
public:
    static void RegisterType();

    void OnEnable() override;

    std::shared_ptr<engine::Shader> targetShader;
};

}  // namespace tolvan
