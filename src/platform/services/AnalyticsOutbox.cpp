/*
 * Mirrors a list of records in memory to a file with one record a line. The list leads: a change
 * is made there first and then brought to disk, by adding one line for a new record or by
 * rewriting the whole file when records leave the front. When a write fails, stale_ makes the next
 * Append rewrite everything instead of adding a line. Open must come before the other calls for
 * records of an earlier run to be seen.
 */
#include "platform/services/AnalyticsOutbox.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/AnalyticsProtocol.h"

namespace {

constexpr const char* kWhat = "analytics: the outbox ";

bool IsMissing(std::error_code ec) { return ec == std::errc::no_such_file_or_directory; }

// Writes all of `bytes` at the end of the file, or says why not.
std::error_code AppendAll(const std::filesystem::path& file, std::string_view bytes) {
  int fd = engine::OpenToWrite(file, true);
  if (fd < 0) return {errno, std::generic_category()};
  std::error_code ec;
  while (!bytes.empty() && !ec) {
    // write may take only part of the bytes; the loop goes on with the rest, and repeats a call
    // that a signal interrupted.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so it is reported as a full disk rather than tried
    // forever.
    if (n <= 0)
      ec = {n < 0 ? errno : ENOSPC, std::generic_category()};
    else
      bytes.remove_prefix(static_cast<size_t>(n));
  }
  // close can report a late write error; it counts only when no earlier error is there to explain
  // the failure.
  if (::close(fd) != 0 && !ec) ec = {errno, std::generic_category()};
  return ec;
}

}  // namespace

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path folder, size_t mostEvents)
    : file_(std::move(folder) / kFileName), mostEvents_(mostEvents) {}

std::vector<std::string> AnalyticsOutbox::Open() {
  records_.clear();
  std::string bytes;
  if (std::error_code ec = files_.Read(file_, bytes)) {
    if (IsMissing(ec)) return {};
    return {kWhat + file_.string() + " cannot be read (" + ec.message() + ")"};
  }
  // Lines count from 1, so 0 means none was bad. Two whole records followed by a third without its
  // line feed give firstBad 3 and two records kept. An empty line counts as bad too.
  int firstBad = 0, line = 0;
  for (size_t at = 0; at < bytes.size();) {
    size_t end = bytes.find('\n', at);
    // A last line without its line feed was cut short (the app ended while writing it).
    bool whole = end != std::string::npos;
    std::string_view text =
        std::string_view(bytes).substr(at, whole ? end - at : std::string_view::npos);
    ++line;
    if (whole && AnalyticsProtocol::IsEventRecord(text))
      records_.emplace_back(text);
    else if (!firstBad)
      firstBad = line;
    at = whole ? end + 1 : bytes.size();
  }
  if (!firstBad) return {};
  std::filesystem::path aside = FreeAsideName();
  std::string report = kWhat + file_.string() + " is damaged (line " + std::to_string(firstBad) +
                       " is not an event)";
  if (std::error_code ec = files_.Rename(file_, aside)) {
    // Left where it is, it would be read as damaged again: the whole records are written over
    // it, and the rest is lost.
    report += ", could not be set aside (" + ec.message() + ")";
  } else {
    report += ", kept as " + aside.filename().string();
  }
  report += "; " + std::to_string(records_.size()) + " events kept";
  // Writes the kept records under the usual name again, so that later appends follow whole lines
  // only.
  std::vector<std::string> problems = Rewrite();
  problems.insert(problems.begin(), report);
  return problems;
}

// True means the box holds the record, even if the disk write failed; the failure shows only in
// `problems`.
bool AnalyticsOutbox::Append(const std::string& record, std::vector<std::string>& problems) {
  if (records_.size() >= mostEvents_) return false;
  records_.push_back(record);
  if (stale_) {
    // The new record is already in the list, so the rewrite includes it.
    for (std::string& p : Rewrite()) problems.push_back(std::move(p));
  } else if (std::error_code ec = AppendAll(file_, record + "\n")) {
    // The failed write may have left half a line in the file; adding after it would spoil the next
    // record as well.
    stale_ = true;
    problems.push_back(kWhat + file_.string() + " cannot be written (" + ec.message() +
                       "); its events are kept in memory until it can");
  }
  return true;
}

std::vector<std::string> AnalyticsOutbox::Front(size_t count) const {
  auto end = records_.begin() + static_cast<std::ptrdiff_t>(std::min(count, records_.size()));
  return {records_.begin(), end};
}

// A count above the size empties the box. The file then remains, empty, and Open reads it as an
// empty box.
std::vector<std::string> AnalyticsOutbox::DropFront(size_t count) {
  records_.erase(records_.begin(),
                 records_.begin() + static_cast<std::ptrdiff_t>(std::min(count, records_.size())));
  return Rewrite();
}

std::vector<std::string> AnalyticsOutbox::Clear() {
  records_.clear();
  stale_ = false;
  std::error_code ec = files_.Remove(file_);
  if (!ec || IsMissing(ec)) return {};
  return {kWhat + file_.string() + " cannot be removed (" + ec.message() + ")"};
}

// With damaged-1 and damaged-3 present it gives damaged-2, so files set aside earlier are kept.
std::filesystem::path AnalyticsOutbox::FreeAsideName() {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file_.string() + ".damaged-" + std::to_string(n);
    if (!files_.Exists(aside)) return aside;
  }
}

std::vector<std::string> AnalyticsOutbox::Rewrite() {
  std::string bytes;
  for (const std::string& record : records_) bytes += record + "\n";
  std::filesystem::path temporary = file_.string() + ".tmp";
  std::error_code ec = files_.Write(temporary, bytes);
  // Renamed only after a complete write, so a failed one leaves the box's file as it was.
  if (!ec) ec = files_.Rename(temporary, file_);
  stale_ = static_cast<bool>(ec);
  if (!ec) return {};
  return {kWhat + file_.string() + " cannot be written (" + ec.message() +
          "); its events are kept in memory until it can"};
}
