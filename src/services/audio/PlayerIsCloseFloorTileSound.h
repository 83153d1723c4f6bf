#pragma once

// A floor tile that plays one of its sounds when the player comes close (an add-on of the
// proximity toggler beside it); the same tile always plays the same sound (the shared
// generator is seeded from the tile's position).

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "render/IPlayerIsCloseAnimTogglerAddOn.h"
#include "services/audio/AudioEvent.h"

namespace tolvan {

class PlayerIsCloseFloorTileSound : public engine::Component, public IPlayerIsCloseAnimTogglerAddOn {
public:
    std::string _comment;
    std::vector<AudioEventPtr> audioEvents;

    // The proximity toggler's call whenever the player's closeness changes.
    void OnAnimToggled(bool isEnabled) override;

    static void RegisterType();
};

}  // namespace tolvan
