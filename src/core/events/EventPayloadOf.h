#pragma once

// EventPayloadOf<TolvanEvent::X>: the payload type every post of X carries (void for none),
// taken from the rows of TOLVAN_EVENTS. EventBus::Post and Listen check posters and
// listeners against it at compile time.
//
// Core names the feature types of the table without including their headers: they are
// forward-declared here, and only a poster or listener that instantiates the typed call
// needs the complete type (which it has, having built or read the value).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/AssetBundleDownloadProgressData.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "core/events/LoadingScreenCreatedEventData.h"
#include "core/events/TolvanEvent.h"
#include "core/events/TolvanEventTable.h"
// Nested enumerations cannot be declared without their class.
#include "protocol/FriendInviteResponseModule.h"
#include "protocol/SetNameFailedResponseModule.h"

namespace tolvan {

namespace engine {
template <typename T>
class Handle;
class GameObject;
}  // namespace engine

namespace protocol {
enum class LoginState : std::int16_t;
class BuildingUpgradeResponseModule;
class CargoModule;
class ComboMinigameResponseModule;
class EVoucherRedeemResponseModule;
class PaymentSuccessResponseModule;
class SetNameSuccessResponseModule;
}  // namespace protocol

enum class AssetStage : std::int32_t;
class ConstructionBubbleUi;
class DescAmount;
class FarmerView;
class InteractionProgressBar;
class Minigame;
class ObjDesc;
class ObjView;
class Friend;
class FriendInvite;
class FriendRelation;
class RunningEvent;
class SceneView;
class WorldMapUiEntry;
struct BuildDurationData;
struct CraftingUpdateData;
struct CropPlantedData;
struct CurrencyChangeNotification;
struct EnergyChangeData;
struct EquippedCompanionChangedNotification;
struct FriendMapQuestStatusData;
struct InteractionCompletedEvent;
struct LevelupAnnouncementData;
struct NewPlayerMetAnnouncementData;
struct PlayerLevelTooLowAnnouncementData;
struct ProductionStartedData;
struct SimpleAnnouncementData;
struct ToolLevelTooLowAnnouncementData;

// The payload of an event that nothing posts yet. Never defined: such an event cannot be
// posted typed, and its listeners take no payload, until its first poster sets the type.
struct UnfixedPayload;

template <TolvanEvent E>
struct EventPayloadTrait;

#define TOLVAN_EVENT_PAYLOAD(Name, Number, Payload) \
    template <>                                     \
    struct EventPayloadTrait<TolvanEvent::Name> {   \
        using Type = Payload;                       \
    };
TOLVAN_EVENTS(TOLVAN_EVENT_PAYLOAD)
#undef TOLVAN_EVENT_PAYLOAD

template <TolvanEvent E>
using EventPayloadOf = typename EventPayloadTrait<E>::Type;

// True for events whose posts carry a value (neither void nor unfixed).
template <TolvanEvent E>
inline constexpr bool EventHasPayload =
    !std::is_void_v<EventPayloadOf<E>> && !std::is_same_v<EventPayloadOf<E>, UnfixedPayload>;

}  // namespace tolvan
