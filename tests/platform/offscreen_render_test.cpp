// Frames drawn offscreen, checked by reading pixels back: the board is drawn
// where the board is, the interface over it, taps go in and the board is
// drawn again.
#include <gtest/gtest.h>

#include <cstring>

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/texture_2d.h"
#include "items/effect_manager.h"
#include "items/item.h"
#include "level_screens/game_play_bottom_menu.h"
#include "level_screens/in_game_menu.h"
#include "level_screens/in_game_target_item.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "platform/pixel_distance.h"
#include "platform/sdl/border_art.h"
#include "platform/sdl/game_session.h"
#include "platform/sdl/offscreen_app.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/tap_script.h"

namespace platform {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

using test::Distance;

// The box colour index a pixel is closest to.
int NearestBox(const engine::Color& c) {
  int best = 0;
  for (int k = 1; k < 5; ++k)
    if (Distance(c, SpriteArt::BoxColor(k)) < Distance(c, SpriteArt::BoxColor(best))) best = k;
  return best;
}

class OffscreenRenderTest : public ::testing::Test {
 protected:
  void StartLevel(int level, std::uint64_t seed = 3, int width = kWidth) {
    app = std::make_unique<OffscreenApp>(width, kHeight);
    ASSERT_EQ(app->error(), "");
    AppOptions options;
    options.level = level;
    options.seed = seed;
    std::string problem;
    ASSERT_TRUE(app->Start(options, problem)) << problem;
  }

  struct Surface {
    SDL_Surface* s;
    ~Surface() { SDL_FreeSurface(s); }
  };
  Surface Frame() { return {app->Capture()}; }
  // The same frame drawn again with every item drawn, no still picture copied.
  Surface FrameWithoutPictures() {
    SdlRenderer& renderer = app->renderer();
    renderer.staticLayer().SetEnabled(false);
    renderer.stillWorld().SetEnabled(false);
    app->Draw();
    renderer.staticLayer().SetEnabled(true);
    renderer.stillWorld().SetEnabled(true);
    return Frame();
  }
  static int Differing(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += Distance(Screenshot::Pixel(*a, x, y), Screenshot::Pixel(*b, x, y)) > 0.0f;
    return n;
  }

  // Where a world point lands in the frame (the game area fills it here).
  SDL_Point PixelOf(const engine::Vec3& world) {
    const engine::Camera* camera = engine::Camera::MainOf(app->session().scene());
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {static_cast<int>(std::lround(screen.x)), kHeight - static_cast<int>(std::lround(screen.y))};
  }

