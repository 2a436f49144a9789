#include "engine/sentence/clauses/joined_predicates.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

class PredicateScan {
 public:
  PredicateScan(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount)
      : lexicon_(lexicon), attrs_(attrs), rows_(rowCount < attrs.Rows() ? rowCount : attrs.Rows()) {}

  std::optional<JoinedPredicates> Run() const {
    const int link = LinkRow();
    const int copula = CopulaRow(link);
    if (link < 0 || copula < 1) return std::nullopt;
    if (!Predicate(copula + 1, link) || !Predicate(link + 1, rows_)) return std::nullopt;
    if (Is(W(link), WordClass::AdditiveCoordinator) && IsNegation(W(copula + 1)) && !IsNegation(W(link + 1)))
      return std::nullopt;
    for (int r = 0; r < copula; ++r)
      if (Code(r, kAttrVid) != Vid::None) return std::nullopt;

    JoinedPredicates joined;
    joined.Connector = W(link);
    const std::string subjectAndCopula = Words(0, copula + 1);
    joined.Left = Words(0, link);
    joined.Right = subjectAndCopula + " " + Words(link + 1, rows_);
    for (int r = 0; r < copula; ++r)
      if (!lexicon_.Is(W(r), WordClass::Article)) ++joined.SubjectWords;
    return joined;
  }

 private:
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  // The code of a cell; -1 for a cell that holds no number.
  int Code(int r, int column) const {
    const std::string& cell = attrs_.Text(r, column);
    if (cell.empty()) return -1;
    for (char c : cell)
      if (c < '0' || c > '9') return -1;
    return attrs_.Number(r, column);
  }
  bool Is(const std::string& word, WordClass wordClass) const { return lexicon_.Is(word, wordClass); }
  // A row that is only an adjective or only an adverb: no verb, noun or preposition sense.
  bool Only(int r, int oid) const {
    return Code(r, kAttrVid) == Vid::None && Code(r, kAttrNid) == Nid::None && Code(r, kAttrEvid) == 0 &&
           Code(r, kAttrPid) == Pid::None && Code(r, kAttrOid) == oid;
  }
  // Rows from to end - 1: perhaps "not", adverbs, then one adjective at the end, or the state a
  // verb's participle says, held as a word (the room is clean: சுத்தமாக).
  bool Predicate(int from, int end) const {
    if (from < end && IsNegation(W(from))) ++from;
    if (from >= end) return false;
    for (int r = from; r < end - 1; ++r)
      if (!Only(r, Oid::Adverb)) return false;
    return Only(end - 1, Oid::Adjective) || IsHeldWordToken(W(end - 1));
  }
  // The only "but" or "and" of the sentence; -1 when there is none or more than one.
  int LinkRow() const {
    int found = -1;
    for (int r = 0; r < rows_; ++r) {
      if (!Is(W(r), WordClass::Connector)) continue;
      if (lexicon_.JoinOf(W(r)) != JoinKind::But && !Is(W(r), WordClass::AdditiveCoordinator)) continue;
      if (found >= 0) return -1;
      found = r;
    }
    return found;
  }
  // The first "be" of the sentence before the link; -1 when there is none.
  int CopulaRow(int link) const {
    for (int r = 0; r < link; ++r)
      if (IsCopulaWord(lexicon_, W(r))) return r;
    return -1;
  }
  std::string Words(int from, int end) const {
    std::string text;
    for (int r = from; r < end; ++r) text += (text.empty() ? "" : " ") + W(r);
    return text;
  }

  const Lexicon& lexicon_;
  const WordAttributeTable& attrs_;
  const int rows_;
};

}  // namespace

std::optional<JoinedPredicates> FindJoinedPredicates(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                                     int rowCount) {
  return PredicateScan(lexicon, attrs, rowCount).Run();
}

}  // namespace orunel
