#pragma once
// A table from a word to a value, for the few hundred words the lexicon knows: the rules ask it
// about nearly every word of every sentence, most of them in no class. Open addressing over a
// power-of-two array and a short hash of the word's bytes answer such a question in a few dozen
// instructions, where a node-based map hashes, divides and follows pointers.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orunel {

template <typename T>
class WordIndex {
 public:
  // The word's value; nullptr when the table does not hold it.
  const T* Find(std::string_view word) const {
    const uint32_t entry = EntryOf(word);
    return entry == kEmpty ? nullptr : &entries_[entry].second;
  }

  // The word's value, made (value-initialised) when the table does not hold it yet.
  T& Insert(std::string_view word) {
    const uint32_t entry = EntryOf(word);
    if (entry != kEmpty) return entries_[entry].second;
    // At most half full, so that a word not held meets an empty slot soon.
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.emplace_back(std::string(word), T{});
    Place(static_cast<uint32_t>(entries_.size() - 1));
    return entries_.back().second;
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  // The length and the first, middle and last bytes, mixed by one multiplication: the same few
  // instructions for any word, and for a table of a few hundred words they spread well enough.
  static size_t Hash(std::string_view word) {
    const size_t size = word.size();
    if (size == 0) return 0;
    auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(word[at])); };
    uint32_t hash =
        static_cast<uint32_t>(size) ^ (byte(0) << 8) ^ (byte(size / 2) << 16) ^ (byte(size - 1) << 24);
    hash *= 0x9E3779B1u;
    return hash ^ (hash >> 15);
  }
  size_t Mask() const { return slots_.size() - 1; }

  // The index of the word's entry, or kEmpty.
  uint32_t EntryOf(std::string_view word) const {
    if (slots_.empty()) return kEmpty;
    for (size_t slot = Hash(word) & Mask();; slot = (slot + 1) & Mask()) {
      const uint32_t held = slots_[slot];
      if (held == kEmpty || entries_[held].first == word) return held;
    }
  }

  void Place(uint32_t entry) {
    size_t slot = Hash(entries_[entry].first) & Mask();
    while (slots_[slot] != kEmpty) slot = (slot + 1) & Mask();
    slots_[slot] = entry;
  }

  void Grow() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, kEmpty);
    for (uint32_t entry = 0; entry < entries_.size(); ++entry) Place(entry);
  }

  // Entries in the order they came; slots hold an entry's index, or kEmpty.
  std::vector<std::pair<std::string, T>> entries_;
  std::vector<uint32_t> slots_;
};

}  // namespace orunel
