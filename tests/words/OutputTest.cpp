// The writers' output buffer: what a writer leaves in it reaches the target
// at the end, except when the writing ends in an exception.
#include "ItemWriter.h"
#include "Output.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quorravel::words;

TEST(Output, TheRestReachesTheTargetAtTheEnd) {
  std::string target;
  {
    Output out(target);
    out.append("汉字");
    out.appendUtf16(u"\t笔画");
    EXPECT_EQ(target, "");  // still buffered
  }
  EXPECT_EQ(target, "汉字\t笔画");
}

TEST(Output, AFailedRunKeepsOnlyWhatItFlushed) {
  std::string target;
  try {
    Output out(target);
    out.append("written ");
    out.flush();
    out.append("half a row");
    throw std::runtime_error("input fault");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(target, "written ");
}

TEST(ItemWriter, LinesAreNoWordListFormat) {
  std::string target;
  Output out(target);
  WordListOptions options;
  options.format = Format::Lines;
  EXPECT_THROW(MakeItemWriter(out, options), std::invalid_argument);
}
