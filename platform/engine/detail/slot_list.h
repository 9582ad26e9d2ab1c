#pragma once
// An ordered list of engine-owned items from which an item is removed in constant time: each item
// keeps its position (its slot), a removal leaves a hole, and holes are squeezed out before the
// next ordered read. Removing many items one by one (a frame's destroys, a scene unload, a pool
// taking its objects back) so costs in proportion to their number, not to the square of it.
//
// An item is in at most one list of a kind at a time; SlotOf<T>::Get(item) is its slot there
// (-1 outside every list). Reads through begin()/end()/Items() see no holes; a walk that removes
// items while it runs uses WithHoles() and skips the nulls. Engine sources only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

template <typename T>
struct SlotOf;  // static int32_t& Get(T&) noexcept, specialised per item type

template <typename T>
class SlotList {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    SlotList(SlotList&&) noexcept = default;
    SlotList& operator=(SlotList&&) noexcept = default;

    void push_back(T* item) {
        SlotOf<T>::Get(*item) = static_cast<int32_t>(items_.size());
        items_.push_back(item);
    }
    // False when the item is not in this list.
    bool Remove(T* item) {
        const int32_t at = Find(item);
        if (at < 0) return false;
        items_[static_cast<size_t>(at)] = nullptr;
        SlotOf<T>::Get(*item) = -1;
        ++holes_;
        return true;
    }
    bool Contains(const T* item) const { return Find(item) >= 0; }

    size_t size() const noexcept { return items_.size() - holes_; }
    bool empty() const noexcept { return size() == 0; }
    // The items in order, without holes.
    const std::vector<T*>& Items() const {
        Compact();
        return items_;
    }
    const_iterator begin() const { return Items().begin(); }
    const_iterator end() const { return Items().end(); }
    T* operator[](size_t index) const { return Items()[index]; }
    T* front() const { return Items().front(); }
    // The raw list: removed items read as null. Positions stay put until the next ordered read.
    const std::vector<T*>& WithHoles() const noexcept { return items_; }
    // Bumped whenever the positions of WithHoles() shift.
    uint32_t Compactions() const noexcept { return compactions_; }

    // Position among the items (no holes counted); -1 when absent.
    int32_t IndexOf(const T* item) const {
        Compact();
        return Find(item);
    }
    // Moves an item to a position, clamped to the list.
    void Move(T* item, int32_t index) {
        Compact();
        const int32_t from = Find(item);
        if (from < 0) return;
        const auto to = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(items_.size()) - 1));
        const auto f = static_cast<size_t>(from);
        if (to < f) {
            std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(to), items_.begin() + static_cast<std::ptrdiff_t>(f),
                        items_.begin() + static_cast<std::ptrdiff_t>(f + 1));
        } else if (to > f) {
            std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(f), items_.begin() + static_cast<std::ptrdiff_t>(f + 1),
                        items_.begin() + static_cast<std::ptrdiff_t>(to + 1));
        }
        for (size_t i = std::min(f, to); i <= std::max(f, to); ++i) SlotOf<T>::Get(*items_[i]) = static_cast<int32_t>(i);
        ++compactions_;
    }
    // Puts `next` where `old` is.
    void Replace(T* old, T* next) {
        const int32_t at = Find(old);
        if (at < 0) return;
        items_[static_cast<size_t>(at)] = next;
        SlotOf<T>::Get(*old) = -1;
        SlotOf<T>::Get(*next) = at;
    }
    void clear() {
        for (T* item : items_) {
            if (item != nullptr) SlotOf<T>::Get(*item) = -1;
        }
        items_.clear();
        holes_ = 0;
        ++compactions_;
    }

private:
    int32_t Find(const T* item) const {
        const int32_t slot = SlotOf<T>::Get(const_cast<T&>(*item));
        if (slot >= 0 && static_cast<size_t>(slot) < items_.size() && items_[static_cast<size_t>(slot)] == item) return slot;
        return -1;
    }
    void Compact() const {
        if (holes_ == 0) return;
        size_t out = 0;
        for (T* item : items_) {
            if (item == nullptr) continue;
            SlotOf<T>::Get(*item) = static_cast<int32_t>(out);
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = 0;
        ++compactions_;
    }

    mutable std::vector<T*> items_;
    mutable size_t holes_ = 0;
    mutable uint32_t compactions_ = 0;
};

}  // namespace Engine::Detail
