/*
 * Opens a building's window or full-screen scene when the player interacts with it, and keeps the
 * new-content badge current. Interact chooses between OpenWindow and LoadFullscreenUi. Each sets a
 * flag that blocks a second opening, and the window's close event or the scene's unload event
 * clears it again. The window flag belongs to one view, while the full-screen flag is shared by
 * all views. Callbacks hold handles to the view, because windows and scene events can outlast it.
 */
#include "buildings/UiBuildingView.h"

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "buildings/IBuildingWindow.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"

namespace tolvan {

BaseWindow* UiBuildingView::SharedWindow(const UiBuildingDesc& desc) {
    // Lookups are tried in the order of their registered names; empty ones are skipped and the
    // first window found wins.
    for (const auto& [owner, lookup] : SharedWindows)
        if (BaseWindow* shared = lookup ? lookup(desc) : nullptr) return shared;
    return nullptr;
}

// Null before the first opening and again once the kept window has been destroyed, which makes
// OpenWindow obtain a new one.
BaseWindow* UiBuildingView::Window() const { return dynamic_cast<BaseWindow*>(window.Get()); }

bool UiBuildingView::IsTapValid() const {
    if (!Game::LockManager().IsInteractionAllowed(this, DescId())) return false;
    if (const UiManager* ui = Game::UI().Get(); ui != nullptr && ui->WindowsStackManager().FocussedWindow) return false;
    const SceneView* level = Game::GameLevel().Get();
    // On a friend's farm the desc alone decides, and the base class's own test is not consulted.
    if (level != nullptr && level->IsFriendsFarm()) {
        const UiBuildingDesc* desc = UiDesc();
        return desc != nullptr && desc->isInteractableOnFriendsFarm;
    }
    return BuildingView::IsTapValid();
}

bool UiBuildingView::InteractFromDistance() const {
    const UiBuildingDesc* desc = UiDesc();
    return desc != nullptr && desc->isInteractingImmediately;
}

void UiBuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnSpawn(state);
    MakeObjectInteractive();
}

void UiBuildingView::OnSceneSyncCompleted() {
    BuildingView::OnSceneSyncCompleted();
    RefreshBadge();
}

void UiBuildingView::Interact(ActorView* interactor) {
    BuildingView::Interact(interactor);
    const UiBuildingDesc* desc = UiDesc();
    if (desc == nullptr) return;
    // A full-screen scene takes precedence: a desc that names both a scene and a window loads the
    // scene.
    if (!desc->HasFullscreenUiSceneToShow()) {
        if (!desc->HasWindowUiToShow() && SharedWindow(*desc) == nullptr) {
            engine::Debug::LogError("No FullscreenUi scene or window ui to show set up for: " + desc->name);
            Dehighlight();
            return;
        }
        if (!isWindowUiShown) OpenWindow(*desc);
    } else if (!IsFullscreenUiShown) {
        LoadFullscreenUi(*desc);
    }
}

void UiBuildingView::OpenWindow(const UiBuildingDesc& desc) {
    // Set before the window is obtained, so each path below that ends without an open window has
    // to clear it, or Interact would refuse this building from then on.
    isWindowUiShown = true;
    BaseWindow* opened = Window();
    // The window manager's own windows of the orderboard, shipments, storage, cargo board,
    // expedition and cooking kinds join with those windows; every other window is made from
    // the desc's template and kept for the next time.
    if (opened == nullptr) {
        opened = SharedWindow(desc);
        if (opened != nullptr) window = engine::Handle<engine::Component>(opened);
    }
    if (opened == nullptr) {
        UiManager* ui = Game::UI().Get();
        engine::GameObject* made = ui != nullptr ? ui->CreateChild(desc.WindowUiToShow) : nullptr;
        opened = made != nullptr ? made->GetComponent<BaseWindow>() : nullptr;
        if (opened == nullptr) {
            engine::Debug::LogErrorFormat("{}: its window template made no window", desc.name);
            if (made != nullptr) engine::Object::Destroy(made);
            isWindowUiShown = false;
            Dehighlight();
            return;
        }
        window = engine::Handle<engine::Component>(opened);
    }
    auto* building = dynamic_cast<IBuildingWindow*>(opened);
    // The window learns its building before CanOpen or Open is called, so both can depend on it.
    if (building != nullptr) building->SetOpeningBuilding(desc.UiDescId, engine::Handle<ObjView>(this));
    // The first matching component is remembered; as long as none is found, the search is repeated
    // at each opening.
    if (!extension) {
        for (engine::Component* component : GetComponentsInChildren<engine::Component>(true)) {
            if (dynamic_cast<IObjViewExtension*>(component) == nullptr) continue;
            extension = engine::Handle<engine::Component>(component);
            break;
        }
    }
    bool counted = false;
    if (auto* opener = dynamic_cast<IObjViewExtension*>(extension.Get())) {
        // An extension gets the window inactive and does the opening itself; its answer decides
        // whether the window counts as open.
        opened->gameObject()->SetActive(false);
        counted = opener->OpenUi(*opened);
    } else if (building == nullptr || building->CanOpen()) {
        opened->Open();
        counted = true;
    }
    // A refused opening posts no event and subscribes no close handler, so the flag must be
    // cleared here.
    if (!counted) {
        isWindowUiShown = false;
        return;
    }
    Game::EventBus().Post<TolvanEvent::UiBuildingUiOpened>(DescId());
    const engine::Handle<UiBuildingView> self(this);
    // Each opening gets a fresh key, and the member keeps the handler so that exactly this
    // subscription can be removed later.
    closedHandler = LocalEvent<BaseUiElement*>::Handler::WithKey(
        LocalEvent<BaseUiElement*>::Handler::NewKey(), [self](BaseUiElement* element) {
            if (UiBuildingView* view = self.Get()) view->OnWindowFullyClosed(element);
        });
    opened->OnFullyClosed.Subscribe(closedHandler);
}

