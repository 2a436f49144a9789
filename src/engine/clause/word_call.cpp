/*
 * Fills word records and codes from dictionary rows, and joins Tamil text through SufAlter and
 * Tamil_Concat for callers whose strings must stay unchanged.
 */
#include "engine/clause/word_call.h"

#include "engine/clause/translation_context.h"
#include "morphology/suffix_join.h"
#include "tamil/tamil_text.h"

namespace orunel {

void TakeRow(WordRecord& row, const WordRow& from, bool withEword) {
  // One generic lambda serves every column type: it assigns only when the column holds a value.
  auto take = [](const auto& value, auto& into) {
    if (value) into = *value;
  };
  // Without withEword the record keeps the English word it already had.
  if (withEword) take(from.eword, row.eword);
  take(from.tword, row.tword);
  take(from.vid, row.vid);
  take(from.nid, row.nid);
  take(from.evid, row.evid);
  take(from.pid, row.pid);
  take(from.oid, row.oid);
  take(from.tense, row.tense);
  take(from.altword, row.altword);
}

RowCodes ReadCodes(const std::optional<WordRow>& row) {
  // The default RowCodes has found false, so a missing row differs from a row whose codes are all
  // 0.
  if (!row) return {};
  return {row->vid.value_or(0), row->nid.value_or(0), row->evid.value_or(0),
          row->pid.value_or(0), row->oid.value_or(0), true};
}

std::string JoinSuffix(TranslationContext& context, std::string toAlter, std::string suffix, int objecttype) {
  // objecttype is narrowed to 16 bits, and the case-suffix flag comes from the shared word
  // context.
  return SufAlter(toAlter, suffix, static_cast<std::int16_t>(objecttype), context.Word.CaseSuffixFlag);
}

std::string Concat(std::string first, std::string second) {
  return Tamil_Concat(first, second);
}

}  // namespace orunel
