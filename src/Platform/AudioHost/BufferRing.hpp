#pragma once
// Hands buffers from a real-time thread to a worker without a lock: a
// single-producer, single-consumer ring of fixed slots. The producer never
// waits or allocates; a buffer that finds no free slot is dropped.
#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

namespace tolva::Platform {

class BufferRing {
 public:
  static constexpr std::size_t slotCount = 64;
  static constexpr std::size_t slotFrames = 8192;

  struct Slot {
    std::array<float, slotFrames> values{};
    std::size_t count = 0;
    double hostSeconds = 0;
  };

  BufferRing() : slots_(slotCount) {}

  // Producer only. Splits a long buffer over several slots; false when some
  // of it had to be dropped.
  bool push(const float* values, std::size_t count, double hostSeconds, double rate) {
    std::size_t offset = 0;
    while (offset < count) {
      const auto head = head_.load(std::memory_order_relaxed);
      if (head - tail_.load(std::memory_order_acquire) >= slotCount) return false;
      auto& slot = slots_[head % slotCount];
      slot.count = std::min(slotFrames, count - offset);
      for (std::size_t i = 0; i < slot.count; ++i) slot.values[i] = values[offset + i];
      slot.hostSeconds = hostSeconds + double(offset) / rate;
      offset += slot.count;
      head_.store(head + 1, std::memory_order_release);
    }
    return true;
  }

  // Consumer only: the oldest slot, valid until `pop`.
  const Slot* front() const {
    const auto tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return nullptr;
    return &slots_[tail % slotCount];
  }
  void pop() { tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

 private:
  std::vector<Slot> slots_;
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
};

}  // namespace tolva::Platform
