/*
 * Maps each interface event to an entry of the UI sound table and plays it through the audio
 * manager. The methods name the entry by member pointer and PlayFlat looks it up at the moment of
 * playing, so no table is kept between calls. A missing manager, linker or entry means silence,
 * not an error.
 */
#include "client/ports/UiSoundPlayer.h"

#include "core/Game.h"
#include "economy/Wallet.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"

namespace tolvan {

namespace {

// The result points into the linker, so use it within the call; it is null when the manager or its
// linker is missing.
const UiSounds* Table() {
    AudioManager* audio = Game::AUDIO();
    return audio != nullptr && audio->AudioLinker != nullptr ? &audio->AudioLinker->Ui : nullptr;
}

// Flat, in the loop mode marked on the sound, without the once-at-a-time check and without
// damping the music; `once` plays it only while it is not already playing.
void PlayFlat(const AudioEventPtr UiSounds::*sound, bool once) {
    const UiSounds* table = Table();
    if (table == nullptr || table->*sound == nullptr) return;
    // AUDIO() is not tested again, because a non-null table means the manager was there.
    Game::AUDIO()->Play(table->*sound, AudioLoopMode::PlayAsMarkedInSource, nullptr, once);
}

}  // namespace

void UiSoundPlayer::PlayWindowFadeIn() { PlayFlat(&UiSounds::DefaultWindowFadeIn, false); }

void UiSoundPlayer::PlayWindowFadeOut() { PlayFlat(&UiSounds::DefaultWindowFadeOut, false); }

// Other currency ids play nothing.
void UiSoundPlayer::PlayCurrencyReceived(int32_t currencyDescId) {
    if (currencyDescId == Wallet::SoftCurrencyDescId) PlayFlat(&UiSounds::CurrencyCoinReceived, true);
    if (currencyDescId == Wallet::HardCurrencyDescId) PlayFlat(&UiSounds::CurrencyGemReceived, true);
}

void UiSoundPlayer::PlayRewardChestSound(RewardChestSound sound) {
    switch (sound) {
        case RewardChestSound::UncommonAppear: return PlayFlat(&UiSounds::RewardChestUncommonAppearJingle, false);
        case RewardChestSound::RareAppear: return PlayFlat(&UiSounds::RewardChestRareAppearJingle, false);
        case RewardChestSound::Open: return PlayFlat(&UiSounds::RewardChestOpenJingle, false);
        // Leaves the switch for the common jingle below, as would a value outside the enum.
        case RewardChestSound::CommonAppear: break;
    }
    PlayFlat(&UiSounds::RewardChestCommonAppearJingle, false);
}

void UiSoundPlayer::PlayToolUpgrade() { PlayFlat(&UiSounds::ToolUpgradeAudioEvent, false); }

void UiSoundPlayer::PlayAchievementJingle() { PlayFlat(&UiSounds::AchievementJingle, true); }

void UiSoundPlayer::PlayClaimDailyGoalsReward() { PlayFlat(&UiSounds::ClaimDailyGoalsRewardJingle, false); }

void UiSoundPlayer::PlayPaperPageTurn() { PlayFlat(&UiSounds::PaperPageTurn, false); }

}  // namespace tolvan
