/*
 * Forwards record lookups to the front end's databases, fetching the front end anew on each call
 * so that no stale pointer is kept. Without one, lookups give null or -1 instead of failing.
 */
#include "client/ports/FrontEndStaticData.h"

#include "world/design/RecordExtensionMethods.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

std::shared_ptr<ObjDesc> FrontEndStaticData::GetById(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
}

// -1, as for an item no recipe produces, while there is no front end.
int32_t FrontEndStaticData::GetItemsRecipeUnlockLevel(int32_t itemDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetItemsRecipeUnlockLevel(itemDescId) : -1;
}

// Unlike the other lookups this one does not check for a front end first.
engine::SpriteRef FrontEndStaticData::GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width,
                                              int height) {
    return RecordExtensionMethods::GetIcon(desc, isDynamicallyGenerated, width, height);
}

::tolvan::VisualDB* FrontEndStaticData::VisualDB() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // The pointer is borrowed from the front end, so ask again instead of storing it.
    return frontEnd != nullptr ? &frontEnd->VisualDB() : nullptr;
}

}  // namespace tolvan
