// A reference to a template by resource path, as scene settings hold them. An
// empty reference names nothing; a reference may name a path that has no
// registered template (then instantiating it logs and yields nothing).
#pragma once

#include <string>
#include <utility>

namespace engine {

struct TemplateRef {
  std::string path;

  TemplateRef() = default;
  TemplateRef(std::string p) : path(std::move(p)) {}  // NOLINT: paths convert freely
  TemplateRef(const char* p) : path(p) {}             // NOLINT

  bool empty() const { return path.empty(); }
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
