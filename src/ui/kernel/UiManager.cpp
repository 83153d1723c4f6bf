/*
 * Builds the window stack, blur and popup queue on construction, publishes itself as Game::UI() in
 * Awake, then creates elements under the current dynamic parent and runs delayed actions each
 * frame. Created objects are tracked by handle, so Dispose can clear a scene's UI while the
 * manager lives on. Two sorted lists hold the delayed actions, and Update works through the due
 * time entries before the due frame entries. Callbacks may destroy elements or the manager itself,
 * so handles are held across them and tested before the code goes on.
 */
#include "ui/kernel/UiManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/TravelServices.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/IWindowManagerParts.h"
#include "ui/kernel/LoadingIndicatorUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiFadeContainer.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

constexpr int UiLayer = 5;

// The manager whose notification popup scene travel uses.
engine::Handle<UiManager>& TravelPopupOwner() {
    static engine::Handle<UiManager> owner;
    return owner;
}

}  // namespace

UiManager::UiManager() { CreateQueues(); }

// The copy builds its own helpers instead of sharing the pointers, because the blur and queue
// managers are constructed with a reference to their manager and would otherwise keep serving the
// original. isHudShown is not copied either and starts as true.
UiManager::UiManager(const UiManager& other)
    : engine::Component(other),
      dynamicElements(other.dynamicElements),
      dynamicElementsMaster(other.dynamicElementsMaster),
      debugElements(other.debugElements),
      FpsMeasure(other.FpsMeasure),
      LoadingIndicator(other.LoadingIndicator),
      FadeContainer(other.FadeContainer),
      CanvasScaler(other.CanvasScaler) {
    CreateQueues();
}

// The stack exists before the blur and the queue, which listen to its focus changes in this
// order: the blur has moved by the time the queue reacts to the same change.
void UiManager::CreateQueues() {
    windowsStackManager_ = std::make_shared<::tolvan::WindowsStackManager>();
    backgroundBlurManager_ = std::make_shared<::tolvan::BackgroundBlurManager>(*this, *windowsStackManager_);
    backgroundBlurManager_->Attach();
    uiElementsQueueManager_ = std::make_shared<::tolvan::UiElementsQueueManager>(*this, *windowsStackManager_);
    uiElementsQueueManager_->Attach();
    catalogue_ = std::make_shared<UiCatalogue>();
    // bubbleManager_ stays null when the parts cannot be reached, so Dispose tests it before
    // clearing bubbles.
    if (IWindowManagerParts* parts = IWindowManagerParts::Reach("UiManager")) bubbleManager_ = parts->CreateBubbleManager();
}

void UiManager::EnqueueUiElement(BaseUiElement* element, std::function<void(BaseUiElement&)> setupDelegate,
                                 float stallSeconds) {
    // The element may be destroyed while it waits its turn. The callback therefore holds a handle,
    // not the raw pointer, and skips the set-up when the element is gone or no set-up was given.
    const engine::Handle<BaseUiElement> handle(element);
    uiElementsQueueManager_->EnqueueUiElement(
        element,
        [handle, setup = std::move(setupDelegate)] {
            if (BaseUiElement* queued = handle.Get(); queued != nullptr && setup) setup(*queued);
        },
        stallSeconds);
}

// Takes over the scene references only. The target keeps its own helpers, pending actions, element
// cache and list of created objects, since its helpers refer to the target.
UiManager& UiManager::operator=(const UiManager& other) {
    if (this != &other) {
        dynamicElements = other.dynamicElements;
        dynamicElementsMaster = other.dynamicElementsMaster;
        debugElements = other.debugElements;
        FpsMeasure = other.FpsMeasure;
        LoadingIndicator = other.LoadingIndicator;
        FadeContainer = other.FadeContainer;
        CanvasScaler = other.CanvasScaler;
    }
    return *this;
}

void UiManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiManager>("Tolvan.UiManager")
            .Base<engine::Component>()
            .Field("dynamicElements", &UiManager::dynamicElements)
            .Field("debugElements", &UiManager::debugElements)
            .Field("FpsMeasure", &UiManager::FpsMeasure)
            .Field("LoadingIndicator", &UiManager::LoadingIndicator)
            .Field("FadeContainer", &UiManager::FadeContainer)
            .Field("CanvasScaler", &UiManager::CanvasScaler);
        return true;
    }();
    (void)registered;
}

