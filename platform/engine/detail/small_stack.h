#pragma once
// A stack that keeps its first N items in place and moves to the heap only beyond them, for the
// engine's hierarchy walks: most walks are small and should take no memory. Trivial items only.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Engine::Detail {

template <typename T, size_t N>
class SmallStack {
    static_assert(std::is_trivially_copyable_v<T>, "SmallStack holds trivial items");

public:
    bool empty() const noexcept { return size_ == 0; }
    void push(T item) {
        if (size_ < N) {
            local_[size_] = item;
        } else {
            spill_.push_back(item);
        }
        ++size_;
    }
    T pop() noexcept {
        --size_;
        if (size_ < N) return local_[size_];
        T item = spill_.back();
        spill_.pop_back();
        return item;
    }

private:
    T local_[N];
    std::vector<T> spill_;
    size_t size_ = 0;
};

}  // namespace Engine::Detail
