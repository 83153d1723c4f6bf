/*
 * Builds the process-wide registry on the first accessor call and hands out references into it.
 * Instance allocates the registry and has Build create the bus, let the installed builder fill the
 * manager slots, and create the flags last. Managers sit in an untyped array indexed by ManagerId,
 * and the accessors generated from the manager table cast them back. A manager, the bus or a flag
 * read before its turn in the build throws std::logic_error, while the plain fields can be read
 * from the start.
 */
#include "core/Game.h"

#include <array>
#include <stdexcept>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "platform/SystemBrowser.h"

namespace tolvan {

struct Game::Registry {
    std::unique_ptr<::tolvan::EventBus> eventBus;

    engine::Handle<FarmerView> me;
    std::vector<engine::Handle<FarmerView>> playersInScene;
    std::vector<engine::Handle<ObstacleView>> obstaclesInScene;
    HandleList<ObjView> viewsInScene;
    engine::Handle<SceneView> gameLevel;
    engine::Handle<::tolvan::LevelController> levelController;
    engine::Handle<::tolvan::CameraController> cameraController;
    engine::Handle<::tolvan::PointerInputController> pointerInputController;
    std::shared_ptr<::tolvan::NavMeshHelper> navMeshHelper;
    engine::Handle<UiManager> ui;
    engine::Handle<TolvanNotificationsManager> nativeNotifications;
    engine::Handle<::tolvan::AudioDirector> audioDirector;

    // Owned for the whole run and never freed, like the registry itself.
    std::array<void*, ManagerCount> managers{};
    // Parallel to managers: the same index holds the function that destroys and reconstructs that
    // manager with its concrete type, which the void pointer no longer tells.
    std::array<ManagerSlots::Rebuild, ManagerCount> rebuilds{};

    std::string surveyURL;
    int32_t ratingsOccurrences = 0;
    bool showLoadingScreenTransitionOnMapChange = false;
    bool processNetworkModules = true;
    std::unique_ptr<Flag> isSceneLoaded;
    std::unique_ptr<Flag> isLoadingScreenDestroyed;
    std::unique_ptr<Flag> isSceneSyncCompleted;
    std::unique_ptr<Flag> isMeSet;
    bool isDownloadingAssets = false;
    bool isExitingPlayMode = false;
    std::string currentSceneName;

    // Holds views, not copies, so each name passed to ManagerSlots::Make must stay alive as long
    // as the registry. The names added in Build are string literals.
    std::vector<std::string_view> constructionOrder;
    int buildCount = 0;

