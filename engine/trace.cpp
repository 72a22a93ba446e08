#include "engine/trace.h"

namespace engine {

void Trace::line(std::string_view text) {
  if (!out_) return;
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  // Line by line, so that a reader on a pipe sees each effect when it happens.
  std::fflush(out_);
}

}  // namespace engine
