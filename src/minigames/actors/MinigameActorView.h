#pragma once

// An actor of a minigame (an animal the farmer herds, for one): it walks the server's paths
// as every actor does and falls asleep when the server says so.

#include <cstdint>

#include "avatars/ActorView.h"

namespace tolvan {

class MinigameActorView : public ActorView {
public:
    using BaseView = ActorView;
    static constexpr const char* ViewClassName = "MinigameActorView";
    static void RegisterHandlers(ObjViewHandlers::Registrar<MinigameActorView>& registrar);
    static void RegisterType();

    // The actor stops where it stands and sleeps.
    void AnimalSleepActivity(int32_t objId);
};

}  // namespace tolvan
