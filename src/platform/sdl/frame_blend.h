// The software renderer's blend of a copy onto a 32-bit frame, worked out
// by our own code so pictures can be written straight into a frame surface
// we hold (ParticleBlit, FrameCopy) and come out as SDL's copies would.
//
// A writer offers Row(row), the first pixel of a row of what it draws;
// Clear(from, to), given the pixels where the picture has no colour;
// Put(pixel, texel) and Put4(pixels, texels), given the others with the
// texel (RGBA bytes) that lands there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <SDL.h>

namespace platform {
// Internal to each file that blends: the blitters' loops are inlined into
// their callers there (worth several percent of a busy frame), as they
// were when this lived in one file.
namespace {

// v * t / 255, rounded, for bytes.
inline std::uint32_t Times(std::uint32_t v, std::uint32_t t) { return ((v * t + 128) * 257) >> 16; }

// x / 255, rounded down, for x up to 255 * 255.
inline std::uint32_t DivideBy255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Straight onto the frame, as the software renderer blends a copy onto an
// RGBA32 frame: red at bit kRed, green at 8, blue at 16 - kRed, alpha at
// 24. Blending rounds down by 256ths ((s - d) * a >> 8; a clear pixel
// leaves the frame's, an opaque one replaces it), adding light adds
// colour * alpha / 255 rounded down and saturates, leaving alpha.
template <int kRed, bool kAdditive>
struct FrameWriter {
  static constexpr int kBlue = 16 - kRed;
  std::uint8_t* pixels;
  int pitch, x, y;
  SDL_Color tint;
#if defined(__SSE2__)
  // The tint in 16-bit lanes for Put4, made once a particle, not per four pixels.
  __m128i tints;
  // Where four texels are all opaque every alpha is the tint's: the blend's
  // weights are the particle's, frame * (256 - a) + colour * a in colour
  // lanes and frame * (255 - a) + a * 256 in alpha lanes (both under 2^16).
  __m128i keepWeights, paintWeights, alphaBase;
  bool white;  // the tint leaves colours as they are
  FrameWriter(std::uint8_t* p, int pitchBytes, int atX, int atY, SDL_Color t)
      : pixels(p), pitch(pitchBytes), x(atX), y(atY), tint(t),
        tints(_mm_setr_epi16(t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a)),
        keepWeights(Lanes(256 - t.a, 255 - t.a)), paintWeights(Lanes(t.a, 0)), alphaBase(Lanes(0, t.a * 256)),
        white(t.r == 255 && t.g == 255 && t.b == 255) {}
  static __m128i Lanes(int colour, int alpha) {
    const auto c = static_cast<short>(colour), a = static_cast<short>(alpha);
    return _mm_setr_epi16(c, c, c, a, c, c, c, a);
  }
#else
  FrameWriter(std::uint8_t* p, int pitchBytes, int atX, int atY, SDL_Color t)
      : pixels(p), pitch(pitchBytes), x(atX), y(atY), tint(t) {}
#endif
  std::uint32_t* Row(int row) const {
    return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y + row) * pitch) + x;
  }
  static void Clear(std::uint32_t*, std::uint32_t*) {}
  void Put(std::uint32_t& pixel, const std::uint8_t* texel) const {
    // No branches on alpha (soft edges mix every value): each case worked
    // out, the right one picked.
    const std::uint32_t a = Times(texel[3], tint.a);
    const std::uint32_t r = Times(texel[0], tint.r), g = Times(texel[1], tint.g), b = Times(texel[2], tint.b);
    const std::uint32_t d = pixel;
    if constexpr (kAdditive) {
      const auto add = [&](std::uint32_t v, int shift) {
        return std::min<std::uint32_t>(((d >> shift) & 255u) + DivideBy255(v * a), 255u) << shift;
      };
      pixel = (d & 0xff000000u) | add(r, kRed) | add(g, 8) | add(b, kBlue);
    } else {
      // Signed: a darker colour over a lighter one rounds down too, as SDL's.
      const auto mix = [&](std::uint32_t v, int shift) {
        const int was = static_cast<int>((d >> shift) & 255u);
        return static_cast<std::uint32_t>(was + (((static_cast<int>(v) - was) * static_cast<int>(a)) >> 8)) << shift;
      };
      const std::uint32_t mixed =
          (a + (((d >> 24) * (255u - a)) >> 8)) << 24 | mix(r, kRed) | mix(g, 8) | mix(b, kBlue);
      const std::uint32_t opaque = 0xff000000u | r << kRed | g << 8 | b << kBlue;
      pixel = a == 0 ? d : a == 255 ? opaque : mixed;
    }
  }
  // Four pixels side by side: the same sums as Put, four at once in 16-bit
  // lanes. Each fits: a blend's was * (256 - a) + colour * a is
  // was + ((colour - was) * a >> 8) times 256, at most 255 * 256.
  [[gnu::always_inline]] void Put4(std::uint32_t* to, const std::uint8_t* const texels[4]) const {
#if defined(__SSE2__)
    // Gathered in registers: four narrow stores read back as one wide load
    // stall the load until the stores land.
    const auto texel = [&](int k) {
      std::int32_t v;
      std::memcpy(&v, texels[k], 4);
      return v;
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i painted = _mm_setr_epi32(texel(0), texel(1), texel(2), texel(3));
    const auto ordered = [](__m128i v) {  // 16-bit lanes in the frame's channel order
      if constexpr (kRed != 0) {
        v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
        v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
      }
      return v;
    };
    const auto tinted = [&](__m128i v) {  // Times, lane by lane, in the frame's channel order
      return ordered(
          _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(v, tints), _mm_set1_epi16(128)), _mm_set1_epi16(257)));
    };
    // Most quads are all clear or all opaque (a box's body, a shard's face):
    // those skip the per-pixel weights.
    const int alphaBits = 0x8888;
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(painted, zero)) & alphaBits) == alphaBits) return;
    if constexpr (!kAdditive) {
      if ((_mm_movemask_epi8(_mm_cmpeq_epi8(painted, _mm_set1_epi8(-1))) & alphaBits) == alphaBits) {
        const auto colours = [&](__m128i v) { return white ? ordered(v) : tinted(v); };
        if (tint.a == 255) {
          const __m128i opaque = _mm_or_si128(
              _mm_packus_epi16(colours(_mm_unpacklo_epi8(painted, zero)), colours(_mm_unpackhi_epi8(painted, zero))),
              _mm_set1_epi32(static_cast<int>(0xff000000u)));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(to), opaque);
          return;
        }
        const __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
        const auto pair = [&](__m128i src, __m128i dst) {
          return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, keepWeights),
                                                            _mm_mullo_epi16(src, paintWeights)),
                                              alphaBase),
                                8);
        };
        const __m128i lo = pair(colours(_mm_unpacklo_epi8(painted, zero)), _mm_unpacklo_epi8(frame, zero));
        const __m128i hi = pair(colours(_mm_unpackhi_epi8(painted, zero)), _mm_unpackhi_epi8(frame, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(lo, hi));
        return;
      }
    }
    const auto alphas = [](__m128i v) {  // each pixel's alpha in its four lanes
      return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const auto pair = [&](__m128i src, __m128i dst) {  // two pixels
      const __m128i a = alphas(src);
      if constexpr (kAdditive) {
        const __m128i lit = _mm_mullo_epi16(src, a);  // DivideBy255 of it next
        const __m128i light =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lit, _mm_set1_epi16(1)), _mm_srli_epi16(lit, 8)), 8);
        return _mm_andnot_si128(alphaLanes, light);  // added to the frame, saturating
      } else {
        const __m128i colour =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(_mm_set1_epi16(256), a)),
                                         _mm_mullo_epi16(src, a)), 8);
        const __m128i alpha =
            _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(_mm_set1_epi16(255), a)), 8));
        __m128i mixed = _mm_or_si128(_mm_and_si128(alphaLanes, alpha), _mm_andnot_si128(alphaLanes, colour));
        const __m128i clear = _mm_cmpeq_epi16(a, zero), opaque = _mm_cmpeq_epi16(a, _mm_set1_epi16(255));
        mixed = _mm_or_si128(_mm_and_si128(opaque, src), _mm_andnot_si128(opaque, mixed));
        return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, mixed));
      }
    };
    const __m128i lo = pair(tinted(_mm_unpacklo_epi8(painted, zero)), _mm_unpacklo_epi8(frame, zero));
    const __m128i hi = pair(tinted(_mm_unpackhi_epi8(painted, zero)), _mm_unpackhi_epi8(frame, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    if constexpr (kAdditive) out = _mm_adds_epu8(frame, out);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), out);
