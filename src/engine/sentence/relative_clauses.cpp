#include "engine/sentence/relative_clauses.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/held_parts.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

class RelativeScan {
 public:
  RelativeScan(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount)
      : lexicon_(lexicon), attrs_(attrs), rows_(rowCount) {}

  std::optional<RelativeClause> Find() const {
    for (int r = 1; r + 1 < rows_; ++r)
      if (auto found = ClauseAt(r)) return found;
    return std::nullopt;
  }

 private:
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Is(int r, WordClass c) const { return lexicon_.Is(W(r), c); }

  // A noun that a clause may describe: no pronoun, no verb, no word of a closed class.
  bool NounAt(int r) const {
    return N(r, kAttrNid) > Nid::None && N(r, kAttrVid) == Vid::None &&
           N(r, kAttrOid) != Oid::PersonalPronoun && N(r, kAttrTense) != RowTense::NumberWord &&
           !Is(r, WordClass::SubjectPronoun) && !Is(r, WordClass::ObjectPronoun) &&
           !Is(r, WordClass::Demonstrative) && !Is(r, WordClass::IndefiniteThing) &&
           !Is(r, WordClass::IndefinitePerson) && !Is(r, WordClass::PossessivePronoun) && !IsMarkedWord(W(r));
  }
  // A word of a noun phrase before its noun: an article, a determiner, an adjective, a number,
  // another noun (the race car).
  bool InNounPhrase(int r) const {
    if (Is(r, WordClass::Article) || Is(r, WordClass::Determiner) || Is(r, WordClass::Possessive) ||
        Is(r, WordClass::Demonstrative) || Is(r, WordClass::Quantifier))
      return true;
    if (N(r, kAttrVid) != Vid::None || N(r, kAttrPid) != Pid::None) return false;
    return N(r, kAttrOid) == Oid::Adjective || N(r, kAttrTense) == RowTense::NumberWord || NounAt(r);
  }
  // A word that carries a verb group: a verb row, "be", an auxiliary or a modal.
  bool VerbAt(int r) const {
    if (Is(r, WordClass::Auxiliary) || Is(r, WordClass::Modal) || Is(r, WordClass::Copula)) return true;
    const int vid = N(r, kAttrVid);
    return (vid == Vid::VerbForm || vid == Vid::Copula) && N(r, kAttrNid) != Nid::NonHuman;
  }
  // A word inside a verb group after its first: a verb, "not", an -ing form, an adverb (never).
  bool InVerbGroup(int r) const {
    if (VerbAt(r)) return true;
    const int vid = N(r, kAttrVid);
    return vid == Vid::NegationWord || vid == Vid::PresentParticiple ||
           (vid == Vid::None && N(r, kAttrNid) == Nid::None && N(r, kAttrOid) == Oid::Adverb);
  }
  // A finite verb group opens at r: a form of "be", an auxiliary, a modal or a finite verb.
  bool FiniteAt(int r) const {
    if (Is(r, WordClass::Auxiliary) || Is(r, WordClass::Modal) || Is(r, WordClass::Copula)) return true;
    const int tense = N(r, kAttrTense);
    return VerbAt(r) && (tense == RowTense::Present || tense == RowTense::Past);
  }
  // A word that ends a clause after the main verb: a connector other than a relative word, unless
  // it joins a second verb of the clause's own (who had not eaten or slept).
  bool EndsClauseAt(int r) const {
    if (!Is(r, WordClass::Connector) || Is(r, WordClass::Relative)) return false;
    return !(Is(r, WordClass::Coordinator) && r + 1 < rows_ && VerbAt(r + 1));
  }
  // The sentence opens with a clause of its own (after he saw ..., because ...): its first verb
  // is no main verb before a contact clause.
  bool OpensWithSubordinateClause() const {
    return rows_ > 0 && (Is(0, WordClass::Subordinator) || Is(0, WordClass::Connector)) &&
           !Is(0, WordClass::Relative);
  }
  // The verb at verb says where its "to" goes: the one after it is the recipient (the book that
  // you gave me), not its object.
  bool TakesRecipient(int verb) const {
    const long long id = attrs_.Number(verb, kAttrWordid);
    return id > 0 && lexicon_.TraitsOf(id).implied == "to";
  }
  // "that" after a noun with a clause of its own subject says what the noun holds (the theory that
  // men tell tales, the news that the visitors were lost) where the clause lacks nothing: "be" or
  // a passive, or a noun phrase after its verb. An object relative leaves its object out.
  bool CompleteClause(int verb, int verbGroupEnd, int clauseEnd) const {
    if (Is(verb, WordClass::Copula)) return N(clauseEnd - 1, kAttrPid) != Pid::Preposition;
    int head = verb;  // the group's last verb: the one its object would follow
    for (int k = verb; k < verbGroupEnd; ++k)
      if (VerbAt(k)) head = k;
    if (TakesRecipient(head) || verbGroupEnd >= clauseEnd) return false;
    // A pronoun alone after the verb may be whom the thing went to (the book you gave me).
    return NounAt(verbGroupEnd) || Is(verbGroupEnd, WordClass::Article) ||
           Is(verbGroupEnd, WordClass::Possessive);
  }

