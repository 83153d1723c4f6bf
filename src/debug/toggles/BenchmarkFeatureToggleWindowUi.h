#pragma once

// The benchmark scene's switch window, which folds into an icon button and opens again
// from it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class TolvanButton;

class BenchmarkFeatureToggleWindowUi : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<TolvanButton> closeButton;
    engine::Handle<TolvanButton> minimizedIconButton;
    engine::Handle<engine::GameObject> windowRoot;

    // True folds the window into the icon, false opens it again.
    void Minimize(bool doMinimize);

    void Awake() override;
};

}  // namespace tolvan
