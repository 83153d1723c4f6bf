/*
 * Shows, hides or fades one object according to the controller's applied mood. Awake enters the
 * object in the shared list that the controller walks on a mood change, and OnDestroy takes it out
 * again. AdaptToMood chooses between fading in, fading out and plain showing, and fades go through
 * SetVisibility to an AlphaControl that is added on demand.
 */
#include "render/mood/LevelMoodFilteredObject.h"

#include <algorithm>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/AlphaControl.h"
#include "render/mood/LevelMoodController.h"

namespace tolvan {

std::vector<LevelMoodFilteredObject*> LevelMoodFilteredObject::AllObjects;

void LevelMoodFilteredObject::RegisterType() {
    engine::TypeRegistry::Register<LevelMoodFilteredObject>("Tolvan.LevelMoodFilteredObject")
        .Base<engine::Component>()
        .Field("MoodShowFlags", &LevelMoodFilteredObject::MoodShowFlags)
        .Field("MoodFadeInFlags", &LevelMoodFilteredObject::MoodFadeInFlags)
        .Field("MoodFadeOutFlags", &LevelMoodFilteredObject::MoodFadeOutFlags);
}

void LevelMoodFilteredObject::Awake() {
    AllObjects.push_back(this);
    // The handler holds a handle, not the raw pointer, because the object may be destroyed before
    // the scene sync completes.
    Game::IsSceneSyncCompleted().AddHandler([self = engine::Handle<LevelMoodFilteredObject>(this)] {
        if (LevelMoodFilteredObject* object = self.Get()) object->AdaptToMood();
    });
}

// The list holds raw pointers, so each object must leave it before its memory goes.
void LevelMoodFilteredObject::OnDestroy() { std::erase(AllObjects, this); }

std::string LevelMoodFilteredObject::GetConfigKey() const {
    // The last part is empty without a fade shader, so such a key ends in a dot.
    return LevelMoodText(MoodShowFlags) + "." + LevelMoodText(MoodFadeInFlags) + "." +
           LevelMoodText(MoodFadeOutFlags) + "." + (customAlphaFadeShader ? customAlphaFadeShader->name() : "");
}

void LevelMoodFilteredObject::CopyValuesTo(LevelMoodFilteredObject& target) const {
    target.MoodShowFlags = MoodShowFlags;
    target.MoodFadeInFlags = MoodFadeInFlags;
    target.MoodFadeOutFlags = MoodFadeOutFlags;
    // An alpha is passed on only if one was ever set, so copying from an object that never faded
    // does not give the target an AlphaControl.
    if (_alpha) target.SetVisibility(*_alpha);
}

bool LevelMoodFilteredObject::IsShownInMood(LevelMood mood) const {
    return Meets(mood, MoodShowFlags) || Meets(mood, MoodFadeInFlags) || Meets(mood, MoodFadeOutFlags);
}

void LevelMoodFilteredObject::AdaptToMood() {
    // Asking for the mood makes the scene's controller when there is none yet.
    const LevelMoodController* mood = LevelMoodController::Instance();
    const LevelMood applied = mood->currentLevelMoodCustomized;
    const float progress = mood->currentDayNightStateProgress;
    // Fading in is tested first and wins if both fade sets match. At a progress of 0.25 an object
    // fading in gets alpha 0.25, and one fading out gets 0.75.
    if (Meets(applied, MoodFadeInFlags)) {
        gameObject()->SetActive(true);
        SetVisibility(progress);
    } else if (Meets(applied, MoodFadeOutFlags)) {
        gameObject()->SetActive(true);
        SetVisibility(1.0f - progress);
    } else {
        // Outside a fade the object is simply switched on or off, and its alpha is not written.
        gameObject()->SetActive(Meets(applied, MoodShowFlags));
    }
}

void LevelMoodFilteredObject::SetVisibility(float alpha) {
    _alpha = alpha;
    if (!alphaControl) {
        AlphaControl* control = gameObject()->GetComponent<AlphaControl>();
        if (control == nullptr) {
            control = gameObject()->AddComponent<AlphaControl>();
            // The custom shader is given only to a control created here; one already on the object
            // keeps its own settings.
            control->ApplyCustomShader = customAlphaFadeShader != nullptr;
            if (customAlphaFadeShader) control->CustomShader = customAlphaFadeShader;
        }
        alphaControl = control;
    }
    alphaControl->AlphaScripted = alpha;
}

}  // namespace tolvan
