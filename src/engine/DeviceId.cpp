/*
 * Keeps one id per data folder: a stored id that passes the check is returned as it is, and
 * otherwise a new one is drawn, written through a temporary file and returned. Nothing is cached
 * in memory, so the file alone links one call to the next. A failed store is only logged, and the
 * caller still gets a valid id.
 */
#include "engine/DeviceId.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PosixFileOps.h"

namespace engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string Draw(const DeviceId::RandomSource& random) {
  std::string id;
  while (id.size() < DeviceId::kLength) {
    uint32_t bits = random();
    // A draw gives eight digits, highest four bits first: 0x1A2B3C4D adds "1a2b3c4d". Four draws
    // make the 32 digits, which comes out exact because kLength is a multiple of eight.
    for (int shift = 28; shift >= 0; shift -= 4) id.push_back(kHexDigits[(bits >> shift) & 0xF]);
  }
  return id;
}

// Written beside the file and renamed over it, so that a crash never leaves half an id.
std::error_code Store(const std::filesystem::path& file, std::string_view id) {
  PosixFileOps files;
  std::filesystem::path temp = file;
  temp += ".tmp";
  std::error_code ec = files.CreateFolders(file.parent_path());
  if (!ec) ec = files.Write(temp, id);
  // Syncing before the rename keeps the final name from pointing at contents that are not yet on
  // the disk.
  if (!ec) ec = files.SyncFile(temp);
  if (!ec) ec = files.Rename(temp, file);
  if (!ec) ec = files.SyncFolder(file.parent_path());
  if (ec) files.Remove(temp);
  return ec;
}

}  // namespace

std::string DeviceId::LoadOrCreate(const std::filesystem::path& folder,
                                   const RandomSource& random) {
  const std::filesystem::path file = folder / kFileName;
  std::string stored;
  std::error_code ec = PosixFileOps().Read(file, stored);
  // A line break after the id is what a hand edit leaves; it does not make the id wrong.
  if (stored.ends_with('\n')) stored.pop_back();
  // Taken off after '\n', so that a "\r\n" ending goes whole. Further line breaks or spaces stay
  // and make the id invalid.
  if (stored.ends_with('\r')) stored.pop_back();
  if (!ec && IsValid(stored)) return stored;

  // A missing file is the normal first start and is not logged.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    Log::Warning("device id: cannot read " + file.string() + " (" + ec.message() +
                 "); making a new one");
  } else if (!ec) {
    Log::Warning("device id: " + file.string() + " is damaged (expected " +
                 std::to_string(kLength) + " lowercase hex digits); making a new one");
  }
  std::string id = Draw(random);
  if (std::error_code failure = Store(file, id)) {
    Log::Warning("device id: cannot store it in " + file.string() + " (" + failure.message() +
                 "); this run uses one that the next start will not know");
  }
  return id;
}

bool DeviceId::IsValid(std::string_view id) {
  return id.size() == kLength && std::all_of(id.begin(), id.end(), [](char c) {
           return kHexDigits.find(c) != std::string_view::npos;
         });
}

}  // namespace engine