  // The first word of the noun phrase whose noun stands at head.
  int NounPhraseStart(int head) const {
    int start = head;
    while (start > 0 && InNounPhrase(start - 1)) --start;
    return start;
  }

  // An auxiliary, a modal or "be": a verb may follow it in the same group.
  bool HelperAt(int r) const {
    return Is(r, WordClass::Auxiliary) || Is(r, WordClass::Modal) || Is(r, WordClass::Copula) ||
           Is(r, WordClass::DoAuxiliary) || Is(r, WordClass::PerfectAuxiliary);
  }

  // A helper with a tense of its own (is, will, can; not been, be): it opens a verb group.
  bool TensedHelperAt(int r) const {
    for (const WordClass c : {WordClass::Copula, WordClass::Auxiliary, WordClass::Modal})
      if (const WordClassEntry* entry = lexicon_.Entry(W(r), c); entry && !entry->tense.empty()) return true;
    return false;
  }

  // "are to be published", "has to go": a helper's "to" before a verb stays in its group.
  bool InfinitiveAfterHelper(int r, bool helped) const {
    return helped && N(r, kAttrPid) == Pid::Preposition && r + 1 < rows_ && VerbAt(r + 1);
  }

  // The word after the verb group that opens at verb: its helpers, "not", adverbs and the verb
  // they help (did not study, was stolen, have ever seen), up to a finite verb of its own.
  int AfterVerbGroup(int verb) const {
    bool helped = HelperAt(verb);
    int end = verb + 1;
    for (; end < rows_ && (InVerbGroup(end) || InfinitiveAfterHelper(end, helped)); ++end) {
      if (FiniteAt(end) && (!helped || TensedHelperAt(end))) break;
      if ((VerbAt(end) || N(end, kAttrVid) == Vid::PresentParticiple) && !HelperAt(end)) helped = false;
    }
    return end;
  }

  // The first verb of the clause at or after from, after nothing but its subject; -1 without one
  // among the next few words (where to go: an infinitive opens no clause).
  int ClauseVerb(int from) const {
    for (int verb = from; verb < rows_ && verb < from + 4; ++verb) {
      if (VerbAt(verb)) return verb;
      if (!InNounPhrase(verb) && !Is(verb, WordClass::SubjectPronoun)) return -1;
    }
    return -1;
  }

  // "so tired ... that they slept": a coordinator before an adjective or adverb earlier in the
  // sentence says how much, and the "that" after it gives the result.
  bool ResultBefore(int r) const {
    for (int k = 0; k + 1 < r; ++k)
      if (Is(k, WordClass::Coordinator) &&
          (N(k + 1, kAttrOid) == Oid::Adjective || N(k + 1, kAttrOid) == Oid::Adverb))
        return true;
    return false;
  }
  // A determiner opens the noun phrase: a contact clause needs one (the shirt i bought), where a
  // bare word before a pronoun may be anything (whatever you want).
  bool DeterminedAt(int r) const {
    return Is(r, WordClass::Article) || Is(r, WordClass::Determiner) || Is(r, WordClass::Possessive) ||
           Is(r, WordClass::Demonstrative) || Is(r, WordClass::Quantifier);
  }

