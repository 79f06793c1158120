#pragma once
// Heap allocations made so far by this test binary, to prove hot paths allocate nothing.

#include <cstddef>

namespace zv::testing {
std::size_t allocationCount();
}
