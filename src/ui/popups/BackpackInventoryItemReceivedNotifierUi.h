#pragma once

// A line that tells what went into the backpack (or on to the barn): "+3 Wheat" with the
// item's icon, one line at a time, at most one every animDuration seconds of real time.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvan {

class ItemDesc;

class BackpackInventoryItemReceivedNotifierUi : public engine::Component {
public:
    struct QueueEntry {
        std::shared_ptr<const ItemDesc> Desc;
        int32_t Amount = 0;
        bool IsGoingToBarn = false;
    };

    static constexpr float animDuration = 1.6f;

    static void RegisterType();

    // Queues the lines; they show in this order.
    void PlayItemReceiveAnim(const std::vector<QueueEntry>& entries);
    void Update() override;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> destinationIcon;
    engine::Handle<engine::Text> text;
    // Real time of the last line; none shown yet is long ago.
    float timeLastNotification = -animDuration;
    std::deque<QueueEntry> descAmountsToShow;
};

}  // namespace tolvan