  std::optional<RelativeClause> ClauseAt(int r) const {
    const std::string& word = W(r);
    const bool relativeWord = Is(r, WordClass::Relative) && word != "when";
    // A contact clause opens with its own subject pronoun and verb (the shirt i bought); a noun
    // right after the pronoun is that verb read as a noun (the food she cooks).
    const bool contact = !relativeWord && Is(r, WordClass::SubjectPronoun) && r + 1 < rows_ &&
                         (VerbAt(r + 1) || NounAt(r + 1));
    if ((!relativeWord && !contact) || !NounAt(r - 1)) return std::nullopt;
    const int start = NounPhraseStart(r - 1);
    // "tell the man that he is late", "told the man i was ill": the clause is what is told.
    const bool mayBeTold = contact || word == "that";
    if (mayBeTold && start > 0 && Is(start - 1, WordClass::ReportingVerb)) return std::nullopt;
    if (contact && (!DeterminedAt(start) || OpensWithSubordinateClause())) return std::nullopt;
    if (word == "that" && ResultBefore(r)) return std::nullopt;
    const int clauseStart = relativeWord ? r + 1 : r;
    const int verb = contact ? r + 1 : ClauseVerb(clauseStart);
    if (verb < 0) return std::nullopt;
    const int verbGroupEnd = AfterVerbGroup(verb);
    bool mainVerbBefore = false;
    for (int k = 0; k < start; ++k) mainVerbBefore = mainVerbBefore || VerbAt(k);
    int end = verbGroupEnd;
    if (mainVerbBefore) {
      while (end < rows_ && !EndsClauseAt(end)) ++end;
    } else {
      // Inside the subject: the clause ends where the main verb group begins.
      while (end < rows_ && !FiniteAt(end) && !EndsClauseAt(end)) ++end;
    }
    // A contact clause inside the subject goes on to the main verb: without one the words are a
    // clause of their own (according to his statement he was in london).
    if (contact && !mainVerbBefore && (end >= rows_ || !FiniteAt(end))) return std::nullopt;
    // A preposition left at the clause's end has its noun outside it (the people i work with).
    int clauseEnd = end;
    if (clauseEnd - 1 > clauseStart && N(clauseEnd - 1, kAttrPid) == Pid::Preposition) --clauseEnd;
    const bool ownSubject = verb > clauseStart;
    // A contact clause is always one whose object is the noun: with an object of its own it is
    // what the noun holds (a danger he would do the wrong thing).
    if ((word == "that" || contact) && ownSubject && CompleteClause(verb, verbGroupEnd, end))
      return std::nullopt;
    RelativeClause found;
    for (int k = 0; k < start; ++k) AppendWord(found.Before, W(k));
    int k = start;
    if (Is(k, WordClass::Article)) AppendWord(found.Article, W(k++));
    for (; k < r; ++k) AppendWord(found.NounPhrase, W(k));
    for (k = clauseStart; k < clauseEnd; ++k) AppendWord(found.Clause, W(k));
    for (k = end; k < rows_; ++k) AppendWord(found.After, W(k));
    if (relativeWord) found.Word = word;
    return found;
  }

  static void AppendWord(std::string& text, const std::string& word) {
    if (word.empty()) return;
    text += text.empty() ? word : " " + word;
  }

  const Lexicon& lexicon_;
  const WordAttributeTable& attrs_;
  const int rows_;
};

std::string WordsOfParts(std::initializer_list<const std::string*> parts) {
  std::string text;
  for (const std::string* part : parts)
    if (!part->empty()) text += text.empty() ? *part : " " + *part;
  return text;
}

}  // namespace

std::optional<RelativeClause> FindRelativeClause(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                                 int rowCount) {
  return RelativeScan(lexicon, attrs, rowCount).Find();
}

std::string TranslateRelativeClause(const RelativeClause& relative, HalfTranslator& halves,
                                    SentenceBuffers& buffers, ClauseFlags& flags) {
  const std::string participle =
      halves.TranslateHalf(OpeningWith(ClauseMark::Relative) + relative.Clause, 0, "", 0);
  // A clause whose verb the generator never built (a dropped copula, a frame's fixed predicate)
  // leaves the flag: it must not reach the main clause's verb.
  flags.RelativeClause = 0;
  if (participle.empty() || participle == "Xtension") return participle == "Xtension" ? "" : participle;
  buffers.HeldParts.push_back(TrimmedBlanks(participle));
  buffers.RelativeParts.push_back(buffers.HeldParts.size() - 1);
  const std::string token = MakeToken(kPassagePrefix, buffers.HeldParts.size() - 1);
  const std::string main =
      WordsOfParts({&relative.Before, &relative.Article, &token, &relative.NounPhrase, &relative.After});
  const std::string tamil = halves.TranslateHalf(main, 0, "", 0);
  return tamil == "Xtension" ? "" : tamil;
}

}  // namespace orunel
