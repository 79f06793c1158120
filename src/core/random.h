#pragma once
// Uniform randomness. The program never seeds from anything reproducible and never stores a
// seed; tests pass their own seeded Rng to make a draw repeatable.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace zv {

class Rng {
public:
    Rng();  // seeded from std::random_device
    explicit Rng(std::uint64_t seed) : engine_(seed) {}

    // A uniform integer in [0, n); n must be at least 1.
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
    }

    // Fisher–Yates: for i from the last index down to 1, swap item i with a uniform index 0..i.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i-- > 1;) std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::mt19937_64 engine_;
};

// The process-wide source used when a caller passes none.
Rng& defaultRng();

}  // namespace zv
