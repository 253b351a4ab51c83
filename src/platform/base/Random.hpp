#pragma once

#include <cstdint>
#include <iterator>

namespace crag {

/// A small generator whose seed gives the same numbers on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<unsigned>(high - low + 1)); }

    /// From 0 up to, but without, 1.
    float fraction() { return static_cast<float>(next() >> 40) / (1 << 24); }

    bool oneIn(int chances) { return between(1, chances) == 1; }

    const auto& pick(const auto& items) { return items[between(0, static_cast<int>(std::size(items)) - 1)]; }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace crag
