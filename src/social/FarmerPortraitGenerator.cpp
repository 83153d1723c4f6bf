/*
 * Queues portrait requests and renders them one by one from a single reusable farmer model. A
 * request blanks its image, joins the queue and starts a coroutine on the window manager if none
 * is running; the coroutine dresses the model, takes a snapshot at the image's size and sets it as
 * the sprite. The queue, the model and the routine handle are shared by all requests, so the
 * handle must be cleared whenever rendering ends, or later requests would wait for a loop that is
 * gone.
 */
#include "social/FarmerPortraitGenerator.h"

#include <cmath>
#include <utility>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CharacterPartSelection.h"
#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// An image destroyed in the meantime is skipped. Without visual data the sprite is set to null.
void ShowTransparent(const engine::Handle<engine::Image>& image) {
    engine::Image* target = image.Get();
    if (target == nullptr) return;
    VisualDB* visuals = BaseUi::GetVisualDb();
    const std::shared_ptr<const UiSpritesMisc> sprites = visuals != nullptr ? visuals->MiscSprites() : nullptr;
    target->SetSprite(sprites != nullptr ? sprites->TransparentSprite : nullptr);
}

// Null when the design data, the player's entry or its model is missing; the caller has to cope
// with that.
const engine::Template* FarmerModel() {
    DesignDB* design = BaseUi::GetDesignDb();
    if (design == nullptr) return nullptr;
    const auto farmer = design->GetById<SpawnableObjectDesc>(design->designDbConstants().playerDescId);
    return farmer != nullptr ? farmer->GetMainModel() : nullptr;
}

}  // namespace

// The coroutine is started on the window manager but works on this object's members, so it must be
// stopped before they go away.
FarmerPortraitGenerator::~FarmerPortraitGenerator() { ClearGenerationTasks(); }

void FarmerPortraitGenerator::GeneratePortrait(const protocol::CharacterPartSelectionModule& selection,
                                               const engine::Handle<engine::Image>& image,
                                               IconSnapshotAlignment alignment) {
    Enqueue(GenerationTask{selection, UseAppearance, image, alignment});
}

protocol::CharacterPartSelectionModule FarmerPortraitGenerator::AppearanceOf(const FarmerView& farmer) {
    const auto customization = farmer.GetCustomization();
    return customization.has_value() ? customization->ToNetworkModule() : protocol::CharacterPartSelectionModule();
}

void FarmerPortraitGenerator::GeneratePortrait(const FarmerView& farmer, const engine::Handle<engine::Image>& image,
                                               IconSnapshotAlignment alignment) {
    // The look is taken now and stored in the task, so clothes changed while the request waits do
    // not show in the portrait.
    GeneratePortrait(AppearanceOf(farmer), image, alignment);
}

// The seed must not be -1: that value is `UseAppearance` and marks a task that is drawn from its
// parts.
void FarmerPortraitGenerator::GeneratePortraitFromRandomSeed(int32_t seed, const engine::Handle<engine::Image>& image,
                                                             IconSnapshotAlignment alignment) {
    Enqueue(GenerationTask{{}, seed, image, alignment});
}

void FarmerPortraitGenerator::Enqueue(GenerationTask task) {
    // Blanked before the check below, so a refused request leaves an empty picture instead of the
    // previous face.
    ShowTransparent(task.target);
    if (task.seed == UseAppearance && task.appearance.partIds.empty()) {
        engine::Debug::LogWarning(InvalidPartWarning);
        return;
    }
    if (Mannequin() == nullptr) CreateMannequin();
    generationTasks.push_back(std::move(task));
    // A running loop finds the new task by itself; a second one would dress the same model at the
    // same time.
    if (generationRoutine.IsRunning()) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        // The task stays queued, and the next valid request that finds a window manager starts the
        // loop for both.
        engine::Debug::LogWarning("[FarmerPortraitGenerator] No window manager to render portraits on; they wait");
        return;
    }
    generationRoutine = ui->StartCoroutine(RenderQueue());
}

engine::GameObject* FarmerPortraitGenerator::Mannequin() const { return mannequin.Get(); }

