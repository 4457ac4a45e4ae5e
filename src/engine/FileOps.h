#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The file-system steps that durable saving is made of. Savers reach the disk only through this
// interface, so that a test can make any single step fail or stop the program right at it.
// Every operation returns an empty error_code on success.
class FileOps {
 public:
  virtual ~FileOps() = default;

  // Reads a whole file into `bytes`; std::errc::no_such_file_or_directory when it does not exist.
  virtual std::error_code Read(const std::filesystem::path& file, std::string& bytes) = 0;
  virtual bool Exists(const std::filesystem::path& path) = 0;

  // Creates a folder and its missing parents; an existing folder is fine.
  virtual std::error_code CreateFolders(const std::filesystem::path& folder) = 0;
  // Creates or truncates `file` and writes `bytes` into it, without waiting for the disk.
  virtual std::error_code Write(const std::filesystem::path& file, std::string_view bytes) = 0;
  // Waits until the contents of `file` are on the disk.
  virtual std::error_code SyncFile(const std::filesystem::path& file) = 0;
  // Replaces `to` by `from` in one step (both in the same folder).
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Waits until the entries of `folder` (files created, renamed) are on the disk.
  virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;
};

}  // namespace engine
