// Plots and construction sites: a seed is planted only on an empty plot of the player's
// own that offers it, once its price is paid (the missing part in gems when the client
// asked for that); a harvest needs a ready plot of the player's and room in storage; a
// fertilizer goes only on another player's planted plot; skips cost the skip tables' price,
// never more than the client expected for a plot; a site completes once its build time is
// over and, where its building asks for goods, once they are delivered (or the missing part
// bought with gems). Every refusal is logged and the client gets the true state back.

#include <algorithm>
#include <string>
#include <vector>

#include "protocol/BuildingRepairRequestModule.h"
#include "protocol/ConstructionSiteSkipRequestModule.h"
#include "protocol/ConstructionSiteUpdateResponseModule.h"
#include "protocol/FarmPlotInteractionFailedResponseModule.h"
#include "protocol/FertilizePlotRequestModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/PlantRequestModule.h"
#include "protocol/PlotBuildingSkipGrowingRequestModule.h"
#include "testserver/game/FarmPlots.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Payment.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::FarmPlotInteractionFailedResponseModule::Reason;

// Gives nullptr both for an id the scene does not know and for an object of another kind, so
// callers need one check. Ownership is left to them on purpose: Plant and SkipGrowing need the
// player's own plot, Fertilize needs somebody else's.
const SceneObject* PlotOf(GameSession& session, std::int32_t objId) {
    const SceneObject* object = session.Scene().Find(objId);
    return object != nullptr && object->kind == "plot" ? object : nullptr;
}

// Changes nothing in the plot itself. Sending it again puts right a client that already drew the
// change it asked for.
void Refuse(GameSession& session, std::int32_t objId, const std::string& why) {
    session.Log("plot " + std::to_string(objId) + ": refused: " + why);
    FarmPlots::SendPlot(session, objId);
}

// A null record or one without a crops list yields an empty list, so it offers nothing and the
// caller can pass the result of Find unchecked.
bool Offers(const nlohmann::json* plot, std::int32_t cropCycleDescId) {
    const std::vector<std::int32_t> crops = plot != nullptr ? plot->value("crops", std::vector<std::int32_t>{})
                                                            : std::vector<std::int32_t>{};
    return std::find(crops.begin(), crops.end(), cropCycleDescId) != crops.end();
}

// All checks come before the charge, and the charge before the new state, so a refused request
// leaves both the balances and the plot as they were.
void Plant(GameSession& session, const protocol::PlantRequestModule& request) {
    const SceneObject* plot = PlotOf(session, request.objId);
    if (plot == nullptr) return session.Log("planting on " + std::to_string(request.objId) + " ignored: no plot");
    if (plot->ownerId != session.Player().PlayerId) return Refuse(session, request.objId, "another player's plot");
    // Has to be a reference: the assignment further down writes the crop into the session's own
    // state, not into a copy.
    PlotState& state = FarmPlots::Of(session, request.objId);
    // -1 marks an empty plot. Any other id blocks planting, whether that crop is still growing or
    // is waiting to be harvested.
    if (state.stateDescId != -1) return Refuse(session, request.objId, "something grows there already");
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* step = records.Find(request.cropCycleDescId);
    // The order matters: a crop id without a record stops here, before step is dereferenced for
    // the level and the price.
    if (step == nullptr || !Offers(records.Find(plot->descId), request.cropCycleDescId))
        return Refuse(session, request.objId, "crop " + std::to_string(request.cropCycleDescId) + " is not offered here");
    if (session.Player().Level < step->value("levelRequirement", 0))
        return Refuse(session, request.objId, "the crop needs a higher level");
    // The price is settled in two ways: an affordable one is charged as it stands, and one that is
    // not goes through Payment::Settled when the client allowed gems. An empty why means that
    // settled can be charged.
    const std::vector<Amount> price = DesignRecords::Price(*step, "price");
    std::string why;
    std::vector<Amount> settled = price;
    if (!session.Player().CanAfford(price)) {
        if (!request.substituteWithRc) why = "the seed is not affordable";
        else settled = Payment::Settled(session, price, why);
    }
    if (!why.empty()) return Refuse(session, request.objId, why);
    Payment::Charge(session, settled);
    // Replaces the whole state, so a fertilizer mark left from an earlier crop is gone too: the
    // last -1 means that nobody has fertilized this one.
    state = PlotState{request.cropCycleDescId, session.Now(), -1};
    FarmPlots::SendPlot(session, request.objId);
    // Gets only the object id, so the crop and its start time must already be stored when this is
    // called.
    FarmPlots::ScheduleGrowth(session, request.objId);
    session.Log("plot " + std::to_string(request.objId) + ": crop " + std::to_string(request.cropCycleDescId) +
                " planted for " + std::to_string(step->value("growDuration", 0)) + " s");
}

