/*
 * Keeps one active instance per channel and stops or fades out the old one before the next starts;
 * null empties the channel.
 */
#include "services/audio/JukeBox.h"

namespace tolvan {

void JukeBox::Play(const AudioInstancePtr& audioInstance) {
    if (activeTrack) activeTrack->Stop();
    activeTrack = audioInstance;
    if (!activeTrack) return;
    activeTrack->ResetVolume();
    activeTrack->Play(false);
}

void JukeBox::CrossFadeToTrack(const AudioInstancePtr& audioInstance) {
    // Otherwise the same track would be told to fade out and in together. Null passes, so it can
    // silence the channel.
    if (audioInstance && audioInstance == activeTrack) return;
    if (activeTrack) activeTrack->FadeOutAndStop(crossFadeTimeinSecs);
    activeTrack = audioInstance;
    if (activeTrack) activeTrack->PlayWithFadeIn(crossFadeTimeinSecs, true);
}

}  // namespace tolvan
