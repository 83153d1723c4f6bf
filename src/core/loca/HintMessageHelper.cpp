/*
 * Swaps a hint text between two fades and attaches tap handlers to screen objects. The widget form
 * wraps its text and canvas group in callbacks that hold handles, then hands them to the general
 * form, which chains fade out, new text and fade in through the completion callback.
 */
#include "core/loca/HintMessageHelper.h"

#include <algorithm>
#include <utility>

#include "core/loca/LocalizableString.h"
#include "engine/animation/TweenManager.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"

namespace tolvan {

std::string HintMessageHelper::HintKey(std::string_view locaKeyPrefix, int number) {
    return std::string(locaKeyPrefix) + std::to_string(number);
}

void HintMessageHelper::ShowRandomMessage(const HintTarget& target, float textFadeTime, std::string_view locaKeyPrefix,
                                          int hintMessageCount, float& textStartTime) {
    // Written before any fade starts and not captured below, so the callback never touches the
    // caller's variable.
    textStartTime = engine::Time::time();
    const int count = std::max(hintMessageCount, 1);
    // Captures copies because the callback can run after this call has returned, when the caller's
    // target and the characters behind `locaKeyPrefix` may be gone.
    auto showNext = [target, textFadeTime, prefix = std::string(locaKeyPrefix), count] {
        // The draw starts at 0 and the keys at 1, so a draw of 0 with the prefix "hint" gives
        // "hint1". The last number isn't remembered, so the same hint can come twice in a row.
        const int number = engine::Random::Range(0, count) + 1;
        if (target.SetText) target.SetText(LocalizableString::Get(HintKey(prefix, number)));
        if (target.FadeAlpha) target.FadeAlpha(1.0f, textFadeTime, [] {});
    };
    if (target.FadeAlpha) {
        target.FadeAlpha(0.0f, textFadeTime, std::move(showNext));
    } else {
        showNext();
    }
}

void HintMessageHelper::ShowRandomMessage(engine::Text* hintText, engine::CanvasGroup* fadeGroup, float textFadeTime,
                                          std::string_view locaKeyPrefix, int hintMessageCount, float& textStartTime) {
    // Handles: the screen may be destroyed while a fade runs.
    HintTarget target;
    if (hintText != nullptr) {
        target.SetText = [text = engine::Handle<engine::Text>(hintText)](const std::string& value) {
            if (text) text->SetText(value);
        };
    }
    if (fadeGroup != nullptr) {
        // Has to happen before the new fade is started, or it would cancel that one as well.
        engine::TweenManager::CancelAll(fadeGroup);
        target.FadeAlpha = [group = engine::Handle<engine::CanvasGroup>(fadeGroup)](float alpha, float seconds,
                                                                                    std::function<void()> done) {
            // With the group gone `done` isn't called either, so the chain ends here and no new
            // text is set.
            if (!group) return;
            engine::TweenManager::Alpha(group.Get(), alpha, seconds).SetOnComplete(std::move(done));
        };
    }
    ShowRandomMessage(target, textFadeTime, locaKeyPrefix, hintMessageCount, textStartTime);
}

void HintMessageHelper::ListenForTap(engine::GameObject* trigger, std::function<void()> onTap) {
    if (trigger == nullptr || !onTap) return;
    if (auto* button = trigger->GetComponent<engine::Button>()) {
        button->onClick.AddListener(std::move(onTap));
        // Returning here keeps the tap on one path; adding the event trigger entry too could run
        // `onTap` twice for one tap.
        return;
    }
    auto* events = trigger->GetComponent<engine::EventTrigger>();
    if (events == nullptr) events = trigger->AddComponent<engine::EventTrigger>();
    events->Add(engine::EventTriggerType::PointerClick).AddListener([onTap = std::move(onTap)](engine::BaseEventData&) {
        onTap();
    });
}

}  // namespace tolvan
