// The main of every unit test binary. Its target also compiles the tests' precompiled header
// (cmake/TestUnits.cmake), which it includes like every test file.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
