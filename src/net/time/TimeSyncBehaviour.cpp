#include "net/time/TimeSyncBehaviour.h"

#include "core/ModuleSender.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "protocol/TimeRequestModule.h"

namespace tolvan {

void TimeSyncBehaviour::Start() {
    running = true;
    nextRun = engine::Time::timeAsDouble() + DELAY_BETWEEN_SYNCS;
}

void TimeSyncBehaviour::Update() {
    // Runs fall on fixed points in game time (start + 4 s, + 8 s, ...), not 4 s after
    // whichever frame the previous run happened to land on.
    while (running && engine::Time::timeAsDouble() >= nextRun) {
        nextRun += DELAY_BETWEEN_SYNCS;
        SyncRequest();
    }
}

void TimeSyncBehaviour::SyncRequest() {
    ++syncs;
    if (syncs > NUMBER_OF_TIME_SYNCS) {
        running = false;
        return;
    }
    ModuleSender::SendToServer(protocol::TimeRequestModule(ServerTime::CurrentTimeMillis()));
}

}  // namespace tolvan