  // Every cell holding a box shows that box's colour at its centre.
  void ExpectBoxesDrawnAsTheBoardHasThem(const SDL_Surface& frame) {
    const itemGrid& board = app->session().board();
    int checked = 0;
    for (const Node* n : board.nodes) {
      if (n->item == nullptr || n->item->type < BLUEBOX || n->item->type > REDBOX) continue;
      const int colour = n->item->type - BLUEBOX;
      const SDL_Point p = PixelOf(n->item->transform().position());
      const engine::Color c = Screenshot::Pixel(frame, p.x, p.y);
      EXPECT_EQ(NearestBox(c), colour) << "cell " << n->i << "," << n->j << " at " << p.x << "," << p.y;
      EXPECT_LT(Distance(c, SpriteArt::BoxColor(colour)), 0.3f) << "cell " << n->i << "," << n->j;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  std::unique_ptr<OffscreenApp> app;
};

TEST_F(OffscreenRenderTest, DrawsTheBoardsBoxesInTheirCellsAndWritesThePng) {
  StartLevel(1);
  app->RunFrames(3);
  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  ExpectBoxesDrawnAsTheBoardHasThem(*frame.s);
  // Outside the board: the level's meadow, covering the 9:16 area by width
  // (the picture is 1:2: 1080 pixels high here, 60 cut off above and below).
  const auto meadow = SpriteArt::Draw(GameReferences::kGamePlayBgSprites[0]);
  ASSERT_TRUE(meadow);
  const auto picture = [&](float u, float v) {
    const std::size_t at = (static_cast<std::size_t>(v * static_cast<float>(meadow->height)) * meadow->width +
                            static_cast<std::size_t>(u * static_cast<float>(meadow->width))) * 4;
    return engine::Color{meadow->rgba[at] / 255.0f, meadow->rgba[at + 1] / 255.0f, meadow->rgba[at + 2] / 255.0f, 1.0f};
  };
  EXPECT_LT(Distance(Screenshot::Pixel(*frame.s, 5, 5), picture(5.0f / kWidth, 65.0f / 1080.0f)), 0.1f) << "the sky";
  EXPECT_LT(Distance(Screenshot::Pixel(*frame.s, 5, 700), picture(5.0f / kWidth, 760.0f / 1080.0f)), 0.25f)
      << "the meadow beside the board";
  EXPECT_EQ(app->sprites().placeholderCount(), 0u) << "a sprite of the level has no drawing";

  const std::string path = ::testing::TempDir() + "offscreen_level1.png";
  std::string error;
  ASSERT_TRUE(app->SavePng(path, &error)) << error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, kWidth);
  EXPECT_EQ(png->h, kHeight);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  ExpectBoxesDrawnAsTheBoardHasThem(*rgba);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::remove(path.c_str());
}

// A window wider than 9:16: the game's letterbox leaves bars left and right,
// the world and the interface both keep to the area between them, and a press
// there reaches the in-level display's button.
TEST_F(OffscreenRenderTest, PicturesPaintedAtTheirSizeOnScreenLookAsTheStretchedOnesDid) {
  StartLevel(2);
  app->RunFrames(60);
  app->sprites().SetSizedCopies(false);
  app->Draw();
  const Surface before = Frame();
  app->sprites().SetSizedCopies(true);
  app->Draw();
  const Surface after = Frame();
  ASSERT_NE(before.s, nullptr);
  ASSERT_NE(after.s, nullptr);
  double total = 0.0;
  int far = 0, samples = 0;
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) {
      const float d = Distance(Screenshot::Pixel(*before.s, x, y), Screenshot::Pixel(*after.s, x, y));
      total += d;
      far += d > 0.5f;
      ++samples;
    }
  EXPECT_LT(total / samples, 0.04) << "on average within a few steps of 255";
  EXPECT_LT(static_cast<double>(far) / samples, 0.01) << "few pixels far apart (edges only)";
}

// The background and the board's tiles and borders come from one cached
// picture while they stand still, the whole world from another while the
// board is at rest (with particles playing over it, the world under them):
// the same pixels as drawing it all, and a tile or a box that changes, or an
// effect that starts, shows in the pictures drawn anew.
TEST_F(OffscreenRenderTest, TheCachedWorldLooksAsDrawingItAllAndFollowsWhatChanges) {
  StartLevel(5);
  app->RunFrames(120);
  SdlRenderer& renderer = app->renderer();
  const auto redraws = [&] { return renderer.staticLayer().redrawCount() + renderer.stillWorld().redrawCount(); };
  const auto cachedAndDirect = [&](const char* what) {
    SCOPED_TRACE(what);
    // Held for two frames: drawn into the pictures, then copied (a size
    // painted meanwhile, one a picture held, starts the two over).
    for (int k = 0; k < 10; ++k) {
      const std::uint64_t painted = app->sprites().sizedPaintings();
      app->Draw();
      app->Draw();
      if (app->sprites().sizedPaintings() == painted) break;
    }
    const int drawn = redraws();
    app->Draw();
    EXPECT_EQ(redraws(), drawn) << "a still board copies its pictures";
    SDL_Surface* cached = app->Capture();
    EXPECT_EQ(Differing(cached, FrameWithoutPictures().s), 0);
    return cached;
  };
  int before = renderer.staticLayer().redrawCount();
  Surface last{cachedAndDirect("as started")};
  EXPECT_GT(renderer.staticLayer().redrawCount(), before) << "the level's bottom layers were cached";
  EXPECT_GT(renderer.stillWorld().redrawCount(), 0) << "the board at rest was cached";

  const Tile* tile = nullptr;
  const Item* box = nullptr;
  for (const Node* n : app->session().board().nodes) {
    if (n->tile != nullptr && n->tile->gameObject().childCount() > 0) tile = n->tile;
    if (n->item != nullptr) box = n->item;
  }
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(box, nullptr);
  auto* tilePicture = tile->gameObject().GetChild(0)->GetComponent<engine::SpriteRenderer>();
  auto* boxPicture = box->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(tilePicture, nullptr);
  ASSERT_NE(boxPicture, nullptr);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a red tile", [&] { tilePicture->color = {1.0f, 0.0f, 0.0f, 1.0f}; }},
      {"a box moved", [&] { boxPicture->transform().localPosition.x += 0.4f; }},
      {"a box breaking over it", [&] { EffectManager::SpawnEffect("ExplosionBlueBox", box->transform().position()); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    before = redraws();
    SDL_Surface* changed = cachedAndDirect(what);
    EXPECT_GT(redraws(), before) << what;
    EXPECT_GT(Differing(last.s, changed), 100) << what << " shows";
    SDL_FreeSurface(last.s);
    last.s = changed;
  }
}

TEST_F(OffscreenRenderTest, DriftingDecorationsKeepThePicturesAndLookAsDrawingItAll) {
  // Level 5's board is wide: the decorations drift beside it and under its panel.
  StartLevel(5);
  // Drawn frames, so the pictures' sizes settle to their exact copies first.
  for (int k = 0; k < 60; ++k) app->RunFrames(2);
  SdlRenderer& renderer = app->renderer();
  const auto redraws = [&] { return renderer.staticLayer().redrawCount() + renderer.stillWorld().redrawCount(); };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (int k = 0; k < 4; ++k) app->RunFrames(1);  // stepped and drawn: the pictures settle
    const int settled = redraws();
    const std::uint64_t painted = app->sprites().sizedPaintings();
    for (int k = 0; k < 20; ++k) app->RunFrames(1);
    // A decoration growing into a size not painted yet has it painted, and
    // a picture drawn before that is drawn again; nothing else redraws them.
    EXPECT_LE(static_cast<std::uint64_t>(redraws() - settled), app->sprites().sizedPaintings() - painted)
        << "the pictures hold while the decorations drift";
    EXPECT_GT(renderer.looseItems().count(), 0u);
    const Surface cached = Frame();
    EXPECT_EQ(Differing(cached.s, FrameWithoutPictures().s), 0);
  }
}

TEST_F(OffscreenRenderTest, AStretchedPixelIsAFillWithTheStretchedCopysPixels) {
  // A popup's backdrop: one pixel made at run time, stretched over the view.
  StartLevel(5);
  app->RunFrames(30);
  engine::Scene& scene = app->session().scene();
  engine::GameObject& root = scene.CreateObject("TestBackdrop");
  root.AddComponent<engine::Canvas>().sortingOrder = 1000;
  root.AddComponent<engine::RectTransform>().Stretch();
  engine::GameObject& o = scene.CreateObject("Backdrop", &root);
  o.AddComponent<engine::RectTransform>().Stretch();
  auto& image = o.AddComponent<engine::Image>();
  struct Case {
    engine::Color pixel, tint;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.33f}},   // the backdrop fading in
      {{0.05f, 0.1f, 0.2f, 0.7f}, {1.0f, 1.0f, 1.0f, 1.0f}},   // translucent in itself
      {{0.05f, 0.1f, 0.2f, 0.7f}, {1.0f, 1.0f, 1.0f, 0.5f}},   // and faded
      {{1.0f, 0.9f, 0.6f, 1.0f}, {0.5f, 0.8f, 1.0f, 0.5f}},    // tinted
      {{0.3f, 0.6f, 0.9f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},    // opaque: a plain fill
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, cases[k].pixel);
    texture->Apply();
    image.sprite = engine::Sprite::Create("TestBackdrop/" + std::to_string(k), std::move(texture), {0, 0, 1, 1}, {0, 0});
    image.color = cases[k].tint;
    const int fills = app->renderer().solidFillCount();
    app->Draw();
    const Surface filled = Frame();
    // An untinted translucent pixel blends otherwise: stretched as it was.
    EXPECT_EQ(app->renderer().solidFillCount() > fills, k != 1);
    app->renderer().SetSolidFills(false);
    app->Draw();
    const Surface stretched = Frame();
    app->renderer().SetSolidFills(true);
    EXPECT_EQ(Differing(filled.s, stretched.s), 0);
  }
}

