#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileOps.h"

namespace engine {

// A saved file kept in generations, side by side in its folder:
//   NAME             the current generation
//   NAME.bak         the previous one, read when the current one is missing or damaged
//   NAME.tmp         the next one while it is being written
//   NAME.damaged-N   a damaged generation set aside, so that nothing is lost; never overwritten
// A crash at any moment of a save leaves either the former or the new generation readable.
class GenerationFile {
 public:
  // Checks and takes in the bytes of one generation. Returns false, with the reason in
  // `problem`, when they are damaged; it must then leave the caller's state as it was.
  using Reader = std::function<bool(std::string_view bytes, std::string& problem)>;

  // `what` names the contents in log lines ("preference store").
  GenerationFile(std::filesystem::path file, std::string what, std::shared_ptr<FileOps> files);

  // Hands the newest good generation to `read` and returns its bytes; returns nothing when no
  // generation is readable (on the first start, or when all are damaged). Damaged generations
  // are set aside; anything other than a normal start is told in one log line.
  std::string Load(const Reader& read);

  // Makes `bytes` the current generation, and the former current one the backup. On failure:
  // one log line naming the folder and false; a later Load then reads the former generation
  // (or the new one, when only the final sync of the folder failed).
  bool Commit(std::string_view bytes);

 private:
  struct Attempt;
  Attempt Try(const std::filesystem::path& file, const Reader& read);
  // Renames a damaged file to the first free NAME.damaged-N; returns the new path.
  std::error_code SetAside(const std::filesystem::path& file, std::filesystem::path& aside);
  std::string SetAsideAndTell(const std::filesystem::path& file);
  void ReportLoad(const Attempt& current, const Attempt& backup);

  std::filesystem::path file_;
  std::filesystem::path backup_;
  std::filesystem::path temp_;
  std::string what_;
  std::shared_ptr<FileOps> files_;
  // Whether file_ holds a good generation that the next commit keeps as the backup.
  bool currentIsGood_ = false;
  // Damaged files that could not be set aside when read; the next commit tries again first,
  // so that it never overwrites them.
  std::vector<std::filesystem::path> stillInPlace_;
};

}  // namespace engine
