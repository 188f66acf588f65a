// Text for the renderer, through SDL2_ttf with the Quicksand fonts: each
// distinct (text, font, size, wrap width, outline, alignment) is rendered
// once into a white texture that the renderer tints. The cache keeps up to
// kCapacity textures and drops the least recently used one when a new text
// needs room, so a steady screen renders nothing and allocates nothing.
//
// Fonts: a text's font name picks Quicksand's weight by the word in it
// ("Light", "Regular", "Medium", "Bold"); anything else, or none, is Bold.
// Without the font files texts are not drawn (one error says so); the game
// runs on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class TextCache {
 public:
  static constexpr std::size_t kCapacity = 256;
  enum class Align { Left, Center, Right };

  struct Texture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0;
    int height = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFonts() const { return hasFonts_; }

  // pixelSize is clamped to 4..256; wrapWidth 0 keeps one line.
  Texture Get(std::string_view text, std::string_view font, int pixelSize, int wrapWidth = 0,
              bool outline = false, Align align = Align::Left);
  TTF_Font* Font(std::string_view font, int pixelSize);

 private:
  struct Entry {
    std::string text;
    int weight = 0;
    int size = 0;
    int wrap = 0;
    bool outline = false;
    Align align = Align::Left;
    Texture texture;
    std::uint64_t lastUse = 0;
  };
  struct LoadedFont {
    int weight;
    int size;
    TTF_Font* font;
  };

  Texture Render(std::string_view text, int weight, int size, int wrap, bool outline, Align align);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
  static constexpr std::size_t kFontRoom = 64;
  std::vector<LoadedFont> fonts_;
  std::array<std::string, 4> fontPaths_;  // by weight
  std::string textBuffer_;  // zero-terminated copy for SDL2_ttf, keeps its capacity
  std::uint64_t useCounter_ = 0;
  bool hasFonts_ = true;
};

}  // namespace platform