TEST_F(OffscreenRenderTest, AWideWindowGetsBarsWithWorldAndInterfaceBetweenThem) {
  StartLevel(1, 3, 1000);
  app->RunFrames(3);
  const GameViewport area = app->viewport();
  EXPECT_EQ(area.x, 230);
  EXPECT_EQ(area.width, 540);
  EXPECT_EQ(area.height, kHeight);
  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  for (const int x : {5, 225, 775, 995})
    for (const int y : {5, 480, 955}) EXPECT_LT(Distance(Screenshot::Pixel(*frame.s, x, y), {0, 0, 0, 1}), 0.01f) << x << "," << y;
  EXPECT_GT(Distance(Screenshot::Pixel(*frame.s, 235, 800), {0, 0, 0, 1}), 0.3f) << "the meadow inside the area";
  ExpectBoxesDrawnAsTheBoardHasThem(*frame.s);

  const auto* menu = dynamic_cast<InGameMenu*>(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu));
  ASSERT_NE(menu, nullptr);
  const engine::Rect gear = menu->GamePlayBottomMenu->buttonSetting->GetComponent<engine::RectTransform>()->GetWorldRect();
  EXPECT_GE(gear.x, 230.0f);
  EXPECT_LE(gear.xMax(), 770.0f);
  EXPECT_TRUE(area.Contains(area.ToWindow(gear.center()))) << "a click on it is not dropped as a bar";
}

