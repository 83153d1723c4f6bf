/*
 * Moves the slider from the progress shown last to the current one and has the badge follow.
 * UpdateProgress runs on enabling and on the popup's refreshes; it replaces a running coroutine,
 * and initialProgress carries the shown value from one call to the next.
 */
#include "quests/ui/DailyQuestsBarUi.h"

#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "quests/DailyQuests.h"
#include "quests/ui/DailyQuestsBarBadgeUi.h"

namespace tolvan {

namespace {

constexpr float ElasticPeriod = 0.3f;

float Share(int32_t progress, int32_t count) {
    // A list without quests counts as an empty bar and avoids dividing by zero; 1 of 4 gives 0.25.
    return count > 0 ? static_cast<float>(progress) / static_cast<float>(count) : 0.0f;
}

}  // namespace

void DailyQuestsBarUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        DailyQuestsBarBadgeUi::RegisterType();
        engine::TypeRegistry::Register<DailyQuestsBarUi>("Tolvan.DailyQuestsBarUi")
            .Base<BaseUi>()
            .Field("barImage", &DailyQuestsBarUi::barImage)
            .Field("barBadgeImage", &DailyQuestsBarUi::barBadgeImage);
        return true;
    }();
    (void)registered;
}

void DailyQuestsBarUi::OnEnableUi() { UpdateProgress(); }

float DailyQuestsBarUi::ElasticValue(float start, float end, float t) {
    if (t <= 0.0f) return start;
    // Near t = 0 the sine is close to -1 and cancels d, so the curve leaves from start. From 0 to
    // 0.5, t = 0.15 gives about 0.5 + 0.5 * 0.354 = 0.677, well past the end.
    const float d = end - start;
    return start + d +
           d * std::pow(2.0f, -10.0f * t) *
               std::sin((t - ElasticPeriod / 4.0f) * 2.0f * std::numbers::pi_v<float> / ElasticPeriod);
}

void DailyQuestsBarUi::UpdateProgress() {
    questsCount = static_cast<int32_t>(Game::DailyQuests().Entries.size());
    const int32_t current = Game::DailyQuests().GetCurrentProgress();
    fill.Stop();
    if (gameObject()->activeInHierarchy()) fill = StartCoroutine(BarAnimation(current));
    if (engine::Animator* badge = barBadgeImage.Get()) {
        if (badge->HasParameter(UpdateIconTrigger)) badge->SetTrigger(UpdateIconTrigger);
        // Without a badge animation to call it, the badge follows here.
        else if (auto* image = badge->gameObject()->GetComponent<DailyQuestsBarBadgeUi>()) image->UpdateImage();
    }
    // Must stay behind the start of the coroutine: BarAnimation takes its start from this field,
    // and an earlier write would make start and end equal.
    initialProgress = current;
}

engine::Routine DailyQuestsBarUi::BarAnimation(int32_t currentProgress) {
    // Both shares use the new count, so 2 quests shown out of 4 start at 0.4 once the list has 5.
    const float start = Share(initialProgress, questsCount);
    const float end = Share(currentProgress, questsCount);
    float t = 0.0f;
    while (t < 1.0f) {
        if (engine::Slider* bar = barImage.Get()) bar->SetValue(ElasticValue(start, end, t));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // At t = 1 the curve is still about 0.0005 of the distance off, so the exact share is set
    // last.
    if (engine::Slider* bar = barImage.Get()) bar->SetValue(end);
}

}  // namespace tolvan
