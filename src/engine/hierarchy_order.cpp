#include "engine/hierarchy_order.h"

#include <cstddef>

#include "engine/game_object.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 64;

// Root first; deeper chains are cut at kMaxDepth, which no scene comes near.
std::size_t Chain(const GameObject& o, const GameObject* (&out)[kMaxDepth]) {
  std::size_t n = 0;
  for (const GameObject* p = &o; p != nullptr && n < kMaxDepth; p = p->parent()) out[n++] = p;
  for (std::size_t i = 0; i < n / 2; ++i) {
    const GameObject* t = out[i];
    out[i] = out[n - 1 - i];
    out[n - 1 - i] = t;
  }
  return n;
}

}  // namespace

int CompareHierarchyOrder(const GameObject& a, const GameObject& b) {
  if (&a == &b) return 0;
  const GameObject* ca[kMaxDepth];
  const GameObject* cb[kMaxDepth];
  const std::size_t na = Chain(a, ca);
  const std::size_t nb = Chain(b, cb);
  std::size_t i = 0;
  while (i < na && i < nb && ca[i] == cb[i]) ++i;
  if (i == na) return -1;  // a is an ancestor of b
  if (i == nb) return 1;
  return ca[i]->GetSiblingIndex() < cb[i]->GetSiblingIndex() ? -1 : 1;
}

}  // namespace engine
