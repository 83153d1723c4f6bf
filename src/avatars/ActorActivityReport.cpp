/*
 * Turns what other actors do into lines for the display. State changes and emotes go out as
 * notices and positions as details, all behind the same check, which comes before any text is
 * formatted.
 */
#include "avatars/ActorActivityReport.h"

#include <fmt/format.h>

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "engine/ui/UiPresenter.h"

namespace tolvan {

namespace {

bool Shown(const ActorView& actor) { return engine::UiPresenter::enabled() && !actor.IsMe(); }

std::string At(const ActorView& actor) {
    // Only x and z are printed; the height, y, is left out.
    const engine::Vector3 at = actor.Position();
    return fmt::format("({:.1f}, {:.1f})", at.x, at.z);
}

}  // namespace

std::string ActorActivityReport::Label(const ActorView& actor) {
    // The cast gives null for an actor that is not a farmer; such an actor, or a farmer whose name
    // is still empty, gets the number alone.
    const auto* farmer = dynamic_cast<const FarmerView*>(&actor);
    if (farmer != nullptr && !farmer->PlayerName.empty())
        return fmt::format("actor {} ({})", actor.ObjectId, farmer->PlayerName);
    return fmt::format("actor {}", actor.ObjectId);
}

void ActorActivityReport::StateChanged(const ActorView& actor, ActorState oldState, ActorState newState) {
    if (!Shown(actor)) return;
    engine::UiPresenter::Notice(fmt::format("world: {} {} → {} at {}", Label(actor), ActorStateName(oldState),
                                            ActorStateName(newState), At(actor)));
}

void ActorActivityReport::EmoteStarted(const ActorView& actor, std::string_view emoteName) {
    if (!Shown(actor)) return;
    engine::UiPresenter::Notice(fmt::format("world: {} Emote {} at {}", Label(actor), emoteName, At(actor)));
}

void ActorActivityReport::Moving(const ActorView& actor, int64_t now, int64_t& lastReportedAt) {
    if (now - lastReportedAt < PositionIntervalMs) return;
    // The caller's time moves on even when nothing is shown, so the interval check also limits how
    // often Shown runs.
    lastReportedAt = now;
    if (!Shown(actor)) return;
    engine::UiPresenter::Detail(
        fmt::format("world: {} {} at {}", Label(actor), ActorStateName(actor.State()), At(actor)));
}

}  // namespace tolvan
