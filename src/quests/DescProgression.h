#pragma once

// Progression values by desc id (seen, new, claimed), as the server keeps them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class DescProgression {
public:
    DescProgression() = default;

    // Replaces the table by the server's pairs, marks it received and posts
    // `OnDescProgressionUpdated`. A desc id sent twice is logged and the first kept.
    void UpdateDescIds(const std::vector<DescAmount>& descs);

    // When the stored value differs: stores the new one, sends one progression request
    // with it and, for a value above 0, posts `DescProgressionAdded` with the desc id.
    // Otherwise nothing.
    void SetDesc(int32_t descId, int32_t value);

    // Stores every entry whose value differs, posting `DescProgressionAdded` for each one
    // above 0, and sends the changed ones in entry order in one request (several when they
    // are more than one request holds).
    void SetDescs(const std::vector<DescAmount>& descAmounts);
    static constexpr std::size_t MaxEntriesPerRequest = 255;

    // The stored value, 0 when the desc has none.
    int32_t GetValue(int32_t descId) const;
    bool IsReceived() const { return received; }
    bool ReceivedDescIds() const { return received; }
    // 0 unseen, 1 seen, 2 or more cleared (its notification is gone for good).
    bool IsSeen(int32_t descId) const { return GetValue(descId) > 0; }
    bool IsCleared(int32_t descId) const { return GetValue(descId) > 1; }
    // An unseen desc becomes seen (sent, and posted as added); a seen or cleared one stays.
    void MarkAsSeen(int32_t descId);

private:
    std::map<int32_t, int32_t> values;
    bool received = false;
};

}  // namespace tolvan
