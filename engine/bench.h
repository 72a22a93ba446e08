// Timing marks for the benchmarks (--bench): "bench MS WHAT" lines on standard error, MS read
// from the system's monotonic clock so that another process can set them against its own.
#pragma once

#include <string>

namespace engine::bench {

void enable();
bool enabled();
// Milliseconds on the monotonic clock, shared by every process of the machine.
double now();
void mark(const std::string& what);
// CPU time of the calling thread, in milliseconds.
double threadCpu();
// Resident memory of the process now, and at its peak, in kilobytes.
long residentKb();
long peakResidentKb();

}  // namespace engine::bench
