/*
 * Runs the wardrobe window on a preview model: tabs and the gender panel change that model, and
 * only accepting submits its looks for the player. Awake takes over music and menu, and Start
 * builds the preview before everything that reads it. Close gives back the HUD and unloads the
 * window's scene, and OnDestroy then restores what Awake changed. The window also runs outside
 * game mode, where the game's services are left alone.
 */
#include "avatars/ui/CustomizeCharacterUi.h"

#include <typeindex>

#include "avatars/CustomizationPartRenderer.h"
#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/ui/CharacterNamePopupUi.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "avatars/ui/CharacterSpecialCustomization.h"
#include "buildings/PlayerCustomizationDataModel.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresenter.h"
#include "services/audio/AudioManager.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/hud/HUDMenuUi.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/PanelRotation.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// The standalone scene has no farm behind it to show through.
const engine::Color kStandaloneBackground(0.2f, 0.2f, 0.2f, 1.0f);

}  // namespace

void CustomizeCharacterUi::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::NameSetValid>(this, &CustomizeCharacterUi::HandleNameSetValid);
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(this, &CustomizeCharacterUi::OnInventoryUnlockUpdated);
    Game::EventBus().Listen<TolvanEvent::OnProgressBarSpawned>(this, &CustomizeCharacterUi::OnProgressBarSpawned);
}

// Keep this in step with OnSubscribe: each Listen there needs its Unlisten here with the same
// method.
void CustomizeCharacterUi::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::NameSetValid>(this, &CustomizeCharacterUi::HandleNameSetValid);
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(this,
                                                                   &CustomizeCharacterUi::OnInventoryUnlockUpdated);
    Game::EventBus().Unlisten<TolvanEvent::OnProgressBarSpawned>(this, &CustomizeCharacterUi::OnProgressBarSpawned);
}

void CustomizeCharacterUi::Awake() {
    // Held for the life of the window and released in OnDestroy.
    partRenderer = std::make_shared<CustomizationPartRenderer>(SkinSwapper::CameraCaptureCustomization);
    MyDataModel = std::make_shared<PlayerCustomizationDataModel>();
    if (engine::Animator* panel = panelRightAnimator.Get()) panel->SetBool(AnimHashes::Show, true);
    // Listened for here and dropped in OnDestroy, apart from the OnSubscribe pair.
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &CustomizeCharacterUi::HandleSceneChange);
    // Whatever this branch changes, OnDestroy undoes under the same condition.
    if (Game::IsGameMode()) {
        if (AudioManager* audio = Game::AUDIO()) {
            if (customMusic) audio->CrossFadeToMusic(customMusic);
            audio->FadeOutAmbientSound();
        }
        ShowUpperRightMenu(false);
    } else if (engine::Camera* camera = engine::Camera::main()) {
        camera->backgroundColor = kStandaloneBackground;
    }
    // The gender and skin panel starts hidden, yet Start still sets it up, so it is ready when
    // shown.
    if (CharacterSpecialCustomization* special = specialCustomiaztionContent.Get()) special->gameObject()->SetActive(false);
    const engine::Handle<CustomizeCharacterUi> self(this);
    if (TolvanButton* edit = playerNameEdit.Get())
        edit->AddListener(Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
            if (CustomizeCharacterUi* window = self.Get()) window->OpenNamePopup();
        }));
    UpdatePlayerName();
}

void CustomizeCharacterUi::OnDestroy() {
    // After Close this is a second call; it is needed for a window destroyed without being closed.
    StopPopulation();
    if (partRenderer) partRenderer->Release();
    // Stands before the game-mode check, because Awake listens in both modes.
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &CustomizeCharacterUi::HandleSceneChange);
    if (!Game::IsGameMode()) return;
    if (AudioManager* audio = Game::AUDIO()) {
        audio->CrossFadeToSceneMusic();
        audio->CrossFadeToOutdoorAmbientSound();
    }
    ShowUpperRightMenu(true);
}

void CustomizeCharacterUi::ShowUpperRightMenu(bool show) {
    UiManager* ui = Game::UI().Get();
    // A missing window manager or menu is no error here; there is then nothing to show or hide.
    HUDMenuUi* menu = ui != nullptr ? ui->Catalogue().MenuUpperRight.NonCreateInstance().Get() : nullptr;
    if (menu != nullptr) menu->gameObject()->SetActive(show);
}

