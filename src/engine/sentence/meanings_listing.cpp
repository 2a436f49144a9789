#include "engine/sentence/meanings_listing.h"

#include <array>
#include <optional>

#include "dictionary/dictionary_schema.h"
#include "engine/clause/dictionary_lookup.h"
#include "morphology/participles.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

enum Group { kNouns, kVerbs, kAdjectives, kAdverbs, kGroupCount };

// The labels: (pe) noun, (vi) verb, (peyaradai) adjective, (vinaiyadai) adverb.
std::array<std::string, kGroupCount> Labels() {
  return {tam({40, 170, 240, 41}), tam({40, 77, 41}), tam({40, 170, 240, 242, 243, 172, 236, 41}),
          tam({40, 77, 172, 249, 242, 172, 236, 41})};
}

void AddItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += ", ";
  list += item;
}

// The Tamil root of a verb row of table word: its verb row by wordid.
std::optional<std::string> VerbRoot(Dictionary& dictionary, const SqlValue& wordid) {
  if (wordid.IsNull() || wordid.AsText().empty() || !dictionary.DictDb) return std::nullopt;
  Recordset rows =
      dictionary.DictDb->OpenRecordset("SELECT tword FROM verb WHERE Wordid = ? ORDER BY rowid", {wordid});
  if (rows.Bof()) return std::nullopt;
  return rows.Field(0).AsText();
}

}  // namespace

std::string GetMeanings(Dictionary& dictionary, VerbGenerator& generator, const std::string& word) {
  if (!dictionary.DictDb) return "";
  if (dictionary.DictDb->Scalar("SELECT count(*) FROM word WHERE eword = ?", {word}).AsInt() <= 0) return "";

  std::array<std::string, kGroupCount> lists;
  for (LookupTable table : {LookupTable::Word, LookupTable::Ambigue, LookupTable::User}) {
    Recordset rows = LookupRows(dictionary, table, LookupColumn::Eword, word);
    for (; !rows.Eof(); rows.MoveNext()) {
      const std::string tword = rows.Field(kTwordField).AsText();
      if (rows.Field(kVidField).AsInt() > 0) {
        // Table word names the root through its verb row; ambigue and user rows carry it.
        std::optional<std::string> root =
            table == LookupTable::Word ? VerbRoot(dictionary, rows.Field(kWordidField)) : tword;
        if (root && !root->empty()) AddItem(lists[kVerbs], GetComm(generator, *root));
      }
      if (rows.Field(kNidField).AsInt() > 0) AddItem(lists[kNouns], tword);
      if (rows.Field(kOidField).AsInt() == 2) AddItem(lists[kAdjectives], tword);
      if (rows.Field(kOidField).AsInt() == 3) AddItem(lists[kAdverbs], tword);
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
