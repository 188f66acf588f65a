// A move-only callable with inline storage, so callbacks of tweens, events and
// routines do not touch the heap. Callables larger than the buffer fall back to
// the heap (still correct, just not free).
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class SmallFunction;

template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
 public:
  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}

  // Leaves SmallFunction itself out, so that moving one picks the move constructor and does not
  // wrap it in another. The callable is tested as an lvalue because that is how it is invoked.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                     std::is_invocable_r_v<R, D&, Args...>>>
  SmallFunction(F&& f) {
    // Moves here are noexcept, so a callable whose move may throw goes to the heap whatever its
    // size. With 8-byte pointers, a lambda capturing six of them fills the 48 bytes and one
    // capturing seven is allocated.
    if constexpr (sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<D>) {
      ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
      ops_ = &InlineOps<D>::kOps;
    } else {
      *reinterpret_cast<D**>(buffer_) = new D(std::forward<F>(f));
      ops_ = &HeapOps<D>::kOps;
    }
  }

  SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  SmallFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  SmallFunction(const SmallFunction&) = delete;
  SmallFunction& operator=(const SmallFunction&) = delete;
  ~SmallFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  // Must not be called while empty, as ops_ is not tested. Although this is const, the callable
  // may change its own state.
  R operator()(Args... args) const {
    return ops_->invoke(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
  }

  void Reset() {
    if (ops_ != nullptr) {
      ops_->destroy(buffer_);
      ops_ = nullptr;
    }
  }

 private:
  // One constant table for each stored type stands in for virtual functions; a null ops_ means
  // empty.
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*move)(void* dst, void* src);
    void (*destroy)(void*);
  };

  template <class D>
  struct InlineOps {
    static R Invoke(void* p, Args&&... a) { return (*static_cast<D*>(p))(std::forward<Args>(a)...); }
    // Also ends the source object's life, so the source must then be marked empty or it would be
    // destroyed twice.
    static void Move(void* dst, void* src) {
      ::new (dst) D(std::move(*static_cast<D*>(src)));
      static_cast<D*>(src)->~D();
    }
    static void Destroy(void* p) { static_cast<D*>(p)->~D(); }
    static constexpr Ops kOps{&Invoke, &Move, &Destroy};
  };

  template <class D>
  struct HeapOps {
    static R Invoke(void* p, Args&&... a) { return (**static_cast<D**>(p))(std::forward<Args>(a)...); }
    // Only the pointer changes hands; the callable itself stays where it is.
    static void Move(void* dst, void* src) {
      *static_cast<D**>(dst) = *static_cast<D**>(src);
      *static_cast<D**>(src) = nullptr;
    }
    static void Destroy(void* p) { delete *static_cast<D**>(p); }
    static constexpr Ops kOps{&Invoke, &Move, &Destroy};
  };

  // The target must be empty: a callable still held would be overwritten without being destroyed.
  void MoveFrom(SmallFunction& other) {
    if (other.ops_ != nullptr) {
      other.ops_->move(buffer_, other.buffer_);
      ops_ = other.ops_;
      other.ops_ = nullptr;
    }
  }

  alignas(std::max_align_t) unsigned char buffer_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
