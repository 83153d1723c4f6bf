#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/kernel/BackgroundBlurManager.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/DelayedActions.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/kernel/WindowsStackManager.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

class BaseWindow;
class BubbleManager;
class IRewardPositionWindow;
class UiCatalogue;
class FairParticleCacheManager;
class LoadingIndicatorUi;
class UiFadeContainer;
namespace engine {
class RectTransform;
}

// The window manager; `Game.UI` while it lives. Windows, popups and head-up-display parts
// are created from templates under its dynamic parent. It also runs the client's delayed
// actions and hosts the routines that wait across frames (travel, asset waits, scene
// loading); those stop when it is destroyed. The start scene keeps its object across scene
// loads.
class UiManager : public engine::Component {
public:
    // Where new windows and widgets go when no parent is given (set on the UI root in the
    // scene). While it is unset or gone, they go under the manager's own object.
    engine::Handle<engine::GameObject> dynamicElements;
    // The default dynamic parent: dynamicElements as the scene set it, taken when the
    // manager starts.
    engine::Handle<engine::GameObject> dynamicElementsMaster;
    // The debug overlay, faded with the head-up display (set in the scene; may be unset).
    engine::Handle<engine::GameObject> debugElements;
    // The frame-rate display, shown and hidden with the debug overlay (set in the scene).
    engine::Handle<engine::GameObject> FpsMeasure;
    // The loading icon, shown while assets are being read (set in the scene).
    engine::Handle<LoadingIndicatorUi> LoadingIndicator;
    // The fading head-up-display layer that holds the world bubbles (set in the scene).
    engine::Handle<UiFadeContainer> FadeContainer;
    // Its reference resolution is the canvas unit of widgets that place things themselves
    // (set in the scene).
    engine::Handle<engine::CanvasScaler> CanvasScaler;
    // Whether the head-up display is shown.
    bool isHudShown = true;

    UiManager();
    // A copy (Instantiate of a live manager) takes the serialized fields only: pending
    // actions and created elements belong to the original.
    UiManager(const UiManager& other);
    UiManager& operator=(const UiManager& other);

    // Registers "Tolvan.UiManager" (once).
    static void RegisterType();

    void Awake() override;
    void Start() override;
    // Each frame: the delayed actions.
    void Update() override;
    void OnDestroy() override;

    // The open windows and the popup queue (created with the manager).
    ::tolvan::WindowsStackManager& WindowsStackManager() const { return *windowsStackManager_; }
    ::tolvan::UiElementsQueueManager& UiElementsQueueManager() const { return *uiElementsQueueManager_; }
    ::tolvan::BackgroundBlurManager& BackgroundBlurManager() const { return *backgroundBlurManager_; }

    // The most recently opened window that shows rewards, or null.
    IRewardPositionWindow* OpenRewardWindow() const;
    void SetOpenRewardWindow(BaseWindow* window);

    // The template an element type is created from by OpenElement<T> and
    // GetUiElementInstance<T> in place of the visual database's; one per type, for the whole
    // run (a later registration replaces an earlier one, an empty one removes it).
    template <typename T>
    static void RegisterElementTemplate(engine::Template elementTemplate) {
        if (elementTemplate.empty()) {
            ElementTemplates().erase(std::type_index(typeid(T)));
            return;
        }
        ElementTemplates()[std::type_index(typeid(T))] = std::move(elementTemplate);
    }
    template <typename T>
    static bool HasElementTemplate() {
        return ElementTemplates().contains(std::type_index(typeid(T)));
    }
    // The template T is created from: one registered above (tests and tools install theirs
    // so), else the visual database's, whose root component is of class T. Empty when
    // neither has one (the visual database logs its miss).
    template <typename T>
    static engine::Template ElementTemplate() {
        const auto found = ElementTemplates().find(std::type_index(typeid(T)));
        if (found != ElementTemplates().end()) return found->second;
        const std::shared_ptr<UiPrefabsGeneral> prefabs = GetUiPrefabsGeneral();
        const engine::Template* prefab = prefabs != nullptr ? prefabs->GetPrefabForType<T>() : nullptr;
        return prefab != nullptr ? *prefab : engine::Template();
    }
    // The visual database's UI templates; null without a front end or when its bundle lacks them.
    static std::shared_ptr<UiPrefabsGeneral> GetUiPrefabsGeneral();
    // Binds the catalogue's holders of the features' element types (each feature adds its
    // own: FeatureRegistry::AddWindowHolders); binding again changes nothing.
    static void BindFeatureWindowHolders();