void UiBuildingView::OnWindowFullyClosed(BaseUiElement* /*element*/) {
    Dehighlight();
    isWindowUiShown = false;
    // The window is kept and may be shared with other buildings. A subscription left behind would
    // make its next closing reset this view as well, and reopening would add a second one.
    if (BaseWindow* opened = Window()) opened->OnFullyClosed.Unsubscribe(closedHandler);
}

void UiBuildingView::LoadFullscreenUi(const UiBuildingDesc& desc) {
    // Drops a listener left from an earlier load, so a view has at most one.
    StopListeningForUnloads();
    const engine::Handle<UiBuildingView> self(this);
    unloadListener = engine::SceneManager::AddSceneUnloadedListener([self](const std::string& sceneName) {
        if (UiBuildingView* view = self.Get()) view->OnSceneUnloaded(sceneName);
    });
    // Set before the scene has loaded, since loading is asynchronous and a tap on another building
    // meanwhile must not start a second scene.
    IsFullscreenUiShown = true;
    // The wardrobe's scene belongs to the own farmer's part swapper, which opens it.
    FarmerView* me = Game::Me().Get();
    SkinSwapper* swapper = me != nullptr ? me->swapper.Get() : nullptr;
    if (swapper != nullptr && desc.FullscreenUiSceneToShow == SkinSwapper::FinalUISceneName) swapper->CreateFinalUI();
    else engine::SceneManager::LoadSceneAsync(desc.FullscreenUiSceneToShow, engine::LoadSceneMode::Additive);
    Game::EventBus().Post<TolvanEvent::UiBuildingUiOpened>(DescId());
}

void UiBuildingView::OnSceneUnloaded(const std::string& sceneName) {
    const UiBuildingDesc* desc = UiDesc();
    // The listener hears of other scenes' unloads too; only this building's own scene ends the
    // full-screen state.
    if (!IsFullscreenUiShown || desc == nullptr || sceneName != desc->FullscreenUiSceneToShow) return;
    Dehighlight();
    IsFullscreenUiShown = false;
    StopListeningForUnloads();
    // The visit may have changed what counts as new.
    RefreshBadge();
}

void UiBuildingView::StopListeningForUnloads() {
    // -1 means no listener is registered, which makes repeated calls harmless.
    if (unloadListener < 0) return;
    engine::SceneManager::RemoveListener(unloadListener);
    unloadListener = -1;
}

void UiBuildingView::OnDestroy() {
    StopListeningForUnloads();
    // A kept or shared window can outlive the view, so the subscription is taken off here too.
    if (BaseWindow* opened = Window()) opened->OnFullyClosed.Unsubscribe(closedHandler);
    BuildingView::OnDestroy();
}

bool UiBuildingView::HasDataModel() const {
    const UiBuildingDesc* desc = UiDesc();
    return desc != nullptr && !desc->DataModelType.empty();
}

UiBuildingDataModel* UiBuildingView::DataModel() {
    const UiBuildingDesc* desc = UiDesc();
    // A failed creation leaves the pointer null, so the next call tries again and logs the error
    // again.
    if (!dataModel && desc != nullptr) dataModel = UiBuildingDataModel::Create(desc->DataModelType, desc->name);
    return dataModel.get();
}

void UiBuildingView::RefreshBadge() {
    // Buildings whose desc names no model stop here, before DataModel would log an error for the
    // empty name.
    if (!HasDataModel() || !FrontEnd::IsInstantiated()) return;
    UiBuildingDataModel* model = DataModel();
    if (model == nullptr) return;
    if (model->HasNewContent(FrontEnd::Instance()->DesignDB())) CreateNotification();
    else DestroyNotification();
}

}  // namespace tolvan
