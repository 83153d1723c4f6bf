#pragma once

// The front end's static data as the design records themselves reach it: a record that
// names another one (a recipe its result, an item its source, an amount its desc) finds it
// here, and the few records that place something read the visual configuration. The
// records sit below the design database that loads them and the front end that owns both
// databases, so they cannot ask either directly. The client implements it on its front end
// (client/FrontEndStaticData) and installs it at start-up (client/InstallPorts); before the
// front end exists every lookup finds nothing.

#include <cstdint>
#include <memory>

#include "core/Port.h"
#include "engine/ui/Sprite.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

class VisualDB;

class IStaticData : public Port<IStaticData> {
public:
    static constexpr const char* PortName = "IStaticData";

    virtual ~IStaticData() = default;

    // The design record of that id; none for an unknown id.
    virtual std::shared_ptr<ObjDesc> GetById(int32_t descId) = 0;
    // Typed: a record of another class counts as missing.
    template <typename T>
    std::shared_ptr<T> GetById(int32_t descId) {
        return std::dynamic_pointer_cast<T>(GetById(descId));
    }
    template <typename T>
    bool IsOfTypeById(int32_t descId) {
        return GetById<T>(descId) != nullptr;
    }

    // The lowest level among the recipes that produce the item, or -1.
    virtual int32_t GetItemsRecipeUnlockLevel(int32_t itemDescId) = 0;

    // The icon of a record by its kind at that size, from the client's one icon resolver,
    // which may render it (then isDynamicallyGenerated is set); none for no record.
    virtual engine::SpriteRef GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width,
                                      int height) = 0;

    // The visual configuration; none before the front end exists.
    virtual ::tolvan::VisualDB* VisualDB() = 0;
};

}  // namespace tolvan