    // The one cached instance of T: created (inactive) from its registered template when
    // missing or destroyed, moved under the current dynamic parent when it is elsewhere.
    // Null, with an error logged, when T has no template or cannot be created.
    template <typename T>
    T* GetUiElementInstance();
    // The cached instance of T if it exists; never creates one.
    template <typename T>
    T* FindCachedUiElement() const;
    // A named holder's element becomes the type cache's instance of T, so that one window
    // type has one instance however it is reached. It keeps the parent the holder gave it.
    template <typename T>
    void CacheHeldUiElement(T* element);
    // Gets the instance, runs the set-up with it (when given), then opens it.
    template <typename T>
    T* OpenElement(const std::function<void(T&)>& setupDelegate = {});
    // Queues the instance of T behind the elements already queued (the popup queue); when
    // its turn comes the set-up runs with it, then it opens. A stall holds the queue back
    // for that many seconds of real time.
    template <typename T>
    void EnqueueUiElement(std::function<void(T&)> setupDelegate, float stallSeconds = 0.0f);
    void EnqueueUiElement(BaseUiElement* element, std::function<void(BaseUiElement&)> setupDelegate,
                          float stallSeconds = 0.0f);

    // The parent that new elements without a parent of their own are created under.
    engine::Transform* DynamicParent() const;
    // A full-screen window with a container of its own makes it the dynamic parent while it
    // is open, and resets it when it closes.
    void SetDynamicUiParent(engine::GameObject* newDynamicParent) { dynamicElements = newDynamicParent; }
    void ResetDynamicUiParent() { dynamicElements = dynamicElementsMaster; }
    engine::Transform* DynamicElementsMaster() const;
    // Shows or hides the dynamic parent and the frame-rate display.
    void ShowHudDebug(bool enable);
    // A new empty object on the UI layer, child of `parent`, with a rectangle of scale one.
    static engine::RectTransform* CreateBasicUiObject(const std::string& name, engine::Transform* parent);

    // Instantiates the template under `parent`, or under the dynamic parent when `parent` is
    // null. Null (and an error logged) when nothing could be created.
    engine::GameObject* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);

    // As above; then runs the pending one-shot hook on the new root's BaseUi (if no enable
    // step took it already) and returns the new root's T. Null, with an error logged, when
    // the root carries no T.
    template <typename T>
    T* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);

    // Runs `action` on the main thread after `frames` frames (counted from the current
    // frame; 0 or less means the manager's next update, or the running pass when added by a
    // delayed action). Actions due in the same frame run in the order they were added. The
    // entry is the handle for RemoveFrameDelayedAction; none for an empty action.
    std::shared_ptr<FrameDelayedAction> AddFrameDelayedAction(std::function<void()> action, int frames = 1,
                                                              bool removeOnSceneChange = false);

    // Runs `action` once the real time since start-up has reached now + `delaySeconds`.
    // Actions are kept sorted by that time; one added with the same time as others runs
    // after them. Each frame the due time-delayed actions run first, then the frame-delayed
    // ones; one added without delay by a running action still runs in the same pass.
    std::shared_ptr<TimeDelayedAction> AddTimeDelayedAction(std::function<void()> action, float delaySeconds,
                                                            bool removeOnSceneChange = false);

    // Takes the entry off its list if it is still there (not run, not removed, not cleaned);
    // otherwise nothing.
    void RemoveTimeDelayedAction(const std::shared_ptr<TimeDelayedAction>& entry);
    void RemoveFrameDelayedAction(const std::shared_ptr<FrameDelayedAction>& entry);
    // Drops every pending entry added with removeOnSceneChange; the others stay.
    void CleanDelayedActions();
    // Runs the due time-delayed actions, then the due frame-delayed ones.
    void UpdateDelayedActions();

    // Scene change: destroys every dynamically created element (the children of the
    // container of dynamic elements; without a container, the elements created under the
    // manager's own object), empties the cache of single elements, and drops the delayed
    // actions marked removeOnSceneChange. Elements created under other parents die with them.
    void Dispose();

    // The elements reached by name, each created on first use.
    UiCatalogue& Catalogue() const { return *catalogue_; }
    // The factory and registry of the world bubbles.
    ::tolvan::BubbleManager& BubbleManager() const { return *bubbleManager_; }
    // Where flying reward icons and UI particle effects live; made on first use, emptied by
    // a scene change (icons still flying then end without their callback).
    engine::Transform* EffectsTransform();
    // The one budget of UI particles, made from the effect templates on first use; null
    // (logged) without a template.
    ::tolvan::FairParticleCacheManager* ParticleCacheManager();

    // Shows or hides the head-up display with alpha fades. Elements of the excluded types
    // stay as they are; `bubbleUiToExclude` stays visible while the rest fades out.
    void ToggleHud(bool enable, const std::vector<std::type_index>& uiExcludes = {},
                   engine::Component* bubbleUiToExclude = nullptr);
    // Fades one element's object in or out over `speed` seconds. While the HUD is hidden a
    // HUD element cannot be shown on its own.
    void ToggleFadeUi(engine::Component* uiBehaviour, bool fadeIn, float speed);
    void ToggleFadeUi(engine::GameObject* object, bool fadeIn, std::function<void()> onComplete, float duration);
    // A new fade on an object cancels the running one, whose completion then never runs.
    void FadeInUi(engine::GameObject* object, std::function<void()> onComplete, float duration);
    void FadeOutUi(engine::GameObject* object, std::function<void()> onComplete, float duration);
    // The alpha group to fade: the supplier's, else the object's own (added when missing).
    static engine::CanvasGroup* GetCanvasGroup(engine::GameObject* object);
    std::vector<engine::Component*> CollectHudList() const;
    template <typename T>
    T* CreateChildWithFade(const engine::Template& childPrototype);

    static constexpr float HudFadeSeconds = 0.3f;

    // Pending delayed actions (frame-delayed, time-delayed).
    std::size_t PendingFrameDelayedActions() const { return frameDelayedActionsList.size(); }
    std::size_t PendingTimeDelayedActions() const { return timeDelayedActionsList.size(); }