#else
    for (int k = 0; k < 4; ++k) Put(to[k], texels[k]);
#endif
  }
};

// Put over [from, end) of a row, four at a time where it can; texelAt(k)
// is the texel that lands on pixel k.
template <class Writer, class TexelAt>
inline void PutRun(const Writer& out, std::uint32_t* to, int from, int end, TexelAt texelAt) {
  int k = from;
  for (; k + 4 <= end; k += 4) {
    const std::uint8_t* const texels[4] = {texelAt(k), texelAt(k + 1), texelAt(k + 2), texelAt(k + 3)};
    out.Put4(to + k, texels);
  }
  for (; k < end; ++k) out.Put(to[k], texelAt(k));
}

// A blended copy of a picture onto a frame of its own byte order, unscaled
// and untinted: n pixels of from (RGBA bytes, straight alpha) over to. The
// software renderer blends those in vector code whose sums differ from the
// ones above: colour * a / 256 + frame * (255 - a) / 256, each rounded
// down, alpha taking 255 for the colour's weight; a clear pixel leaves the
// frame's, an opaque one replaces it. The blitter SDL picks depends on the
// CPU: FrameCopy checks these sums are its before using them.
inline void BlendSameOrder(std::uint32_t* to, const std::uint8_t* from, int n) {
  const auto one = [](std::uint32_t& pixel, const std::uint8_t* texel) {
    const std::uint32_t a = texel[3];
    if (a == 0) return;
    std::uint32_t s;
    std::memcpy(&s, texel, 4);
    if (a == 255) {
      pixel = s;
      return;
    }
    const std::uint32_t d = pixel, keep = 255u - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const std::uint32_t weight = shift == 24 ? 255u : a;
      out |= ((((s >> shift) & 255u) * weight >> 8) + (((d >> shift) & 255u) * keep >> 8)) << shift;
    }
    pixel = out;
  };
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), bytes = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const int alphaBits = 0x8888;
  for (; k + 4 <= n; k += 4) {
    const __m128i painted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + static_cast<std::ptrdiff_t>(k) * 4));
    // A soft edge's clear and opaque stretches skip the sums.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(painted, zero)) & alphaBits) == alphaBits) continue;
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(painted, _mm_set1_epi8(-1))) & alphaBits) == alphaBits) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), painted);
      continue;
    }
    const __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
    const auto pair = [&](__m128i src, __m128i dst) {  // two pixels in 16-bit lanes
      const __m128i a =
          _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(src, _mm_or_si128(a, alphaLanes)), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(dst, _mm_xor_si128(a, bytes)), 8));
      const __m128i clear = _mm_cmpeq_epi16(a, zero), opaque = _mm_cmpeq_epi16(a, bytes);
      const __m128i top = _mm_or_si128(_mm_and_si128(opaque, src), _mm_andnot_si128(opaque, mixed));
      return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, top));
    };
    const __m128i lo = pair(_mm_unpacklo_epi8(painted, zero), _mm_unpacklo_epi8(frame, zero));
    const __m128i hi = pair(_mm_unpackhi_epi8(painted, zero), _mm_unpackhi_epi8(frame, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < n; ++k) one(to[k], from + static_cast<std::ptrdiff_t>(k) * 4);
}

}  // namespace
}  // namespace platform
