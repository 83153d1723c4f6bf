#include "services/AudioDirector.h"

#include "core/Game.h"

namespace tolvan {

void AudioDirector::Awake() { Game::AudioDirector() = this; }

}  // namespace tolvan
