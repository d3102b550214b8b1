// Readable names for the cases of parameterised tests, as ctest lists them:
// a case described as "layer 2, negative override" runs as
// .../Layer2NegativeOverride.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zel::testing {

// The description in CamelCase, letters and digits only.
inline std::string CaseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (char c : description) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return name.empty() ? "Case" : name;
}

// Name generator for cases that carry a `name` description.
struct NamedCase {
  template <class Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace zel::testing
