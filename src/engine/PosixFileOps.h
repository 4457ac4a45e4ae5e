#pragma once

#include "engine/FileOps.h"

namespace engine {

// Opens `file` for writing as the game creates every file it writes: with mode 0644 (less the
// umask), closed on exec (a program the game starts inherits nothing), and never through a
// symbolic link planted at its name. Appends when `append`, else truncates. A descriptor, or
// -1 with errno set.
int OpenToWrite(const std::filesystem::path& file, bool append);

// The real file system, through POSIX calls (fsync for durability).
class PosixFileOps : public FileOps {
 public:
  std::error_code Read(const std::filesystem::path& file, std::string& bytes) override;
  bool Exists(const std::filesystem::path& path) override;
  std::error_code CreateFolders(const std::filesystem::path& folder) override;
  std::error_code Write(const std::filesystem::path& file, std::string_view bytes) override;
  std::error_code SyncFile(const std::filesystem::path& file) override;
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code SyncFolder(const std::filesystem::path& folder) override;
  std::error_code Remove(const std::filesystem::path& file) override;
};

}  // namespace engine
