#pragma once

#include <cstddef>

namespace engine {

// FNV-1a over the bytes of plain values: a key for "the same as last frame".
class ByteHash {
public:
    template <typename T>
    ByteHash& Add(const T& value) {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            h_ = (h_ ^ p[i]) * 1099511628211ull;
        return *this;
    }
    std::size_t value() const { return h_; }

private:
    std::size_t h_ = 1469598103934665603ull;
};

}  // namespace engine