    void Build(ManagerBuilder buildManagers);
};

// Null until the first accessor call. InstallManagerBuilder tests it directly, because going
// through Instance would trigger the build.
Game::Registry* Game::registry = nullptr;

namespace {

Game::ManagerBuilder& InstalledBuilder() {
    static Game::ManagerBuilder builder = nullptr;
    return builder;
}

// Only a constructor that reads a manager built after it gets here: the order of the
// registry is fixed, so that is a programming error and must not read freed memory.
template <typename T>
T& Require(const std::unique_ptr<T>& field, std::string_view name) {
    if (!field) {
        throw std::logic_error("Game." + std::string(name) + " read before the registry built it");
    }
    return *field;
}

}  // namespace

// Make evaluates new T() before it calls this, so a manager's slot is still null while its own
// constructor runs, and reading its accessor from there throws. The id is used directly as the
// index: the first row of the table is slot 0, the second slot 1.
void Game::ManagerSlots::Store(ManagerId id, void* instance, std::string_view typeName, Rebuild rebuild) {
    slots[static_cast<int>(id)] = instance;
    rebuilds[static_cast<int>(id)] = rebuild;
    order.push_back(typeName);
}

void Game::InstallManagerBuilder(ManagerBuilder builder) {
    // Installing the same builder again after the build is accepted; only a different one throws,
    // since the managers already exist and it would never run.
    if (registry != nullptr && InstalledBuilder() != builder) {
        throw std::logic_error("Game: the manager builder was installed after the registry was built");
    }
    InstalledBuilder() = builder;
}

void Game::Registry::Build(ManagerBuilder buildManagers) {
    ++buildCount;
    eventBus = std::make_unique<::tolvan::EventBus>();
    constructionOrder.push_back("EventBus");

    playersInScene.clear();
    constructionOrder.push_back("PlayersInScene");
    obstaclesInScene.clear();
    constructionOrder.push_back("ObstaclesInScene");
    viewsInScene.clear();
    constructionOrder.push_back("ViewsInScene");

    // Points into this registry's arrays and list and dies when Build returns, so a builder must
    // not keep a reference to it.
    ManagerSlots slots(managers.data(), rebuilds.data(), constructionOrder);
    buildManagers(slots);

    // Assigned after the managers, so anything a manager's constructor wrote to these fields is
    // overwritten.
    surveyURL.clear();
    showLoadingScreenTransitionOnMapChange = false;
    processNetworkModules = true;

    // The flags come after the managers, so a manager's constructor can't use them: IsSceneLoaded
    // and the other three accessors throw until these lines have run.
    isSceneLoaded = std::make_unique<Flag>();
    isLoadingScreenDestroyed = std::make_unique<Flag>();
    isSceneSyncCompleted = std::make_unique<Flag>();
    isMeSet = std::make_unique<Flag>();

    isDownloadingAssets = false;
    isExitingPlayMode = false;
}

Game::Registry& Game::Instance() {
    if (registry == nullptr) {
        ManagerBuilder buildManagers = InstalledBuilder();
        // Checked before anything is allocated, so this failure leaves the registry null and a
        // later call can still build it once a builder is installed.
        if (buildManagers == nullptr) {
            throw std::logic_error("Game used before the client installed the construction of its managers");
        }
        // Published before the build so that constructors reaching the bus find it; the
        // registry lives until the process ends.
        registry = new Registry();
        registry->Build(buildManagers);
    }
    return *registry;
}

void* Game::Manager(ManagerId id, const char* accessor) {
    void* instance = Instance().managers[static_cast<int>(id)];
    if (instance == nullptr) {
        throw std::logic_error("Game." + std::string(accessor) + " read before the registry built it");
    }
    return instance;
}

::tolvan::EventBus& Game::EventBus() { return Require(Instance().eventBus, "EventBus"); }

// These fields exist as soon as the Registry object does, so the accessors need no Require check
// and also work from a manager's constructor.
engine::Handle<FarmerView>& Game::Me() { return Instance().me; }
std::vector<engine::Handle<FarmerView>>& Game::PlayersInScene() { return Instance().playersInScene; }
std::vector<engine::Handle<ObstacleView>>& Game::ObstaclesInScene() { return Instance().obstaclesInScene; }
HandleList<ObjView>& Game::ViewsInScene() { return Instance().viewsInScene; }
engine::Handle<SceneView>& Game::GameLevel() { return Instance().gameLevel; }
engine::Handle<::tolvan::LevelController>& Game::LevelController() { return Instance().levelController; }
engine::Handle<::tolvan::CameraController>& Game::CameraController() { return Instance().cameraController; }
engine::Handle<::tolvan::PointerInputController>& Game::PointerInputController() {
    return Instance().pointerInputController;
}
std::shared_ptr<::tolvan::NavMeshHelper>& Game::NavMeshHelper() { return Instance().navMeshHelper; }
engine::Handle<UiManager>& Game::UI() { return Instance().ui; }
engine::Handle<TolvanNotificationsManager>& Game::NativeNotifications() { return Instance().nativeNotifications; }
engine::Handle<::tolvan::AudioDirector>& Game::AudioDirector() { return Instance().audioDirector; }

// Each table row becomes one accessor, with the accessor's name also used in the error text. The
// cast from void pointer is unchecked, so the client's builder must call Make with exactly the
// type that the row lists for that id.
#define TOLVAN_DEFINE_MANAGER(Accessor, Type, Header) \
    ::tolvan::Type& Game::Accessor() { return *static_cast<::tolvan::Type*>(Manager(ManagerId::Accessor, #Accessor)); }
TOLVAN_GAME_MANAGERS(TOLVAN_DEFINE_MANAGER)
#undef TOLVAN_DEFINE_MANAGER

std::string& Game::SurveyURL() { return Instance().surveyURL; }
int32_t& Game::RatingsOccurrences() { return Instance().ratingsOccurrences; }
bool& Game::ShowLoadingScreenTransitionOnMapChange() { return Instance().showLoadingScreenTransitionOnMapChange; }
bool Game::ProcessNetworkModules() { return Instance().processNetworkModules; }
bool& Game::ProcessNetworkModulesField() { return Instance().processNetworkModules; }
// Once built, the flags are never replaced, not even by RebuildManagers, so a reference to one
// stays valid for the rest of the run.
Flag& Game::IsSceneLoaded() { return Require(Instance().isSceneLoaded, "IsSceneLoaded"); }
Flag& Game::IsLoadingScreenDestroyed() {
    return Require(Instance().isLoadingScreenDestroyed, "IsLoadingScreenDestroyed");
}
Flag& Game::IsSceneSyncCompleted() { return Require(Instance().isSceneSyncCompleted, "IsSceneSyncCompleted"); }
Flag& Game::IsMeSet() { return Require(Instance().isMeSet, "IsMeSet"); }
bool& Game::isDownloadingAssets() { return Instance().isDownloadingAssets; }
bool& Game::IsExitingPlayMode() { return Instance().isExitingPlayMode; }
std::string& Game::CurrentSceneName() { return Instance().currentSceneName; }

std::string Game::AppStoreUrl() { return "market://details?id=" + engine::Application::Identifier(); }

void Game::OpenAppStore() { platform::SystemBrowser::Current().OpenURL(AppStoreUrl()); }

const std::vector<std::string_view>& Game::ConstructionOrder() { return Instance().constructionOrder; }

void Game::RebuildManagers() {
    Registry& built = Instance();
    // Goes through the slots in ascending order and leaves each address unchanged, so references
    // obtained earlier reach the new object. Unlike in the first build, a constructor that reads a
    // later manager does not throw here: it gets the old instance, which is replaced only when the
    // loop reaches it.
    for (int i = 0; i < ManagerCount; ++i) {
        if (built.managers[i] == nullptr || built.rebuilds[i] == nullptr) continue;
        // Must come before the rebuild. The new manager has the same address as the old one, so
        // unsubscribing afterwards would also drop what its constructor had just subscribed.
        built.eventBus->UnsubscribeTarget(built.managers[i]);
        built.rebuilds[i](built.managers[i]);
    }
    // Runs after the loop, so values written by the new constructors are reset too. The
    // construction order and the build count keep what the first build recorded.
    built.surveyURL.clear();
    built.ratingsOccurrences = 0;
    built.showLoadingScreenTransitionOnMapChange = false;
    built.processNetworkModules = true;
    built.isDownloadingAssets = false;
    built.isExitingPlayMode = false;
    built.currentSceneName.clear();
}

// Asking for the count goes through Instance and so builds the registry if nothing has yet; the
// answer is never 0.
int Game::BuildCount() { return Instance().buildCount; }

}  // namespace tolvan
