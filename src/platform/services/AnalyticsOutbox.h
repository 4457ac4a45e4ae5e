#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/PosixFileOps.h"

// The events waiting to be sent, one record a line in a file of the data folder, so that none
// is lost when the collector cannot be reached or the app ends first. It holds at most
// `mostEvents`. Not shared between threads: the analytics client's worker alone uses it once
// it is open. Every operation gives back the lines worth logging (its problems), none of which
// shows an event's content.
class AnalyticsOutbox {
 public:
  static constexpr const char* kFileName = "analytics-outbox.jsonl";
  static constexpr size_t kMostEvents = 1000;

  explicit AnalyticsOutbox(std::filesystem::path folder, size_t mostEvents = kMostEvents);

  // Reads the file. A line that is not an event record sets the whole file aside (as
  // "<file>.damaged-N") and keeps the records that were whole; a missing file is an empty box.
  std::vector<std::string> Open();
  // Keeps a record: false, without a line to log, when the box is full.
  bool Append(const std::string& record, std::vector<std::string>& problems);
  // The first `count` records (fewer when it holds fewer), oldest first.
  std::vector<std::string> Front(size_t count) const;
  // Forgets the first `count` records (sent).
  std::vector<std::string> DropFront(size_t count);
  // Forgets every record and removes the file.
  std::vector<std::string> Clear();

  size_t size() const { return records_.size(); }
  size_t capacity() const { return mostEvents_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  // Writes every record afresh (a temporary file renamed into place), so that a crash leaves
  // the former box or the new one.
  std::vector<std::string> Rewrite();
  // "<file>.damaged-N" with the first N no file has.
  std::filesystem::path FreeAsideName();

  std::filesystem::path file_;
  size_t mostEvents_;
  std::deque<std::string> records_;
  // The file lacks records the box holds (a write failed): the next change rewrites it whole.
  bool stale_ = false;
  engine::PosixFileOps files_;
};
