#pragma once

// A companion in a zone, an adventure or the fake friend's farm: it walks the paths the
// server sends, the own one asks the server for paths after its owner, and the server's
// treasure and diggable search only shows here.

#include <cstdint>
#include <optional>
#include <string>

#include "avatars/CompanionView.h"
#include "ui/bubbles/BubbleUi.h"
#include "engine/scene/Handle.h"

namespace tolvan {



class AdventureCompanionView : public CompanionView {
public:
    using BaseView = CompanionView;
    static constexpr const char* ViewClassName = "AdventureCompanionView";
    static constexpr int32_t TreasureWonEmote = 180008;
    static constexpr int32_t TreasureLostEmoteA = 180009;
    static constexpr int32_t TreasureLostEmoteB = 180010;
    static constexpr float DigSoundDelaySeconds = 2.5f;
    // The sound content, where the record's `onClickAudio` path lies.
    static constexpr const char* SoundBundle = "audio/audio-general";

    AdventureCompanionView();

    static void RegisterHandlers(ObjViewHandlers::Registrar<AdventureCompanionView>& registrar);
    // Alternates the emote of a failed search, over every adventure companion.
    static inline bool useFirstLoseEmote = false;

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override;
    std::optional<::tolvan::CompanionData> CompanionData() const override { return companionData; }
    bool MoveToDestination(const engine::Vector3& destination) override;
    void OnTap() override;

    void ShowReaction(const std::string& text);
    void PlayApproachTreasureFx();
    void PlayDiggingAnimation();
    // The record's `onClickAudio` at the companion, when it names a sound.
    void PlayOnClickAudio();

    void TreasureApproachStarted(int32_t objId);
    void DiggableApproachStarted(int32_t objId);
    void TreasureFound(int32_t objId);
    void DiggableFound(int32_t objId);
    void TreasureFindingSlotMachine(int32_t objId, bool success);
    void HandleTreasureFindingInteraction(bool success);

    int32_t OwnerId() const { return ownerId; }
    BubbleUi* ActiveReactionBubble() const { return activeReactionBubbleUi.Get(); }

private:
    bool LinkOwner();

    engine::Handle<BubbleUi> activeReactionBubbleUi;
    int32_t triggerDig = 0;
    int32_t ownerId = -1;
    ::tolvan::CompanionData companionData;
};

}  // namespace tolvan
