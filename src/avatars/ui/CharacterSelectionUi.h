#pragma once

// The first-login choice of a new player: a row of ready-made characters, each a live
// preview that greets now and then. A tap sends that character's looks as the player's
// own and asks for the name; until the name popup is cancelled no second tap counts.

#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "protocol/LoginState.h"
#include "services/audio/AudioInstance.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Animator;
}
class CharacterNamePopupUi;
class CharacterSelectionConfig;
class CharacterSelectionEntry;
class SkinSwapper;

class CharacterSelectionUi : public BaseUi {
public:
    static void RegisterType();
    // Makes sure the screen exists under the window manager: created once, kept until
    // the next scene change or login.
    static CharacterSelectionUi* SetupCharacterCreationUi();
    // The screen while it exists.
    static CharacterSelectionUi* Existing();

    engine::Template characterSelectionEntryPrefab;
    engine::Handle<engine::RectTransform> charactersSelectionRoot;
    engine::Template swapperPrefab;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    AudioEventPtr music;

    std::vector<engine::Handle<CharacterSelectionEntry>> characterSelectionEntries;
    float startupTime = 0.0f;
    bool isMaleSelected = true;
    engine::Handle<CharacterNamePopupUi> characterNamePopupUi;

    void ReEnableCharTriggers();
    void OnGenderSelected(SkinSwapper* swapper, bool isMale);
    // Tracks the choice and destroys the screen with everything under it.
    void Close();

    // The seed each entry's greetings draw from, in entry order.
    const std::vector<int32_t>& AnimationSeeds() const { return animationSeeds; }

protected:
    void Awake() override;
    void Start() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetupSwapper(CharacterSelectionEntry& selectionEntry, const CharacterSelectionConfig& charConfig,
                      int32_t animationSeed, bool isRight);
    engine::Routine PlayRandomizedAnims(engine::Handle<engine::Animator> swapperAnimator, int32_t animationSeed,
                                        bool isRight);
    void HandleSceneChange();
    void HandleLogin(const protocol::LoginState& state);
    void SetTriggersEnabled(bool enabled);

    std::vector<int32_t> animationSeeds;
    bool closed = false;
};

}  // namespace tolvan
