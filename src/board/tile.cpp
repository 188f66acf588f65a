/*
 * Draws the board's outline by giving each playable cell a border piece on every side that has no
 * playable neighbour. Around reads the eight neighbours, Compute turns them into piece names, and
 * CreateObject spawns the piece for a name and places it from the config table. SetBorder runs
 * this for the bottom, top, left and right in turn, so the tile's type and node, and those of its
 * neighbours, must be set before it is called. The same naming rules, run over all neighbour
 * combinations, decide which border templates are registered at startup.
 */
#include "board/tile.h"

#include <algorithm>
#include <set>

#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "common/configuration.h"
#include "config_tables/bg_config_infor.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_pool.h"

namespace {
// These values index Neighbourhood::has, so their order must match the cells array in Around.
enum Around { kTopLeft, kTop, kTopRight, kLeft, kRight, kBottomLeft, kBottom, kBottomRight };

// The search restarts from the front after each erase, so repeated suffixes all go. The part must
// not be empty, as an empty match would never end the loop.
void RemoveAll(std::string& s, std::string_view part) {
  for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part)) s.erase(at, part.size());
}

// One side's piece: prefix + first end + second end (see SetBorder).
std::string Piece(const char* prefix, bool diagonalA, bool sideA, const char* bevelA, const char* plainA,
                  const char* cornerA, bool diagonalB, bool sideB, const char* bevelB, const char* plainB,
                  const char* cornerB) {
  // At each end the diagonal cell is tested first: if present the end is a bevel, otherwise a
  // neighbour along that side makes it plain, and with neither it is a corner. A bottom side with
  // only a left neighbour becomes "bottom_bottom_right_corner".
  std::string name = prefix;
  const bool firstIsCorner = !diagonalA && !sideA;
  name += diagonalA ? bevelA : (sideA ? plainA : cornerA);
  if (diagonalB) {
    name += bevelB;
  } else if (sideB) {
    name += plainB;
  } else {
    name += cornerB;
    // Marks a side whose two ends are both corners, as in "bottom_left_corner_right_corner_1".
    if (firstIsCorner) name += "_1";
  }
  return name;
}
}  // namespace

void Tile::OnEnable() {
  isBottom = isTwo = isTwo2 = false;
  borders_.clear();
}

bool Tile::TileNode(const Node* check) {
  return check != nullptr && check->tile != nullptr &&
         (check->tile->type == TILE_TYPE::LIGHT_TILE || check->tile->type == TILE_TYPE::DARD_TILE);
}

// The order of the sides matters: the top's suffix depends on the finished bottom name, and the
// right's suffixes depend on the top and left names.
Tile::Names Tile::Compute(const Neighbourhood& n) {
  Names out;
  if (!n.self) return out;
  const bool* h = n.has;
  if (!h[kBottom])
    out.bottom = Piece("bottom_", h[kBottomLeft], h[kLeft], "left_bevel_", "bottom_", "left_corner_",
                       h[kBottomRight], h[kRight], "right_bevel", "bottom", "right_corner");
  const bool bottom = out.bottom == "bottom_bottom_bottom";
  if (!h[kTop]) {
    out.top = Piece("top_", h[kTopLeft], h[kLeft], "left_bevel_", "top_", "left_corner_", h[kTopRight], h[kRight],
                    "right_bevel", "top", "right_corner");
    if (out.top == "top_top_top" && bottom) out.top += "_1";  // a strip one cell high
  }
  const bool two2 = out.top == "top_left_corner_right_bevel";
  if (!h[kLeft])
    out.left = Piece("left_", h[kTopLeft], h[kTop], "top_bevel_", "left_", "top_corner_", h[kBottomLeft], h[kBottom],
                     "bottom_bevel", "left", "bottom_corner");
  const bool two = out.left == "left_top_bevel_bottom_corner";
  if (!h[kRight]) {
    out.right = Piece("right_", h[kTopRight], h[kTop], "top_bevel_", "right_", "top_corner_", h[kBottomRight],
                      h[kBottom], "bottom_bevel", "right", "bottom_corner");
    // The extra suffixes belong to the corner end, like its own "_1".
    if (!h[kBottomRight] && !h[kBottom]) {
      // The two suffixes exclude each other, since two needs a top-left cell and two2 needs it
      // missing. A cell whose only neighbour is top-left already has
      // "right_top_corner_bottom_corner_1" and gets a second "_1"; one whose only neighbour is
      // top-right ends up with "right_top_bevel_bottom_corner_G3".
      if (two) out.right += "_1";
      if (two2) out.right += "_G3";
    }
  }
  return out;
}

