/*
 * Stores view handles in pages of 256 consecutive ids, splitting an id into a page key (its upper
 * bits) and a slot (its low 8 bits). Adding, finding and erasing first ask PageIndex for the page,
 * then check the slot's `used` bit. keys_ and pages_ run in parallel, sorted by key, so both must
 * change together at the same index. A page exists only while it holds a view, and size_ is the
 * sum of the page counts.
 */
#include "world/views/ObjViewTable.h"

#include <algorithm>
#include <utility>

namespace tolvan {

ObjViewTable::const_iterator::const_iterator(const ObjViewTable* table, std::size_t page, std::size_t slot)
    : table_(table), page_(page), slot_(slot) {
    Settle();
}

// Past the last used slot this stops at page_ == pages_.size() with slot_ 0, exactly the position
// end() builds, which is what lets a loop terminate.
void ObjViewTable::const_iterator::Settle() {
    while (page_ < table_->pages_.size()) {
        const Page& page = *table_->pages_[page_];
        while (slot_ < kPageSlots && !page.used[slot_]) ++slot_;
        if (slot_ < kPageSlots) return;
        ++page_;
        slot_ = 0;
    }
    slot_ = 0;
}

ObjViewTable::value_type ObjViewTable::const_iterator::operator*() const {
    const int32_t key = table_->keys_[page_];
    // Reverses PageKey and SlotOf: key 2 and slot 5 give 2 * 256 + 5 = 517. Negative ids survive
    // too: -1 is stored as key -1, slot 255, and comes back as -1.
    const auto id = static_cast<int32_t>(static_cast<std::uint32_t>(key) << kPageBits | static_cast<std::uint32_t>(slot_));
    return {id, table_->pages_[page_]->views[slot_]};
}

ObjViewTable::const_iterator& ObjViewTable::const_iterator::operator++() {
    ++slot_;
    Settle();
    return *this;
}

std::size_t ObjViewTable::PageIndex(int32_t key) const {
    // Spawns come in id order: the newest page is the likely one; a scene change removes in
    // id order, from the oldest.
    if (!keys_.empty() && keys_.back() == key) return keys_.size() - 1;
    if (!keys_.empty() && keys_.front() == key) return 0;
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (found == keys_.end() || *found != key) return keys_.size();
    return static_cast<std::size_t>(found - keys_.begin());
}

bool ObjViewTable::TryAdd(int32_t id, const engine::Handle<ObjView>& view) {
    const int32_t key = PageKey(id);
    std::size_t index = PageIndex(key);
    if (index == keys_.size()) {
        // The lower bound is the insertion place that keeps the keys sorted. A new page has no
        // used slots, so the add below succeeds and never leaves an empty page behind.
        const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
        index = static_cast<std::size_t>(at - keys_.begin());
        keys_.insert(at, key);
        pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), std::make_unique<Page>());
    }
    Page& page = *pages_[index];
    const std::size_t slot = SlotOf(id);
    if (page.used[slot]) return false;
    page.used[slot] = true;
    page.views[slot] = view;
    ++page.count;
    ++size_;
    return true;
}

bool ObjViewTable::Remove(int32_t id) {
    engine::Handle<ObjView> taken;
    return Erase(id, taken);
}

engine::Handle<ObjView> ObjViewTable::Take(int32_t id) {
    engine::Handle<ObjView> taken;
    Erase(id, taken);
    return taken;
}

bool ObjViewTable::Erase(int32_t id, engine::Handle<ObjView>& taken) {
    const std::size_t index = PageIndex(PageKey(id));
    if (index == keys_.size()) return false;
    Page& page = *pages_[index];
    const std::size_t slot = SlotOf(id);
    if (!page.used[slot]) return false;
    page.used[slot] = false;
    // The slot is reset to an empty handle, so an unused slot does not keep the old one.
    taken = std::exchange(page.views[slot], {});
    --size_;
    // Dropping an emptied page shifts the later ones down, so iterators held across a removal may
    // point elsewhere. `page` dangles from here on.
    if (--page.count == 0) {
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
        pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return true;
}

// The pointer leads into a separately allocated page: adding other pages leaves it valid, while
// removing the page's last view or calling Clear does not.
const engine::Handle<ObjView>* ObjViewTable::Find(int32_t id) const {
    const std::size_t index = PageIndex(PageKey(id));
    if (index == keys_.size()) return nullptr;
    const Page& page = *pages_[index];
    const std::size_t slot = SlotOf(id);
    return page.used[slot] ? &page.views[slot] : nullptr;
}

void ObjViewTable::Clear() {
    keys_.clear();
    pages_.clear();
    size_ = 0;
}

}  // namespace tolvan
