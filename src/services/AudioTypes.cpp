/*
 * Gathers the type registration of the audio assets and components in one call, so the caller
 * needs to know none of the classes. The list is written by hand: a type missing from it is not
 * registered by this function.
 */
#include "services/AudioTypes.h"

#include "services/AudioAnimationEventHandler.h"
#include "services/AudioAssets.h"
#include "services/AudioDamper.h"
#include "services/AudioDirector.h"
#include "services/AudioEvent.h"
#include "services/AudioLinker.h"
#include "services/AudioManager.h"
#include "services/AudioPlayerField.h"
#include "services/AudioSourceDestroyGuard.h"
#include "services/AudioUIControls.h"
#include "services/PlayAudioClipSimple.h"
#include "services/PlayerIsCloseFloorTileSound.h"
#include "services/TrackList.h"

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
    // The director guards its own registration with a static local, so calling this function again
    // does not register it twice.
    AudioDirector::RegisterType();
    PlayAudioClipSimple::RegisterType();
    AudioAnimationEventHandler::RegisterType();
    PlayerIsCloseFloorTileSound::RegisterType();
    AudioUIControls::RegisterType();
}

}  // namespace tolvan