std::vector<std::string> Tile::BorderNames(const Neighbourhood& around) {
  const Names n = Compute(around);
  std::vector<std::string> out;
  for (const std::string* s : {&n.bottom, &n.top, &n.left, &n.right})
    if (!s->empty()) out.push_back(*s);
  return out;
}

std::vector<std::string> Tile::AllBorderNames() {
  std::set<std::string> names;
  // Each bit of the mask is one neighbour, so 256 masks cover every combination; the set drops
  // repeated names and sorts the rest.
  for (int mask = 0; mask < 256; ++mask) {
    Neighbourhood n;
    for (int k = 0; k < 8; ++k) n.has[k] = ((mask >> k) & 1) != 0;
    for (std::string& s : BorderNames(n)) names.insert(std::move(s));
  }
  return {names.begin(), names.end()};
}

std::string Tile::TemplatePath(std::string_view folder, std::string_view objName) {
  // Only the template is shared between suffixed names. CreateObject looks up the placement with
  // the full name, so each variant can have its own row in the table.
  std::string name(objName);
  RemoveAll(name, "_G3");
  RemoveAll(name, "_1");
  return std::string(folder) + name;
}

Tile::Neighbourhood Tile::Around() const {
  Neighbourhood n;
  n.self = !NoTile();
  // Without a node all neighbours count as missing, so a playable tile gets corner pieces on all
  // four sides.
  if (node == nullptr) return n;
  const Node* cells[8] = {node->TopLeftNeighbor(),    node->TopNeighbor(),    node->TopRightNeighbor(),
                          node->LeftNeighbor(),       node->RightNeighbor(),  node->BottomLeftNeighbor(),
                          node->BottomNeighbor(),     node->BottomRightNeighbor()};
  for (int k = 0; k < 8; ++k) n.has[k] = TileNode(cells[k]);
  return n;
}

void Tile::SetBorder(int i, int j) {
  // Child 0 is the picture made by BuildTile. It must be reset before the sides are placed,
  // because CreateObject may change its sprite, position, scale and rotation.
  if (gameObject().childCount() > 0) {
    engine::GameObject* picture = gameObject().GetChild(0);
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>())
      if (const GameReferences* refs = GameReferences::Instance()) sprite->sprite = refs->LightTileSprite;
    picture->transform().localScale = engine::Vec3::one();
    picture->transform().localPosition = {};
    picture->transform().localEulerAngles = {};
  }
  row = i;
  coll = j;
  isBottom = isTwo = isTwo2 = false;
  borders_.clear();
  // The flags only record which names came out; Compute works out the same conditions for itself
  // and doesn't read them.
  isBottom = SetBorderBottom() == "bottom_bottom_bottom";
  isTwo2 = SetBorderTop() == "top_left_corner_right_bevel";
  isTwo = SetBorderLeft() == "left_top_bevel_bottom_corner";
  SetBorderRight();
}

// Each side recomputes the whole neighbourhood: cheap, and it keeps the naming
// rules in one place (Compute).
std::string Tile::SetBorderBottom() {
  const std::string name = Compute(Around()).bottom;
  if (!name.empty()) CreateObject(name, kBottomFolder);
  return name;
}

std::string Tile::SetBorderTop() {
  Neighbourhood n = Around();
  Names names = Compute(n);
  if (!names.top.empty()) CreateObject(names.top, kTopFolder);
  return names.top;
}

std::string Tile::SetBorderLeft() {
  const std::string name = Compute(Around()).left;
  if (!name.empty()) CreateObject(name, kLeftFolder);
  return name;
}

