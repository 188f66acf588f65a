/*
 * Renders strings to SDL textures and keeps them for reuse. Get looks for an entry with the same
 * key and otherwise fills a new or evicted slot through Render, which takes its font from Font.
 * Fonts are opened on first use per weight and size and stay open until the destructor. The cache
 * owns the textures and fonts it hands out, so callers must not free them.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log.h"

namespace platform {
namespace {

constexpr const char* kWeights[] = {"Bold", "Regular", "Medium", "Light"};

// The search starts at 1 because index 0, Bold, is the fallback. With several weight words the
// first in table order wins.
int WeightOf(std::string_view font) {
  for (int k = 1; k < 4; ++k)
    if (font.find(kWeights[k]) != std::string_view::npos) return k;
  return 0;
}

std::string FontPath(int weight) {
  const char* dir = SDL_getenv("MEADOW_FONT_DIR");
  return std::string(dir != nullptr ? dir : MEADOW_FONT_DIR) + "/Quicksand-" + kWeights[weight] + ".ttf";
}

}  // namespace

// Reserving the full capacity means adding entries never moves the existing ones.
TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  entries_.reserve(kCapacity);
  textBuffer_.reserve(256);
  // A counter that shrinks to fit opens its font at a new size in play.
  fonts_.reserve(kFontRoom);
  for (int k = 0; k < 4; ++k) fontPaths_[static_cast<std::size_t>(k)] = FontPath(k);
}

// Must run while the renderer and SDL2_ttf are still up, since both textures and fonts are
// released here.
TextCache::~TextCache() {
  for (Entry& e : entries_)
    if (e.texture.texture != nullptr) SDL_DestroyTexture(e.texture.texture);
  for (LoadedFont& f : fonts_) TTF_CloseFont(f.font);
}

TTF_Font* TextCache::Font(std::string_view font, int pixelSize) {
  const int weight = WeightOf(font);
  const int size = std::clamp(pixelSize, 4, 256);
  for (const LoadedFont& f : fonts_)
    if (f.weight == weight && f.size == size) return f.font;
  // Checked after the search: once one open has failed no other is tried, but fonts already loaded
  // are still served.
  if (!hasFonts_) return nullptr;
  const std::string& path = fontPaths_[static_cast<std::size_t>(weight)];
  TTF_Font* loaded = TTF_OpenFont(path.c_str(), size);
  if (loaded == nullptr) {
    hasFonts_ = false;
    engine::Log::Error("no text this run: cannot open ", path, ": ", TTF_GetError());
    return nullptr;
  }
  fonts_.push_back({weight, size, loaded});
  return loaded;
}

TextCache::Texture TextCache::Get(std::string_view text, std::string_view font, int pixelSize, int wrapWidth,
                                  bool outline, Align align) {
  if (text.empty()) return {};
  const int weight = WeightOf(font);
  // Clamped as in Font, so requests for 300 and 256 share one entry.
  const int size = std::clamp(pixelSize, 4, 256);
  const int wrap = std::max(wrapWidth, 0);
  ++useCounter_;
  for (Entry& e : entries_) {
    if (e.size == size && e.weight == weight && e.wrap == wrap && e.outline == outline && e.align == align &&
        e.text == text) {
      e.lastUse = useCounter_;
      return e.texture;
    }
  }
  Entry* slot = nullptr;
  if (entries_.size() < kCapacity) {
    slot = &entries_.emplace_back();
  } else {
    // The smallest lastUse is the oldest use. Its texture is destroyed here, so a Texture kept
    // from an earlier Get may dangle after a later one.
    slot = &*std::min_element(entries_.begin(), entries_.end(),
                              [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    if (slot->texture.texture != nullptr) SDL_DestroyTexture(slot->texture.texture);
  }
  slot->text.assign(text);
  slot->weight = weight;
  slot->size = size;
  slot->wrap = wrap;
  slot->outline = outline;
  slot->align = align;
  slot->lastUse = useCounter_;
  // A failed render is stored too, as a null texture, so the same text is not tried again until
  // its entry is evicted.
  slot->texture = Render(text, weight, size, wrap, outline, align);
  return slot->texture;
}

TextCache::Texture TextCache::Render(std::string_view text, int weight, int size, int wrap, bool outline,
                                     Align align) {
  TTF_Font* font = Font(kWeights[weight], size);
  if (font == nullptr) return {};
  textBuffer_.assign(text);
  const SDL_Color white{255, 255, 255, 255};
  // Alignment is state of the shared font, so it is set before each render.
  TTF_SetFontWrappedAlign(font, align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
  const auto render = [&](const SDL_Color& color) {
    return wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, textBuffer_.c_str(), color, static_cast<Uint32>(wrap))
                    : TTF_RenderUTF8_Blended(font, textBuffer_.c_str(), color);
  };
  SDL_Surface* fill = render(white);
  if (fill == nullptr) return {};
  SDL_Surface* result = fill;
  // The outline is a twelfth of the size in whole pixels, at least 1: size 48 gives 4, size 10
  // gives 1. If the outlined render fails, the plain fill is used alone.
  if (outline) {
    // The dark outline glyphs behind, the fill on top: the tint then keeps
    // the outline dark and colours the fill.
    const int px = std::max(1, size / 12);
    TTF_SetFontOutline(font, px);
    SDL_Surface* back = render(SDL_Color{40, 28, 48, 255});
    // Put back to 0 because plain texts use the same font object.
    TTF_SetFontOutline(font, 0);
    if (back != nullptr) {
      SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
      // The outlined glyphs reach px further on each side, so the fill is shifted by px to sit in
      // their middle.
      SDL_Rect at{px, px, fill->w, fill->h};
      SDL_BlitSurface(fill, nullptr, back, &at);
      SDL_FreeSurface(fill);
      result = back;
    }
  }
  Texture out;
  out.texture = SDL_CreateTextureFromSurface(renderer_, result);
  out.width = result->w;
  out.height = result->h;
  SDL_FreeSurface(result);
  if (out.texture != nullptr) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

}  // namespace platform
