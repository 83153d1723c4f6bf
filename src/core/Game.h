#pragma once

// The static registry of the client: the event bus, one instance of every client model
// and manager for the whole run, the references to the current scene's objects and the
// four readiness flags of a scene change.
//
// Every member is reached through a static accessor that returns a reference, so scene
// code assigns through it (`Game::Me() = farmer;`). The first call of any accessor builds
// the registry: the bus, then the three scene lists, then the managers of GameManagers.h
// in their order, then the remaining fields and the flags.
//
// This header only declares. The registry's storage is core's; the managers are
// constructed by the client (the composition root installs that step with
// InstallManagerBuilder before anything uses the registry); the queries that read feature
// models (CanAfford, GetPlayerById, IsGameMode, ...) are defined by the feature that owns
// those models; travel goes to the travel the client installs (ITravel).

#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManagers.h"
#include "core/collections/HandleList.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace protocol {
class IModule;
}

class EventBus;
class Flag;
class ITravel;
class Price;
class DescAmount;

class FarmerView;
class ObstacleView;
class ObjView;
class SceneView;
class LevelController;
class CameraController;
class PointerInputController;
class NavMeshHelper;
class UiManager;
class TolvanNotificationsManager;
class AudioDirector;
class AudioManager;

#define TOLVAN_DECLARE_MANAGER_TYPE(Accessor, Type, Header) class Type;
TOLVAN_GAME_MANAGERS(TOLVAN_DECLARE_MANAGER_TYPE)
#undef TOLVAN_DECLARE_MANAGER_TYPE

class Game {
public:
    Game() = delete;

    // One slot per manager, in the order of the table.
    enum class ManagerId : int {
#define TOLVAN_MANAGER_ID(Accessor, Type, Header) Accessor,
        TOLVAN_GAME_MANAGERS(TOLVAN_MANAGER_ID)
#undef TOLVAN_MANAGER_ID
    };
    static constexpr int ManagerCount = 0
#define TOLVAN_COUNT_MANAGER(Accessor, Type, Header) +1
        TOLVAN_GAME_MANAGERS(TOLVAN_COUNT_MANAGER)
#undef TOLVAN_COUNT_MANAGER
        ;

    // What the client's construction step fills: each manager is stored in its slot as it
    // is constructed, so a constructor that reads a later one fails loudly.
    class ManagerSlots {
    public:
        template <typename T>
        void Make(ManagerId id, std::string_view typeName) {
            Store(id, new T(), typeName, &RebuildInPlace<T>);
        }

    private:
        friend class Game;
        using Rebuild = void (*)(void* instance);
        explicit ManagerSlots(void** slots, Rebuild* rebuilds, std::vector<std::string_view>& order)
            : slots(slots), rebuilds(rebuilds), order(order) {}
        void Store(ManagerId id, void* instance, std::string_view typeName, Rebuild rebuild);
        template <typename T>
        static void RebuildInPlace(void* instance) {
            T* manager = static_cast<T*>(instance);
            manager->~T();
            new (manager) T();
        }
        void** slots;
        Rebuild* rebuilds;
        std::vector<std::string_view>& order;
    };
    using ManagerBuilder = void (*)(ManagerSlots& slots);

    // Installed once by the client before the registry is first used; the managers live
    // until the process ends.
    static void InstallManagerBuilder(ManagerBuilder builder);
    // The travel that the travel operations below hand over to; installed by the client.
    static void InstallTravel(ITravel* travel);

    // The one client-wide bus; created first.
    static ::tolvan::EventBus& EventBus();

    // Scene-wide references, overwritten by each scene's objects.
    static engine::Handle<FarmerView>& Me();
    static std::vector<engine::Handle<FarmerView>>& PlayersInScene();
    static std::vector<engine::Handle<ObstacleView>>& ObstaclesInScene();
    // Views leave one by one, a whole scene of them at a scene change: each knows its place
    // in the list, so leaving neither searches nor moves the others.
    static HandleList<ObjView>& ViewsInScene();
    static engine::Handle<SceneView>& GameLevel();
    static engine::Handle<::tolvan::LevelController>& LevelController();
    static engine::Handle<::tolvan::CameraController>& CameraController();
    static engine::Handle<::tolvan::PointerInputController>& PointerInputController();
    static std::shared_ptr<::tolvan::NavMeshHelper>& NavMeshHelper();
    static engine::Handle<UiManager>& UI();
    static engine::Handle<TolvanNotificationsManager>& NativeNotifications();
    static engine::Handle<::tolvan::AudioDirector>& AudioDirector();

