#include "RealisticText.h"

#include "Utf.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorravel::bench {
namespace {

// Share of the text, in thousandths, for each frequency class 1 to 5: close
// to the coverage curve of modern written Chinese (about 2,500 characters
// make 98% of a text).
constexpr std::uint32_t kClassShare[] = {420, 360, 130, 70, 20};

std::vector<std::u16string> FrequencyClasses() {
  std::ifstream in(QUORRAVEL_COMMON_HANZI);
  if (!in) throw std::runtime_error("cannot read " QUORRAVEL_COMMON_HANZI);
  std::vector<std::u16string> classes;
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error("common-hanzi.txt: line without a TAB");
    classes.push_back(FromUtf8(line.substr(tab + 1)));
  }
  if (classes.size() != std::size(kClassShare)) throw std::runtime_error("common-hanzi.txt: expected 5 classes");
  return classes;
}

}  // namespace

std::u16string RealisticText(std::size_t units) {
  static const std::vector<std::u16string> classes = FrequencyClasses();
  // mt19937_64's output is fixed by the standard; the distributions are not,
  // so picks are made from its raw numbers.
  std::mt19937_64 random(20131129);
  auto below = [&](std::uint64_t n) { return random() % n; };

  std::u16string text;
  text.reserve(units);
  while (text.size() < units) {
    const std::uint64_t roll = below(1000);
    if (roll < 100) {  // a punctuation mark after about every ninth character
      const std::uint64_t p = below(100);
      text += p < 60 ? u'，' : p < 88 ? u'。' : p < 94 ? u'、' : p < 97 ? u'：' : u'；';
      if (p >= 60 && p < 88 && below(4) == 0) text += u'\n';  // a paragraph ends
      continue;
    }
    if (roll < 104) {  // a digit
      text += static_cast<char16_t>(u'0' + below(10));
      continue;
    }
    std::uint64_t share = below(1000);
    std::size_t c = 0;
    while (share >= kClassShare[c]) share -= kClassShare[c++];
    text += classes[c][below(classes[c].size())];
  }
  text.resize(units);
  return text;
}

}  // namespace quorravel::bench
