// Items of the still layers that move on their own while the rest holds
// (a backdrop's drifting decorations): left out of the layers' signature and
// picture, so the picture holds without them. After the picture is copied,
// the place of each is drawn again, clipped to it, with everything of the
// picture's layers there in order: the frame is the one drawing everything
// in order would make.
//
// Each frame the renderer signs the items one by one (Begin, Sign for each,
// End); an item is loose when the same component at the same place signed
// otherwise the frame before, and had changed then too: something that
// changes once (a tile turned red) is still the next frame, and the
// picture is drawn anew with it as before. Nothing is allocated after
// construction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class LooseItems {
 public:
  static constexpr std::size_t kMost = 32;  // more loose than that: no picture

  LooseItems();

  void Begin() {
    count_ = 0;
    signed_ = 0;
    overflowed_ = false;
  }
  // Item k of this frame's sorted items, component c, signs hash: true
  // when it is loose (the caller then signs its place in the order only).
  bool Sign(std::size_t k, const void* c, std::uint64_t hash);
  // The frame's signing is done: its signatures become the last frame's.
  void End();

  std::size_t count() const { return count_; }
  bool overflowed() const { return overflowed_; }
  std::size_t operator[](std::size_t n) const { return loose_[n]; }
  bool Contains(std::size_t k) const;

 private:
  struct Signed {
    const void* component = nullptr;
    std::uint64_t hash = 0;
    bool changed = false;  // from the frame before
  };
  std::vector<Signed> last_, now_;  // by place in the order
  std::size_t lastCount_ = 0, signed_ = 0;
  std::array<std::size_t, kMost> loose_{};
  std::size_t count_ = 0;
  bool overflowed_ = false;
};

}  // namespace platform
