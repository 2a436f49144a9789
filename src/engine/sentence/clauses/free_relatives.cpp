#include "engine/sentence/clauses/free_relatives.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/clauses/compound_links.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/shared/row_categories.h"
#include "morphology/sandhi.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The clause's verb stands among its first words: a subject of a few words, then the verb.
constexpr int kMaxWordsBeforeVerb = 4;

class FreeRelativeScan {
 public:
  FreeRelativeScan(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount)
      : lexicon_(lexicon), attrs_(attrs), rows_(rowCount) {}

  std::optional<FreeRelative> Find() const {
    if (std::optional<FreeRelative> asked = YesNoSubject()) return asked;
    if (std::optional<FreeRelative> headed = Headed()) return headed;
    for (int r = 0; r + 1 < rows_; ++r) {
      const WordClassEntry* opening = lexicon_.Entry(W(r), WordClass::FreeRelative);
      const bool person = opening && opening->rational;
      const bool thingGiven = !person && NamesThingGivenAt(r);
      const bool thingIs = !person && !thingGiven && NamesThingItIsAt(r);
      if (!opening && !thingGiven && !thingIs) continue;
      // Opening the sentence it is the subject; right after the main verb, its object, where the
      // verb takes its object without a case of its own (help whoever comes: the dative of "for").
      const bool object = thingGiven || (r > 0 && VerbAt(r - 1) && !ImpliesPreposition(r - 1) && !thingIs);
      if (r > 0 && !object && !thingIs) return std::nullopt;
      const int verb = ClauseVerb(r + 1);
      if (verb < 0) return std::nullopt;
      int end = AfterVerbGroup(verb);
      if (object || thingIs) {
        while (end < rows_ && !Is(end, WordClass::Connector)) ++end;
      } else {
        // The main verb group follows the clause.
        while (end < rows_ && !FiniteAt(end)) ++end;
        if (end >= rows_) return std::nullopt;
      }
      FreeRelative found = Cut(r, r + 1, end);
      found.Noun = person ? (object ? ParticipialNoun::PersonObject : ParticipialNoun::Person)
                          : (object ? ParticipialNoun::ThingObject : ParticipialNoun::Thing);
      return found;
    }
    return std::nullopt;
  }

 private:
  // "those who work hard", "the one who came": a pronoun or "one" that opens the sentence (after
  // its article) before a relative word for a person stands for no one but the people the clause
  // names, as "whoever" does; its number says one or many (உழைப்பவர்கள், வந்தவர்).
  std::optional<FreeRelative> Headed() const {
    const int r = OpeningRelativeHead(lexicon_, attrs_, rows_);
    if (r < 0) return std::nullopt;
    const WordClassEntry* head = lexicon_.Entry(W(r), WordClass::RelativeHead);
    const int relative = r + 1;
    const int verb = ClauseVerb(relative + 1);
    if (verb < 0) return std::nullopt;
    int end = AfterVerbGroup(verb);
    while (end < rows_ && !FiniteAt(end)) ++end;
    if (end >= rows_) return std::nullopt;
    FreeRelative found = Cut(0, relative + 1, end);
    found.Noun = head->number == kPluralNumber ? ParticipialNoun::People : ParticipialNoun::Person;
    return found;
  }

  // "whether" opening the sentence, its clause with its alternatives (or dances, or not), and the
  // main verb group after them: the clause is the subject, asking inside the sentence.
  std::optional<FreeRelative> YesNoSubject() const {
    if (rows_ < 3 || !Is(0, WordClass::YesNoConnector)) return std::nullopt;
    const int verb = ClauseVerb(1);
    if (verb < 0) return std::nullopt;
    int end = AfterVerbGroup(verb);
    while (end + 1 < rows_ && Is(end, WordClass::Coordinator)) {
      if (VerbAt(end + 1)) {
        end = AfterVerbGroup(end + 1);
      } else if (IsNegation(W(end + 1))) {
        end += 2;
      } else {
        break;
      }
    }
    // The clause's own infinitive (whether this was the right thing to do) is no main verb.
    while (end < rows_ && (!FiniteAt(end) || Is(end - 1, WordClass::InfinitiveMarker))) ++end;
    if (end >= rows_) return std::nullopt;
    FreeRelative found = Cut(0, 0, end);
    found.Noun = ParticipialNoun::Thing;
    found.AsksYesOrNo = true;
    return found;
  }

  // The words before the clause (up to before), the clause (from clauseFrom up to end) and the rest.
  FreeRelative Cut(int before, int clauseFrom, int end) const {
    FreeRelative found;
    for (int k = 0; k < before; ++k) AppendWithBlank(found.Before, W(k));
    for (int k = clauseFrom; k < end; ++k) AppendWithBlank(found.Clause, W(k));
    for (int k = end; k < rows_; ++k) AppendWithBlank(found.After, W(k));
    return found;
  }

  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Is(int r, WordClass c) const { return lexicon_.Is(W(r), c); }
  // A free relative that names a thing (whatever).
  bool IsThingFreeRelative(int r) const {
    const WordClassEntry* entry = lexicon_.Entry(W(r), WordClass::FreeRelative);
    return entry && !entry->rational;
  }

