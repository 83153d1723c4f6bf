#pragma once

// Blocks of one size from a block store, each filled with its own byte: a block that
// overlaps the next shows at either end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace tolvan::engine::testing {

template <class Allocate>
std::vector<unsigned char*> FillApart(Allocate&& allocate, std::size_t size, int count) {
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(allocate(size));
        EXPECT_NE(block, nullptr);
        if (block == nullptr) return blocks;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, i, size);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i][0], static_cast<unsigned char>(i));
        EXPECT_EQ(blocks[i][size - 1], static_cast<unsigned char>(i)) << "no block overlaps the next";
    }
    return blocks;
}

}  // namespace tolvan::engine::testing
