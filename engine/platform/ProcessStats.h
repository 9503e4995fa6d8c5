#pragma once

#include <cstddef>

namespace engine::process {

// The process's resident memory in bytes; 0 where the system does not say.
std::size_t ResidentBytes();
// Bytes the allocator has handed out and not had back; 0 where it does not say.
std::size_t HeapBytes();
// CPU time the calling thread has used, in seconds.
double ThreadCpuSeconds();

}  // namespace engine::process
