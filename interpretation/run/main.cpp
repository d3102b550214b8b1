// Placeholder until the console backends are built.
#include <memory>
#include "interpretation/run/stages.h"
int main() {
  auto m = std::make_unique<zel::Model>();
  return zel::MainProgram(*m);
}
