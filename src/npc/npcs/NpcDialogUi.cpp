#include "npc/npcs/NpcDialogUi.h"

#include <limits>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "core/Game.h"
#include "core/IDelayedActions.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "render/CameraBehaviourManager.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/TutorialManager.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AnimationAssets.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/LocalTransform.h"
#include "world/views/ISceneLevel.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SpawnableObjectView.h"
#include "world/visual/VisualDB.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

void NpcDialogUi::RegisterType() {
    engine::TypeRegistry::Register<NpcDialogUi>("Tolvan.NpcDialogUi")
        .Base<BaseUiElement>()
        .Field("TypewriterLettersPerSecond", &NpcDialogUi::TypewriterLettersPerSecond)
        .Field("renderToTextureUi", &NpcDialogUi::renderToTextureUi)
        .Field("npcProfileIcon", &NpcDialogUi::npcProfileIcon)
        .Field("characterName", &NpcDialogUi::characterName)
        .Field("text", &NpcDialogUi::text);
}

float NpcDialogUi::CameraApproachSeconds(float distance, float walkSpeed) {
    // Written as a negated test so that NaN, like zero or a negative speed, gives 0 seconds.
    // Otherwise 12 units at speed 4 take 3 seconds.
    if (!(walkSpeed > 0.0f)) return 0.0f;
    return distance / walkSpeed;
}

engine::Vector3 NpcDialogUi::PortraitScale(const engine::Vector3& scaleOffset, float modelHeight) {
    if (!(modelHeight > 0.0f)) return scaleOffset;
    // A model 2.44 tall gives 1.22 / 2.44 - 1 = -0.5, which added to the portrait's unit scale
    // shows it at half size; one 0.61 tall gives +1 and doubles.
    const float grow = PortraitModelHeight / modelHeight - 1.0f;
    return scaleOffset + engine::Vector3(grow, grow, grow);
}

bool NpcDialogUi::ShouldToggleHud() { return TutorialHacks::HasTutorialCompleted(); }

void NpcDialogUi::OnCreate() {
    BaseUiElement::OnCreate();
    // A tap anywhere moves the dialog on instead of closing it.
    if (engine::EventTrigger* area = exitArea.Get()) {
        // Must come after the base OnCreate, so that triggers already on the area are dropped
        // before the dialog adds its own.
        area->triggers.clear();
        area->Add(engine::EventTriggerType::PointerClick)
            .AddListener([self = engine::Handle<NpcDialogUi>(this)](engine::BaseEventData&) {
                // The listener holds a handle instead of the bare pointer, so a click that
                // outlives the dialog does nothing.
                if (NpcDialogUi* dialog = self.Get()) dialog->TryContinue();
            });
    }
    showParameterBoolNameHash = engine::Animator::StringToHash("BoolShow");
    typewriter.LettersPerSecond = TypewriterLettersPerSecond;
}

void NpcDialogUi::Setup(std::shared_ptr<NpcDialogsDesc> npcDialogsDesc) {
    currentDialogDesc = std::move(npcDialogsDesc);
    currentDialogIndex = 0;
    if (ShouldToggleHud()) {
        if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
    }
    BringToFront();
    // Without a record the window stays up with no new line; once nothing is being typed, a tap
    // ends the dialog with id -1.
    if (currentDialogDesc == nullptr) return;
    // A running tutorial keeps the camera where its steps put it.
    if (ShouldToggleHud() && !Game::TutorialManager().IsAnyAddonActive() && !currentDialogDesc->dialogData.empty())
        ApproachSpeaker(currentDialogDesc->dialogData.front().npcDescId);
    ShowLine(0);
}

void NpcDialogUi::ApproachSpeaker(int32_t npcDescId) const {
    if (npcDescId <= 0) return;
    ISceneLevel* level = ISceneLevel::Installed();
    CameraBehaviourManager* camera = level != nullptr ? level->CameraManager() : nullptr;
    if (camera == nullptr) return;
    // Both the choice of the closest speaker and the travel distance start from the camera's
    // focus, not from the farmer.
    const engine::Vector3 focus = camera->GetCurrentFocusPosition();
    std::vector<engine::Handle<SpawnableObjectView>> speakers =
        ObjViewRegistry::Instance().GetViewsWithDescId<SpawnableObjectView>(npcDescId);
    const engine::Handle<SpawnableObjectView> speaker = SpawnableObjectView::FindClosestView(focus, speakers);
    if (!speaker) return;
    const FarmerView* me = Game::Me().Get();
    // Without a farmer view the speed is 0, which CameraApproachSeconds turns into an immediate
    // move.
    const float walkSpeed = me != nullptr ? me->GetWalkSpeed() : 0.0f;
    const float seconds = CameraApproachSeconds(engine::Vector3::Distance(focus, speaker->Position()), walkSpeed);
    camera->ApproachPosition(speaker->Position(), camera->GetCurrentZoomLevel(), seconds, false);
}

