#pragma once

// A list of handles in the order they were added that lets one go in constant time: every
// item keeps the place it was given (`std::uint64_t& HandleListPosition()` on T), so
// leaving reads that place instead of searching the list, and nothing after it moves. A
// scene's hundred thousand views leave one by one at a scene change; a search from the
// front and an erase that shifted the views ahead of them cost more than their removal.
//
// A place left empty is skipped by iteration and size; the empty places at the front are
// dropped as the front goes, the others once they outnumber the items (the items then get
// their new places). Adding or removing may invalidate iterators, as in a deque.
//
// An item listed twice, or one whose place was copied from another item, is found by a
// search: correct, only slower.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan {

template <class T>
class HandleList {
    using Entries = std::vector<engine::Handle<T>>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = engine::Handle<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const engine::Handle<T>*;
        using reference = const engine::Handle<T>&;

        const_iterator() = default;
        reference operator*() const { return *at_; }
        pointer operator->() const { return &*at_; }
        const_iterator& operator++() {
            ++at_;
            Settle();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        friend class HandleList;
        const_iterator(typename Entries::const_iterator at, typename Entries::const_iterator end)
            : at_(at), end_(end) {
            Settle();
        }
        void Settle() {
            while (at_ != end_ && IsHole(*at_)) ++at_;
        }

        typename Entries::const_iterator at_{};
        typename Entries::const_iterator end_{};
    };

    void emplace_back(T* item) {
        if (item == nullptr) return;
        item->HandleListPosition() = base_ + entries_.size();
        entries_.emplace_back(item);
        ++live_;
    }

    // False when the item is not listed.
    bool Remove(T* item) {
        if (item == nullptr) return false;
        const engine::Handle<T> handle(item);
        const std::uint64_t position = item->HandleListPosition();
        std::size_t index = position - base_;
        if (position < base_ || index >= entries_.size() || !(entries_[index] == handle)) {
            index = Search(handle);
            if (index == entries_.size()) return false;
        }
        entries_[index] = engine::Handle<T>();
        --live_;
        ++holes_;
        Trim();
        return true;
    }

    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    void clear() {
        base_ += entries_.size();
        entries_.clear();
        head_ = 0;
        live_ = 0;
        holes_ = 0;
    }
    const_iterator begin() const { return const_iterator(entries_.begin() + Offset(head_), entries_.end()); }
    const_iterator end() const { return const_iterator(entries_.end(), entries_.end()); }

private:
    // A removed item's place; only an empty handle (never a listed one, even destroyed).
    static bool IsHole(const engine::Handle<T>& entry) { return entry.IsReallyNull(); }
    static std::ptrdiff_t Offset(std::size_t index) { return static_cast<std::ptrdiff_t>(index); }

    std::size_t Search(const engine::Handle<T>& handle) const {
        for (std::size_t i = head_; i < entries_.size(); ++i)
            if (entries_[i] == handle) return i;
        return entries_.size();
    }

    void Trim() {
        while (head_ < entries_.size() && IsHole(entries_[head_])) {
            ++head_;
            --holes_;
        }
        while (entries_.size() > head_ && IsHole(entries_.back())) {
            entries_.pop_back();
            --holes_;
        }
        if (head_ == entries_.size()) {
            clear();
            return;
        }
        // The front's empty places go in one move once they are half the storage: items keep
        // their places, which count from the first place ever given.
        if (head_ >= kMinDrop && head_ * 2 >= entries_.size()) {
            entries_.erase(entries_.begin(), entries_.begin() + Offset(head_));
            base_ += head_;
            head_ = 0;
        }
        if (holes_ >= kMinDrop && holes_ > live_) Compact();
    }

    // Closes the empty places between items. The items behind the last empty place keep
    // their places (the base moves under them); only those before it learn new ones: a
    // scene's teardown empties the list from the front behind one view that stays (the
    // first listed), and each view still waiting is cold, a miss for every place rewritten.
    void Compact() {
        std::size_t tail = entries_.size();
        while (tail > head_ && !IsHole(entries_[tail - 1])) --tail;
        const std::size_t behind = entries_.size() - tail;
        const std::size_t before = live_ - behind;
        const std::uint64_t newBase = base_ + tail - before;
        std::size_t kept = 0;
        for (std::size_t i = head_; i < tail; ++i) {
            if (IsHole(entries_[i])) continue;
            if (T* item = entries_[i].Get()) item->HandleListPosition() = newBase + kept;
            entries_[kept++] = entries_[i];
        }
        std::move(entries_.begin() + Offset(tail), entries_.end(), entries_.begin() + Offset(kept));
        entries_.resize(kept + behind);
        base_ = newBase;
        head_ = 0;
        holes_ = 0;
    }

    static constexpr std::size_t kMinDrop = 64;

    Entries entries_;
    // The place of entries_[0], counted from the first place this list gave.
    std::uint64_t base_ = 0;
    // Entries before head_ are empty places.
    std::size_t head_ = 0;
    std::size_t live_ = 0;
    // Empty places from head_ on.
    std::size_t holes_ = 0;
};

}  // namespace tolvan
