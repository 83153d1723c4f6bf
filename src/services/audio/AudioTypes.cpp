/*
 * Gathers the registration of the audio assets, the sound field and the audio components in one
 * call, so a caller names no single class. The work is done by each class's static RegisterType;
 * AudioPlayerField, for one, wraps it in a static local that is initialised once, so repeating the
 * call does not register it twice.
 */
#include "services/audio/AudioTypes.h"

#include "services/audio/AudioAnimationEventHandler.h"
#include "world/visual/AudioAssets.h"
#include "services/audio/AudioDamper.h"
#include "services/audio/AudioDirector.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlayerField.h"
#include "services/audio/AudioSourceDestroyGuard.h"
#include "services/audio/AudioUIControls.h"
#include "services/audio/PlayAudioClipSimple.h"
#include "services/audio/PlayerIsCloseFloorTileSound.h"
#include "services/audio/TrackList.h"

namespace tolvan {

void RegisterAudioAssetTypes() {
    AudioEvent::RegisterType();
    TrackList::RegisterType();
    AudioLinker::RegisterType();
    AudioAssets::RegisterType();
    AudioPlayerField::RegisterType();
    AudioSourceDestroyGuard::RegisterType();
    AudioDamper::RegisterType();
    AudioManager::RegisterType();
    AudioDirector::RegisterType();
    PlayAudioClipSimple::RegisterType();
    AudioAnimationEventHandler::RegisterType();
    PlayerIsCloseFloorTileSound::RegisterType();
    AudioUIControls::RegisterType();
}

}  // namespace tolvan
