#pragma once

// A controller of one layer with one state and the given parameters: enough for the state
// behaviour cases, which call the behaviours themselves and read the parameters back.

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/animation/AnimatorController.h"

namespace tolvan::testing {

inline std::shared_ptr<engine::AnimatorController> OneStateController(
    const char* stateName, std::initializer_list<std::pair<const char*, engine::AnimatorControllerParameterType>> parameters) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->controllerName = "Character";
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState state;
    state.name = stateName;
    layer.states = {state};
    controller->layerList = {layer};
    for (const auto& [name, type] : parameters) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = name;
        parameter.type = type;
        controller->parameterList.push_back(parameter);
    }
    controller->Finish();
    return controller;
}

}  // namespace tolvan::testing