std::string Tile::SetBorderRight() {
  const std::string name = Compute(Around()).right;
  if (!name.empty()) CreateObject(name, kRightFolder);
  return name;
}

void Tile::CreateObject(const std::string& objName, std::string_view path) {
  // The name is recorded before the lookups, so borderNames lists the piece even when no template
  // or pool is available and nothing is spawned.
  borders_.push_back(objName);
  const itemGrid* grid = node != nullptr ? node->grid : nullptr;
  const BgConfigInfor* table = grid != nullptr ? grid->BgConfigInfo : nullptr;
  const BgConfigInforItem* placement = table != nullptr ? table->Find(objName) : nullptr;
  const std::string templatePath = TemplatePath(path, objName);
  const engine::TemplateRef ref = Configuration::GetPrefab(templatePath);
  if (ref.empty() || GamePool::BorderPool == nullptr) {
    engine::Log::Warning("missing border template: ", templatePath);
    return;
  }
  engine::GameObject* piece = GamePool::BorderPool->Spawn(ref.path, &gameObject());
  if (piece == nullptr) return;
  piece->SetName(objName);
  // A piece without a row in the table is still shown, at the tile's own origin apart from the
  // small z offset.
  const engine::Vec3 at = placement != nullptr ? placement->Position : engine::Vec3{};
  piece->transform().localPosition = at + engine::Vec3{0, 0, 0.001f};
  // A row with HasSprite also restyles the tile's picture. If several sides have such a row, the
  // side placed last wins.
  if (placement != nullptr && placement->HasSprite && gameObject().childCount() > 0) {
    engine::GameObject* picture = gameObject().GetChild(0);
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->sprite = placement->Bg;
    picture->transform().localPosition = placement->SpritePosition;
    picture->transform().localScale = placement->SpriteScale;
    picture->transform().localEulerAngles = placement->SpriteRotate;
  }
}

// --- templates ----------------------------------------------------------------------

namespace {
void BuildTile(engine::GameObject& root, const char* sprite) {
  root.AddComponent<Tile>();
  if (*sprite == '\0') return;  // holes and missing cells draw nothing
  // The picture must stay the first child, since SetBorder and CreateObject reach it as
  // GetChild(0).
  engine::GameObject& picture = root.scene().CreateObject("Picture", &root);
  auto& renderer = picture.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.sortingLayerName = "Tile";
}

const engine::TemplateRegistrar kTileNone("Prefabs/Play/TileNone", [](engine::GameObject& root) { BuildTile(root, ""); });
const engine::TemplateRegistrar kTileLight("Prefabs/Play/TileLight",
                                           [](engine::GameObject& root) { BuildTile(root, "tile_light"); });
const engine::TemplateRegistrar kTileDark("Prefabs/Play/TileDark",
                                          [](engine::GameObject& root) { BuildTile(root, "tile_dark"); });

// One template per piece picture; the "_1" and "_G3" names share it.
struct BorderTemplates {
  BorderTemplates() {
    const std::pair<const char*, const char*> folders[] = {{"bottom_", Tile::kBottomFolder},
                                                           {"top_", Tile::kTopFolder},
                                                           {"left_", Tile::kLeftFolder},
                                                           {"right_", Tile::kRightFolder}};
    for (const std::string& name : Tile::AllBorderNames()) {
      for (const auto& [prefix, folder] : folders) {
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string path = Tile::TemplatePath(folder, name);
        // Suffixed names reduce to a path that may already be registered by the plain name or
        // another variant, so only the first one registers it.
        if (engine::TemplateRegistry::Has(path)) continue;
        const std::string sprite = "border/" + path.substr(path.rfind('/') + 1);
        // The sprite name is captured by value because the builder runs after this loop's local
        // string is gone.
        engine::TemplateRegistry::Register(path, [sprite](engine::GameObject& root) {
          auto& renderer = root.AddComponent<engine::SpriteRenderer>(sprite);
          renderer.sortingLayerName = "Border";
        });
      }
    }
  }
};
// Constructing this global does the registration, during static initialization.
const BorderTemplates kBorderTemplates;
}  // namespace
