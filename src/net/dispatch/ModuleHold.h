#pragma once

// The one switch that holds incoming modules back while a scene change runs
// (Game::ProcessNetworkModules reads it). The scene change holds them when it starts; the
// dispatcher releases them once the new scene has loaded and replays what it kept, in
// arrival order; a connection that starts releases them too.

namespace tolvan {

class ModuleHold {
public:
    ModuleHold() = delete;

    // True while modules are held back.
    static bool IsHolding();
    // A scene change starts: what arrives from now on waits.
    static void Hold();
    // Processing is on again. The dispatcher replays what it kept after releasing.
    static void Release();
    // The switch itself (true while processing is on), for the dispatcher, which reads it
    // for every module: it stays at one address for the life of the process.
    static const bool& Switch();
};

}  // namespace tolvan
