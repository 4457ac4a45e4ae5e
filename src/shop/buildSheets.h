#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {
class DataSheet;
}

// The equipment sheets: what each of the 13 pieces costs, needs and opens, and which ten the
// equipment window lists. A broken sheet is refused whole, with file, row and column.
namespace buildSheets {

constexpr int buildMax = 13;
constexpr int addSeatMax = 2;
constexpr int listNum = 10;
constexpr int placeMax = 12;
constexpr int shopLvMax = 30;

// One piece as the sheet describes it (localization keys for every text).
struct Piece {
  int id = 0;
  std::string name;
  int cost = 0;
  int needShopLevel = 1;
  int needBuild = -1;
  std::array<int, addSeatMax> addSeat{-1, -1};
  std::string detailText, effectText, needText, addInfomation;
};
using Pieces = std::array<Piece, buildMax>;
using List = std::array<int, listNum>;

// "Data/buildParam": one row per piece, in number order.
std::optional<Pieces> ReadBuildParam(const engine::DataSheet& sheet, std::string* error);
// "Data/buildList": the equipment number of each node of the window, top to bottom.
std::optional<List> ReadBuildList(const engine::DataSheet& sheet, std::string* error);

}  // namespace buildSheets
