#pragma once

// What baking and batching did to the scene just loaded, for the player's session: its
// components add the renderers they took and the renderers they made while the scene is
// built, and the scene's entry prints "bake: <taken> renderers → <made> meshes" once.

#include <string>

namespace tolvan {

class SceneBakeReport {
public:
    static void Add(int renderersTaken, int renderersMade);
    // Empty when nothing was baked since the last Reset.
    static std::string Line();
    // Prints the line as a notice, then starts over.
    static void Present();
    static void Reset();
};

}  // namespace tolvan
