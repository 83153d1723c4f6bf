/*
 * Stores pairs of sound asset and instance list in a vector and finds them by comparing asset
 * pointers one after another.
 */
#include "services/audio/AudioInstanceLists.h"

#include <algorithm>

namespace tolvan {

AudioInstanceLists::List* AudioInstanceLists::Find(const AudioEvent* audioEvent) {
    for (auto& [event, list] : lists) {
        if (event.get() == audioEvent) return &list;
    }
    return nullptr;
}

AudioInstanceLists::List& AudioInstanceLists::GetOrAdd(const AudioEventPtr& audioEvent) {
    if (List* found = Find(audioEvent.get())) return *found;
    // Adding an entry may move the vector's storage, so pointers and references from earlier Find
    // or GetOrAdd calls must not be used afterwards.
    lists.emplace_back(audioEvent, List{});
    return lists.back().second;
}

void AudioInstanceLists::Remove(const AudioEvent* audioEvent) {
    lists.erase(std::remove_if(lists.begin(), lists.end(),
                               [audioEvent](const auto& entry) { return entry.first.get() == audioEvent; }),
                lists.end());
}

}  // namespace tolvan
