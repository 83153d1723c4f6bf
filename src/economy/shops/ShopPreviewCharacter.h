#pragma once

// The character a shop window tries its parts on: a model of the window's template in the
// window's render-to-texture preview, turned by its rotator, dressed in the own farmer's
// look; and the puff that marks a part put on. The limited and the slot shop share it.

#include <functional>
#include <memory>

#include "avatars/SkinSwapper.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

namespace engine {
class Transform;
}
class BaseWindow;
class PanelRotation;
class PartConfig;
class RenderToTextureUi;

class ShopPreviewCharacter {
public:
    ShopPreviewCharacter() = default;
    ShopPreviewCharacter(const ShopPreviewCharacter&) = delete;
    ShopPreviewCharacter& operator=(const ShopPreviewCharacter&) = delete;
    ~ShopPreviewCharacter() { StopFollowingFocus(); }

    static constexpr float DressChangeSeconds = 3.0f;
    static constexpr int UiLayer = 5;

    // What the window's template gives the preview.
    struct Parts {
        const engine::Template* characterTemplate = nullptr;
        std::shared_ptr<engine::RuntimeAnimatorController> animatorController;
        PanelRotation* rotator = nullptr;
        RenderToTextureUi* preview = nullptr;
    };

    // A new character (the previous one goes with the preview's object); null, logged, when
    // the model has no swapper.
    SkinSwapper* Create(const Parts& parts);
    // Destroys the character when it exists.
    void Destroy();
    // Takes the own farmer's appearance, when there is an own farmer.
    void WearFarmerLook();

    // While followed, the character is active only while `owner` is the focused window and
    // `wanted` says so; following again replaces the earlier owner.
    void FollowFocus(BaseWindow& owner, std::function<bool()> wanted);
    void StopFollowingFocus();

    SkinSwapper* Swapper() const { return swapper.Get(); }
    engine::GameObject* Model() const { return model.Get(); }

    // The puff at the part on the swapper, a child of `parent` on the UI layer, gone after
    // 3 seconds; `last` holds it.
    static void PlayDressChange(const engine::Template& effect, const SkinSwapper& swapper, const PartConfig& part,
                                engine::Transform* parent, engine::Handle<engine::GameObject>& last);

private:
    void OnWindowFocusChanged(BaseWindow* focussed, StackedWindowType type);

    engine::Handle<engine::GameObject> model;
    engine::Handle<BaseWindow> focusOwner;
    std::function<bool()> focusWanted;
    LocalEvent<BaseWindow*, StackedWindowType>::Handler focusHandler;
    bool following = false;
    engine::Handle<SkinSwapper> swapper;
};

}  // namespace tolvan