  bool HelperAt(int r) const { return IsVerbHelper(lexicon_, attrs_, r); }
  bool VerbAt(int r) const { return CarriesVerbGroup(lexicon_, attrs_, r); }
  bool FiniteAt(int r) const { return OpensFiniteVerbGroup(lexicon_, attrs_, r); }
  bool ImpliesPreposition(int verb) const {
    const long long id = attrs_.Number(verb, kAttrWordid);
    return id > 0 && !lexicon_.TraitsOf(id).implied.empty();
  }
  // "what" (or "whatever") after a verb of the thing-relative class, next to it or after the person
  // given to (give him what he wants), is the thing the clause names, no question put inside the
  // sentence.
  bool NamesThingGivenAt(int r) const {
    const bool what = W(r) == "what" && Is(r, WordClass::QuestionConnector);
    if (!what && !IsThingFreeRelative(r)) return false;
    int v = r - 1;
    if (v > 0 && Is(v, WordClass::ObjectPronoun)) --v;
    if (v > 0 && N(v, kAttrPid) != Pid::None) --v;
    return v >= 0 && Is(v, WordClass::ThingRelativeVerb) && VerbAt(v);
  }
  // "what" after a subject and "be" (this is what he wants, that which: what) is the thing the
  // subject is, said as the participial noun with no case of its own (இது அவன் விரும்புவது).
  bool NamesThingItIsAt(int r) const {
    if (W(r) != "what" || !Is(r, WordClass::QuestionConnector)) return false;
    const int be = r - 1;
    return be >= 1 && N(be, kAttrVid) == Vid::Copula && !Is(be - 1, WordClass::QuestionWord);
  }
  // The clause's first verb, after no more than its subject; -1 without one.
  int ClauseVerb(int from) const {
    for (int r = from; r < rows_ && r <= from + kMaxWordsBeforeVerb; ++r) {
      if (VerbAt(r)) return r;
      if (N(r, kAttrPid) != Pid::None || Is(r, WordClass::Connector)) return -1;
    }
    return -1;
  }
  // The word after the verb group that opens at verb: its helpers, "not" and the verbs they help.
  int AfterVerbGroup(int verb) const {
    int end = verb + 1;
    bool helped = HelperAt(verb);
    while (end < rows_ && helped && (VerbAt(end) || N(end, kAttrVid) == Vid::NegationWord)) {
      helped = HelperAt(end) || N(end, kAttrVid) == Vid::NegationWord;
      ++end;
    }
    return end;
  }

  const Lexicon& lexicon_;
  const WordAttributeTable& attrs_;
  const int rows_;
};

}  // namespace

std::optional<FreeRelative> FindFreeRelative(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                             int rowCount) {
  return FreeRelativeScan(lexicon, attrs, rowCount).Find();
}

namespace {

// The clause as the noun the main clause holds: a relative clause whose verb the participial flag
// makes its noun, or a yes-no question named with என்பது (அவள் பாடுகிறாளா என்பது).
std::string ClauseAsNoun(const FreeRelative& relative, HalfTranslator& halves, ClauseFlags& flags) {
  if (relative.AsksYesOrNo) {
    const std::string asked = halves.TranslateInnerClause(relative.Clause);
    return asked.empty() || asked == "Xtension" ? asked
                                                : TrimmedBlanks(TrimmedBlanks(asked) + link_words::Enpathu());
  }
  // The relative mark makes the verb a participle; this flag makes the participle its noun.
  flags.Participial = relative.Noun;
  return halves.TranslateInnerClause(OpeningWith(ClauseMark::Relative) + relative.Clause);
}

}  // namespace

std::string TranslateFreeRelative(const FreeRelative& relative, HalfTranslator& halves,
                                  SentenceBuffers& buffers, ClauseFlags& flags) {
  const std::string noun = ClauseAsNoun(relative, halves, flags);
  // A clause whose verb the generator never built leaves the flags: they must not reach the main
  // clause's verb.
  flags.RelativeClause = 0;
  flags.Participial = ParticipialNoun::None;
  if (noun.empty() || noun == "Xtension") return "";
  // Held as a passage, no relative part: the noun stands in its own place and takes no case there.
  const std::string held = TrimmedBlanks(noun);
  buffers.HeldParts.push_back(held);
  if (relative.Noun == ParticipialNoun::People) buffers.PeopleParts.push_back(buffers.HeldParts.size() - 1);
  if (relative.Noun == ParticipialNoun::Person) buffers.PersonParts.push_back(buffers.HeldParts.size() - 1);
  const std::string token = MakeToken(kPassagePrefix, buffers.HeldParts.size() - 1);
  std::string main = relative.Before;
  for (const std::string* part : {&token, &relative.After})
    if (!part->empty()) main += main.empty() ? *part : " " + *part;
  std::string tamil = halves.TranslateHalf(main, 0, "", 0);
  if (tamil == "Xtension") return "";
  // The object's accusative doubles the stop of the word after it (நீ விரும்புவதைச் செய்): the
  // held passage stood apart from the words the renderer joined.
  const bool object =
      relative.Noun == ParticipialNoun::ThingObject || relative.Noun == ParticipialNoun::PersonObject;
  const size_t at = object ? tamil.find(held) : std::string::npos;
  const size_t end = at == std::string::npos ? at : at + held.size();
  if (end != std::string::npos && end + 1 < tamil.size() && tamil[end] == ' ') {
    const size_t lastStart = held.rfind(' ') == std::string::npos ? 0 : held.rfind(' ') + 1;
    std::string last = held.substr(lastStart);
    const size_t lastSize = last.size();
    std::string next = tamil.substr(end + 1, tamil.find(' ', end + 1) - (end + 1));
    tamil.replace(at + lastStart, lastSize, Santhi(last, next));
  }
  return tamil;
}

}  // namespace orunel