// Shared by all managers and built on first use, so a template can be registered before any
// manager exists and outlives each of them.
std::unordered_map<std::type_index, engine::Template>& UiManager::ElementTemplates() {
    static std::unordered_map<std::type_index, engine::Template> templates;
    return templates;
}

std::shared_ptr<UiPrefabsGeneral> UiManager::GetUiPrefabsGeneral() {
    VisualDB* visualDb = BaseUi::GetVisualDb();
    return visualDb != nullptr ? visualDb->UiPrefabsGeneral() : nullptr;
}

void UiManager::BindFeatureWindowHolders() { FeatureRegistry::Instance().RunWindowHolderBindings(); }

void UiManager::Awake() {
    // Published before the steps below, so whatever they trigger already finds this manager
    // through Game::UI().
    Game::UI() = this;
    backgroundBlurManager_->ListenToSettings();
    ConnectTravelServices();
    // OnDestroy unsubscribes with a handler built from the same object and method; the two must be
    // changed together.
    Game::EventBus().Subscribe(TolvanEvent::OnSceneChange, EventHandler(this, &UiManager::HandleSceneChanged));
}

void UiManager::HandleSceneChanged() {
    if (!isHudShown) ToggleHud(true);
}

// Remembers the scene's container before a window swaps in its own, so ResetDynamicUiParent can
// restore it. While the master is unset, a reset leaves dynamicElements unset too and new elements
// go under the manager's own object.
void UiManager::Start() { dynamicElementsMaster = dynamicElements; }

IRewardPositionWindow* UiManager::OpenRewardWindow() const {
    // A cast across to the interface: the result is null when the window is gone and also when its
    // class does not implement the interface.
    return dynamic_cast<IRewardPositionWindow*>(openRewardWindow_.Get());
}

void UiManager::SetOpenRewardWindow(BaseWindow* window) { openRewardWindow_ = window; }

engine::Transform* UiManager::DynamicElementsMaster() const {
    // Reads the master and not dynamicElements, so the answer stays the same while a full-screen
    // window has its own container in place.
    if (engine::GameObject* master = dynamicElementsMaster.Get()) return master->transform();
    return transform();
}

void UiManager::ShowHudDebug(bool enable) {
    if (engine::GameObject* parent = dynamicElements.Get()) parent->SetActive(enable);
    if (engine::GameObject* fps = FpsMeasure.Get()) fps->SetActive(enable);
}

engine::RectTransform* UiManager::CreateBasicUiObject(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform(name, parent);
    object->SetLayer(UiLayer);
    object->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return dynamic_cast<engine::RectTransform*>(object->transform());
}

void UiManager::OnDestroy() {
    backgroundBlurManager_->StopListeningToSettings();
    Game::EventBus().Unsubscribe(TolvanEvent::OnSceneChange, EventHandler(this, &UiManager::HandleSceneChanged));
    // Just the current owner clears the hook. If a newer manager has connected since, the older
    // one's end must leave the newer one's popup working.
    if (TravelPopupOwner().Get() == this) {
        TravelServices::Instance().OpenNotificationPopup = nullptr;
        TravelPopupOwner() = nullptr;
    }
}

void UiManager::ConnectTravelServices() {
    TravelPopupOwner() = this;
    TravelServices::Instance().OpenNotificationPopup =
        [self = engine::Handle<UiManager>(this)](NotificationPopupRequest request) {
            UiManager* ui = self.Get();
            if (ui == nullptr) return;
            if (IWindowManagerParts* parts = IWindowManagerParts::Reach("UiManager")) {
                parts->OpenNotificationPopup(*ui, std::move(request));
            }
        };
}

engine::Transform* UiManager::DynamicParent() const {
    // Looked up on each call, so a container that was swapped or destroyed takes effect with the
    // next element created.
    if (engine::GameObject* container = dynamicElements.Get()) return container->transform();
    return transform();
}

