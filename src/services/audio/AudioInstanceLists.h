#pragma once

// Lists of sound instances by their sound asset, in the order the assets first got a list
// (so a walk over every list is the same on every run).

#include <utility>
#include <vector>

#include "services/audio/AudioInstance.h"

namespace tolvan {

class AudioInstanceLists {
public:
    using List = std::vector<AudioInstancePtr>;

    // The asset's list, or nullptr.
    List* Find(const AudioEvent* audioEvent);
    // The asset's list, created empty when missing.
    List& GetOrAdd(const AudioEventPtr& audioEvent);
    void Remove(const AudioEvent* audioEvent);
    void Clear() { lists.clear(); }
    bool Empty() const { return lists.empty(); }

    std::vector<std::pair<AudioEventPtr, List>>& Entries() { return lists; }

private:
    std::vector<std::pair<AudioEventPtr, List>> lists;
};

}  // namespace tolvan