TEST_F(OffscreenRenderTest, TapsAGroupAndDrawsTheBoardAgain) {
  StartLevel(1, 5);
  app->RunFrames(2, false);
  // A box with a neighbour of its colour: a group of at least two.
  const itemGrid& board = app->session().board();
  AppOptions::Cell cell{-1, -1};
  for (const Node* n : board.nodes) {
    const Node* right = board.GetNode(n->i, n->j + 1);
    if (n->item != nullptr && right != nullptr && right->item != nullptr && n->item->type == right->item->type &&
        n->item->type >= BLUEBOX && n->item->type <= REDBOX) {
      cell = {n->i, n->j};
      break;
    }
  }
  ASSERT_GE(cell.i, 0) << "level 1 with this seed has no pair to tap";
  // A click lands in the cell under it, and nowhere off the board.
  const engine::Vec3 centre = board.GetNode(cell.i, cell.j)->transform().position();
  const engine::Vec2 screen = engine::Camera::MainOf(app->session().scene())->WorldToScreenPoint(centre).xy();
  EXPECT_EQ(TapScript::CellAt(app->session().scene(), board, screen), cell);
  EXPECT_EQ(TapScript::CellAt(app->session().scene(), board, {2.0f, 2.0f}), std::nullopt);

  const int clicksBefore = itemGrid::countClick, movesBefore = board.moveLeft;
  app->QueueTaps({cell});
  app->RunFrames(240);
  EXPECT_EQ(app->pendingTaps(), 0u);
  EXPECT_EQ(itemGrid::countClick, clicksBefore + 1) << "the tap did not reach the item";
  EXPECT_EQ(board.moveLeft, movesBefore - 1) << "tapping a group spends a move";
  EXPECT_TRUE(TapScript::Settled(board));
  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  ExpectBoxesDrawnAsTheBoardHasThem(*frame.s);
}

