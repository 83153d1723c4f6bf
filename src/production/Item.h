#pragma once

// One stack of one item as lists show it: the storage's listing, slot lists.

#include <cstdint>
#include <memory>
#include <string>

namespace tolvan {

class ItemDesc;

class Item {
public:
    Item() = default;
    Item(std::shared_ptr<ItemDesc> desc, int32_t index, int32_t stackSize, bool isReserved)
        : Desc(std::move(desc)), Index(index), StackSize(stackSize), IsReserved(isReserved) {}

    // An empty slot at that index: no desc, nothing in it, not reserved.
    static Item EmptySlot(int32_t index) { return Item(nullptr, index, 0, false); }

    // Same desc, index and stack size; the reserved mark is not compared.
    bool IsSame(const Item& other) const {
        return Desc == other.Desc && Index == other.Index && StackSize == other.StackSize;
    }
    Item Clone() const { return *this; }
    // "[Item] (name=…, index=…, stackSize=…, uniqueId=…)" for logs.
    std::string ToString() const;

    std::shared_ptr<ItemDesc> Desc;
    // -1 for items listed from the storage.
    int32_t Index = -1;
    int32_t StackSize = 0;
    bool IsReserved = false;
};

}  // namespace tolvan
