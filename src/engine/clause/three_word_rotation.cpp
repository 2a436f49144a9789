// Clause analysis: the register's three_word_rotation. "brother the king" names one person by
// another: the article and the second noun go first (the king brother), so that the Tamil says
// the owner before the one owned.
#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"

namespace orunel {
namespace {

// The cells that move with their word (the meaning cell, never filled here, stays); the numbers go
// back as text.
constexpr int kRotatedCells[] = {kAttrWord, kAttrVid, kAttrNid, kAttrEvid, kAttrPid, kAttrOid, kAttrTense};

// A person's noun, or a plural one: the nouns that can name one person by another.
bool NamesAPerson(const AttributeTable& table, int p) {
  const int nid = table.Number(p, kAttrNid);
  return nid > Nid::None && nid < Nid::NonHuman;
}

}  // namespace

void ClauseAnalyzer::RotateThreeWordPattern() {
  AttributeTable& table = context_.ClauseAttributes;
  for (int w = 0; w + 2 <= table.LastIndex(); ++w) {
    if (!NamesAPerson(table, w) || table.Word(w + 1) != "the" || !NamesAPerson(table, w + 2)) continue;
    const AttributeColumn first = table.Column(w);
    const AttributeColumn article = table.Column(w + 1);
    const AttributeColumn second = table.Column(w + 2);
    const AttributeColumn* sources[] = {&article, &second, &first};
    for (int k = 0; k < 3; ++k)
      for (int row : kRotatedCells) {
        const std::string& cell = (*sources[k])[static_cast<size_t>(row)];
        if (row == kAttrWord)
          table.Set(w + k, row, cell);
        else
          table.SetNumber(w + k, row, CellNumber(cell));
      }
    context_.Clause.ThreeWordPattern = true;
    return;
  }
}

}  // namespace orunel
