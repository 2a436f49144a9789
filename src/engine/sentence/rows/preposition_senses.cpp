#include "engine/sentence/rows/preposition_senses.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

class BySense {
 public:
  BySense(const Lexicon& lexicon, SentenceCall& call, std::vector<std::string>& words)
      : lexicon_(lexicon), attrs_(call.WordAttributes), words_(words), rows_(call.WordRowCount) {}

  void Run() {
    for (int r = 0; r + 1 < rows_; ++r) {
      const bool by = W(r) == "by" || CaseMarkOf(W(r)) == CaseMark::Agent;
      if (!by || !lexicon_.Is(W(r + 1), WordClass::Determiner)) continue;
      if (AfterPassiveVerb(r) || !PlaceHead(r + 2)) continue;
      attrs_.Set(r, kAttrWord, MarkWord(CaseMark::Beside));
      if (r < static_cast<int>(words_.size())) words_[static_cast<size_t>(r)] = MarkWord(CaseMark::Beside);
    }
  }

 private:
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Noun(int r) const { return IsNounOnly(attrs_, r); }

  // The noun phrase from row `from`: adjectives and nouns up to its last noun, which is a place or
  // a thing (the river, the old temple gate).
  bool PlaceHead(int from) const {
    int head = -1;
    for (int r = from; r < rows_; ++r) {
      if (Noun(r)) {
        head = r;
        continue;
      }
      if (IsPlainAdjectiveRow(attrs_, r)) continue;
      break;
    }
    return head >= 0 && N(head, kAttrEvid) == Evid::Place && N(head, kAttrNid) == Nid::NonHuman &&
           !lexicon_.Is(W(head), WordClass::TimeNoun);  // by the time, by the way: no place
  }

  // The verb nearest before row r is a past participle after a form of "be": the agent's "by".
  bool AfterPassiveVerb(int r) const {
    for (int k = r - 1; k > 0; --k) {
      if (N(k, kAttrVid) <= Vid::None) continue;
      const bool participle = N(k, kAttrVid) == Vid::VerbForm && N(k, kAttrTense) >= RowTense::Past;
      return participle && N(k - 1, kAttrVid) == Vid::Copula;
    }
    return false;
  }

  const Lexicon& lexicon_;
  WordAttributeTable& attrs_;
  std::vector<std::string>& words_;
  const int rows_;
};

}  // namespace

void ChoosePrepositionSenses(const Lexicon& lexicon, SentenceCall& call,
                             std::vector<std::string>& sentenceWords) {
  BySense(lexicon, call, sentenceWords).Run();
}

}  // namespace orunel
