#pragma once

// The artists' window that dresses a non-player character in a gender's defaults and picks
// its skin and hair colours. For its first second the colour toggles ignore changes, so
// their initial states never recolour the character.

#include <cstdint>
#include <functional>
#include <memory>

#include "avatars/records/SkinColorInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Transform;
}
class SkinSwapper;
class TolvanButton;

class GenderAndSkinNpcSetupUi : public BaseUi {
public:
    static void RegisterType();
    static constexpr float ToggleSetupSeconds = 1.0f;

    engine::Handle<engine::GameObject> windowBody;
    engine::Handle<TolvanButton> minimizeButton;
    // The visual database's colour table unless set.
    std::shared_ptr<const SkinColorInfo> colorSetup;
    engine::Handle<engine::Transform> skinColorTransform;
    engine::Handle<engine::Transform> hairColorTransform;
    engine::Handle<engine::Toggle> maleToggle;
    engine::Handle<engine::Toggle> femaleToggle;
    engine::Handle<SkinSwapper> swapper;
    int32_t skinColorIndex = 0;
    int32_t hairColorIndex = 0;
    bool isToggleSetupDone = false;

    void SetSwapper(SkinSwapper* target) { swapper = engine::Handle<SkinSwapper>(target); }
    void SetSkinColor(int32_t index);
    void SetHairColor(int32_t index);
    void SetMaleDefault();
    void SetFemaleDefault();
    void ToggleVisibility();

protected:
    void Awake() override;
    void Start() override;
    // The toggles come alive a second after creation.
    void Update() override;

private:
    float createdAt = 0.0f;
    void BuildToggles(engine::Transform* container, const MaterialGroup& group,
                      void (GenderAndSkinNpcSetupUi::*action)(int32_t));
};

}  // namespace tolvan
