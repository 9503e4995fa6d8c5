/*
 * Generates repeatable pseudo-random numbers from four 32-bit state words. Both Range overloads,
 * Value and Skip go through NextUInt, which advances the state and counts the draw. A position in
 * the sequence is therefore fully given by seed and draw count: Seed followed by Skip restores it.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

Random::Random() {
    Seed(TickCountMs());
}

std::uint32_t Random::TickCountMs() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Random::Seed(std::uint32_t seed) {
    seed_ = seed;
    draws_ = 0;
    // Spread the seed over the state the way a linear congruential step does.
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
    // The xorshift step maps an all-zero state to itself, so at least one bit must be set.
    if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

void Random::Skip(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i)
        NextUInt();
}

std::uint32_t Random::NextUInt() {
    ++draws_;
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Range(int min, int maxExclusive) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (maxExclusive <= min) return min;
    // Computed in 64 bits because the full int range spans 2^32 - 1. For Range(-2, 3) the span is
    // 5, and a draw of 7 gives -2 + 2 = 0.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    // 23 bits of mantissa, mapped so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

}  // namespace engine