    // The managers, in creation order.
#define TOLVAN_DECLARE_MANAGER(Accessor, Type, Header) static ::tolvan::Type& Accessor();
    TOLVAN_GAME_MANAGERS(TOLVAN_DECLARE_MANAGER)
#undef TOLVAN_DECLARE_MANAGER

    static std::string& SurveyURL();
    static int32_t& RatingsOccurrences();
    static bool& ShowLoadingScreenTransitionOnMapChange();
    // False while a scene change holds incoming modules back. Read-only here: ModuleHold
    // (net) is the one switch.
    static bool ProcessNetworkModules();
    static Flag& IsSceneLoaded();
    static Flag& IsLoadingScreenDestroyed();
    static Flag& IsSceneSyncCompleted();
    static Flag& IsMeSet();
    static bool& isDownloadingAssets();
    static bool& IsExitingPlayMode();
    // Empty until the first scene load.
    static std::string& CurrentSceneName();

    // Scene travel, carried out by the installed travel (client/Travel.h). The requests
    // ask the server; the server's load-scene answer then starts TravelToScene.
    static void TravelTo(int32_t descId);
    static void TravelTo(int32_t descId, bool shouldLeaveGame);
    static void TravelToFarm();
    static void TravelToFriendFarm(int64_t playerId);
    static void TravelToFriendHouse(int64_t playerId);
    static void TravelInviteFriendTo(int32_t descId, int64_t playerId);
    static void TravelAcceptInviteFriendTo(int32_t adventureGroupDescId, int64_t playerId);
    static void TravelToSceneGroupSafe(std::shared_ptr<const protocol::IModule> requestModule, int32_t sceneGroupDescId,
                                       const std::string& travelMethod, std::optional<int64_t> friendPlayerId,
                                       bool skipTracking);
    static void TravelToScene(int32_t sceneDescId);
    static void ResetState();
    static void HideLoadingScreen();

    // True when `UI` holds a live window manager (defined in ui/).
    static bool IsGameMode();
    // The audio manager singleton (defined in services/).
    static ::tolvan::AudioManager* AUDIO();

    // The economy's queries (defined in economy/).
    static bool IsUnlocked(int32_t descId);
    // Currency from the wallet, item from storage, energy from the energy model; 0 for
    // anything else and for an unknown desc id.
    static int32_t GetOwnedAmount(int32_t descId);
    // Entries in order; stops at the first one not owned; an empty price is affordable.
    static bool CanAfford(const Price& price);
    static bool CanAfford(const DescAmount& descAmount);
    static bool CanAfford(int32_t descId, int32_t amount);
    // The part of the price the player does not own, entries already covered left out.
    static Price SubtractAffordedPrice(const Price& targetPrice);
    // The first farmer in the scene with that player id, or an empty handle (defined in
    // avatars/).
    static engine::Handle<FarmerView> GetPlayerById(int64_t playerId);
    // Opens the app's store page.
    static void OpenAppStore();
    // The store page of the installed app.
    static std::string AppStoreUrl();

    // What the registry's build constructed, in order ("EventBus", "PlayersInScene", ...,
    // then the managers' type names). Tests and the debug tools read it.
    static const std::vector<std::string_view>& ConstructionOrder();
    // For tests, which each need the models as a fresh process has them: every manager is
    // destroyed and constructed anew at its address, in the table's order, with whatever
    // its old self left subscribed on the bus dropped; the fields below the managers go
    // back to their start values. The bus, the scene lists and the flags stay (their
    // subscribers are not the registry's to drop).
    static void RebuildManagers();
    // How many times the registry was built (1 once anything used it).
    static int BuildCount();

private:
    friend class ModuleHold;
    static bool& ProcessNetworkModulesField();

    struct Registry;
    static Registry* registry;
    static Registry& Instance();
    static void* Manager(ManagerId id, const char* accessor);
};

}  // namespace tolvan
