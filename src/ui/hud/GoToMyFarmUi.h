#pragma once

// The head-up display's button that takes the player home: from a friend's farm or the own
// house to the own farm, from a friend's house to that friend's farm, and from the stand-in
// friend's farm home. It is a tutorial target and takes taps once the scene has synchronised.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Image;
}
class TolvanButton;

class GoToMyFarmUi : public BaseUi {
public:
    static constexpr const char* UiIdentifier = "HUD.ReturnToFarmButton";

    engine::Handle<TolvanButton> farmButton;
    engine::Handle<engine::Image> icon;

    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void OnFarmButtonClicked();

private:
    void WireButton();
    bool wired = false;
};

}  // namespace tolvan
