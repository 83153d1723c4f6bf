// The registry's audio accessor hands out the audio manager of this folder.

#include "core/Game.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

::tolvan::AudioManager* Game::AUDIO() { return AudioManager::Instance(); }

}  // namespace tolvan