void NpcDialogUi::ShowLine(int index) {
    if (currentDialogDesc == nullptr || index < 0 ||
        index >= static_cast<int>(currentDialogDesc->dialogData.size()))
        return;
    const NpcDialogData& line = currentDialogDesc->dialogData[static_cast<std::size_t>(index)];
    std::shared_ptr<NpcDesc> speaker;
    if (!line.TryGetNpcDialogsDesc(speaker)) {
        engine::Debug::LogError("NpcDialogUi: the speaker " + std::to_string(line.npcDescId) + " of line " +
                                std::to_string(index) + " is unknown; the line is skipped");
        return;
    }
    // Left empty when there is no front end, so the text is still looked up, just without a
    // highlight colour.
    std::optional<engine::Color> highlight;
    if (FrontEnd::IsInstantiated())
        highlight = FrontEnd::Instance()->VisualDB().UiColorDefinitions.Tutorial.TextBodyHighlighted;
    UpdateContent(speaker, LocalizableString::Get(line.messageLoca, highlight), false);
}

void NpcDialogUi::UpdateContent(const std::shared_ptr<NpcDesc>& npcDesc, const std::string& messageText,
                                bool forceUpdate) {
    currentNpcDesc = npcDesc;
    // The label and typewriter are cleared before the new target is set, so no letters of the
    // previous line remain and typing starts from the beginning.
    if (engine::Text* label = text.Get()) label->SetText(std::string());
    typewriter.Reset();
    // Copied again for each line, so a changed speed takes effect from the next line on.
    typewriter.LettersPerSecond = TypewriterLettersPerSecond;
    typewriter.TargetText = messageText;
    lineAnnounced = false;
    // With no speaker the text still types out, but the name and portrait stay as they were.
    if (npcDesc == nullptr) return;
    if (TolvanText* nameLabel = characterName.Get()) nameLabel->SetText(LocalizableString::Get(npcDesc->locaName));
    UpdatePortrait(*npcDesc, forceUpdate);
}

void NpcDialogUi::OnDescLiveUpdate(const std::shared_ptr<const ObjDesc>& data) {
    // Compares the objects themselves, not their ids: a different instance with the same id does
    // not refresh the line.
    if (data == nullptr || data.get() != currentNpcDesc.get()) return;
    const engine::Handle<NpcDialogUi> self(this);
    // Taken now because UpdateContent resets the typewriter; the line is typed again from its
    // start with the same text.
    const std::string shown = typewriter.TargetText.value_or(std::string());
    IDelayedActions::AfterFramesOrNow(
        "NpcDialogUi",
        [self, shown] {
            if (NpcDialogUi* dialog = self.Get()) dialog->UpdateContent(dialog->currentNpcDesc, shown, true);
        },
        1, true);
}

