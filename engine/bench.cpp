/*
 * Writes timing marks to standard error once enabled, and reads clocks and memory figures whether
 * enabled or not.
 */
#include "engine/bench.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace engine::bench {

namespace {

bool on = false;

double clockMs(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  // The colon makes the whole field name match, not just its beginning. stol then skips the blanks
  // and stops at the unit.
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  // Zero means that the field or the status file was not found.
  return 0;
}

}  // namespace

void enable() { on = true; }
bool enabled() { return on; }
double now() { return clockMs(CLOCK_MONOTONIC); }
double threadCpu() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }
long residentKb() { return statusKb("VmRSS"); }
long peakResidentKb() { return statusKb("VmHWM"); }

void mark(const std::string& what) {
  if (!on) return;
  std::fprintf(stderr, "bench %.3f %s\n", now(), what.c_str());
  std::fflush(stderr);
}

}  // namespace engine::bench