engine::GameObject* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    if (parent == nullptr) parent = DynamicParent();
    engine::GameObject* created = childPrototype.Instantiate(parent);
    if (created == nullptr && !childPrototype.empty()) {
        // An empty template was reported by the engine; this one was destroyed while it woke.
        engine::Debug::LogErrorFormat("CreateChild: {} was destroyed while it was created", childPrototype.name());
    }
    // Tracked whatever its parent is; Dispose later picks out those still under the manager's own
    // object. A null result is ignored there.
    TrackCreated(created);
    return created;
}

void UiManager::TrackCreated(engine::GameObject* created) {
    if (created == nullptr) return;
    // Forget what is gone already, so a long session does not grow the list.
    std::erase_if(createdElements_, [](const engine::Handle<engine::GameObject>& element) { return !element; });
    createdElements_.emplace_back(created);
}

std::shared_ptr<FrameDelayedAction> UiManager::AddFrameDelayedAction(std::function<void()> action, int delayedFrames,
                                                                     bool removeOnSceneChange) {
    if (!action) return nullptr;
    // The delay becomes an absolute frame: added in frame 100 with a delay of 1, the entry is due
    // from frame 101 on. If no update runs in that exact frame, the next one still picks it up, as
    // the test is "at or before now".
    auto entry = std::make_shared<FrameDelayedAction>(
        FrameDelayedAction{std::move(action), engine::Time::frameCount() + delayedFrames, removeOnSceneChange});
    // Before the first later action, after any due in the same frame.
    const auto at = std::upper_bound(
        frameDelayedActionsList.begin(), frameDelayedActionsList.end(), entry->ExecutionFrame,
        [](int frame, const std::shared_ptr<FrameDelayedAction>& queued) { return frame < queued->ExecutionFrame; });
    // Keeps the list sorted, which the run loop relies on when it looks at the front alone. With
    // 10, 12, 12, 15 queued, a new 12 goes in just before 15, behind the older entries for frame
    // 12.
    frameDelayedActionsList.insert(at, entry);
    return entry;
}

std::shared_ptr<TimeDelayedAction> UiManager::AddTimeDelayedAction(std::function<void()> action, float delaySeconds,
                                                                   bool removeOnSceneChange) {
    if (!action) return nullptr;
    // Real time since start-up, held as an absolute moment: at 20.0 with a delay of 1.5 the entry
    // is due from 21.5.
    auto entry = std::make_shared<TimeDelayedAction>(
        TimeDelayedAction{std::move(action), engine::Time::realtimeSinceStartup() + delaySeconds, removeOnSceneChange});
    // Before the first later action, after any with the same time.
    const auto at = std::upper_bound(
        timeDelayedActionsList.begin(), timeDelayedActionsList.end(), entry->ExecutionTime,
        [](float time, const std::shared_ptr<TimeDelayedAction>& queued) { return time < queued->ExecutionTime; });
    timeDelayedActionsList.insert(at, entry);
    return entry;
}

void UiManager::RemoveTimeDelayedAction(const std::shared_ptr<TimeDelayedAction>& entry) {
    // Matches by pointer, so two entries with the same time are told apart. A null entry matches
    // nothing, because the list holds no null entries while an action runs.
    std::erase(timeDelayedActionsList, entry);
}

void UiManager::RemoveFrameDelayedAction(const std::shared_ptr<FrameDelayedAction>& entry) {
    std::erase(frameDelayedActionsList, entry);
}

void UiManager::CleanDelayedActions() {
    // The order of the entries that stay is unchanged, so the list remains sorted.
    std::erase_if(frameDelayedActionsList, [](const auto& queued) { return queued->RemoveOnSceneChange; });
    std::erase_if(timeDelayedActionsList, [](const auto& queued) { return queued->RemoveOnSceneChange; });
}

void UiManager::Update() { UpdateDelayedActions(); }

void UiManager::UpdateDelayedActions() {
    // False means an action destroyed this manager, so the frame list is a member that must no
    // longer be read.
    if (!RunDueTimeActions()) return;
    RunDueFrameActions();
}

