// The background square of a cell, and the border pieces that draw the
// board's outline around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_enums.h"
#include "engine/component.h"

class Node;

class Tile : public engine::Component {
 public:
  TILE_TYPE type = TILE_TYPE::NONE;
  Node* node = nullptr;
  int row = 0;
  int coll = 0;
  bool isBottom = false;
  bool isTwo = false;
  bool isTwo2 = false;

  static constexpr const char* kBottomFolder = "Prefabs/Play/TileLayer/BottomBorder/";
  static constexpr const char* kTopFolder = "Prefabs/Play/TileLayer/TopBorder/";
  static constexpr const char* kLeftFolder = "Prefabs/Play/TileLayer/LeftBorder/";
  static constexpr const char* kRightFolder = "Prefabs/Play/TileLayer/RightBorder/";

  bool NoTile() const { return type == TILE_TYPE::NONE || type == TILE_TYPE::PASS_THROUGH; }
  static bool TileNode(const Node* check);

  void SetBorder(int i, int j);
  // Each places its piece and returns its name, or "" when the side needs none.
  std::string SetBorderBottom();
  std::string SetBorderTop();
  std::string SetBorderLeft();
  std::string SetBorderRight();
  void CreateObject(const std::string& objName, std::string_view path);

  // The names of the pieces placed by the last SetBorder, in side order.
  const std::vector<std::string>& borderNames() const { return borders_; }

  // Which pieces a cell with these playable neighbours gets, without placing
  // anything. Index order: top-left, top, top-right, left, right, bottom-left,
  // bottom, bottom-right.
  struct Neighbourhood {
    bool self = true;
    bool has[8] = {};
  };
  static std::vector<std::string> BorderNames(const Neighbourhood& around);
  // Every piece name the border rules can produce, sorted.
  static std::vector<std::string> AllBorderNames();
  // The template path of a piece: folder + name without "_1" and "_G3".
  static std::string TemplatePath(std::string_view folder, std::string_view objName);

 protected:
  void OnEnable() override;

 private:
  struct Names {
    std::string bottom, top, left, right;
  };
  static Names Compute(const Neighbourhood& n);
  Neighbourhood Around() const;

  std::vector<std::string> borders_;
};
