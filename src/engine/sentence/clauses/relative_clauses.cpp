#include "engine/sentence/clauses/relative_clauses.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

constexpr TamTableWord kBlankEnra{32, 226, 161, 248};  // " என்ற"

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
  // The relative that is a demonstrative too (that): after a noun it may also open what the noun
  // holds, what is told, or a result.
  bool ThatAt(int r) const { return Is(r, WordClass::Relative) && Is(r, WordClass::Demonstrative); }
  // A relative word that also opens a clause of its own (when): after a noun it tells a time.
  bool TimeRelativeAt(int r) const { return Is(r, WordClass::Relative) && Is(r, WordClass::Subordinator); }

  // A noun that a clause may describe: no pronoun, no verb, no word of a closed class. A question
  // word opens a question put inside the sentence (ask her what she wants), never heads a clause.
  bool NounAt(int r) const {
    return N(r, kAttrNid) > Nid::None && !Is(r, WordClass::QuestionWord) && N(r, kAttrVid) == Vid::None &&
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
  bool VerbAt(int r) const { return CarriesVerbGroup(lexicon_, attrs_, r); }
  // A word inside a verb group after its first: a verb, "not", an -ing form, an adverb (never).
  bool InVerbGroup(int r) const {
    if (VerbAt(r)) return true;
    const int vid = N(r, kAttrVid);
    return vid == Vid::NegationWord || vid == Vid::PresentParticiple ||
           (vid == Vid::None && N(r, kAttrNid) == Nid::None && N(r, kAttrOid) == Oid::Adverb);
  }
  bool FiniteAt(int r) const { return OpensFiniteVerbGroup(lexicon_, attrs_, r); }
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
  // A verb not said without its object or a clause (bring, tell): a clause of it that shows none
  // left its object out.
  bool NeedsObject(int verb) const {
    return Is(verb, WordClass::ObjectVerb) || Is(verb, WordClass::ReportingVerb);
  }
  // The preposition at r is the one the verb implies (came to: the lookup's rows put it after a
  // verb that stands without its object), not one the noun is the object of.
  bool ImpliedAfter(int verb, int r) const {
    const long long id = attrs_.Number(verb, kAttrWordid);
    return r == verb + 1 && id > 0 && W(r) == lexicon_.TraitsOf(id).implied;
  }
  // The group's last verb: the one its object would follow.
  int LastVerbOfGroup(int verb, int verbGroupEnd) const {
    int head = verb;
    for (int k = verb; k < verbGroupEnd; ++k)
      if (VerbAt(k)) head = k;
    return head;
  }
  // "that" after a noun with a clause of its own subject says what the noun holds (the theory that
  // men tell tales, the news that the visitors were lost) where the clause lacks nothing: "be" or
  // a passive, or a noun phrase after its verb. An object relative leaves its object out.
  bool CompleteClause(int verb, int verbGroupEnd, int clauseEnd) const {
    if (Is(verb, WordClass::Copula)) return N(clauseEnd - 1, kAttrPid) != Pid::Preposition;
    if (TakesRecipient(LastVerbOfGroup(verb, verbGroupEnd)) || verbGroupEnd >= clauseEnd) return false;
    // A pronoun alone after the verb may be whom the thing went to (the book you gave me).
    return NounAt(verbGroupEnd) || Is(verbGroupEnd, WordClass::Article) ||
           Is(verbGroupEnd, WordClass::Possessive);
  }

  // A person's pronoun alone after the verb of a clause whose object is the noun (the letter you
  // sent me, the song she sang us) is whom the thing went to or was done for: the dative, as the
  // second of two objects takes it in a main clause.
  bool RecipientFills(int from, int clauseEnd) const {
    const WordClassEntry* pronoun =
        from < clauseEnd ? lexicon_.Entry(W(from), WordClass::ObjectPronoun) : nullptr;
    return pronoun && pronoun->rational && from + 1 == clauseEnd;
  }

  // The first word of the noun phrase whose noun stands at head.
  int NounPhraseStart(int head) const {
    int start = head;
    while (start > 0 && InNounPhrase(start - 1)) --start;
    return start;
  }

  bool HelperAt(int r) const { return IsVerbHelper(lexicon_, attrs_, r); }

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
    const bool relativeWord = Is(r, WordClass::Relative) && !TimeRelativeAt(r);
    // A contact clause opens with its own subject pronoun and verb (the shirt i bought); a noun
    // right after the pronoun is that verb read as a noun (the food she cooks).
    const bool contact = !relativeWord && Is(r, WordClass::SubjectPronoun) && r + 1 < rows_ &&
                         (VerbAt(r + 1) || NounAt(r + 1));
    // "the city in which i live": the relative is the object of the preposition before it, and
    // the clause reads as the one that leaves it at its end (the city that i live in): the noun
    // stands before the preposition, which goes.
    // A question word there asks (the question of who is at fault).
    const bool afterPreposition = relativeWord && !ThatAt(r) && !Is(r, WordClass::QuestionConnector) &&
                                  r >= 2 && N(r - 1, kAttrPid) == Pid::Preposition && NounAt(r - 2);
    const int nounEnd = afterPreposition ? r - 1 : r;  // the word after the noun phrase
    // A word for all people heads its clause as a noun does (everyone who came: வந்த அனைவரும்).
    const bool headed = NounAt(nounEnd - 1) || (relativeWord && Is(nounEnd - 1, WordClass::EveryPerson));
    if ((!relativeWord && !contact) || !headed) return std::nullopt;
    const int start = NounPhraseStart(nounEnd - 1);
    // "tell the man that he is late", "told the man i was ill": the clause is what is told.
    const bool that = relativeWord && ThatAt(r);
    const bool mayBeTold = contact || that;
    // Not so after a noun that may hold a statement (heard the news that she won).
    if (mayBeTold && !(that && Is(r - 1, WordClass::ComplementNoun)) && start > 0 &&
        Is(start - 1, WordClass::ReportingVerb))
      return std::nullopt;
    if (contact && (!DeterminedAt(start) || OpensWithSubordinateClause())) return std::nullopt;
    if (that && ResultBefore(r)) return std::nullopt;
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
      // Inside the subject: the clause ends where the main verb group begins, past a second verb
      // group the clause joins to its first (the man who came and sat here).
      while (end < rows_ && !FiniteAt(end) && !EndsClauseAt(end))
        end = Is(end, WordClass::Coordinator) && end + 1 < rows_ && VerbAt(end + 1) ? AfterVerbGroup(end + 1)
                                                                                    : end + 1;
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
    if ((that || contact) && ownSubject && CompleteClause(verb, verbGroupEnd, end)) return std::nullopt;
    // "the fact that he came", "the news that she won": after a noun that may hold a statement, a
    // clause of its own subject without an object says what the noun holds too, unless its verb
    // is not said without one (the news that he brought) or a preposition at its end has the noun
    // for its object (the idea that he spoke about).
    const int head = LastVerbOfGroup(verb, verbGroupEnd);
    const bool holds = that && ownSubject && Is(r - 1, WordClass::ComplementNoun) && !NeedsObject(head) &&
                       (clauseEnd == end || ImpliedAfter(head, clauseEnd));
    RelativeClause found;
    found.Complement = holds;
    for (int k = 0; k < start; ++k) AppendWithBlank(found.Before, W(k));
    int k = start;
    if (Is(k, WordClass::Article)) AppendWithBlank(found.Article, W(k++));
    for (; k < nounEnd; ++k) AppendWithBlank(found.NounPhrase, W(k));
    // where, whose: the noun is a place or an owner, and a pronoun after the verb its object.
    const bool objectIsTheNoun = contact || (relativeWord && !Is(r, WordClass::QuestionConnector));
    const bool recipient = !holds && ownSubject && objectIsTheNoun && RecipientFills(verbGroupEnd, clauseEnd);
    for (k = clauseStart; k < clauseEnd; ++k) {
      if (recipient && k == verbGroupEnd) AppendWithBlank(found.Clause, MarkWord(CaseMark::To));
      AppendWithBlank(found.Clause, W(k));
    }
    // After the main verb a second clause on the same noun may follow "and" and the same relative
    // word: it runs to the next connector too.
    if (relativeWord && mainVerbBefore && end + 2 < rows_ && Is(end, WordClass::AdditiveCoordinator) &&
        W(end + 1) == word) {
      for (end += 2; end < rows_ && !EndsClauseAt(end); ++end) AppendWithBlank(found.SecondClause, W(end));
    }
    for (k = end; k < rows_; ++k) AppendWithBlank(found.After, W(k));
    if (relativeWord) found.Word = word;
    return found;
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
  // What a noun holds is a statement of its own, closed by என்ற (அவன் வந்தான் என்ற உண்மை).
  const std::string opening = relative.Complement ? "" : OpeningWith(ClauseMark::Relative);
  std::string participle = halves.TranslateInnerClause(opening + relative.Clause);
  // A clause whose verb the generator never built (a dropped copula, a frame's fixed predicate)
  // leaves the flag: it must not reach the main clause's verb.
  flags.RelativeClause = 0;
  if (participle.empty() || participle == "Xtension") return participle == "Xtension" ? "" : participle;
  // The second clause's participle stands after the first, a comma between (அவன் கட்டிய, அவள்
  // வண்ணம் பூசிய வீடு).
  if (!relative.SecondClause.empty()) {
    const std::string second = halves.TranslateInnerClause(opening + relative.SecondClause);
    flags.RelativeClause = 0;
    if (!second.empty() && second != "Xtension")
      participle = TrimmedBlanks(participle) + ", " + TrimmedBlanks(second);
  }
  buffers.HeldParts.push_back(TrimmedBlanks(participle) + (relative.Complement ? kBlankEnra.str() : ""));
  buffers.RelativeParts.push_back(buffers.HeldParts.size() - 1);
  const std::string token = MakeToken(kPassagePrefix, buffers.HeldParts.size() - 1);
  const std::string main =
      WordsOfParts({&relative.Before, &relative.Article, &token, &relative.NounPhrase, &relative.After});
  const std::string tamil = halves.TranslateHalf(main, 0, "", 0);
  return tamil == "Xtension" ? "" : tamil;
}

}  // namespace orunel