// Each entry leaves its list before its action runs, so an action that adds or drops
// actions (or disposes the manager's scene state) cannot make another entry be skipped or
// run twice. An action added while the list is worked through joins this pass when it is
// due already (no delay). An action that destroys the manager ends the pass: nothing of
// the freed manager is touched afterwards.
bool UiManager::RunDueTimeActions() {
    const engine::Handle<UiManager> self(this);
    // The front and the clock are read again each round, so an entry that falls due while an
    // earlier action runs is taken in this pass. A repeating action has to re-add itself with a
    // real delay; with none it would be due again at once and the loop would not end.
    while (!timeDelayedActionsList.empty() &&
           timeDelayedActionsList.front()->ExecutionTime <= engine::Time::realtimeSinceStartup()) {
        // The local pointer keeps the entry and its function alive during the call, even if the
        // action destroys the manager together with its list.
        const std::shared_ptr<TimeDelayedAction> entry = std::move(timeDelayedActionsList.front());
        timeDelayedActionsList.erase(timeDelayedActionsList.begin());
        entry->Action();
        if (!self) return false;
    }
    return true;
}

bool UiManager::RunDueFrameActions() {
    const engine::Handle<UiManager> self(this);
    // The frame count stands still during a pass, so an action that re-adds itself with a delay of
    // 1 waits for a later frame, while one with 0 runs again here.
    while (!frameDelayedActionsList.empty() &&
           frameDelayedActionsList.front()->ExecutionFrame <= engine::Time::frameCount()) {
        const std::shared_ptr<FrameDelayedAction> entry = std::move(frameDelayedActionsList.front());
        frameDelayedActionsList.erase(frameDelayedActionsList.begin());
        entry->Action();
        if (!self) return false;
    }
    return true;
}

void UiManager::Dispose() {
    // Everything under the container of dynamic elements goes; without a container (the
    // elements went under the manager's own object) only what the manager created there,
    // so the scene's own UI stays.
    std::vector<engine::Handle<engine::GameObject>> created = std::move(createdElements_);
    // Starts the new scene's list empty; the handles taken above serve the fallback branch below.
    createdElements_.clear();
    if (engine::GameObject* container = dynamicElements.Get()) {
        engine::Transform* parent = container->transform();
        // The container itself stays, so it can take the next scene's elements.
        for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
    } else {
        engine::Transform* own = transform();
        for (const engine::Handle<engine::GameObject>& element : created) {
            engine::GameObject* object = element.Get();
            // An element moved elsewhere since its creation is left to its present parent.
            if (object != nullptr && object->transform()->parent() == own) engine::Object::Destroy(object);
        }
    }
    uiCache.clear();
    if (IWindowManagerParts* parts = IWindowManagerParts::Reach("UiManager"); parts != nullptr && bubbleManager_) {
        parts->ClearBubbles(*bubbleManager_);
    }
    // Destroyed by name because it was made under the master container, which may differ from the
    // dynamic parent cleared above.
    if (engine::GameObject* effects = effectsContainer_.Get()) engine::Object::Destroy(effects);
    // Resetting the handle makes the next EffectsTransform call build a new container.
    effectsContainer_ = {};
    // What was open or queued belongs to the old scene; nothing is closed, it is destroyed.
    windowsStackManager_->ForgetWindows();
    uiElementsQueueManager_->ForgetQueue();
    // Actions added without removeOnSceneChange survive and still run in the next scene, so they
    // must not count on the elements destroyed here.
    CleanDelayedActions();
    if (!isHudShown) ToggleHud(true);
}

engine::Transform* UiManager::EffectsTransform() {
    if (engine::GameObject* effects = effectsContainer_.Get()) return effects->transform();
    // Under the dynamic elements, so that the icons show above the head-up display.
    engine::RectTransform* created = CreateBasicUiObject("Effects", DynamicElementsMaster());
    // Kept so that later calls return the same object until Dispose, or its destruction by other
    // means, empties the handle.
    effectsContainer_ = created->gameObject();
    return created;
}

FairParticleCacheManager* UiManager::ParticleCacheManager() {
    IWindowManagerParts* parts = IWindowManagerParts::Reach("UiManager");
    return parts != nullptr ? parts->ParticleCacheManager(*this) : nullptr;
}

}  // namespace tolvan
