/*
 * Turns the two equipment sheets into arrays and accepts a sheet whole or not at all. Both readers
 * carry one `problem` string: while it is empty they go on, the first fault fills it and ends the
 * reading, and the caller then gets that text and nullopt. Pieces that pass hold ids, places and
 * prerequisites within range, so buildManager can use them as indices.
 */
#include "shop/buildSheets.h"

#include <vector>

#include "engine/DataSheet.h"

namespace buildSheets {
namespace {

constexpr const char* kColumns[] = {"id",         "name",     "cost",         "needShopLevel",
                                    "needBuild",  "addSeat1", "addSeat2",     "detailText",
                                    "effectText", "needText", "addInfomation"};
// Repeats two names from kColumns so that a seat column can be picked by slot number.
constexpr const char* kSeatColumns[addSeatMax] = {"addSeat1", "addSeat2"};

// A prerequisite that leads back to the piece itself could never be built.
bool InLoop(const Pieces& pieces, int start) {
  // If 4 needs 6 and 6 needs 4, a start at 4 goes to 6, comes back to 4 and returns true. The step
  // limit ends a walk that falls into a loop without the start in it, and -1 ends an ordinary
  // chain.
  int at = pieces[static_cast<size_t>(start)].needBuild;
  for (int steps = 0; at >= 0 && steps < buildMax; ++steps) {
    if (at == start) return true;
    at = pieces[static_cast<size_t>(at)].needBuild;
  }
  return false;
}

}  // namespace

std::optional<Pieces> ReadBuildParam(const engine::DataSheet& sheet, std::string* error) {
  std::string problem = sheet.MissingColumn(kColumns);
  if (problem.empty()) problem = sheet.RowCountError(buildMax, "equipment");
  Pieces out{};
  // The piece that opens each place, -1 while none does. If piece 1 opens place 4, openedBy[4]
  // becomes 1, and a later piece that names place 4 is reported.
  std::array<int, placeMax> openedBy;
  openedBy.fill(-1);
  for (size_t r = 0; r < out.size() && problem.empty(); ++r) {
    Piece& p = out[r];
    p.id = sheet.Int(r, "id", &problem);
    p.name = sheet.Text(r, "name", &problem);
    p.cost = sheet.Int(r, "cost", &problem);
    p.needShopLevel = sheet.Int(r, "needShopLevel", &problem);
    p.needBuild = sheet.Int(r, "needBuild", &problem);
    for (size_t s = 0; s < addSeatMax; ++s) p.addSeat[s] = sheet.Int(r, kSeatColumns[s], &problem);
    p.detailText = sheet.Text(r, "detailText", &problem);
    p.effectText = sheet.Text(r, "effectText", &problem);
    p.needText = sheet.Text(r, "needText", &problem);
    p.addInfomation = sheet.Text(r, "addInfomation", &problem);
    if (!problem.empty()) break;
    // Keeps the first failure and ignores later ones, so the order of the checks decides which
    // message is seen.
    auto check = [&](bool ok, const char* column, const std::string& message) {
      if (!ok && problem.empty()) problem = sheet.ErrorAt(r, column, message);
    };
    // Ids must equal row numbers because buildManager copies row i into buildInfo[i].
    check(p.id == static_cast<int>(r), "id", "expected piece " + std::to_string(r));
    check(p.cost >= 0, "cost", "negative");
    check(p.needShopLevel >= 1 && p.needShopLevel <= shopLvMax, "needShopLevel",
          "level " + std::to_string(p.needShopLevel) + " is not 1..30");
    check(p.needBuild >= -1 && p.needBuild < buildMax && p.needBuild != p.id, "needBuild",
          "piece " + std::to_string(p.needBuild) + " is no other piece (0..12, or -1 for none)");
    for (size_t s = 0; s < addSeatMax; ++s) {
      int place = p.addSeat[s];
      check(place >= -1 && place < placeMax, kSeatColumns[s],
            "place " + std::to_string(place) + " is not 0..11 (or -1 for none)");
      // A failed check doesn't leave the loop, so this line keeps a bad place from being used as
      // an index below.
      if (place < 0 || place >= placeMax || !problem.empty()) continue;
      int owner = openedBy[static_cast<size_t>(place)];
      check(owner == -1, kSeatColumns[s],
            "place " + std::to_string(place) + " is already opened by piece " +
                std::to_string(owner));
      openedBy[static_cast<size_t>(place)] = p.id;
    }
    // needText is not in this list because it may be empty for a piece without a prerequisite.
    for (const char* column : {"name", "detailText", "effectText", "addInfomation"})
      check(!sheet.Text(r, column, &problem).empty(), column, "empty text key");
    check(p.needBuild == -1 || !p.needText.empty(), "needText",
          "a piece with a prerequisite needs the line that names it");
  }
  // Waits until all rows are read, since a prerequisite may name a later row. By now each
  // needBuild is -1 or a valid index, which InLoop relies on.
  for (size_t r = 0; r < out.size() && problem.empty(); ++r)
    if (InLoop(out, static_cast<int>(r)))
      problem = sheet.ErrorAt(r, "needBuild", "the prerequisites go round in a loop");
  // The caller may pass null for `error` and then learns only that reading failed.
  if (!problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return out;
}

std::optional<List> ReadBuildList(const engine::DataSheet& sheet, std::string* error) {
  static constexpr const char* kListColumns[] = {"buildID"};
  std::string problem = sheet.MissingColumn(kListColumns);
  if (problem.empty()) problem = sheet.RowCountError(listNum, "node");
  List out{};
  // Holds the sheet line where each piece was listed, -1 for not yet, so that a duplicate can be
  // reported with the place of its first entry.
  std::vector<int> listedAt(buildMax, -1);
  for (size_t r = 0; r < out.size() && problem.empty(); ++r) {
    int id = sheet.Int(r, "buildID", &problem);
    if (!problem.empty()) break;
    if (id < 0 || id >= buildMax) {
      problem = sheet.ErrorAt(r, "buildID", "piece " + std::to_string(id) + " is not 0..12");
    } else if (listedAt[static_cast<size_t>(id)] >= 0) {
      problem = sheet.ErrorAt(r, "buildID",
                              "piece " + std::to_string(id) + " is already listed on line " +
                                  std::to_string(listedAt[static_cast<size_t>(id)]));
    } else {
      listedAt[static_cast<size_t>(id)] = sheet.LineOfRow(r);
      out[r] = id;
    }
  }
  if (!problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return out;
}

}  // namespace buildSheets
