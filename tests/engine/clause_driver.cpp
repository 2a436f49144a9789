#include "engine/clause_driver.h"

#include "engine/clause/english_text.h"
#include "engine/clause/rendering.h"
#include "tamil/tamil_text.h"

namespace orunel::testing {

std::string ClauseDriver::Translate(const SimpleClause& clause) {
  context_.OnSentenceStart(0);
  host_.LoadUserOptions(context_.Options);
  context_.Clause.DroppedNot = 0;
  context_.Clause.WhatQuestion = 0;

  // The sentence translator marks a coordinated subject before the constituents are translated.
  context_.Word.SubjectAnd = (" " + clause.subject + " ").find(" and ") != std::string::npos ? -1 : 0;

  std::string sentence;
  TranslateConstituent(clause.subject, 1, 0, 0);
  AppendRendered(sentence, RenderTamilRecords(context_));

  TranslateConstituent(clause.rest, 3, 1, 1);
  const WordRecordList rest = context_.WordRecords;

  // No subject: an imperative, addressed to the second person.
  if (context_.Clause.SubjectClass < 1 && clause.subject.empty()) {
    context_.Clause.SubjectClass = 3;
    context_.Options.OSPCmd = 0;
    context_.Options.OYou = 0;
  }
  TranslateConstituent(clause.verbGroup, 2, 2, 2);
  context_.WordRecords = WordRecordList::JoinRestAndVerbGroup(rest, context_.WordRecords);
  AppendRendered(sentence, RenderTamilRecords(context_));

  TrimBlanks(sentence);
  return sentence;
}

void ClauseDriver::TranslateConstituent(std::string text, int constituentNo, int sentcnt, int part) {
  context_.Clause.ConstituentNo = constituentNo;
  const std::string analysed = text.empty() ? "" : analyzer_.conbase(text, sentcnt, false);
  context_.OnConstituentStart();
  if (analysed.empty()) return;

  std::vector<std::string> words = SplitAtBlanks(analysed);
  const std::string& first = words.front();
  if (first == "if" || first == "unless" || first == "evenif") context_.Flags.ConditionalClause = -1;
  for (size_t k = 0; k < words.size(); ++k) {
    const bool last = k + 1 == words.size();
    std::string word = words[k];
    std::string next = last ? "" : words[k + 1];
    const int wrdPos = constituentNo == 1 && k == 0 ? 0 : 1;
    const int appendedBefore = context_.WordRecords.Size();
    // The next word goes to con1 as a copy, as the sentence translator passes it: a rewrite of it
    // (a held token read out, a plural cut to its base) does not change the word still to come.
    const std::string tamil = words_.con1(word, last ? "verb" : "", next, wrdPos, part, " 0", false);
    if (context_.Word.VerbNegated == -1) {
      context_.WordRecords.Spare().tword = tamil;
      context_.Word.VerbNegated = 0;
    } else if (context_.WordRecords.Size() > appendedBefore) {
      // Only a call that appended a record writes its result; a dropped word leaves the
      // previous word's Tamil alone.
      context_.WordRecords.LastAppended()->tword = tamil;
    }
  }
}

void ClauseDriver::AppendRendered(std::string& sentence, const std::string& rendered) const {
  if (rendered.empty()) return;
  // A verb that takes no subject pronoun drops the "atu" of a dummy subject.
  if (sentence == tam({220, 182, 32}) && context_.Word.NatVerbFlag == -1) sentence.clear();
  sentence += rendered + " ";
}

}  // namespace orunel::testing
