/*
 * Keeps a local table of progression values and sends local changes to the server. UpdateDescIds
 * replaces the table with the server's pairs, while SetDesc and SetDescs store a change first and
 * then send it without waiting for an answer. When sending fails, the new value stays in the table
 * and only a warning is logged.
 */
#include "quests/DescProgression.h"

#include <algorithm>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "protocol/SetDescProgressionRequestModule.h"

namespace tolvan {

void DescProgression::UpdateDescIds(const std::vector<DescAmount>& descs) {
    values.clear();
    DuplicateEntries duplicates("DescProgression", "desc");
    for (const DescAmount& entry : descs) {
        // emplace doesn't overwrite: of the pairs (7, 1) and (7, 2) the value 1 stays and 7 is
        // reported.
        if (!values.emplace(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    // Set before the event, so listeners already see IsReceived as true; an empty list counts as
    // received too.
    received = true;
    Game::EventBus().Post<TolvanEvent::OnDescProgressionUpdated>();
}

int32_t DescProgression::GetValue(int32_t descId) const {
    const auto found = values.find(descId);
    return found == values.end() ? 0 : found->second;
}

void DescProgression::SetDesc(int32_t descId, int32_t value) {
    auto held = values.find(descId);
    // An absent id counts as different here, so a first SetDesc(5, 0) still stores and sends the
    // 0.
    if (held != values.end() && held->second == value) return;
    values[descId] = value;
    protocol::SetDescProgressionRequestModule request;
    request.descIds = {descId};
    request.values = {value};
    if (!ModuleSender::SendToServer(request)) {
        engine::Debug::LogWarningFormat("DescProgression.SetDesc: no connection for the progression of {}", descId);
    }
    if (value > 0) Game::EventBus().Post<TolvanEvent::DescProgressionAdded>(descId);
}

void DescProgression::SetDescs(const std::vector<DescAmount>& descAmounts) {
    std::vector<int32_t> descIds;
    std::vector<int32_t> changed;
    for (const DescAmount& entry : descAmounts) {
        // Here an absent id compares as 0, so an amount of 0 for it is skipped. An id listed twice
        // is compared with the value just stored, so (3, 1) and (3, 2) are both sent, in that
        // order.
        if (GetValue(entry.descId) == entry.amount) continue;
        values[entry.descId] = entry.amount;
        descIds.push_back(entry.descId);
        changed.push_back(entry.amount);
        // Posted while the loop runs: a listener sees this entry stored, but not yet the later
        // ones, and nothing has been sent.
        if (entry.amount > 0) Game::EventBus().Post<TolvanEvent::DescProgressionAdded>(entry.descId);
    }
    // A request counts its entries in one byte; a larger batch goes as several requests.
    for (std::size_t first = 0; first < descIds.size(); first += MaxEntriesPerRequest) {
        // 600 changes go out as 255, 255 and 90; descIds and changed grow together, so one range
        // fits both.
        const std::size_t last = std::min(descIds.size(), first + MaxEntriesPerRequest);
        protocol::SetDescProgressionRequestModule request;
        request.descIds.assign(descIds.begin() + first, descIds.begin() + last);
        request.values.assign(changed.begin() + first, changed.begin() + last);
        if (!ModuleSender::SendToServer(request))
            engine::Debug::LogWarningFormat("DescProgression.SetDescs: no connection for {} progressions", last - first);
    }
}

void DescProgression::MarkAsSeen(int32_t descId) {
    // The test for 0 keeps a cleared desc, at 2 or more, from falling back to 1.
    if (GetValue(descId) == 0) SetDesc(descId, 1);
}

}  // namespace tolvan
