/*
 * Keeps the timed events in step with the server and answers what they add to other features.
 * Lists create, drop and update events, while single messages change one event by its unique id.
 * Start and approaching-end notices may arrive before the list that names their event, so they
 * wait by id until UpdateList applies them. An end for an unlisted event gets an object of its
 * own, kept apart from RunningEvents so that the feature queries do not see it.
 */
#include "economy/Events.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DuplicateEntries.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/records/EventDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"

namespace tolvan {

// Consumes the remembered id, so a notice is acted on once; false means none was waiting.
bool Events::Take(std::vector<int32_t>& awaiting, int32_t uniqueId) {
    const auto found = std::find(awaiting.begin(), awaiting.end(), uniqueId);
    if (found == awaiting.end()) return false;
    awaiting.erase(found);
    return true;
}

void Events::Remember(std::vector<int32_t>& awaiting, int32_t uniqueId) {
    if (std::find(awaiting.begin(), awaiting.end(), uniqueId) == awaiting.end()) awaiting.push_back(uniqueId);
}

void Events::Create(const protocol::EventListEntryResponseModule& entry) {
    std::vector<int32_t> offers(entry.availableOffers.begin(), entry.availableOffers.end());
    auto event = std::make_shared<RunningEvent>(entry.uniqueId, entry.descId, entry.isPremium, entry.experienceModule,
                                                entry.endTime, std::move(offers), entry.claimedOrderboardRewardsCount);
    // Added before the post, so a listener that searches the model finds the event. The post is
    // made even when the offers are empty.
    RunningEvents.push_back(event);
    Game::EventBus().Post<TolvanEvent::OnEventOffersUpdate>(event);
}

// Works in two passes: the first gathers the ids and reports duplicates, the second applies the
// entries. Events left out are dropped in between, so the second pass meets only listed ones. For
// ids 7, 7, 9 the second 7 is reported and skipped, and its contents are not used.
void Events::UpdateList(const protocol::EventListResponseModule& message) {
    engine::Debug::Log("Received EventListResponseModule with " + std::to_string(message.events.size()) +
                       " entries.");
    std::set<int32_t> listed;
    DuplicateEntries duplicates("Events", "event");
    for (const auto& entry : message.events) {
        // A second entry would apply the first one's state twice and consume a notice meant for
        // a later list.
        if (!listed.insert(entry.uniqueId).second) duplicates.Add(entry.uniqueId);
    }
    duplicates.Report();
    // Left out means gone: no end is posted, no popup, no reload.
    std::erase_if(RunningEvents, [&listed](const std::shared_ptr<RunningEvent>& event) {
        return !listed.contains(event->UniqueId);
    });
    std::set<int32_t> applied;
    for (const auto& entry : message.events) {
        if (!applied.insert(entry.uniqueId).second) continue;
        if (Listed(entry.uniqueId) == nullptr) Create(entry);
        // Not null here, because Create has just added a missing id. The shared copy keeps the
        // event alive through the calls below.
        const std::shared_ptr<RunningEvent> event = Listed(entry.uniqueId);
        // The server may move an event's end; its latest list says where.
        event->EndTime = entry.endTime;
        // A remembered start runs before a remembered approaching end, so an event with both
        // waiting gets them in that order.
        if (Take(awaitingEventStarted, entry.uniqueId)) event->OnBeginEvent();
        if (Take(awaitingEventAboutToEnd, entry.uniqueId)) {
            if (auto end = awaitingEndTimes.find(entry.uniqueId); end != awaitingEndTimes.end()) {
                // The notice's end time replaces the one just taken from the list, and is in place
                // before the handler runs.
                event->EndTime = end->second;
                awaitingEndTimes.erase(end);
            }
            event->OnEventAboutToEnd();
        }
        // Comes after the remembered notices, so their handlers run before this entry's
        // experience, pass flag and offers are applied.
        Update(entry);
    }
}

void Events::Update(const protocol::EventResponseModule& message) {
    RunningEvent* event = Listed(message.uniqueId).get();
    if (event == nullptr) return;
    if (event->Experience && !message.experienceModule.empty()) {
        // The message carries a total while AddExperience takes a change: 250 held and 400
        // received adds 150, and a lower total gives a negative change.
        const int32_t difference = message.experienceModule->amount - event->Experience->CurrentExperience();
        // A level-up is handled with the pass flag as it was before this message.
        if (difference != 0) event->Experience->AddExperience(difference);
    }
    event->IsPremium = message.isPremium;
    // Bought or refused, the server's word on the event ends the wait for it.
    event->PassPurchasePending = false;
    event->ClaimedOrderboardRewardsCount = message.claimedOrderboardRewardsCount;
    // Compared by content: the server may swap one offer for another and keep the count.
    if (!std::ranges::equal(message.availableOffers, event->AvailableOffers)) {
        // Stored before the post, so listeners read the new offers from the event they are handed.
        event->AvailableOffers.assign(message.availableOffers.begin(), message.availableOffers.end());
        Game::EventBus().Post<TolvanEvent::OnEventOffersUpdate>(Listed(message.uniqueId));
    }
}

void Events::SetEventStarted(const protocol::EventStartedResponseModule& message) {
    engine::Debug::Log("Received EventStartedResponseModule ...");
    if (const auto event = Listed(message.uniqueId)) event->OnBeginEvent();
    else Remember(awaitingEventStarted, message.uniqueId);
}

void Events::SetEventAboutToEnd(const protocol::EventAboutToEndResponseModule& message) {
    engine::Debug::Log("Received EventAboutToEndResponseModule ...");
    if (const auto event = Listed(message.uniqueId)) {
        event->EndTime = message.endTime;
        event->OnEventAboutToEnd();
    } else {
        Remember(awaitingEventAboutToEnd, message.uniqueId);
        // A repeated notice overwrites the time, so the latest one counts although the id is
        // remembered once.
        awaitingEndTimes[message.uniqueId] = message.endTime;
    }
}

void Events::SetEventEnded(const protocol::EventEndedResponseModule& message) {
    engine::Debug::Log("Received EventEndedResponseModule ...");
    // Ended events whose popups no longer wait are released here, when the next end message
    // arrives, and not at the moment they finish.
    std::erase_if(endedUnlisted, [](const std::shared_ptr<RunningEvent>& event) { return !event->WaitsForSceneSync(); });
    std::shared_ptr<RunningEvent> event = Listed(message.uniqueId);
    if (event == nullptr) {
        std::vector<int32_t> offers(message.availableOffers.begin(), message.availableOffers.end());
        // Takes the current server time as its end, since it is over as soon as it is built.
        event = std::make_shared<RunningEvent>(message.uniqueId, message.descId, message.isPremium,
                                               message.experienceModule, ServerTime::GetCurrentServerTime(),
                                               std::move(offers), message.claimedOrderboardRewardsCount);
        endedUnlisted.push_back(event);
    }
    // A listed event stays in RunningEvents after this; the queries below pass over it by its
    // Ended flag.
    event->OnEndEvent(message);
}

std::shared_ptr<const EventDesc> Events::EventDescOf(const RunningEvent& event) { return event.EventDesc(); }

std::set<int32_t> Events::Collect(const std::function<std::set<int32_t>(const EventDesc&)>& query) const {
    std::set<int32_t> found;
    for (const auto& event : RunningEvents) {
        if (event->Ended) continue;
        // Merging into a set removes repeats: {3, 5} and {5, 8} give {3, 5, 8}. Events without a
        // design record add nothing.
        if (const auto desc = event->EventDesc()) found.merge(query(*desc));
    }
    return found;
}

std::set<int32_t> Events::GetEventRecipesForBuilding(int32_t buildingDescId) const {
    return Collect([buildingDescId](const EventDesc& desc) { return desc.GetEventRecipesForBuilding(buildingDescId); });
}

std::set<int32_t> Events::GetCropCyclesForPlot(int32_t plotDescId) const {
    return Collect([plotDescId](const EventDesc& desc) { return desc.GetCropCyclesForPlot(plotDescId); });
}

bool Events::AnyRunningEventForbidsRainOnFarms() const {
    for (const auto& event : RunningEvents) {
        if (event->Ended) continue;
        if (const auto desc = event->EventDesc(); desc != nullptr && desc->noRainOnFarmDuringEvent) return true;
    }
    return false;
}

bool Events::HasAnyOfferAvailable() const {
    return std::any_of(RunningEvents.begin(), RunningEvents.end(),
                       [](const auto& event) { return !event->Ended && !event->AvailableOffers.empty(); });
}

int64_t Events::MostRecentEventOfferTime() const {
    const RunningEvent* earliest = nullptr;
    for (const auto& event : RunningEvents) {
        if (event->Ended || event->AvailableOffers.empty()) continue;
        // Picks the smallest end time among events with offers; on a tie the one listed first
        // stays.
        if (earliest == nullptr || event->EndTime < earliest->EndTime) earliest = event.get();
    }
    return earliest != nullptr ? earliest->EndTime : 0;
}

int64_t Events::GetEventOfferEndTime(const ProductDesc& eventProductDesc) const {
    for (const auto& event : RunningEvents) {
        const auto& offers = event->AvailableOffers;
        if (std::find(offers.begin(), offers.end(), eventProductDesc.id) == offers.end()) continue;
        const auto desc = event->EventDesc();
        // The early end applies only to products with an external id. 30 minutes become 1800000 ms
        // taken off the event's end. The cast comes before the multiplication because 40000
        // minutes is already 2400000000 ms, too large for 32 bits.
        const int64_t early =
            desc != nullptr && !eventProductDesc.externalProductId.empty()
                ? static_cast<int64_t>(desc->eventOfferEarlyEndMinutes) * 60000
                : 0;
        return event->EndTime - early;
    }
    engine::Debug::LogError("No product was found in the runningEvents for product descId: " +
                            std::to_string(eventProductDesc.id));
    return -1;
}

RunningEvent* Events::GetFirstRunningEventWithEventPass() const {
    for (const auto& event : RunningEvents)
        if (!event->Ended && event->Experience) return event.get();
    return nullptr;
}

RunningEvent* Events::GetFirstRunningEventWithOrderboardBonus() const {
    for (const auto& event : RunningEvents) {
        if (event->Ended) continue;
        // -1 marks a record without a bonus pool.
        if (const auto desc = event->EventDesc(); desc != nullptr && desc->orderboardBonusRewardPoolDescId != -1)
            return event.get();
    }
    return nullptr;
}

engine::SpriteRef Events::GetOrderboardHeader(int32_t orderboardDescId) const {
    for (const auto& event : RunningEvents) {
        if (event->Ended) continue;
        const auto desc = event->EventDesc();
        if (desc == nullptr) continue;
        const auto listed = std::find(desc->orderboards.begin(), desc->orderboards.end(), orderboardDescId);
        if (listed == desc->orderboards.end()) continue;
        // Boards and headers are matched by position. With boards {4, 9} and a single header,
        // board 9 has index 1 and gets an empty sprite. The first event listing the board settles
        // the answer; later events are not tried.
        const auto index = static_cast<std::size_t>(listed - desc->orderboards.begin());
        return index < desc->orderboardHeaders.size() ? desc->orderboardHeaders[index] : engine::SpriteRef();
    }
    return {};
}

// The pointer does not own the event and can dangle once a later list drops it; callers that keep
// it longer need FindShared.
RunningEvent* Events::Find(int32_t uniqueId) const { return FindShared(uniqueId).get(); }

std::shared_ptr<RunningEvent> Events::FindShared(int32_t uniqueId) const {
    // A listed event takes precedence over an ended one held for its popups under the same id.
    if (auto listed = Listed(uniqueId)) return listed;
    for (const auto& event : endedUnlisted)
        if (event->UniqueId == uniqueId) return event;
    return nullptr;
}

// Looks only in RunningEvents and includes events already ended. Message handling relies on this
// to tell a held event from an unknown one.
std::shared_ptr<RunningEvent> Events::Listed(int32_t uniqueId) const {
    for (const auto& event : RunningEvents)
        if (event->UniqueId == uniqueId) return event;
    return nullptr;
}

}  // namespace tolvan
