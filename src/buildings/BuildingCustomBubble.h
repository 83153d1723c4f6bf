#pragma once

// The bubble a building kind floats over its buildings (a crafting building's ready
// product, a farm buff): the building view creates it from its desc's template and hands it
// its own tap as the press action; the kind decides when it shows and when a press counts.

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class BuildingView;

class BuildingCustomBubble : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    // The part that is shown or hidden.
    engine::Handle<engine::GameObject> bubble;
    engine::Handle<engine::Image> icon;
    engine::Handle<BuildingView> buildingView;
    float offsetY = 0.0f;

    virtual bool CanInteract() = 0;
    virtual bool IsVisible() = 0;

    // The parts every kind's template names, for the kind's own type registration.
    template <typename T>
    static engine::TypeBuilder<T>& RegisterFields(engine::TypeBuilder<T>& type) {
        return type.Field("button", static_cast<engine::Handle<TolvanButton> T::*>(&BuildingCustomBubble::button))
            .Field("bubble", static_cast<engine::Handle<engine::GameObject> T::*>(&BuildingCustomBubble::bubble))
            .Field("icon", static_cast<engine::Handle<engine::Image> T::*>(&BuildingCustomBubble::icon));
    }

    // A kind may add its own look (its icon) after the common set-up.
    virtual void Setup(BuildingView* view, std::function<void()> onTap, float height);
    // Shows the bubble part exactly while IsVisible().
    void UpdateVisibility();
    void SetIcon(engine::SpriteRef sprite);

    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::function<void()> tapAction;
    Delegate<> pressed;
};

}  // namespace tolvan
