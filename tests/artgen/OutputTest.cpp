/*
 * Writes the whole catalog twice into a temporary folder and checks the files: their sizes against
 * the manifest, and the bytes of one run against the other. Two further tests use the same catalog
 * without those files, one drawing each texture in memory and one looking for its name in the
 * documentation. The folder and catalog are made once for the suite and shared through static
 * members, so the tests must only read them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Render.h"
#include "Sections.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Width and height from a PNG's IHDR chunk.
std::pair<int, int> pngSize(const std::string& bytes) {
  // The casts keep bytes from 0x80 up from turning negative where char is signed. The bytes 00 00
  // 00 A0 give 160.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so
  // the width is at byte 16 and the height at 20, and both end at byte 24. The letters PNG follow
  // the first signature byte, hence the compare from 1.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {-1, -1};
  return {be32(16), be32(20)};
}

class GeneratedFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string root = ARTGEN_SOURCE_ROOT;
    catalog_ = new Catalog(
        buildCatalog(readInputs(root + "/data/foodParam.tsv", root + "/data/customer.tsv")));
    // The process id keeps test runs that happen at the same time out of each other's folders.
    base_ = fs::temp_directory_path() / ("artgen_test_" + std::to_string(getpid()));
    // The two runs differ in their last argument, 8 and 3, so the byte comparison also shows that
    // this argument does not affect the output. Failures of both runs are added up and checked in
    // the test of the manifest.
    failures_ = writeAll(*catalog_, (base_ / "a").string(), 8) +
                writeAll(*catalog_, (base_ / "b").string(), 3);
  }
  static void TearDownTestSuite() {
    fs::remove_all(base_);
    delete catalog_;
  }
  static Catalog* catalog_;
  static fs::path base_;
  static int failures_;
};
Catalog* GeneratedFolder::catalog_ = nullptr;
fs::path GeneratedFolder::base_;
int GeneratedFolder::failures_ = 0;

TEST_F(GeneratedFolder, EveryManifestEntryIsAPngOfItsSize) {
  ASSERT_EQ(failures_, 0);
  std::ifstream manifest(base_ / "a" / "manifest.tsv");
  std::string line;
  // Reading the heading here leaves only entries for the loop, so the row count can be compared
  // with the catalog's size.
  std::getline(manifest, line);
  EXPECT_EQ(line, "name\twidth\theight\tpurpose");
  size_t rows = 0;
  while (std::getline(manifest, line)) {
    std::istringstream cells(line);
    std::string name, w, h;
    std::getline(cells, name, '\t');
    std::getline(cells, w, '\t');
    std::getline(cells, h, '\t');
    SCOPED_TRACE(name);
    const auto size = pngSize(readAll(base_ / "a" / (name + ".png")));
    EXPECT_EQ(size.first, std::stoi(w));
    EXPECT_EQ(size.second, std::stoi(h));
    ++rows;
  }
  EXPECT_EQ(rows, catalog_->size());
}

TEST_F(GeneratedFolder, TwoRunsWriteTheSameBytes) {
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(base_ / "a")) {
    if (!e.is_regular_file()) continue;
    const fs::path other = base_ / "b" / fs::relative(e.path(), base_ / "a");
    // The relative path finds the matching file in the second folder. A missing one ends the test
    // here, before its contents are compared.
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(readAll(e.path()) == readAll(other)) << e.path();
  }
}

TEST_F(GeneratedFolder, TexturesAreNotBlank) {
  // Every picture must have drawn something: at least one pixel that is not transparent.
  for (const Texture& t : *catalog_) {
    cairo_surface_t* s = renderSurface(t);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    bool inked = false;
    for (int y = 0; y < t.height && !inked; ++y) {
      // A pixel takes four bytes, and the one at offset 3 is read as its opacity. Rows are stepped
      // by the stride because cairo may pad them beyond four times the width. Both loops stop at
      // the first inked pixel.
      for (int x = 0; x < t.width && !inked; ++x) inked = data[y * stride + x * 4 + 3] != 0;
    }
    // The pixel data belongs to the surface, so it is released only after the last read.
    cairo_surface_destroy(s);
    EXPECT_TRUE(inked) << t.name;
  }
}

// Whether `doc` names `stem`, a number or a range, then `language`: "FOOD/name00..63_CHN".
bool NamesLanguageCopy(const std::string& doc, const std::string& stem,
                       const std::string& language) {
  // The search goes on after a match without the language, because the plain range may be
  // documented before its copy. For FOOD/name and _CHN, the text FOOD/name00..63_CHN matches once
  // the digits and dots after the stem are skipped.
  for (size_t at = doc.find(stem); at != std::string::npos; at = doc.find(stem, at + 1)) {
    size_t end = at + stem.size();
    while (end < doc.size() &&
           (std::isdigit(static_cast<unsigned char>(doc[end])) || doc[end] == '.'))
      ++end;
    if (doc.compare(end, language.size(), language) == 0) return true;
  }
  return false;
}

TEST_F(GeneratedFolder, DocumentationListsEveryTexture) {
  const std::string doc = readAll(fs::path(ARTGEN_SOURCE_ROOT) / "docs" / "assets.md");
  for (const Texture& t : *catalog_) {
    // Numbered frames may be documented as a range: "CHAR/chaNN_anm_walk_front01..04". A
    // language's copy carries its suffix after the number: "FOOD/name00..63_CHN".
    std::string stem = t.name;
    std::string language;
    // The language has to come off before the digits, which are only at the end once it is gone:
    // FOOD/name07_CHN becomes FOOD/name07 and then FOOD/name.
    if (stem.ends_with("_CHN")) {
      language = "_CHN";
      stem.resize(stem.size() - language.size());
    }
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    EXPECT_NE(doc.find(stem), std::string::npos) << t.name;
    if (!language.empty()) {
      EXPECT_TRUE(NamesLanguageCopy(doc, stem, language)) << t.name;
    }
  }
}

}  // namespace
}  // namespace artgen
