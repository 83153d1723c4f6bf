/*
 * Clones one toggle for each colour of the skin and hair groups and passes the player's choices,
 * along with the male and female defaults, to a SkinSwapper. Awake builds the toggles and binds
 * the listeners, Start wires the minimize button, and Update opens the gate that lets colour
 * toggles act. The listeners hold a Handle to the window and resolve it when they fire, so a call
 * arriving after the window is gone does nothing. Both colour indices are kept here because the
 * swapper takes them as a pair.
 */
#include "avatars/ui/GenderAndSkinNpcSetupUi.h"

#include "avatars/SkinSwapper.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

// The static local runs its lambda on the first call only, so several dependants can ask for
// registration without repeating it.
void GenderAndSkinNpcSetupUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        using C = GenderAndSkinNpcSetupUi;
        engine::TypeRegistry::Register<C>("Tolvan.GenderAndSkinNpcSetupUi")
            .Base<BaseUi>()
            .Field("windowBody", &C::windowBody)
            .Field("minimizeButton", &C::minimizeButton)
            .Field("skinColorTransform", &C::skinColorTransform)
            .Field("hairColorTransform", &C::hairColorTransform)
            .Field("maleToggle", &C::maleToggle)
            .Field("femaleToggle", &C::femaleToggle)
            .Field("swapper", &C::swapper);
        return true;
    }();
    (void)registered;
}

void GenderAndSkinNpcSetupUi::Awake() {
    createdAt = engine::Time::time();
    if (!colorSetup) colorSetup = SkinSwapper::VisualDBColorTable();
    // Group 0 holds the skin colours and group 1 the hair colours. A table with a single group
    // therefore gives skin toggles only, and no table gives none.
    if (colorSetup && !colorSetup->materialGroups.empty())
        BuildToggles(skinColorTransform.Get(), colorSetup->materialGroups[0], &GenderAndSkinNpcSetupUi::SetSkinColor);
    if (colorSetup && colorSetup->materialGroups.size() > 1)
        BuildToggles(hairColorTransform.Get(), colorSetup->materialGroups[1], &GenderAndSkinNpcSetupUi::SetHairColor);
    const engine::Handle<GenderAndSkinNpcSetupUi> self(this);
    const auto bind = [self](engine::Toggle* toggle, void (GenderAndSkinNpcSetupUi::*apply)()) {
        if (toggle == nullptr) return;
        toggle->onValueChanged.AddListener([self, apply](bool on) {
            // A toggle also reports being switched off, and only switching on applies a default.
            // Unlike the colour toggles, these two do not wait for isToggleSetupDone.
            if (GenderAndSkinNpcSetupUi* window = self.Get(); window != nullptr && on) (window->*apply)();
        });
    };
    bind(maleToggle.Get(), &GenderAndSkinNpcSetupUi::SetMaleDefault);
    bind(femaleToggle.Get(), &GenderAndSkinNpcSetupUi::SetFemaleDefault);
}

void GenderAndSkinNpcSetupUi::Start() {
    const engine::Handle<GenderAndSkinNpcSetupUi> self(this);
    if (TolvanButton* minimize = minimizeButton.Get()) minimize->AddListener([self] {
        if (GenderAndSkinNpcSetupUi* window = self.Get()) window->ToggleVisibility();
    });
}

void GenderAndSkinNpcSetupUi::Update() {
    // Created at time 12.0, the window accepts colours from the first Update at 13.0 or later.
    // Once set, the flag short-circuits the time check.
    if (!isToggleSetupDone && engine::Time::time() >= createdAt + ToggleSetupSeconds) isToggleSetupDone = true;
}

void GenderAndSkinNpcSetupUi::BuildToggles(engine::Transform* container, const MaterialGroup& group,
                                           void (GenderAndSkinNpcSetupUi::*action)(int32_t)) {
    if (container == nullptr || container->childCount() == 0) return;
    // The container's first child is the template. It stays in place until the loop has finished,
    // since every copy is made from it.
    engine::GameObject* prototype = container->GetChild(0)->gameObject();
    const engine::Handle<GenderAndSkinNpcSetupUi> self(this);
    for (std::size_t i = 0; i < group.colors.size(); ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(prototype, container);
        // The tinted image is sought below the copy's first grandchild. If either level is
        // missing, the toggle stays untinted but still gets its listener.
        engine::Transform* tinted = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
        tinted = tinted != nullptr && tinted->childCount() > 0 ? tinted->GetChild(0) : nullptr;
        if (engine::Image* image = tinted != nullptr ? tinted->gameObject()->GetComponentInChildren<engine::Image>(true)
                                                     : nullptr)
            image->SetColor(group.colors[i].color);
        if (auto* toggle = copy->GetComponent<engine::Toggle>()) {
            // The position in group.colors is the value handed to the action, so the third colour
            // calls it with 2.
            const auto index = static_cast<int32_t>(i);
            toggle->onValueChanged.AddListener([self, action, index](bool on) {
                GenderAndSkinNpcSetupUi* window = self.Get();
                if (window != nullptr && on && window->isToggleSetupDone) (window->*action)(index);
            });
        }
    }
    // Detaching removes the template from the container's children at once, whenever the
    // destruction itself takes effect.
    prototype->transform()->SetParent(nullptr);
    engine::Object::Destroy(prototype);
}

void GenderAndSkinNpcSetupUi::SetSkinColor(int32_t index) {
    // Stored even when there is no swapper. Choosing skin 3 while hair is 2 sends (3, 2), so the
    // hair colour survives the change.
    skinColorIndex = index;
    if (SkinSwapper* target = swapper.Get()) target->SetColors(skinColorIndex, hairColorIndex);
}

void GenderAndSkinNpcSetupUi::SetHairColor(int32_t index) {
    hairColorIndex = index;
    if (SkinSwapper* target = swapper.Get()) target->SetColors(skinColorIndex, hairColorIndex);
}

void GenderAndSkinNpcSetupUi::SetMaleDefault() {
    if (SkinSwapper* target = swapper.Get()) target->ApplyMaleDefault();
}

void GenderAndSkinNpcSetupUi::SetFemaleDefault() {
    if (SkinSwapper* target = swapper.Get()) target->ApplyFemaleDefault();
}

void GenderAndSkinNpcSetupUi::ToggleVisibility() {
    if (engine::GameObject* body = windowBody.Get()) body->SetActive(!body->activeSelf());
}

}  // namespace tolvan
