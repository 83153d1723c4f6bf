#pragma once

// The registry's table of views by object id: pages of consecutive ids, each an array, the
// pages in id order. The server hands out ids nearly consecutively, so a farm's views fill
// whole pages: finding one is a search among a few hundred page numbers and an index,
// adding or removing one touches only its slot, and walking them goes through memory in
// order, with nothing to free per view when a farm of a hundred thousand goes at once.
// Iteration is in id order and yields (id, view) pairs.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class ObjViewTable {
    static constexpr int kPageBits = 8;
    static constexpr std::size_t kPageSlots = std::size_t{1} << kPageBits;

    struct Page {
        std::size_t count = 0;
        std::bitset<kPageSlots> used;
        std::array<engine::Handle<ObjView>, kPageSlots> views;
    };

public:
    using value_type = std::pair<int32_t, engine::Handle<ObjView>>;

    class const_iterator {
    public:
        using value_type = ObjViewTable::value_type;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        value_type operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return page_ == other.page_ && slot_ == other.slot_;
        }

    private:
        friend class ObjViewTable;
        const_iterator(const ObjViewTable* table, std::size_t page, std::size_t slot);
        // Moves on to the first used slot at or after the current one.
        void Settle();

        const ObjViewTable* table_ = nullptr;
        std::size_t page_ = 0;
        std::size_t slot_ = 0;
    };

    // False, and nothing changed, when the id is already taken.
    bool TryAdd(int32_t id, const engine::Handle<ObjView>& view);
    // False when the id is not in the table.
    bool Remove(int32_t id);
    // Removes the id and gives its view; an empty handle when it was not in the table.
    engine::Handle<ObjView> Take(int32_t id);
    // The stored handle, or nullptr when the id is not in the table.
    const engine::Handle<ObjView>* Find(int32_t id) const;
    void Clear();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, pages_.size(), 0); }

private:
    static int32_t PageKey(int32_t id) { return id >> kPageBits; }
    static std::size_t SlotOf(int32_t id) { return static_cast<std::uint32_t>(id) & (kPageSlots - 1); }
    // Remove, giving the view that was stored.
    bool Erase(int32_t id, engine::Handle<ObjView>& taken);
    // The position of the page for `key` in keys_, or keys_.size() when there is none.
    std::size_t PageIndex(int32_t key) const;

    // Sorted page numbers, apart from the pages so a search reads only them.
    std::vector<int32_t> keys_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t size_ = 0;
};

}  // namespace tolvan
