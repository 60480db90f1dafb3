#include "WordTable.h"

#include "Utf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorravel::words {
namespace detail {
extern const char kWordsText[];
extern const std::size_t kWordsTextSize;
}  // namespace detail

namespace {

std::string_view Field(std::string_view& line) {
  const std::size_t tab = line.find('\t');
  const std::string_view field = line.substr(0, tab);
  line = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
  return field;
}

}  // namespace

WordTable::WordTable(std::string_view text) {
  // Decode everything first, so the views into pool_ stay put.
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // word, reading offsets into pool_
  std::vector<std::pair<double, char>> values;
  pool_.reserve(text.size() / 2);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::string_view word = Field(line), frequency = Field(line), wordClass = Field(line), reading = line;
    const std::size_t wordAt = pool_.size();
    DecodeUtf8(word, false, pool_);
    const std::size_t readingAt = pool_.size();
    DecodeUtf8(reading, false, pool_);
    spans.emplace_back(wordAt, readingAt);
    double count = 0;
    for (const char digit : frequency) count = count * 10 + (digit - '0');
    values.emplace_back(count, wordClass.empty() ? 0 : wordClass.front());
  }
  spans.emplace_back(pool_.size(), pool_.size());
  double total = 0;
  for (const auto& v : values) total += v.first;
  if (values.empty() || total <= 0) throw std::invalid_argument("word table without words");
  const double logTotal = std::log(total);
  unknownLogProbability_ = static_cast<float>(-logTotal);  // a frequency of 1

  std::size_t capacity = 1;
  while (capacity < values.size() * 2) capacity <<= 1;  // words and their starts
  slots_.assign(capacity, 0);
  mask_ = capacity - 1;
  nodes_.reserve(values.size() * 3 / 2);
  bmp_.assign(0x10000, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::u16string_view word(pool_.data() + spans[i].first, spans[i].second - spans[i].first);
    const std::u16string_view reading(pool_.data() + spans[i].second, spans[i + 1].first - spans[i].second);
    if (word.size() > 255 || reading.size() > 255) throw std::invalid_argument("word table: a word too long");
    maxWordUnits_ = std::max(maxWordUnits_, word.size());
    for (std::size_t length = 1; length <= word.size(); ++length) {
      const std::u16string_view key = word.substr(0, length);
      const std::uint64_t hash = HashOf(key);
      std::uint64_t* slot = slotFor(key, hash);
      if (*slot == 0) {
        Node added{};
        added.hash = hash;
        added.keyOffset = static_cast<std::uint32_t>(spans[i].first);
        added.keyLength = static_cast<std::uint8_t>(length);
        nodes_.push_back(added);
        *slot = (hash >> 32 << 32) | nodes_.size();
        if (length == 1) bmp_[key[0]] = static_cast<std::uint32_t>(nodes_.size());
      }
      Node& node = nodes_[(*slot & 0xFFFFFFFFu) - 1];
      if (length < word.size()) {
        node.isPrefix = true;
      } else {
        node.isWord = true;
        node.logProbability = static_cast<float>(std::log(values[i].first) - logTotal);
        node.wordClass = values[i].second;
        node.readingOffset = static_cast<std::uint32_t>(reading.data() - pool_.data());
        node.readingLength = static_cast<std::uint8_t>(std::min<std::size_t>(reading.size(), 255));
        ++words_;
      }
    }
  }
}

std::uint64_t* WordTable::slotFor(std::u16string_view key, std::uint64_t hash) {
  for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
    std::uint64_t& slot = slots_[at];
    if (slot == 0) return &slot;
    if (slot >> 32 != hash >> 32) continue;
    const Node& node = nodes_[(slot & 0xFFFFFFFFu) - 1];
    if (node.hash == hash && std::u16string_view(pool_.data() + node.keyOffset, node.keyLength) == key) return &slot;
  }
}

const WordTable::Node* WordTable::lookup(std::u16string_view key, std::uint64_t hash) const {
  if (key.size() == 1) return bmp_[key[0]] ? &nodes_[bmp_[key[0]] - 1] : nullptr;
  for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) return nullptr;
    if (slot >> 32 != hash >> 32) continue;  // the hash's high half, kept in the slot, spares a visit to the node
    const Node& node = nodes_[(slot & 0xFFFFFFFFu) - 1];
    if (node.hash == hash && std::u16string_view(pool_.data() + node.keyOffset, node.keyLength) == key) return &node;
  }
}

WordTable::Found WordTable::foundOf(const Node* node) const {
  if (!node) return {};
  Found found{node->isWord, node->isPrefix, {}};
  if (node->isWord)
    found.word = {node->logProbability, node->wordClass,
                  std::u16string_view(pool_.data() + node->readingOffset, node->readingLength)};
  return found;
}

WordTable::Found WordTable::find(std::u16string_view text, std::uint64_t hash) const {
  return foundOf(lookup(text, hash));
}

std::u16string_view WordTable::usualReading(std::u16string_view character) const {
  const Node* node = character.size() == 1 ? lookup(character, 0) : lookup(character, HashOf(character));
  return node && node->isWord ? std::u16string_view(pool_.data() + node->readingOffset, node->readingLength)
                              : std::u16string_view{};
}

const WordTable& WordTable::BuiltIn() {
  static const WordTable table(std::string_view(detail::kWordsText, detail::kWordsTextSize));
  return table;
}

}  // namespace quorravel::words