// The owner test is the reverse of the one in Plant: here the player's own plot is the refused
// case.
void Fertilize(GameSession& session, const protocol::FertilizePlotRequestModule& request) {
    const SceneObject* plot = PlotOf(session, request.objId);
    if (plot == nullptr) return session.Log("fertilizing " + std::to_string(request.objId) + " ignored: no plot");
    if (plot->ownerId == session.Player().PlayerId) return Refuse(session, request.objId, "the player's own plot");
    PlotState& state = FarmPlots::Of(session, request.objId);
    // An empty plot holds -1, which is no crop's id, so the lookup gives nullptr and the next
    // check refuses it.
    const nlohmann::json* step = session.World().Records().Find(state.stateDescId);
    // A crop takes one fertilizer. The mark stays when SkipGrowing moves the crop to its next
    // step, and goes when Plant writes a new state.
    if (step == nullptr || state.fertilizedBy != -1) return Refuse(session, request.objId, "nothing to fertilize");
    state.fertilizedBy = session.Player().PlayerId;
    FarmPlots::SendPlot(session, request.objId);
    session.Log("plot " + std::to_string(request.objId) + ": fertilized");
}

void SkipGrowing(GameSession& session, const protocol::PlotBuildingSkipGrowingRequestModule& request) {
    const SceneObject* plot = PlotOf(session, request.objId);
    if (plot == nullptr || plot->ownerId != session.Player().PlayerId)
        return session.Log("growth skip for " + std::to_string(request.objId) + " ignored: no plot of the player's");
    PlotState& state = FarmPlots::Of(session, request.objId);
    const nlohmann::json* step = session.World().Records().Find(state.stateDescId);
    // growDuration is in seconds, while startTime and Now() are in milliseconds. A step of 60 s
    // begun at 1000000 ends at 1060000. The multiplication is done in 64 bits because a 32-bit
    // product would overflow above 2147483 s. Without a step the sum is just startTime, and the
    // check below refuses before it matters.
    const std::int64_t ends = state.startTime + std::int64_t{step != nullptr ? step->value("growDuration", 0) : 0} * 1000;
    if (step == nullptr || ends <= session.Now()) {
        // The failure message carries the reason, and Refuse then adds the log line and the plot's
        // true state, so the client gets two messages.
        session.Send(protocol::FarmPlotInteractionFailedResponseModule(request.objId, Reason::GROWING));
        return Refuse(session, request.objId, "nothing is growing");
    }
    // The check above has ruled out a finished step, so the remaining time passed here is above
    // zero.
    const std::int32_t cost = Payment::SkipCost(session, FarmPlots::CropSkipTable, ends - session.Now());
    // The client's figure is an upper limit, not the price. With a cost of 5, an expected 4 is
    // refused, while an expected 5 or 8 goes on and 5 gems are charged.
    if (request.expectedCost < cost) {
        session.Send(protocol::FarmPlotInteractionFailedResponseModule(request.objId, Reason::EXPECTED_SKIPCOST_HIGHER));
        return Refuse(session, request.objId, "the skip costs " + std::to_string(cost));
    }
    const std::vector<Amount> price{Amount{Payment::Gems, cost}};
    if (!session.Player().CanAfford(price)) return Refuse(session, request.objId, "too few gems for the skip");
    Payment::Charge(session, price);
    // Moves the crop on by one step, not straight to its end. A record that names no next step
    // gives -1, the value that Plant takes for an empty plot.
    state.stateDescId = step->value("nextStepDescId", -1);
    // The new step starts now, so it gets its full duration. With the old start time kept, the
    // time already spent on the skipped step would count towards the next one as well.
    state.startTime = session.Now();
    FarmPlots::SendPlot(session, request.objId);
    FarmPlots::ScheduleGrowth(session, request.objId);
    session.Log("plot " + std::to_string(request.objId) + ": growth skipped for " + std::to_string(cost) + " gems");
}

// A missing object, another kind of object and another player's site all give nullptr, which is
// why the callers log one message for the three cases.
const SceneObject* OwnSite(GameSession& session, std::int32_t objId) {
    const SceneObject* site = session.Scene().Find(objId);
    if (site == nullptr || site->kind != "site" || site->ownerId != session.Player().PlayerId) return nullptr;
    return site;
}

// Takes the building's goods, the owned part and (when asked) the rest in gems, then
// completes the site; why not, empty when done.
std::string DeliverResources(GameSession& session, const SceneObject& site, bool buyMissing) {
    const SiteState& state = session.Player().Sites[site.objId];
    // Comes before anything is charged, so goods cannot be handed over while the site is still
    // being built.
    if (FarmPlots::BuildTimeLeft(session, site.objId, state.buildingDescId) > 0) return "the build time is not over";
    const std::vector<Amount> resources = FarmPlots::BuildResources(session, state.buildingDescId);
    // A site without goods is not finished on this path; PlotOrSiteInteraction completes it when
    // the player interacts with it.
    if (resources.empty()) return "the building asks for no goods";
    std::vector<Amount> settled = resources;
    // With buyMissing, Settled works out what to charge or fills why. Without it the player must
    // own everything, and the list is charged unchanged.
    if (buyMissing) {
        std::string why;
        settled = Payment::Settled(session, resources, why);
        if (!why.empty()) return why;
    } else if (!session.Player().CanAfford(resources)) {
        return "goods are missing";
    }
    Payment::Charge(session, settled);
    // Finish reports in the same way as this function, with an empty text for success, so its
    // answer is passed on as it is.
    return FarmPlots::Finish(session, site);
}

