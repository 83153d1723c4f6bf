#pragma once

// A context tutorial: either a paged popup (header, message and picture per page) or a
// tutorial template whose add-on runs without a quest. It counts as seen once the
// player's description progression holds it.

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class TutorialPageData {
public:
    std::string headerLoca;
    std::string messageLoca;
    engine::SpriteRef image;
};

class TutorialDataDesc : public ObjDesc {
public:
    // Registers "Tolvan.TutorialDataDesc" and its page record (once).
    static void RegisterType();

    std::vector<TutorialPageData> pages;
    // Empty for a popup.
    engine::Template tutorialAddonPrefab;
};

}  // namespace tolvan
