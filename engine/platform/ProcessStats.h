#pragma once

#include <cstddef>

namespace engine::process {

// The process's resident memory in bytes; 0 where the system does not say.
std::size_t ResidentBytes();
// CPU time the calling thread has used, in seconds.
double ThreadCpuSeconds();

}  // namespace engine::process
