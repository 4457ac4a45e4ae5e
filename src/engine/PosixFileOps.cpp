/*
 * Carries out file operations through POSIX calls and turns failures into error codes built from
 * errno. Descriptors are held by a small owner class that closes them on every return path. Write
 * only hands the bytes to the system, so replacing a file durably takes separate calls in this
 * order: Write and SyncFile on a temporary name, Rename over the real one, then SyncFolder on its
 * folder.
 */
#include "engine/PosixFileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes the descriptor when it goes out of scope; Close() reports the error of close itself,
// which is where some file systems report a failed write.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  std::error_code Close() {
    int fd = fd_;
    // Forgotten before the call, so that the destructor does not close the same number again, even
    // when close fails; by then the number may belong to another open file.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

std::error_code Sync(const std::filesystem::path& path, int flags) {
  Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
  // The error code is built before the destructor of `fd` runs, so its close cannot overwrite
  // errno first.
  if (!fd.Valid()) return LastError();
  if (::fsync(fd.Get()) != 0) return LastError();
  return fd.Close();
}

}  // namespace

int OpenToWrite(const std::filesystem::path& file, bool append) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
  return ::open(file.c_str(), flags, 0644);
}

std::error_code PosixFileOps::Read(const std::filesystem::path& file, std::string& bytes) {
  bytes.clear();
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return LastError();
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return LastError();
  // Opening a folder for reading succeeds on POSIX, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any byte moved; the same range is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return {};
}

bool PosixFileOps::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // An error while looking, such as a parent folder that may not be searched, also counts as not
  // existing.
  return std::filesystem::exists(path, ec);
}

std::error_code PosixFileOps::CreateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The second test of `ec` keeps an error of is_directory itself from being replaced by "not a
  // directory".
  if (!ec && !std::filesystem::is_directory(folder, ec) && !ec) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  return ec;
}

std::error_code PosixFileOps::Write(const std::filesystem::path& file, std::string_view bytes) {
  Descriptor fd(OpenToWrite(file, false));
  if (!fd.Valid()) return LastError();
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    // A write may take fewer bytes than offered; the next round goes on from there.
    done += static_cast<size_t>(n);
  }
  return fd.Close();
}

std::error_code PosixFileOps::SyncFile(const std::filesystem::path& file) {
  return Sync(file, O_WRONLY);
}

std::error_code PosixFileOps::Rename(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileOps::SyncFolder(const std::filesystem::path& folder) {
  std::error_code ec = Sync(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder at all; their renames are as durable as they get.
  if (ec == std::errc::invalid_argument || ec == std::errc::operation_not_supported) return {};
  return ec;
}

std::error_code PosixFileOps::Remove(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) == 0 ? std::error_code{} : LastError();
}

}  // namespace engine
