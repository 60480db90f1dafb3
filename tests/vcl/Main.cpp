// The component layer's shared rules, checked through its headers alone on
// whichever backend the build chose: the application object first, as a
// program makes it, then every test.
#include "Forms.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  vcl::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
