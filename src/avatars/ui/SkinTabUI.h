#pragma once

// One tab of the wardrobe as its template lists it: the tab's button, whether it offers a
// tile that takes its category off, and the slot keys whose parts it shows.

#include <string>
#include <vector>

#include "avatars/ui/SkinTabToggleUI.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class SkinTabUI {
public:
    static void RegisterType();

    engine::Handle<SkinTabToggleUI> skinTabToggle;
    bool allowRemoval = true;
    // Slot keys separated by commas; blanks anywhere are ignored.
    std::string partsString;

    std::vector<std::string> Parts() const;
};

}  // namespace tolvan
