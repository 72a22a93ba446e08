// Quillmarsh: Find the Way Out.
#include "engine/app.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  const engine::GameInfo info{"Quillmarsh: Find the Way Out", "Quillmarsh", "FindTheWayOut",
                              QUILLMARSH_VERSION};
  return engine::run(argc, argv, info,
                     [](engine::Engine& engine) { return std::make_unique<shell::App>(engine); });
}