void CustomizeCharacterUi::Start() {
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) ui->SetDynamicUiParent(dynamicElements.Get());
    if (PopupHeader* title = header.Get(); title != nullptr && title->HeaderText)
        title->HeaderText->SetText(Loca::GetExternal("customization.character.headertext"));
    // Has to come first: the gender panel below takes the swapper made here, and with a null one
    // it would wire no toggles.
    CreatePreview();
    InitializeVisualSelection();
    if (CharacterSpecialCustomization* special = specialCustomiaztionContent.Get()) {
        const engine::Handle<CustomizeCharacterUi> self(this);
        // A gender choice swaps parts on the preview without going through the tabs, so the
        // window's selection has to be worked out again.
        special->Setup(swapper.Get(), [self] {
            if (CustomizeCharacterUi* window = self.Get()) window->InitializeVisualSelection();
        });
    }
    BindTabs();
    if (Game::IsGameMode()) {
        // Badges before marking: once the shown parts count as seen, there would be nothing new
        // left to announce.
        UpdateNotificationBadgesOfTabs();
        if (DesignDB* db = GetDesignDb(); db != nullptr && MyDataModel) MyDataModel->MarkAllShownPartsAsSeen(*db);
    }
    // The handle is a parameter and not a capture. A coroutine copies its parameters into its
    // frame, while captures stay in the lambda object, which is gone by the time the routine
    // resumes.
    StartCoroutine([](engine::Handle<CustomizeCharacterUi> self) -> engine::Routine {
        co_await engine::NextFrame{};
        // The window may have been closed during the frame's wait, so the handle is read only now.
        // The first tab is switched on after BindTabs has run.
        CustomizeCharacterUi* window = self.Get();
        if (window == nullptr || window->tabs.empty()) co_return;
        SkinTabToggleUI* first = window->tabs.front().skinTabToggle.Get();
        if (first != nullptr && first->Toggle) first->Toggle->SetIsOn(true);
    }(engine::Handle<CustomizeCharacterUi>(this)));
    // Hides the HUD except for the currencies; Close brings it back.
    if (ui != nullptr) ui->ToggleHud(false, {std::type_index(typeid(CurrenciesUi))});
    BindButtons();
    if (Game::IsGameMode()) Game::EventBus().Post<TolvanEvent::FullscreenUiOpened>(std::string(UISceneName));
}

void CustomizeCharacterUi::CreatePreview() {
    SkinSwapper* made = CharacterPreviewParts::InstantiateSwapper(characterPrefab, "CustomizeCharacterUi");
    // The window goes on without a preview, and OnSubmit then refuses to submit.
    if (made == nullptr) return;
    // Read before the model is moved under swapperRoot. Afterwards the root would be the top of
    // the window's own tree, and the layer, animator search and rotation would act on the wrong
    // object.
    engine::GameObject* model = made->transform()->root()->gameObject();
    swapper = engine::Handle<SkinSwapper>(made);
    made->layerToUse = SkinSwapper::FullscreenUILayer;
    // Reaches the objects the model has now, while the line above gives the swapper itself the
    // same layer.
    GameObjectUtils::SetLayerRecursively(model, SkinSwapper::FullscreenUILayer);
    if (engine::Transform* root = swapperRoot.Get()) model->transform()->SetParent(root, false);
    if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) {
        // The preview's own controller, so its triggers never reach the farm's farmer.
        if (characterAnimatorController)
            animator->SetRuntimeAnimatorController(
                std::make_shared<engine::AnimatorOverrideController>(characterAnimatorController));
        animator->SetTrigger(AnimHashes::Idle);
    }
    if (PanelRotation* turn = rotator.Get()) turn->SetRotatingObject(model);
    if (const FarmerView* me = Game::Me().Get()) {
        // The preview starts from what the player wears, and this happens before the gender panel
        // compares the worn parts with each gender's set. Without a farmer or saved looks the
        // model stays as its template made it.
        if (const auto looks = me->GetCustomization()) made->SetCurrentCustomization(*looks);
    }
}