TEST_F(OffscreenRenderTest, DrawsTheInterfaceOverTheWorldWithGroupsAndMasks) {
  StartLevel(1);
  engine::Scene& scene = app->session().scene();
  // The in-level display covers the top of the screen, where these checks
  // look for the world's background: it is closed first.
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  scene.Find("Background")->SetActive(false);  // and the world's glade
  engine::GameObject& root = scene.CreateObject("TestCanvas");
  root.AddComponent<engine::Canvas>();
  // Reference units are two screen pixels here (540 x 960 of 1080 x 1920).
  const auto box = [&](const char* name, engine::GameObject& parent, engine::Vec2 at, engine::Vec2 size,
                       engine::Color color) -> engine::GameObject& {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    o.AddComponent<engine::Image>().color = color;
    return o;
  };
  // Near the top left, over the camera's background.
  box("Solid", root, {-400, 800}, {100, 100}, {1, 0, 0, 1});
  engine::GameObject& faded = box("Faded", root, {-200, 800}, {100, 100}, {0, 0, 1, 1});
  faded.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  engine::GameObject& clip = scene.CreateObject("Clip", &root);
  auto& clipRect = clip.AddComponent<engine::RectTransform>();
  clipRect.sizeDelta = {100, 100};
  clipRect.SetAnchoredPosition({0, 800});
  clip.AddComponent<engine::RectMask2D>();
  box("Clipped", clip, {50, 0}, {100, 100}, {0, 1, 0, 1});  // half inside the mask
  // Later siblings draw over earlier ones.
  box("Under", root, {200, 800}, {100, 100}, {1, 1, 0, 1});
  box("Over", root, {200, 800}, {50, 50}, {1, 0, 1, 1});
  app->RunFrames(2);

  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  const engine::Color back = engine::Camera::MainOf(scene)->backgroundColor;
  // Canvas point (x, y) from the centre is screen pixel (270 + x/2, 480 - y/2) from the top.
  const auto at = [&](float x, float y) { return Screenshot::Pixel(*frame.s, 270 + static_cast<int>(x / 2), 480 - static_cast<int>(y / 2)); };
  EXPECT_LT(Distance(at(-400, 800), {1, 0, 0, 1}), 0.05f);
  EXPECT_LT(Distance(at(-200, 800), engine::Color::Lerp(back, {0, 0, 1, 1}, 0.5f)), 0.08f);
  EXPECT_LT(Distance(at(20, 800), {0, 1, 0, 1}), 0.05f);    // inside the mask
  EXPECT_LT(Distance(at(80, 800), back), 0.05f);            // clipped away
  EXPECT_LT(Distance(at(200, 800), {1, 0, 1, 1}), 0.05f);
  EXPECT_LT(Distance(at(240, 800), {1, 1, 0, 1}), 0.05f);
}

// A goal of 100000 in a goal slot's box: wrapped, its digits spill above and
// below the box; a counter that fits itself stays on one line inside it.
TEST_F(OffscreenRenderTest, ACounterTooWideForItsBoxShrinksOntoOneLine) {
  StartLevel(1);
  engine::Scene& scene = app->session().scene();
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  scene.Find("Background")->SetActive(false);
  engine::GameObject& root = scene.CreateObject("TestCanvas");
  root.AddComponent<engine::Canvas>();
  engine::GameObject& o = scene.CreateObject("Counter", &root);
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {146, 58};  // a goal slot's amount
  rect.SetAnchoredPosition({0, 800});  // over the camera's background
  auto& text = o.AddComponent<engine::Text>("100000");
  text.fontSize = 46;
  const engine::Color back = engine::Camera::MainOf(scene)->backgroundColor;
  // Text pixels in screen rows [y0, y1) across the box's width (two screen
  // pixels per canvas unit; the box spans rows 65..94).
  const auto inked = [&](const SDL_Surface& frame, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 270 - 36; x < 270 + 36; ++x) count += Distance(Screenshot::Pixel(frame, x, y), back) > 0.3f;
    return count;
  };
  for (const bool fit : {false, true}) {
    text.bestFit = fit;
    app->RunFrames(1);
    const Surface frame = Frame();
    ASSERT_NE(frame.s, nullptr);
    EXPECT_GT(inked(*frame.s, 66, 94), 20) << "fit " << fit << ": the number shows in its box";
    const int outside = inked(*frame.s, 40, 64) + inked(*frame.s, 96, 120);
    if (fit)
      EXPECT_EQ(outside, 0) << "one line inside the box";
    else
      EXPECT_GT(outside, 20) << "wrapped onto lines outside the box";
  }
}

