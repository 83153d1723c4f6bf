#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "protocol/CharacterPartSelectionModule.h"
#include "ui/kernel/IconSnapshotMode.h"

namespace tolvan {

class FarmerView;
class SkinSwapper;

namespace engine {
class GameObject;
class Image;
}

// Renders head portraits of appearances on request. One hidden farmer (the mannequin) is
// dressed for every portrait in turn; requests queue and render one per tenth of a second,
// so a list that asks for many faces at once never renders them all in one frame. A request
// hands over its image; the generator fills it later.
class FarmerPortraitGenerator {
public:
    static constexpr const char* MannequinName = "FarmerPortraitMannequin";
    static constexpr const char* InvalidPartWarning =
        "[FarmerPortraitGenerator] Not possible to generate portrait, part is invalid.";
    static constexpr float SecondsBetweenPortraits = 0.1f;
    static constexpr int CaptureLayer = 12;  // CameraCaptureUi
    static constexpr int DefaultLayer = 0;
    static constexpr int UseAppearance = -1;
    // Far below the farm, where no scene camera looks.
    static constexpr float MannequinDepth = -1000.0f;

    // One pending portrait: the look (or a random one from the seed), where it goes and how
    // the head sits in the picture.
    struct GenerationTask {
        protocol::CharacterPartSelectionModule appearance;
        int32_t seed = UseAppearance;
        engine::Handle<engine::Image> target;
        IconSnapshotAlignment alignment = IconSnapshotAlignment::Center;
    };

    FarmerPortraitGenerator() = default;
    ~FarmerPortraitGenerator();
    FarmerPortraitGenerator(const FarmerPortraitGenerator&) = delete;
    FarmerPortraitGenerator& operator=(const FarmerPortraitGenerator&) = delete;

    // Queues the head portrait of the appearance for the image. The image turns transparent
    // at once, so an old face never shows while the new one waits.
    void GeneratePortrait(const protocol::CharacterPartSelectionModule& selection,
                          const engine::Handle<engine::Image>& image, IconSnapshotAlignment alignment);
    // The portrait of a farmer in the scene, as it is dressed now.
    void GeneratePortrait(const FarmerView& farmer, const engine::Handle<engine::Image>& image,
                          IconSnapshotAlignment alignment);
    // A portrait of the random look the seed makes.
    void GeneratePortraitFromRandomSeed(int32_t seed, const engine::Handle<engine::Image>& image,
                                        IconSnapshotAlignment alignment);
    // A farmer's current look in its wire form (the default look while it has none).
    static protocol::CharacterPartSelectionModule AppearanceOf(const FarmerView& farmer);

    // Stops the running portrait task and empties the queue (portraits of the old scene's
    // farmers are not wanted after a scene change). The mannequin stays.
    void ClearGenerationTasks();

    bool IsRendering() const { return generationRoutine.IsRunning(); }
    engine::GameObject* Mannequin() const;

    std::deque<GenerationTask> generationTasks;
    engine::Handle<SkinSwapper> mannequinSwapper;

private:
    void Enqueue(GenerationTask task);
    void CreateMannequin();
    engine::Routine RenderQueue();
    void RenderStep(const GenerationTask& task);

    engine::Handle<engine::GameObject> mannequin;
    engine::RoutineHandle generationRoutine;
};

}  // namespace tolvan