void CustomizeCharacterUi::BindButtons() {
    const engine::Handle<CustomizeCharacterUi> self(this);
    // Ties a button to a member function through a handle, so a press after the window is gone
    // does nothing. A button the template lacks is skipped.
    auto bind = [self](TolvanButton* button, void (CustomizeCharacterUi::*method)()) {
        if (button == nullptr) return;
        button->AddListener(Delegate<>::WithKey(Delegate<>::NewKey(), [self, method] {
            if (CustomizeCharacterUi* window = self.Get()) (window->*method)();
        }));
    };
    if (PopupHeader* title = header.Get()) bind(title->CloseButton.Get(), &CustomizeCharacterUi::Close);
    // Cancel and the header's cross both close without submitting, which drops the changes made on
    // the preview.
    bind(cancelButton.Get(), &CustomizeCharacterUi::Close);
    if (ButtonBuy* accept = acceptButton.Get()) bind(accept->Button.Get(), &CustomizeCharacterUi::OnSubmit);
}

void CustomizeCharacterUi::OnSubmit() {
    SkinSwapper* preview = swapper.Get();
    // Without a farmer or a preview nothing is sent and the window stays open.
    if (Game::Me().Get() == nullptr || preview == nullptr) return;
    engine::UiPresenter::Notice("wardrobe: accepted " + preview->DescribeWorn());
    // Taken from the preview before Close starts unloading the scene it lives in.
    SkinSwapper::SubmitCustomization(preview->GetCurrentCustomization(), true);
    Close();
}

void CustomizeCharacterUi::UpdatePlayerName() {
    StartCoroutine([](engine::Handle<CustomizeCharacterUi> self) -> engine::Routine {
        // The farmer's name is read after the wait, so a name written to the farmer later in this
        // frame is still the one displayed.
        co_await engine::NextFrame{};
        CustomizeCharacterUi* window = self.Get();
        const FarmerView* me = Game::Me().Get();
        if (window != nullptr && window->playerNameText && me != nullptr) window->playerNameText->SetText(me->PlayerName);
    }(engine::Handle<CustomizeCharacterUi>(this)));
}

// The response is only a signal; the text comes from the farmer.
void CustomizeCharacterUi::HandleNameSetValid(const protocol::SetNameSuccessResponseModule&) { UpdatePlayerName(); }

void CustomizeCharacterUi::OpenNamePopup() {
    // The popup is made on first use and reused while it exists.
    if (!characterNamePopupUi) {
        UiManager* ui = Game::UI().Get();
        const engine::Template prototype = UiManager::ElementTemplate<CharacterNamePopupUi>();
        if (ui == nullptr || prototype.empty()) {
            engine::Debug::LogError("CustomizeCharacterUi: no window manager or template for the name popup");
            return;
        }
        characterNamePopupUi = engine::Handle<CharacterNamePopupUi>(ui->CreateChild<CharacterNamePopupUi>(prototype));
    }
    if (CharacterNamePopupUi* popup = characterNamePopupUi.Get()) {
        // Runs on every opening, also for a reused popup. This overload passes no swapper, which
        // marks a rename and not a first naming.
        popup->Setup(false);
        popup->Open();
    }
}

void CustomizeCharacterUi::OnProgressBarSpawned(engine::Handle<InteractionProgressBar> bar) {
    // Acts on bars as they spawn while the window is subscribed; those already on screen are not
    // touched.
    if (InteractionProgressBar* spawned = bar.Get()) spawned->HideProgressBar();
}

void CustomizeCharacterUi::Close() {
    // Accept, cancel and the header's cross all lead here, and the window lives on until the
    // unload is done. The flag keeps a second press from resetting the HUD and unloading again.
    if (closed) return;
    closed = true;
    StopPopulation();
    if (UiManager* ui = Game::UI().Get()) {
        // Undoes the parent and the HUD state that Start set.
        ui->ResetDynamicUiParent();
        ui->ToggleHud(true);
    }
    // Asynchronous, so the window's end, and with it the return of music and menu in OnDestroy,
    // comes later than this call.
    engine::SceneManager::UnloadSceneAsync(UISceneName);
}

}  // namespace tolvan
