/*
 * Turns a gift's id into an index into the list of looks and instantiates that template, with null
 * as the answer whenever there is nothing to pick from.
 */
#include "social/records/GiftObjectDesc.h"

#include <cstdlib>

#include "engine/app/Log.h"
#include "protocol/GiftObjectSpawnModule.h"

namespace tolvan {

engine::GameObject* GiftObjectDesc::GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const {
    if (modelVariations.empty()) return nullptr;
    const auto* gift = dynamic_cast<const protocol::GiftObjectSpawnModule*>(&spawn);
    if (gift == nullptr) {
        engine::Debug::LogWarningFormat("GiftObjectDesc: object {} spawned without a gift id; it keeps the default look",
                                        spawn.objId);
        return nullptr;
    }
    // A negative id from the server still picks a look rather than reading before the list.
    const auto count = static_cast<int64_t>(modelVariations.size());
    // With 3 looks, id -1 has remainder -1, which becomes 2; id 7 has remainder 1, then 4, then 1
    // again.
    const int64_t index = ((static_cast<int64_t>(gift->giftId) % count) + count) % count;
    const engine::Template& chosen = modelVariations[static_cast<std::size_t>(index)];
    return chosen.empty() ? nullptr : chosen.Instantiate();
}

}  // namespace tolvan
