/*
 * Decides whether a clause's verb went missing in analysis. RowIsVerb picks the clause's looked-up
 * rows that are verbs, and VerbLost compares those rows with the verb group's records.
 */
#include "engine/sentence/partial_analysis.h"

#include <algorithm>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"

namespace orunel {
namespace {

bool IsVerbCode(int vid) {
  return vid == Vid::VerbForm || vid == Vid::PresentParticiple || vid == Vid::Copula;
}

}  // namespace

bool RowIsVerb(const SentenceCall& call, int row) {
  const WordAttributeTable& attrs = call.WordAttributes;
  return IsVerbCode(attrs.Number(row, kAttrVid)) && attrs.Number(row, kAttrNid) != Nid::NonHuman &&
         !attrs.Text(row, kAttrWord).empty();
}

bool VerbLost(const SentenceCall& call, const std::vector<WordRecord>& verbGroupRecords, bool hasSubject) {
  bool clauseHasVerb = false;
  bool onlyCopulas = true;
  // Bounded by both the row count and the table's own rows, so a count above the table's size
  // never reads past it.
  for (int r = 0; r < call.WordRowCount && r < call.WordAttributes.Rows(); ++r) {
    if (!RowIsVerb(call, r)) continue;
    clauseHasVerb = true;
    if (call.WordAttributes.Number(r, kAttrVid) != Vid::Copula) onlyCopulas = false;
  }
  // A clause with no verb has nothing to lose, and copulas alone beside a subject may go unsaid.
  if (!clauseHasVerb || (onlyCopulas && hasSubject)) return false;
  // The verb counts as lost only when no record has a verb code with English text; an empty record
  // list counts as lost.
  return std::none_of(verbGroupRecords.begin(), verbGroupRecords.end(), [](const WordRecord& record) {
    return IsVerbCode(record.vid) && !record.eword.empty();
  });
}

}  // namespace orunel