private:
    template <typename T>
    T* CreateAndCacheUiElement();
    // A new scene shows the head-up display again when something had hidden it.
    void HandleSceneChanged();
    static std::unordered_map<std::type_index, engine::Template>& ElementTemplates();
    void ConnectTravelServices();
    void CreateQueues();

    void TrackCreated(engine::GameObject* created);
    // Run the due actions; false once an action destroyed the manager.
    bool RunDueFrameActions();
    bool RunDueTimeActions();

    std::vector<std::shared_ptr<FrameDelayedAction>> frameDelayedActionsList;
    std::vector<std::shared_ptr<TimeDelayedAction>> timeDelayedActionsList;
    std::vector<engine::Handle<engine::GameObject>> createdElements_;
    struct CachedElement {
        engine::Handle<BaseUi> element;
        // A named holder placed it (under a corner menu, say): requests leave it there.
        bool keepsParent = false;
    };
    std::unordered_map<std::type_index, CachedElement> uiCache;
    engine::Handle<BaseWindow> openRewardWindow_;
    std::shared_ptr<::tolvan::WindowsStackManager> windowsStackManager_;
    std::shared_ptr<::tolvan::BackgroundBlurManager> backgroundBlurManager_;
    std::shared_ptr<::tolvan::UiElementsQueueManager> uiElementsQueueManager_;
    std::shared_ptr<UiCatalogue> catalogue_;
    std::shared_ptr<::tolvan::BubbleManager> bubbleManager_;
    engine::Handle<engine::GameObject> effectsContainer_;
};

template <typename T>
void UiManager::EnqueueUiElement(std::function<void(T&)> setupDelegate, float stallSeconds) {
    T* element = GetUiElementInstance<T>();
    if (element == nullptr) return;
    EnqueueUiElement(
        element,
        [setup = std::move(setupDelegate)](BaseUiElement& queued) {
            if (T* typed = dynamic_cast<T*>(&queued); typed != nullptr && setup) setup(*typed);
        },
        stallSeconds);
}

template <typename T>
T* UiManager::FindCachedUiElement() const {
    const auto cached = uiCache.find(std::type_index(typeid(T)));
    return cached != uiCache.end() ? dynamic_cast<T*>(cached->second.element.Get()) : nullptr;
}

template <typename T>
void UiManager::CacheHeldUiElement(T* element) {
    if (element != nullptr) uiCache[std::type_index(typeid(T))] = {engine::Handle<BaseUi>(element), true};
}

template <typename T>
T* UiManager::GetUiElementInstance() {
    const std::type_index key(typeid(T));
    T* instance = FindCachedUiElement<T>();
    bool keepsParent = false;
    if (instance == nullptr) {
        uiCache.erase(key);
        instance = CreateAndCacheUiElement<T>();
    } else {
        keepsParent = uiCache[key].keepsParent;
    }
    if (instance == nullptr) return nullptr;
    engine::Transform* parent = DynamicParent();
    if (!keepsParent && instance->transform()->parent() != parent) instance->transform()->SetParent(parent, false);
    return instance;
}

template <typename T>
T* UiManager::CreateAndCacheUiElement() {
    const std::type_index key(typeid(T));
    const engine::Template prototype = ElementTemplate<T>();
    if (prototype.empty()) {
        engine::Debug::LogErrorFormat("UiManager: no template for {}", engine::TypeRegistry::Of<T>().fullName());
        return nullptr;
    }
    T* created = CreateChild<T>(prototype);
    if (created == nullptr) return nullptr;
    // Hidden until something opens it.
    created->gameObject()->SetActive(false);
    const engine::Handle<T> alive(created);
    if (!alive) return nullptr;
    uiCache[key] = {engine::Handle<BaseUi>(created), false};
    return created;
}

template <typename T>
T* UiManager::OpenElement(const std::function<void(T&)>& setupDelegate) {
    T* element = GetUiElementInstance<T>();
    if (element == nullptr) return nullptr;
    const engine::Handle<T> alive(element);
    if (setupDelegate) setupDelegate(*element);
    if (!alive) return nullptr;
    element->Open();
    return alive.Get();
}

template <typename T>
T* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    engine::GameObject* created = CreateChild(childPrototype, parent);
    if (created == nullptr) return nullptr;
    const engine::Handle<engine::GameObject> object(created);
    if (BaseUi* element = created->GetComponent<BaseUi>()) {
        element->TryRunOnPostAwake();
    }
    // The hook may have destroyed what it was given.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        engine::Debug::LogErrorFormat("CreateChild: {} has no component {}", object->name(),
                                      engine::TypeRegistry::Of<T>().fullName());
    }
    return component;
}

}  // namespace tolvan
