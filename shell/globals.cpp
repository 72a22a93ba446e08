/*
 * Looks up solved flags by name and writes them, with the shared counters, as JSON for the dump.
 */
#include "shell/globals.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

// A name's position in kNames is also its flag's position in values_, so the order of the names
// decides where each flag is stored.
std::size_t SolvedFlags::index(std::string_view name) {
  const auto it = std::find(kNames.begin(), kNames.end(), name);
  if (it == kNames.end()) throw std::out_of_range("no solved flag named " + std::string(name));
  return static_cast<std::size_t>(it - kNames.begin());
}

bool& SolvedFlags::operator[](std::string_view name) { return values_[index(name)]; }
bool SolvedFlags::operator[](std::string_view name) const { return values_[index(name)]; }

void SolvedFlags::addTo(nlohmann::json& out) const {
  for (std::size_t i = 0; i < kNames.size(); ++i) out[std::string(kNames[i])] = values_[i];
}

nlohmann::json Globals::report() const {
  nlohmann::json c = {{"levelInPlay", levelInPlay},
                      {"check", check},
                      {"check2", check2},
                      {"puzzle1", puzzle1},
                      {"puzzle2", puzzle2}};
  // The flags land at the top level of the object, beside the counters.
  solved.addTo(c);
  return c;
}

}  // namespace shell
