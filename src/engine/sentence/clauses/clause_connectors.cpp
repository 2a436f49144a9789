#include "engine/sentence/clauses/clause_connectors.h"

#include <string_view>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// A phrase row that asks a question as one word ("how many", "what time").
bool IsQuestionPhrase(const std::string& word) {
  switch (PhraseMarkOf(word)) {
    case PhraseMark::WhatSortOf:
    case PhraseMark::HowOld:
    case PhraseMark::HowOftenOld:
    case PhraseMark::HowOften:
    case PhraseMark::HowLong:
    case PhraseMark::HowMuchOf:
    case PhraseMark::HowMuch:
    case PhraseMark::HowFar:
    case PhraseMark::HowMany:
    case PhraseMark::WhatTime:
    case PhraseMark::WhatColour:
    case PhraseMark::WhatKindOf:
      return true;
    default:
      return false;
  }
}

// A word that may join two clauses: a connector, a question phrase, or a phrase row that joins
// ("so that", "even if", "then only"). A leading "no" counts as the "which" it is read as.
bool IsConnector(const Lexicon& lexicon, const std::string& word) {
  const ClauseMark mark = ClauseMarkOf(word);
  return lexicon.Is(word, WordClass::Connector) || mark == ClauseMark::SoThat || mark == ClauseMark::EvenIf ||
         mark == ClauseMark::ThenOnly || IsQuestionPhrase(word) || PhraseMarkOf(word) == PhraseMark::NotAny;
}

// A cell that holds no number: a row past those the lookup filled.
bool Unreadable(const std::string& cell) {
  if (cell.empty()) return true;
  size_t at = cell[0] == '-' ? 1 : 0;
  if (at >= cell.size()) return true;
  for (; at < cell.size(); ++at)
    if (cell[at] < '0' || cell[at] > '9') return true;
  return false;
}

class ConnectorScan {
 public:
  ConnectorScan(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount)
      : lexicon_(lexicon),
        attrs_(attrs),
        rows_(rowCount),
        // Two spare slots: the removal pass reads the slot after the last connector, which reads
        // as empty (position 0, no word, not a result "that").
        pos_(Size(), 0),
        words_(Size()),
        segmentVerbs_(Size(), 0),
        resultThat_(Size(), false) {}

  ConnectorSplit Run() {
    Scan();
    RemoveConnectorsWithoutVerbs();
    return FinalTest();
  }

 private:
  size_t Size() const { return static_cast<size_t>(rows_ > 0 ? rows_ : 0) + 2; }
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Bad(int r, int column) const { return Unreadable(attrs_.Text(r, column)); }

  // A plain adjective or adverb follows; a row that holds no codes counts as one.
  bool AdjectiveOrAdverbAt(int r) const {
    for (int column : {kAttrVid, kAttrNid, kAttrEvid, kAttrPid, kAttrOid})
      if (Bad(r, column)) return true;
    return N(r, kAttrVid) == Vid::None && N(r, kAttrNid) == Nid::None && N(r, kAttrEvid) == 0 &&
           N(r, kAttrPid) == Pid::None && (N(r, kAttrOid) == Oid::Adjective || N(r, kAttrOid) == Oid::Adverb);
  }
  // "and now he is looking", "but then the bus came": the adverb opens a clause of its own, whose
  // subject follows it, or a command; the coordinator before it joins clauses, not two adverbs.
  bool AdverbBeforeSubjectAt(int r) const {
    if (r + 1 >= rows_ || Bad(r, kAttrOid) || N(r, kAttrOid) != Oid::Adverb) return false;
    const std::string& next = W(r + 1);
    return lexicon_.Is(next, WordClass::SubjectPronoun) || lexicon_.Is(next, WordClass::Article) ||
           lexicon_.Is(next, WordClass::Possessive) || CommandAt(r + 1);
  }
  // "and please call me": a base form after the adverb is a command, a clause of its own.
  bool CommandAt(int r) const {
    return !Bad(r, kAttrVid) && !Bad(r, kAttrTense) && N(r, kAttrVid) == Vid::VerbForm &&
           N(r, kAttrTense) == RowTense::Present && N(r, kAttrByAltword) == 0;
  }
  // A preposition of an object's complement stands at r: "that" before it is the pronoun ("give
  // that to me", "put that on the table"), not the word that opens a clause. A time or place
  // preposition may open the clause itself ("i know that at five he came").
  bool ComplementPrepositionAt(int r) const {
    return !Bad(r, kAttrPid) && N(r, kAttrPid) > Pid::None &&
           lexicon_.Is(W(r), WordClass::ComplementPreposition);
  }
  // A row that holds no codes counts as a verb row.
  bool VerbRow(int r) const {
    if (Bad(r, kAttrVid) || Bad(r, kAttrNid)) return !IsNegation(W(r));
    return IsVerbNotThing(attrs_, r) && !IsNegation(W(r));
  }