void RepairSite(GameSession& session, const protocol::BuildingRepairRequestModule& request) {
    const SceneObject* site = OwnSite(session, request.objId);
    if (site == nullptr)
        return session.Log("repair of " + std::to_string(request.objId) + " ignored: no site of the player's");
    const std::string why = DeliverResources(session, *site, false);
    session.Log("site " + std::to_string(request.objId) + (why.empty() ? ": goods delivered, finished" : ": repair refused: " + why));
}

// One request serves two purposes: with skipBuildDuration set it skips the build time for gems,
// otherwise it buys the missing goods and completes the site.
void SkipBuildTime(GameSession& session, const protocol::ConstructionSiteSkipRequestModule& request) {
    const SceneObject* site = OwnSite(session, request.objId);
    if (site == nullptr)
        return session.Log("site skip for " + std::to_string(request.objId) + " ignored: no site of the player's");
    if (!request.skipBuildDuration) {
        const std::string why = DeliverResources(session, *site, true);
        return session.Log("site " + std::to_string(request.objId) +
                           (why.empty() ? ": missing goods bought, finished" : ": resource purchase refused: " + why));
    }
    SiteState& state = session.Player().Sites[request.objId];
    const std::int64_t left = FarmPlots::BuildTimeLeft(session, request.objId, state.buildingDescId);
    const std::vector<Amount> price{Amount{Payment::Gems, Payment::SkipCost(session, FarmPlots::BuildingSkipTable, left)}};
    // The price is worked out even when no time is left, but it counts only while left is above
    // zero. A site whose time is already over is therefore marked as skipped free of charge.
    if (left > 0 && !session.Player().CanAfford(price))
        return session.Log("site " + std::to_string(request.objId) + ": skip refused: too few gems");
    if (left > 0) Payment::Charge(session, price);
    // Marks the build time as skipped without completing the site. That still takes a delivery of
    // goods or, where none are asked for, an interaction.
    state.skipped = true;
    session.Send(protocol::ConstructionSiteUpdateResponseModule(request.objId, true));
    session.Log("site " + std::to_string(request.objId) + ": build time skipped");
}

}  // namespace

// The result tells whether the request was about a plot or a site, not whether it succeeded: a
// refusal also returns true. False means that the object is unknown or of another kind, and
// nothing was sent or logged.
bool PlotOrSiteInteraction(GameSession& session, const protocol::InteractionRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    if (object == nullptr || (object->kind != "plot" && object->kind != "site")) return false;
    const bool plot = object->kind == "plot";
    if (object->ownerId != session.Player().PlayerId) {
        session.Log(std::to_string(request.objId) + ": refused: another player's");
        if (plot) FarmPlots::SendPlot(session, request.objId);
        return true;
    }
    // Stays empty on success. A plot is harvested; a site is finished here only when its building
    // asks for no goods, since the others have to go through DeliverResources.
    std::string why;
    if (plot) why = FarmPlots::Harvest(session, *object);
    else if (!FarmPlots::BuildResources(session, session.Player().Sites[object->objId].buildingDescId).empty())
        why = "the building asks for goods first";
    else why = FarmPlots::Finish(session, *object);
    // The comma operator runs Refuse, which returns nothing, and then yields true. Plots leave
    // here because Refuse also resends their state; a refused site goes on to the log line below.
    if (!why.empty() && plot) return Refuse(session, request.objId, why), true;
    session.Log((plot ? "plot " : "site ") + std::to_string(request.objId) +
                (why.empty() ? (plot ? ": harvested" : ": finished into its building") : ": refused: " + why));
    return true;
}

// InteractionRequestModule is not bound here, because PlotOrSiteInteraction has to report back
// whether the object was its concern.
void RegisterPlotRules(RuleTable& table) {
    table.Add<protocol::PlantRequestModule>(&Plant);
    table.Add<protocol::FertilizePlotRequestModule>(&Fertilize);
    table.Add<protocol::PlotBuildingSkipGrowingRequestModule>(&SkipGrowing);
    table.Add<protocol::ConstructionSiteSkipRequestModule>(&SkipBuildTime);
    table.Add<protocol::BuildingRepairRequestModule>(&RepairSite);
}

}  // namespace tolvan::testserver
