#pragma once
// Rows of the word, user and ambigue tables for a fixture dictionary, written with named columns
// instead of counted tabs. The result is the TSV text that FixtureDictionary hands to the
// dictionary compiler, so the rows still go through the same compiler as dict.dat.
//
//   const std::string words = WordRows()
//                                 .Add(Entry("boy", "பையன்").Nid(5).Altword("boys").Id(582))
//                                 .Add(Entry("the", ""))
//                                 .Tsv();
#include <optional>
#include <string>
#include <string_view>

#include "support/fixture_dictionary.h"

namespace orunel::testing {

// One row: eword and tword, and the columns named after them; a column not named is 0 (the
// codes) or empty (altword, the id).
class Entry {
 public:
  Entry(std::string_view eword, std::string_view tword) : eword_(eword), tword_(tword) {}

  Entry& Vid(int value) { return Set(vid_, value); }
  Entry& Nid(int value) { return Set(nid_, value); }
  Entry& Evid(int value) { return Set(evid_, value); }
  Entry& Pid(int value) { return Set(pid_, value); }
  Entry& Oid(int value) { return Set(oid_, value); }
  Entry& Tense(int value) { return Set(tense_, value); }
  Entry& Altword(std::string_view value) {
    altword_ = value;
    return *this;
  }
  // wordid of the word and user tables, tsno of the ambigue table.
  Entry& Id(int value) {
    id_ = value;
    return *this;
  }

  // The TSV line, with its line end.
  std::string Line() const {
    std::string line = eword_ + "\t" + tword_;
    for (int code : {vid_, nid_, evid_, pid_, oid_, tense_}) line += "\t" + std::to_string(code);
    return line + "\t" + altword_ + "\t" + (id_ ? std::to_string(*id_) : "") + "\n";
  }

 private:
  Entry& Set(int& column, int value) {
    column = value;
    return *this;
  }

  std::string eword_;
  std::string tword_;
  int vid_ = 0;
  int nid_ = 0;
  int evid_ = 0;
  int pid_ = 0;
  int oid_ = 0;
  int tense_ = 0;
  std::string altword_;
  std::optional<int> id_;
};

class WordRows {
 public:
  // The word and user tables; Ambigue() for the ambigue table, whose last column is tsno.
  WordRows() : tsv_(kWordHeader) {}
  static WordRows Ambigue() { return WordRows(kAmbigueHeader); }

  WordRows& Add(const Entry& entry) {
    tsv_ += entry.Line();
    return *this;
  }
  const std::string& Tsv() const { return tsv_; }

 private:
  explicit WordRows(const char* header) : tsv_(header) {}

  std::string tsv_;
};

}  // namespace orunel::testing
