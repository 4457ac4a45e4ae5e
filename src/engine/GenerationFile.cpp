/*
 * Keeps a saved file in two generations, the current one and a ".bak" of the one before, and falls
 * back to the older when the newer cannot be used. Load passes the bytes through the caller's
 * reader and records whether the current file is good and which damaged files could not be moved
 * away. Commit acts on that record: it clears the damaged files away, writes a temporary file,
 * turns a good current file into the backup and renames the new one into place.
 */
#include "engine/GenerationFile.h"

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// A file whose folder does not exist (or is not a folder) is as absent as a file that does not.
bool IsMissing(std::error_code ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

std::string NameOf(const std::filesystem::path& file) { return file.filename().string(); }

}  // namespace

// The outcome of reading one generation; the bytes are used only in the state Good.
struct GenerationFile::Attempt {
  enum class State { Missing, Good, Damaged };
  State state = State::Missing;
  std::string bytes;
  std::string problem;
};

GenerationFile::GenerationFile(std::filesystem::path file, std::string what,
                               std::shared_ptr<FileOps> files)
    : file_(std::move(file)),
      backup_(WithSuffix(file_, ".bak")),
      temp_(WithSuffix(file_, ".tmp")),
      what_(std::move(what)),
      files_(std::move(files)) {}

std::string GenerationFile::Load(const Reader& read) {
  currentIsGood_ = false;
  stillInPlace_.clear();
  Attempt current = Try(file_, read);
  if (current.state == Attempt::State::Good) {
    currentIsGood_ = true;
    return std::move(current.bytes);
  }
  Attempt backup = Try(backup_, read);
  // Neither file existing is a normal first start and is not logged.
  if (current.state == Attempt::State::Missing && backup.state == Attempt::State::Missing) {
    return {};
  }
  ReportLoad(current, backup);
  // currentIsGood_ stays false here, so the next Commit leaves this good backup alone instead of
  // replacing it.
  return backup.state == Attempt::State::Good ? std::move(backup.bytes) : std::string();
}

bool GenerationFile::Commit(std::string_view bytes) {
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  auto fail = [&](const std::string& step, std::error_code ec) {
    Log::Error(what_ + ": cannot save in the folder " + folder.string() + " (" + step + ": " +
               ec.message() + ")");
    return false;
  };

  if (std::error_code ec = files_->CreateFolders(folder)) return fail("creating it", ec);
  // Tries again to move what Load could not, because the renames below would overwrite it. A file
  // that has vanished meanwhile counts as done.
  while (!stillInPlace_.empty()) {
    std::filesystem::path aside;
    std::error_code ec = SetAside(stillInPlace_.back(), aside);
    if (ec && !IsMissing(ec)) {
      return fail("setting aside the damaged " + NameOf(stillInPlace_.back()), ec);
    }
    stillInPlace_.pop_back();
  }

  // The new contents are complete and synced before either older generation is touched.
  std::error_code ec = files_->Write(temp_, bytes);
  if (!ec) ec = files_->SyncFile(temp_);
  if (ec) {
    files_->Remove(temp_);
    return fail("writing " + NameOf(temp_), ec);
  }
  if (currentIsGood_) {
    // Until the second rename no file bears the main name; a stop in between leaves the backup for
    // Load to find.
    ec = files_->Rename(file_, backup_);
    if (ec && !IsMissing(ec)) {
      files_->Remove(temp_);
      return fail("keeping " + NameOf(file_) + " as " + NameOf(backup_), ec);
    }
    // If the next rename fails, a later Commit must not try to move the current file again.
    currentIsGood_ = false;
  }
  if ((ec = files_->Rename(temp_, file_))) {
    files_->Remove(temp_);
    return fail("renaming " + NameOf(temp_) + " to " + NameOf(file_), ec);
  }
  // Set before the folder sync, because the new file is already in place even if that sync fails
  // and the save is reported as failed.
  currentIsGood_ = true;
  if ((ec = files_->SyncFolder(folder))) return fail("syncing the folder", ec);
  return true;
}

GenerationFile::Attempt GenerationFile::Try(const std::filesystem::path& file, const Reader& read) {
  Attempt attempt;
  std::error_code ec = files_->Read(file, attempt.bytes);
  if (IsMissing(ec)) return attempt;
  if (ec) {
    attempt.state = Attempt::State::Damaged;
    attempt.problem = "unreadable: " + ec.message();
  } else {
    // The reader decides whether the bytes are good and describes the problem if not.
    attempt.state =
        read(attempt.bytes, attempt.problem) ? Attempt::State::Good : Attempt::State::Damaged;
  }
  return attempt;
}

std::error_code GenerationFile::SetAside(const std::filesystem::path& file,
                                         std::filesystem::path& aside) {
  // Takes the first free number, so with ".damaged-1" present the file becomes ".damaged-2" and
  // earlier ones are kept.
  for (int n = 1;; ++n) {
    aside = WithSuffix(file, ".damaged-" + std::to_string(n));
    if (!files_->Exists(aside)) return files_->Rename(file, aside);
  }
}

std::string GenerationFile::SetAsideAndTell(const std::filesystem::path& file) {
  std::filesystem::path aside;
  if (std::error_code ec = SetAside(file, aside)) {
    // Remembered so that Commit retries the move before it writes.
    stillInPlace_.push_back(file);
    return ", could not be set aside (" + ec.message() + ")";
  }
  return ", kept as " + NameOf(aside);
}

// Besides logging, this moves damaged files aside while it builds the line. A usable backup makes
// it a warning; otherwise it is an error, as nothing could be loaded.
void GenerationFile::ReportLoad(const Attempt& current, const Attempt& backup) {
  std::string line = what_ + ": " + file_.string();
  if (current.state == Attempt::State::Damaged) {
    line += " is damaged (" + current.problem + ")" + SetAsideAndTell(file_);
  } else {
    line += " is missing";
  }
  switch (backup.state) {
    case Attempt::State::Good:
      Log::Warning(line + "; went back to the previous save " + NameOf(backup_));
      return;
    case Attempt::State::Damaged:
      line += "; the backup " + NameOf(backup_) + " is damaged (" + backup.problem + ")" +
              SetAsideAndTell(backup_);
      break;
    case Attempt::State::Missing:
      line += "; there is no backup";
      break;
  }
  Log::Error(line + "; starting with an empty " + what_);
}

}  // namespace engine
