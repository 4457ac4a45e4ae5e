/*
 * Checks that LateLibrary fills a struct of function pointers from a shared library opened by
 * name. The struct's members come from a macro list of function names, so one list gives both the
 * members and the names looked up. When the library or one of its functions is not found,
 * functions() is null and problem() says why.
 */
#include "engine/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Functions no library has: the tables below name them, and nothing calls them.
extern "C" int diner_missing_first(void);
extern "C" int diner_missing_second(void);

#define DINER_FOUND_FUNCTIONS(F) F(strlen) F(strcmp)
// The missing names stand second and fourth, after real ones, so the expected message can only
// come from reporting the first gap in the order of the list.
#define DINER_PARTLY_MISSING_FUNCTIONS(F) \
  F(strlen) F(diner_missing_first) F(strcmp) F(diner_missing_second)

namespace engine {
namespace {

struct FoundFunctions {
  DINER_LIBRARY_FUNCTIONS(DINER_FOUND_FUNCTIONS)
};
struct PartlyMissingFunctions {
  DINER_LIBRARY_FUNCTIONS(DINER_PARTLY_MISSING_FUNCTIONS)
};

constexpr const char* kLibc = "libc.so.6";

TEST(LateLibrary, FindsEveryFunctionOfTheTableByName) {
  LateLibrary<FoundFunctions> library(kLibc);
  ASSERT_NE(library.functions(), nullptr) << library.problem();
  EXPECT_EQ(library.problem(), "");
  EXPECT_EQ(library.functions()->strlen("diner"), 5u);
  EXPECT_EQ(library.functions()->strcmp("a", "a"), 0);
}

TEST(LateLibrary, NamesTheFirstFunctionTheLibraryLacks) {
  LateLibrary<PartlyMissingFunctions> library(kLibc);
  EXPECT_EQ(library.functions(), nullptr);
  EXPECT_EQ(library.problem(), "libc.so.6 has no function diner_missing_first");
}

TEST(LateLibrary, SaysWhyALibraryCannotBeOpened) {
  LateLibrary<FoundFunctions> library("libdiner-no-such-library.so.1");
  EXPECT_EQ(library.functions(), nullptr);
  EXPECT_TRUE(library.problem().starts_with("libdiner-no-such-library.so.1 cannot be opened ("))
      << library.problem();
  EXPECT_NE(library.problem().find("No such file"), std::string::npos) << library.problem();
}

}  // namespace
}  // namespace engine
