#include "core/DuplicateEntries.h"

#include "engine/app/Log.h"

namespace tolvan {

void DuplicateEntries::Add(std::int64_t id) {
    if (count == 0) firstId = id;
    ++count;
}

void DuplicateEntries::Report() {
    if (count == 0) return;
    engine::Debug::LogErrorFormat("{}: {} duplicate {} in one list (first: {} {}); keeping the first of each", owner,
                                  count, count == 1 ? "entry" : "entries", what, firstId);
    count = 0;
}

}  // namespace tolvan