void FarmerPortraitGenerator::CreateMannequin() {
    if (engine::GameObject* old = mannequin.Get()) engine::Object::DestroyImmediate(old);
    // Both handles are cleared before the model is looked up, so a failure leaves no mannequin
    // instead of a stale one.
    mannequin = nullptr;
    mannequinSwapper = nullptr;
    const engine::Template* model = FarmerModel();
    if (model == nullptr) {
        engine::Debug::LogError("[FarmerPortraitGenerator] There is no farmer model to make the portrait from");
        return;
    }
    engine::GameObject* copy = model->Instantiate(engine::Vector3(0, MannequinDepth, 0), engine::Quaternion::identity);
    if (copy == nullptr) return;
    copy->SetName(MannequinName);
    mannequin = copy;
    mannequinSwapper = copy->GetComponentInChildren<SkinSwapper>(true);
    UiUtils::SwapperTPoseFix(copy->GetComponentInChildren<engine::Animator>(true));
    GameObjectUtils::SetLayerRecursively(copy, CaptureLayer);
    // Kept inactive until the render loop needs it.
    copy->SetActive(false);
}

engine::Routine FarmerPortraitGenerator::RenderQueue() {
    if (engine::GameObject* model = Mannequin()) model->SetActive(true);
    while (!generationTasks.empty()) {
        const GenerationTask task = std::move(generationTasks.front());
        // Taken off the queue before rendering, so each task gets one attempt.
        generationTasks.pop_front();
        RenderStep(task);
        // The wait also follows the last portrait, so a request arriving within that 0.1 s joins
        // this loop and keeps the spacing. Three queued requests render about 0.1 s apart, and the
        // loop ends about 0.1 s after the third.
        co_await engine::WaitForSeconds{SecondsBetweenPortraits};
    }
    generationRoutine = {};
    if (engine::GameObject* model = Mannequin()) model->SetActive(false);
}

void FarmerPortraitGenerator::RenderStep(const GenerationTask& task) {
    // The model may have vanished during a wait, so it is rebuilt here. If that fails, the task is
    // dropped and its image stays transparent.
    if (Mannequin() == nullptr) CreateMannequin();
    engine::GameObject* model = Mannequin();
    if (model == nullptr) return;
    // A model rebuilt in the middle of a run starts out inactive.
    if (!model->activeSelf()) model->SetActive(true);
    if (SkinSwapper* swapper = mannequinSwapper.Get()) {
        if (task.seed == UseAppearance) {
            swapper->SetCurrentCustomization(CharacterPartSelection::FromNetworkModule(task.appearance));
            UiUtils::SwapperTPoseFix(model->GetComponentInChildren<engine::Animator>());
        } else {
            swapper->RandomizeCustomization(task.seed, nullptr, nullptr);
        }
    }
    // Needed for every portrait, because the previous step ended by moving the model back to the
    // default layer.
    GameObjectUtils::SetLayerRecursively(model, CaptureLayer);
    if (engine::Image* target = task.target.Get()) {
        const engine::RectTransform* rect = target->rectTransform();
        // Fractions are cut off: 95.8 by 64.2 gives 95 by 64, and a width of 0.6 becomes 0 and is
        // refused below.
        const int width = rect != nullptr ? static_cast<int>(std::trunc(rect->rect().width)) : 0;
        const int height = rect != nullptr ? static_cast<int>(std::trunc(rect->rect().height)) : 0;
        if (width > 0 && height > 0) {
            target->SetSprite(UiUtils::CreateIconFromInstance(model, width, height, IconSnapshotMode::CharacterHead,
                                                              task.alignment));
        } else {
            engine::Debug::LogWarningFormat("[FarmerPortraitGenerator] The portrait image {} has no size to fill",
                                            target->name());
        }
    }
    GameObjectUtils::SetLayerRecursively(model, DefaultLayer);
}

// Images whose tasks are dropped here stay transparent until they are requested again.
void FarmerPortraitGenerator::ClearGenerationTasks() {
    if (generationRoutine.IsRunning()) generationRoutine.Stop();
    generationRoutine = {};
    generationTasks.clear();
}

}  // namespace tolvan
