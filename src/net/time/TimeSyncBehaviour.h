#pragma once

// Measures the server clock after a connection: five TimeRequestModules, 4 s apart, the
// first 4 s after the component starts. The answers reach ServerTime through the system
// handler of TimeResponseModule. One per connection attempt, on an object named "TimeSync".

#include "engine/scene/Component.h"

namespace tolvan {

class TimeSyncBehaviour : public engine::Component {
public:
    static constexpr int NUMBER_OF_TIME_SYNCS = 5;
    static constexpr float DELAY_BETWEEN_SYNCS = 4.0f;

    // Times the timer has fired.
    int syncs = 0;

    void Start() override;
    void Update() override;

    // One run of the timer.
    void SyncRequest();

    bool IsRunning() const { return running; }

private:
    bool running = false;
    double nextRun = 0.0;
};

}  // namespace tolvan
