#pragma once

#include <cstdint>

namespace engine {

// The engine's one random generator (xorshift128, so runs repeat exactly
// from a seed on every platform).
class Random {
public:
    Random();  // seeded from the millisecond tick count
    explicit Random(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }
    // [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // [0, 1].
    float Value();
    std::uint32_t NextUInt();
    // Numbers drawn since the seed.
    std::uint64_t draws() const { return draws_; }
    // Draws `count` numbers and drops them.
    void Skip(std::uint64_t count);

    static std::uint32_t TickCountMs();

private:
    std::uint32_t seed_ = 0;
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
    std::uint64_t draws_ = 0;
};

}  // namespace engine
