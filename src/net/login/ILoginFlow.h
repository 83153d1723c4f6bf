#pragma once

// The login flow that runs the connection (the start scene's login component), for the
// sign-in parts below it that need a new connection. It enters when it starts and leaves
// when it goes; none runs before the start scene or in a run without one.

namespace tolvan {

class ILoginFlow {
public:
    // The running flow, or nullptr.
    static ILoginFlow* Running() { return running; }
    static void Enter(ILoginFlow* flow) { running = flow; }
    // Only the flow that is running leaves; an older one going changes nothing.
    static void Leave(ILoginFlow* flow) {
        if (running == flow) running = nullptr;
    }

    // A new connection, after the pause of a manual reconnect.
    virtual void ReconnectDelayed() = 0;

protected:
    ILoginFlow() = default;
    ~ILoginFlow() = default;

private:
    static inline ILoginFlow* running = nullptr;
};

}  // namespace tolvan
