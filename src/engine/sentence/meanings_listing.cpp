#include "engine/sentence/meanings_listing.h"

#include <array>
#include <optional>

#include "dictionary/verb_lookups.h"
#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "morphology/participles.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {
// The Tamil this file writes.
constexpr TamTableWord kPeInParens{40, 170, 240, 41};                              // (பெ)
constexpr TamTableWord kPeyarattaiInParens{40, 170, 240, 242, 243, 172, 236, 41};  // (பெயரடை)
constexpr TamTableWord kViInParens{40, 77, 41};                                    // (வி)
constexpr TamTableWord kVinaiyattaiInParens{40, 77, 172, 249, 242, 172, 236, 41};  // (வினையடை)

enum Group { kNouns, kVerbs, kAdjectives, kAdverbs, kGroupCount };

// The labels: (pe) noun, (vi) verb, (peyaradai) adjective, (vinaiyadai) adverb.
std::array<std::string, kGroupCount> Labels() {
  return {kPeInParens.str(), kViInParens.str(), kPeyarattaiInParens.str(), kVinaiyattaiInParens.str()};
}

void AddItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += ", ";
  list += item;
}

// The Tamil root of a verb row of table word: its verb row by wordid.
std::optional<std::string> VerbRoot(Dictionary& dictionary, const SqlValue& wordid) {
  if (wordid.IsNull() || wordid.AsText().empty()) return std::nullopt;
  const std::optional<VerbRow> verb = FirstVerbRow(dictionary, wordid);
  if (!verb) return std::nullopt;
  return verb->tword;
}

}  // namespace

std::string GetMeanings(Dictionary& dictionary, VerbGenerator& generator, const std::string& word) {
  // A dictionary that is not open counts no rows: there is no listing.
  if (CountWordRows(dictionary, word) <= 0) return "";

  std::array<std::string, kGroupCount> lists;
  for (LookupTable table : {LookupTable::Word, LookupTable::Ambigue, LookupTable::User}) {
    for (const WordRow& row : WordRows(dictionary, table, LookupColumn::Eword, word)) {
      const std::string tword = row.tword.value_or("");
      if (row.vid.value_or(0) > 0) {
        // Table word names the root through its verb row; ambigue and user rows carry it.
        std::optional<std::string> root =
            table == LookupTable::Word ? VerbRoot(dictionary, row.wordid) : tword;
        if (root && !root->empty()) AddItem(lists[kVerbs], GetComm(generator, *root));
      }
      const int oid = row.oid.value_or(0);
      if (row.nid.value_or(0) > 0) AddItem(lists[kNouns], tword);
      if (oid == Oid::Adjective) AddItem(lists[kAdjectives], tword);
      if (oid == Oid::Adverb) AddItem(lists[kAdverbs], tword);
    }
  }

  const auto labels = Labels();
  std::string listing;
  for (int group = 0; group < kGroupCount; ++group) {
    if (lists[static_cast<size_t>(group)].empty()) continue;
    if (!listing.empty()) listing += " ";
    listing += labels[static_cast<size_t>(group)] + lists[static_cast<size_t>(group)] + ",.";
  }
  return listing;
}

}  // namespace orunel