void NpcDialogUi::UpdatePortrait(const NpcDesc& speaker, bool forceUpdate) {
    RenderToTextureUi* portrait = renderToTextureUi.Get();
    engine::Image* icon = npcProfileIcon.Get();
    auto show = [](engine::Component* part, bool visible) {
        if (part != nullptr) part->gameObject()->SetActive(visible);
    };
    // A speaker without a model shows neither part, even when its record asks for the override
    // icon.
    if (speaker.Model.empty()) {
        show(portrait, false);
        show(icon, false);
        return;
    }
    if (speaker.UseOverrideIcon) {
        show(portrait, false);
        show(icon, true);
        if (icon != nullptr) icon->SetSprite(speaker.OverrideIcon);
        return;
    }
    show(portrait, true);
    show(icon, false);
    // The model has to be instantiated before it is known whether it carries a SkinSwapper, so a
    // copy is made even when the existing portrait will be kept.
    engine::GameObject* copy = speaker.Model.Instantiate();
    if (copy == nullptr) return;
    const bool customizable = copy->GetComponentInChildren<SkinSwapper>(true) != nullptr;
    // Consecutive customizable speakers share one portrait model, which is only re-dressed.
    const bool fresh = forceUpdate || !renderObject || (customizable && !currentRenderObjectIsSwapperBased) || !customizable;
    // A customizable speaker after another one is not fresh, and the new copy is discarded. After
    // a fixed model, or with forceUpdate, it is fresh and its copy becomes the portrait.
    if (!fresh) {
        engine::Object::DestroyImmediate(copy);
    } else {
        currentRenderObjectIsSwapperBased = customizable;
        LocalTransform offsets = speaker.dialogUiCharacterOffset;
        // Only fixed models are fitted to the portrait height; customizable ones use the record's
        // offset as it is.
        if (!customizable) offsets.Scale = PortraitScale(offsets.Scale, GameObjectUtils::CalculateObjectHeight(copy));
        // With no portrait to take the copy, it is destroyed here, or it would stay behind in the
        // scene.
        if (portrait == nullptr) {
            engine::Object::DestroyImmediate(copy);
            return;
        }
        renderObject = copy;
        portrait->SetRenderObject(copy, offsets);
    }
    engine::GameObject* model = renderObject.Get();
    if (!customizable || model == nullptr) return;
    if (engine::Animator* machine = model->GetComponentInChildren<engine::Animator>(true)) {
        // The placeholder clip is replaced before the trigger fires, so the triggered state starts
        // with this speaker's clip. If no clip was found, the animator keeps the one it has.
        if (const engine::AnimationClipRef clip = DialogueClipOf(speaker))
            GameObjectUtils::ReplaceAnimClip(machine, "ph_general_purpose", clip, true, true);
        machine->SetTrigger("TriggerGeneralPurposeAnim");
    }
}

engine::AnimationClipRef NpcDialogUi::DialogueClipOf(const NpcDesc& speaker) {
    // A named override is final: if it fails to load the result is empty, and the default clip is
    // not tried.
    if (!speaker.OverrideDialogueAnim.IsEmpty()) return AnimationAssets::LoadClip(speaker.OverrideDialogueAnim);
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto clips = frontEnd != nullptr ? frontEnd->VisualDB().AnimationClips() : nullptr;
    return clips != nullptr ? AnimationAssets::LoadClip(clips->DefaultNpcDialogueAnimNoTool) : nullptr;
}

void NpcDialogUi::Update() {
    if (!typewriter.TargetText || typewriter.Completed) return;
    typewriter.Progress(engine::Time::deltaTime());
    if (engine::Text* label = text.Get()) label->SetText(typewriter.GetCurrentText().value_or(std::string()));
    // The notice goes out once per line; UpdateContent clears the flag for the next one.
    if (typewriter.Completed && !lineAnnounced) {
        lineAnnounced = true;
        const std::string speaker = currentNpcDesc != nullptr ? LocalizableString::Get(currentNpcDesc->locaName) : "";
        engine::UiPresenter::Notice("Dialog: " + speaker + ": " + *typewriter.TargetText);
    }
}

void NpcDialogUi::TryContinue() {
    // Without this, taps during closing would run past the last line again and post the closing
    // event a second time.
    if (IsClosing) return;
    // A tap during typing leaves the index alone, so a dialog of two lines takes four taps if each
    // line is cut short: finish, next, finish, end.
    if (typewriter.TargetText && !typewriter.Completed) {
        typewriter.SkipToEnd();
        Update();
        return;
    }
    ++currentDialogIndex;
    if (currentDialogDesc != nullptr && currentDialogIndex < static_cast<int>(currentDialogDesc->dialogData.size())) {
        ShowLine(currentDialogIndex);
        return;
    }
    EndDialog();
}

void NpcDialogUi::EndDialog() {
    // Posted here and not in Close, so closing the window by another route does not report the
    // dialog as played to its end.
    Game::EventBus().Post<TolvanEvent::DialogueUiClosed>(currentDialogDesc != nullptr ? currentDialogDesc->id : -1);
    Close();
}

void NpcDialogUi::Close() {
    // Close asks the tutorial state again instead of remembering what Setup did, so a tutorial
    // completed during the dialog also brings the display up here.
    if (ShouldToggleHud()) {
        if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    }
    BaseUiElement::Close();
}

}  // namespace tolvan
