#pragma once

// The head-up display's survey button: shown while the server has given a survey link and
// the tutorial is completed; it bounces for a while when a link arrives and opens the link.

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class SurveyButtonUi : public BaseUi {
public:
    static constexpr const char* BoolBounceName = "Bounce";
    static const std::int32_t BoolBounceNameHash;
    float BounceDurationOnUpdate = 30.0f;
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> animator;
    // Only the first survey button started in a run can bounce at its start.
    static inline bool initializedOnce = false;

    // Registers "Tolvan.SurveyButtonUi" (once).
    static void RegisterType();

    static bool ShouldDisplay();
    void Start() override;
    void OnSurveyUpdate();
    void ShowSurvey();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetBounce(bool bounce);
};

}  // namespace tolvan