// The in-level display as the window shows it: its menus around the board,
// the goal's icon drawn as the goal's piece where collected items fly, and
// the top menu covering the board's top edge, where new boxes wait.
// The in-level display over a board at rest and boxes flying to the goals:
// the sprite copies written straight into the frame (and the particles
// blended there) leave the pixels SDL's own copies give.
TEST_F(OffscreenRenderTest, CopiesWrittenIntoTheFrameLookAsSdlsCopies) {
  StartLevel(1);
  for (int k = 0; k < SpriteTextures::kExactAfterFrames + 5; ++k) app->RunFrames(1);  // exact sizes painted
  const itemGrid& board = app->session().board();
  std::vector<AppOptions::Cell> taps;
  for (const Node* n : board.nodes)
    if (n->item != nullptr && n->item->type >= BLUEBOX && n->item->type <= REDBOX) taps.push_back({n->i, n->j});
  if (taps.size() > 3) taps.resize(3);
  app->QueueTaps(taps);
  for (int frames : {0, 20}) {
    for (int k = 0; k <= frames; ++k) app->RunFrames(1);
    const int before = app->renderer().frameCopies();
    app->Draw();
    EXPECT_GT(app->renderer().frameCopies(), before) << "boxes and panels went straight into the frame";
    const Surface direct = Frame();
    app->renderer().SetFrameSurface(nullptr);  // the same frame again, all through SDL
    app->Draw();
    const Surface sdl = Frame();
    ASSERT_NE(direct.s, nullptr);
    ASSERT_NE(sdl.s, nullptr);
    int off = 0;
    for (int y = 0; y < kHeight; ++y)
      off += std::memcmp(static_cast<const Uint8*>(direct.s->pixels) + y * direct.s->pitch,
                         static_cast<const Uint8*>(sdl.s->pixels) + y * sdl.s->pitch, kWidth * 4) != 0;
    EXPECT_EQ(off, 0) << "rows differ after " << frames << " frames of the taps";
    app->renderer().SetFrameSurface(app->surface());
  }
}

TEST_F(OffscreenRenderTest, DrawsTheInLevelDisplayAroundTheBoard) {
  StartLevel(1);  // one goal: 10 blue boxes in 20 moves
  app->RunFrames(3);
  const auto* menu =
      dynamic_cast<const InGameMenu*>(mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu));
  ASSERT_NE(menu, nullptr) << "the launch shows the display";
  const GamePlayTopMenu& top = *menu->GamePlayTopMenu;
  EXPECT_EQ(top.txtNumOfMove->text, "20");
  EXPECT_EQ(top.slot(0)->GetTxtAmount()->text, "10");
  EXPECT_EQ(menu->TextTotalScore->text, "0");
  EXPECT_FALSE(menu->panelSkipFinish->activeSelf());

  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  EXPECT_EQ(app->sprites().placeholderCount(), 0u) << "every picture of the display is drawn";
  ExpectBoxesDrawnAsTheBoardHasThem(*frame.s);  // none hidden by the menus
  const SDL_Point icon = PixelOf(GamePlayTopMenu::GetTargetPosition(0));
  const engine::Color goal = Screenshot::Pixel(*frame.s, icon.x, icon.y);
  EXPECT_EQ(NearestBox(goal), 0) << "a blue box where the blue boxes fly";
  EXPECT_LT(Distance(goal, SpriteArt::BoxColor(0)), 0.3f);
  // A bare spot of the top panel, left of the goals: light and warm.
  const engine::Rect bar = top.progressBar->GetWorldRect();
  const engine::Color panel =
      Screenshot::Pixel(*frame.s, static_cast<int>(bar.x) - 10, kHeight - static_cast<int>(bar.yMax()) - 30);
  EXPECT_GT(panel.r, 0.85f);
  EXPECT_GT(panel.g, 0.8f);
  EXPECT_LT(panel.b, panel.r);

  // The top menu reaches down to the board's outline across its width.
  const itemGrid& board = app->session().board();
  const engine::Rect cover = top.GetComponent<engine::RectTransform>()->GetWorldRect();
  const engine::Vec3 corner = board.GetNode(0, 0)->transform().position();
  const engine::Vec3 far = board.GetNode(0, board.column - 1)->transform().position();
  const SDL_Point outline = PixelOf(corner + engine::Vec3{0.0f, board.Height * 0.5f + BorderArt::kThickness, 0.0f});
  const SDL_Point topCell = PixelOf(corner);
  EXPECT_NEAR(kHeight - cover.y, static_cast<float>(outline.y), 2.0f) << "the panel ends on the outline";
  EXPECT_GT(topCell.y, kHeight - cover.y) << "the top row itself shows";
  EXPECT_LT(cover.x, static_cast<float>(PixelOf(corner).x));
  EXPECT_GT(cover.xMax(), static_cast<float>(PixelOf(far).x));
}

