#pragma once

// The commands of the developer console. Every build has "help", "hide" and the developers'
// panels; the cheat command exists only in a build whose environment is not a release one,
// so no release client can build a cheat request at all (the server refuses cheats of
// accounts that are not developers' in any case).

namespace tolvan {

namespace engine {
class DeveloperConsole;
}

class DebugConsoleCommands {
public:
    // Adds the commands; `releaseBuild` leaves the cheat command out.
    static void Install(engine::DeveloperConsole& console, bool releaseBuild);
    // As the package's build environment says; a package without one counts as a release.
    static bool IsReleasePackage();
};

}  // namespace tolvan