  void Scan();
  void RemoveConnectorsWithoutVerbs();
  ConnectorSplit FinalTest();

  const Lexicon& lexicon_;
  const WordAttributeTable& attrs_;
  const int rows_;
  int count_ = 0;
  std::vector<int> pos_;
  std::vector<std::string> words_;
  std::vector<int> segmentVerbs_;
  std::vector<bool> resultThat_;
  bool pendingThat_ = false;
  std::string verbAfterConnector_;
};

void ConnectorScan::Scan() {
  for (int r = 0; r < rows_; ++r) {
    const std::string& word = W(r);
    const bool connector = IsConnector(lexicon_, word) && r < rows_ - 1;
    const bool reports = connector && lexicon_.JoinOf(word) == JoinKind::ReportedThat;
    if (connector && !(reports && ComplementPrepositionAt(r + 1))) {
      const bool coordinator = lexicon_.Is(word, WordClass::Coordinator);
      if (AdjectiveOrAdverbAt(r + 1) && !(coordinator && AdverbBeforeSubjectAt(r + 1))) {
        pendingThat_ = true;  // "so tall": passed over, a later "that" gives the result clause
      } else {
        ++count_;
        const size_t k = static_cast<size_t>(count_);
        pos_[k] = r;
        words_[k] = word;
        if (reports && pendingThat_) {
          resultThat_[k] = true;
          pendingThat_ = false;
        }
      }
    }
    const int lastPos = pos_[static_cast<size_t>(count_)];
    if (lastPos > 0 && lastPos == r - 1 && (Bad(r, kAttrVid) || N(r, kAttrVid) > Vid::None))
      verbAfterConnector_ = W(r);
    if (VerbRow(r)) ++segmentVerbs_[static_cast<size_t>(count_)];
  }
}

void ConnectorScan::RemoveConnectorsWithoutVerbs() {
  if (count_ <= 1) return;
  const int n = count_;
  int dropped = 0;
  auto at = [](int i) { return static_cast<size_t>(i); };
  for (int a = 1; a <= n; ++a) {
    if (segmentVerbs_[at(a - 1)] < 1) {
      // No verb before connector a: it is dropped and its stretch joins the one before.
      segmentVerbs_[at(a - 1 - dropped)] = segmentVerbs_[at(a)];
      pos_[at(a - dropped)] = pos_[at(a + 1)];
      resultThat_[at(a - dropped)] = resultThat_[at(a + 1)];
      words_[at(a - dropped)] = words_[at(a + 1)];
      ++dropped;
      continue;
    }
    const bool lastWithoutVerb = a == n && segmentVerbs_[at(a)] < 1;
    const bool emptyAnd =
        segmentVerbs_[at(a)] < 1 && lexicon_.Is(words_[at(a)], WordClass::AdditiveCoordinator) &&
        (lexicon_.Is(words_[at(a + 1)], WordClass::AdditiveCoordinator) || words_[at(a + 1)].empty());
    if (lastWithoutVerb || emptyAnd) {
      pos_[at(a - dropped)] = pos_[at(a + 1)];
      resultThat_[at(a - dropped)] = resultThat_[at(a + 1)];
      ++dropped;
    }
    segmentVerbs_[1] = 1;
  }
  count_ -= dropped;
}

ConnectorSplit ConnectorScan::FinalTest() {
  ConnectorSplit split;
  split.VerbAfterConnector = verbAfterConnector_;
  if (count_ < 1) return split;
  split.Position = pos_[1];
  split.Word = W(pos_[1]);
  split.ResultThat = resultThat_[1];
  if (IsQuestionWordConnector(lexicon_, split.Word)) {
    split.WhSplit = segmentVerbs_[0] > 0 && segmentVerbs_[1] > 0;
    // A question word with a verb before it always splits the sentence.
    if (segmentVerbs_[0] > 0) segmentVerbs_[1] = 1;
  }
  split.Compound = segmentVerbs_[0] >= 1 && segmentVerbs_[1] >= 1;
  return split;
}

}  // namespace

bool IsQuestionWordConnector(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::QuestionConnector) || IsQuestionPhrase(word);
}

ConnectorSplit FindConnector(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount) {
  return ConnectorScan(lexicon, attrs, rowCount).Run();
}

}  // namespace orunel