TEST_F(OffscreenRenderTest, ANestedCanvasThatOverridesSortingIsDrawnAmongTheWorld) {
  StartLevel(1);
  engine::Scene& scene = app->session().scene();
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  const itemGrid& board = app->session().board();
  const auto sprite = [&](const char* name, const char* layer, const Node& at) {
    engine::GameObject& o = scene.CreateObject(name);
    auto& s = o.AddComponent<engine::SpriteRenderer>(name);
    s.sortingLayerName = layer;
    o.transform().localPosition = at.transform().position() + engine::Vec3{0.0f, 0.0f, -1.0f};
  };
  sprite("box_red", "Item", *board.GetNode(0, 0));
  sprite("box_green", "Effect", *board.GetNode(0, 1));
  engine::GameObject& root = scene.CreateObject("TestCanvas");
  root.AddComponent<engine::Canvas>();
  engine::GameObject& nested = scene.CreateObject("Layered", &root);
  nested.AddComponent<engine::RectTransform>().Stretch();
  auto& canvas = nested.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayerName = "Above";
  nested.AddComponent<engine::Image>().color = {0, 0, 1, 1};
  app->RunFrames(2);

  const Surface frame = Frame();
  ASSERT_NE(frame.s, nullptr);
  const auto at = [&](const Node& n) {
    const SDL_Point p = PixelOf(n.transform().position());
    return Screenshot::Pixel(*frame.s, p.x, p.y);
  };
  EXPECT_LT(Distance(at(*board.GetNode(0, 0)), {0, 0, 1, 1}), 0.05f) << "over the Item layer";
  EXPECT_LT(Distance(at(*board.GetNode(0, 1)), SpriteArt::BoxColor(1)), 0.3f) << "under the Effect layer";
  EXPECT_LT(Distance(Screenshot::Pixel(*frame.s, 5, 5), {0, 0, 1, 1}), 0.05f) << "over the background";
}

TEST_F(OffscreenRenderTest, ASpriteWithNoDrawingShowsAPlaceholder) {
  StartLevel(1);
  engine::Scene& scene = app->session().scene();
  engine::GameObject& o = scene.CreateObject("Mystery");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>("no_drawing_for_this");
  sprite.sortingLayerName = "Tutorial";
  o.transform().localPosition = app->session().board().nodes.front()->transform().position();
  app->RunFrames(2);
  EXPECT_EQ(app->sprites().placeholderCount(), 1u) << "only the sprite with no drawing";
  const Surface frame = Frame();
  const engine::Color c = Screenshot::Pixel(*frame.s, PixelOf(o.transform().position()).x - 20,
                                            PixelOf(o.transform().position()).y - 20);
  const bool magentaOrGrey = Distance(c, {1, 0, 1, 1}) < 0.1f || Distance(c, {0.5f, 0.5f, 0.5f, 1}) < 0.1f;
  EXPECT_TRUE(magentaOrGrey) << c.r << " " << c.g << " " << c.b;
}

}  // namespace
}  // namespace platform
