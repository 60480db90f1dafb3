// The lines of a text box, through TMemo::Lines, for both ways a box keeps
// them: a view over the document it shows, and a plain list.
#include "Fixture.h"

#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vcl::test {
namespace {

std::vector<String> LinesOf(const TStrings& lines) {
  std::vector<String> out;
  for (int i = 0; i < lines.Count(); ++i) out.push_back(lines.Strings(i));
  return out;
}

class MemoLines : public ::testing::TestWithParam<TMemo::TLinesStore> {
 protected:
  FixtureForm form;
  TMemo memo{&form, {.Name = "Memo", .Width = 200, .Height = 100}, {.Store = GetParam()}};
  TStrings& lines = *memo.Lines;
};

// Each step adds to the lines; the lines that are there after it.
TEST_P(MemoLines, AddAndAddTextKeepLinesUpToEachBreakWithTheLastOneImplied) {
  struct Step {
    const char* what;
    std::u16string text;  // given to AddText; with add, to Add
    bool add;
    std::vector<String> expected;
  };
  const std::vector<Step> steps = {
      {"nothing yet", u"", false, {}},
      {"a line", u"\"中\"\t4\t\"zhòng,zhōng\"", true, {u"\"中\"\t4\t\"zhòng,zhōng\""}},
      {"an empty line", u"", true, {u"\"中\"\t4\t\"zhòng,zhōng\"", u""}},
      {"lines ending in a break", u"b\nc\n", false, {u"\"中\"\t4\t\"zhòng,zhōng\"", u"", u"b", u"c"}},
      {"the last break implied", u"d", false, {u"\"中\"\t4\t\"zhòng,zhōng\"", u"", u"b", u"c", u"d"}},
      {"an empty text adds nothing", u"", false, {u"\"中\"\t4\t\"zhòng,zhōng\"", u"", u"b", u"c", u"d"}},
      {"empty lines inside and a final one",
       u"\n\ne\n\n",
       false,
       {u"\"中\"\t4\t\"zhòng,zhōng\"", u"", u"b", u"c", u"d", u"", u"", u"e", u""}},
  };
  for (const Step& step : steps) {
    if (step.add) {
      lines.Add(String(step.text));
    } else {
      lines.AddText(step.text);
    }
    EXPECT_EQ(LinesOf(lines), step.expected) << step.what;
  }
  EXPECT_THROW(lines.Strings(lines.Count()), std::out_of_range);
  EXPECT_THROW(lines.Strings(-1), std::out_of_range);
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_THROW(lines.Strings(0), std::out_of_range);
}

TEST_P(MemoLines, AnUpdateGathersChangesThatReadsStillSee) {
  lines.Add(u"old");
  lines.BeginUpdate();
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  lines.Add(u"x");
  lines.BeginUpdate();  // nested
  lines.AddText(u"y\nz");
  lines.EndUpdate();
  EXPECT_TRUE(lines.Updating());
  EXPECT_EQ(LinesOf(lines), (std::vector<String>{u"x", u"y", u"z"}));  // reads see the change at once
  lines.Add(u"w");
  lines.EndUpdate();
  EXPECT_FALSE(lines.Updating());
  EXPECT_EQ(LinesOf(lines), (std::vector<String>{u"x", u"y", u"z", u"w"}));
  lines.EndUpdate();  // one too many does nothing
  EXPECT_FALSE(lines.Updating());
  lines.BeginUpdate();
  lines.Clear();
  lines.EndUpdate();
  EXPECT_EQ(lines.Count(), 0);
}

// Texts without a final line break, one after the other with no read
// between them: each still ends its line.
TEST_P(MemoLines, EachTextEndsItsLineWithinOneUpdate) {
  auto write = [this](std::u16string_view text) { lines.AddText(text.size(), [text](const auto& Put) { Put(text); }); };
  lines.BeginUpdate();
  lines.AddText(u"p");
  lines.AddText(u"q");
  write(u"r\n");
  write(u"s");
  write(u"t");
  lines.Add(u"u");
  lines.AddText(u"v");
  lines.EndUpdate();
  EXPECT_EQ(LinesOf(lines), (std::vector<String>{u"p", u"q", u"r", u"s", u"t", u"u", u"v"}));
}

// A batch given in pieces of whole lines: a thousand lines, then one line
// longer than a million code units whose last character is a surrogate
// pair astride the million, where a backend may convert the text in parts.
TEST_P(MemoLines, ABatchGivenInPiecesRoundTrips) {
  std::vector<std::u16string> pieces;  // seven lines each
  for (int i = 0; i < 1000; ++i) {
    if (i % 7 == 0) pieces.emplace_back();
    pieces.back() += std::u16string(u"行") + String(IntToStr(i)).u16() + u'\n';
  }
  std::size_t length = 0;
  for (const std::u16string& piece : pieces) length += piece.size();
  std::u16string longLine((1u << 20) - 1, u'a');
  longLine += u"\U00020000";
  longLine += u"b";

  lines.BeginUpdate();
  lines.Clear();
  lines.AddText(length, [&](const auto& Put) {
    for (const std::u16string& piece : pieces) Put(piece);
  });
  lines.AddText(longLine.size(), [&](const auto& Put) { Put(longLine); });  // no final break
  lines.AddText(0, [](const auto&) {});                                     // adds nothing
  lines.EndUpdate();

  ASSERT_EQ(lines.Count(), 1001);
  EXPECT_EQ(lines.Strings(0), String(u"行0"));
  EXPECT_EQ(lines.Strings(999), String(u"行999"));
  EXPECT_TRUE(lines.Strings(1000).u16() == longLine);
  lines.Add(u"after");
  EXPECT_EQ(lines.Count(), 1002);
  EXPECT_EQ(lines.Strings(1001), String(u"after"));
}

// Pieces may end anywhere: inside a line, and between the halves of a
// surrogate pair, which a box that converts each piece must not split.
TEST_P(MemoLines, PiecesCutInsideALineOrAPairMakeTheSameLines) {
  const std::u16string pieces[] = {u"甲", u"\n乙\U00020000", u"丙\xD840", u"\xDC00", u"丁\n\xD840", u"\xDC01"};
  std::size_t length = 0;
  for (const std::u16string& piece : pieces) length += piece.size();
  lines.Clear();
  lines.AddText(length, [&](const auto& Put) {
    for (const std::u16string& piece : pieces) Put(piece);
  });
  EXPECT_EQ(LinesOf(lines), (std::vector<String>{u"甲", u"乙\U00020000丙\U00020000丁", u"\U00020001"}));
}

TEST_P(MemoLines, TheBoxsCaptionIsItsFirstText) {
  TMemo captioned(&form, {.Name = "Captioned", .Width = 200, .Height = 100, .Caption = u"a\nb"}, {.Store = GetParam()});
  EXPECT_EQ(LinesOf(*captioned.Lines), (std::vector<String>{u"a", u"b"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, MemoLines, ::testing::Values(TMemo::lsDocument, TMemo::lsList),
                         [](const auto& store) { return store.param == TMemo::lsDocument ? "Document" : "List"; });

}  // namespace
}  // namespace vcl::test
