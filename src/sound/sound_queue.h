#pragma once
// A fixed-capacity ring from one producer thread to one consumer thread. Neither side ever
// waits or allocates: the interface thread hands key sounds to the audio thread through it.

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

namespace zv {

template <typename T, std::size_t N>
class SpscQueue {
    static_assert(N > 0 && (N & (N - 1)) == 0, "capacity must be a power of two");
    static_assert(std::atomic<std::size_t>::is_always_lock_free);

public:
    static constexpr std::size_t capacity = N;

    // Producer side. All of `items` become visible to the consumer at once, or none when there
    // is not room for all of them.
    bool push(std::span<const T> items) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        if (N - (tail - head) < items.size()) return false;
        for (std::size_t k = 0; k < items.size(); ++k) slots_[(tail + k) & (N - 1)] = items[k];
        tail_.store(tail + items.size(), std::memory_order_release);
        return true;
    }
    bool push(const T& item) { return push(std::span<const T>(&item, 1)); }

    // Consumer side: hands every item published so far to `fn`, oldest first.
    template <typename Fn>
    std::size_t drain(Fn&& fn) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        for (std::size_t i = head; i != tail; ++i) fn(slots_[i & (N - 1)]);
        head_.store(tail, std::memory_order_release);
        return tail - head;
    }

private:
    std::array<T, N> slots_{};
    alignas(64) std::atomic<std::size_t> head_{0};  // next slot to read
    alignas(64) std::atomic<std::size_t> tail_{0};  // next slot to write
};

}  // namespace zv
