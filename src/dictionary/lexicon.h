#pragma once
// The engine's lexicon: what the translator's rules know about English words as data. The closed
// word classes (wordclass), the traits of verbs (verbtrait) and the ending a preposition gives its
// noun (prepending) and the frames of adjectives (adjframe), read once when the dictionary is opened. A rule
// asks lexicon.Is(word, WordClass::ObjectPronoun) instead of listing the words itself.
#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/word_index.h"
#include "platform/string_map.h"

namespace orunel {

class SqlDatabase;

// The classes of wordclass.tsv; the name of each is its class cell.
enum class WordClass {
  Article,             // article: a, an, the
  Determiner,          // determiner: a word that opens a noun phrase before its noun
  Possessive,          // possessive: my, your ... before a noun
  PossessivePronoun,   // possessive-pronoun: mine, yours ... standing for the noun
  Demonstrative,       // demonstrative: this, that, these, those (number)
  SubjectPronoun,      // subject-pronoun: with its object and possessive forms, person, number, rational
  ObjectPronoun,       // object-pronoun: me, him ... (person, number)
  Reflexive,           // reflexive: myself ... with its pronoun, person and number
  IndefinitePerson,    // indefinite-person: someone, anybody, everyone, nobody ...
  IndefiniteThing,     // indefinite-thing: something, nothing ...
  Negative,            // negative: a word that denies what it stands for: nobody, nothing, nowhere
  Copula,              // copula: a form of "be" (tense)
  DoAuxiliary,         // do-auxiliary: do, does, did (tense)
  PerfectAuxiliary,    // perfect-auxiliary: have, has, had (tense)
  Modal,               // modal: will, would, can ... (tense)
  Coordinator,         // coordinator: and, but, or, so
  Subordinator,        // subordinator: a word that opens a clause of its own (because, if, until)
  ClauseAdverb,        // clause-adverb: then, else, otherwise, hence, therefore
  Relative,            // relative: who, which, that ... opening a clause about the noun before
  QuestionWord,        // question-word: what, where, who ...
  TimeAdverb,          // time-adverb: now, today, tomorrow ...
  TimeNoun,            // time-noun: a noun of a time or a way that "by" marks (by the time, by the way)
  Quantifier,          // quantifier: few, some, many ... (number plural: it counts many)
  Auxiliary,           // auxiliary: a finite form that carries a verb group's tense (is, does, has, will)
  Conjunction,         // conjunction: a word that may join two clauses (and, because, before, that)
  IndirectQuestion,    // indirect-question: a word after which a question word opens a clause (know, ask)
  PlaceDemonstrative,  // place-demonstrative: here, there
  SomeIndefinite,  // some-indefinite: someone, somebody, something: one not known (யாரோ, எதுவோ)
  ThingQuestion,          // thing-question: a question word that asks for a thing (what, which, howmuch)
  ReflexivePreposition,   // reflexive-preposition: after it a reflexive keeps its own case (with himself)
  ComplementPreposition,  // complement-preposition: it opens an object's complement (give that to me)
  ReportingVerb,          // reporting-verb: a clause may follow it without "that" (i think he is ill)
  LeaveModal,             // leave-modal: opening a question before I or we, it asks leave (can I go)
  Connector,              // connector: the connector scan may split a sentence at it (and, who, then)
  QuestionConnector,      // question-connector: a connector that asks (i know where he lives)
  YesNoConnector,         // yes-no-connector: the clause after it asks yes or no (i know whether she came)
  QuestionPhraseHead,     // question-phrase-head: the opening question goes on after it (whose book)
  Opener,             // opener: opening a sentence before a comma, it keeps its own reading (well, of course)
  InfinitiveMarker,   // infinitive-marker: the word before a verb's infinitive (to)
  IndefiniteArticle,  // indefinite-article: a, an: one of a kind, a count of one
  AdditiveCoordinator,  // additive-coordinator: the coordinator that adds, as a list's comma does (and)
  Concessive,           // concessive: a subordinator that concedes (although, though)
  EveryPerson,          // every-person: a word for all people (everyone, everybody)
  RequestMarker,        // request-marker: the word that makes a command a request (please)
  PossessiveMarker,     // possessive-marker: the owner's "'s", split from its noun (s)
  ComplementNoun,  // complement-noun: a "that" clause after it says what it holds (the fact that he came)
  ObjectVerb,      // object-verb: a verb form not said without its object (bring, bought)
  BaseCopula,      // base-copula: the base form of "be" (a command's, or after a modal: will be)
  RecipientVerb,   // recipient-verb: the person after it goes before what is given (show me what)
  // thing-relative-verb: "what" after it names the thing and asks nothing (give him what he wants)
  ThingRelativeVerb,
  RelativeHead,  // relative-head: a pronoun or "one" a "who" clause names (those who came), number
  // source-preposition: after it a negative pronoun says where something comes from and denies
  // nothing (out of nowhere, from nowhere)
  SourcePreposition,
  TimeConnector,  // time-connector: it opens a time clause, which may stand first (when, while)
  // free-relative: it opens a clause that names whom or what it is about, without a noun before it
  // (whoever comes, whatever he says); rational 1: it names a person
  FreeRelative,
  // multiplier: a number word that multiplies the count before it; an "and" after it joins the
  // number after into one count (two hundred and five), where between two plain numbers it adds
  Multiplier,
  Count
};
inline constexpr size_t kWordClassCount = static_cast<size_t>(WordClass::Count);

// The class named by a wordclass cell; nullopt for an unknown name.
std::optional<WordClass> WordClassNamed(std::string_view name);

// The cells of wordclass's tense and number columns, as a WordClassEntry holds them.
inline constexpr std::string_view kPresentTense = "present";
inline constexpr std::string_view kPastTense = "past";
inline constexpr std::string_view kFutureTense = "future";
inline constexpr std::string_view kSingularNumber = "singular";
inline constexpr std::string_view kPluralNumber = "plural";

// How a connector joins the two clauses of a compound sentence: the joins cell of its connector
// row, each kind named as the cell names it (JoinKindName). The translator refines some by the
// sentence (a "that" after "so" says a result, a "when" a question asks) and has a Tamil link for each.
enum class JoinKind : unsigned char {
  None,          // joins no clauses so ("" in the cell)
  And,           // and: the plain join
  But,           // but
  Or,            // or
  So,            // so, hence, therefore
  Because,       // because, since
  Then,          // then
  Otherwise,     // else, otherwise
  Until,         // until, till
  After,         // after
  Before,        // before
  While,         // while
  Condition,     // if, provided
  Unless,        // unless
  ReportedThat,  // that: the clause it opens is what is said or known
  WhenReported,  // when
  Count
};

// The kind named by a joins cell ("" is None); nullopt for an unknown name.
std::optional<JoinKind> JoinKindNamed(std::string_view name);
// The cell that names the kind ("" for None).
std::string_view JoinKindName(JoinKind kind);

// The extra cells of one word in one class ("" or 0 where the class has none).
struct WordClassEntry {
  std::string tense;   // present, past, future (copula, auxiliaries, modals)
  int person = 0;      // 1, 2, 3
  std::string number;  // singular, plural
  bool rational = false;
  std::string object;               // a subject pronoun's object form (he: him)
  std::string possessive;           // a subject pronoun's possessive (he: his)
  std::string pronoun;              // a reflexive's subject pronoun (himself: he)
  JoinKind joins = JoinKind::None;  // a connector's join
};

// What a verb implies, by its word id. A verb without a row (one the user added) has none.
struct VerbTraits {
  bool stative = false;     // its negated present is the state now (-villai), not a habit
  bool instrument = false;  // "with" after it names the instrument, not the company
  std::string implied;      // the preposition its object implies (go home: to), "" for none
  // The root (TAM text) of its use without an object, of the weak class (stop: நில், the rain
  // stopped: நின்றது); "" when one root serves both uses.
  std::string intransitive;
  // The verb after its "to": an infinitive (try to go: போகப் பார்), or the action it asks for,
  // after the person asked (ask him to go: போகும்படி). A verb of a wish takes an infinitive
  // after its own "to" (want to go), and after a person and "to" the clause wished for (wants me
  // to go: நான் போக வேண்டும் என்று விரும்புகிறான்). Before a person and a verb, a causative verb
  // has the person do it (made him wait: அவனைக் காத்திருக்க வைத்தான்), "let" lets the person do it
  // (let him go: அவனைப் போக விடு), and "help" helps the person do it, who takes its dative
  // (helped her carry: அவளுக்குச் சுமக்க உதவினான்); before a person, "to" and a verb, "allow" lets
  // the person do it in its own words (allowed me to swim: என்னை நீந்த அனுமதித்தாள்).
  enum class Complement {
    None,
    Infinitive,
    Request,
    Wish,
    Causative,
    Let,
    Help,
    Allow
  } complement = Complement::None;
};

// How an adjective after "be" stands in Tamil, with the words after its preposition (its
// complement). experiencer: the subject takes the dative and the predicate is fixed (எனக்குப்
// பசிக்கிறது); the complement, if any, is the predicate's subject (எனக்குக் குளிர் பழக்கம்).
// dative-like, dative-know: as the verbs of that frame (எனக்கு இசை பிடிக்கும்). complement: the subject
// keeps its case and the complement takes the ending of `sense` (விலங்குகளிடம் அன்பாக). certainty:
// the speaker's "i am sure" before a clause is the adverb `sense` of that clause (அவள் நிச்சயமாக
// வருவாள்).
enum class AdjectiveFrameKind { Experiencer, DativeLike, DativeKnow, Complement, Certainty };

struct AdjectiveFrame {
  AdjectiveFrameKind kind = AdjectiveFrameKind::Complement;
  std::string preposition;  // "" : the adjective alone
  // complement: the preposition or mark whose ending the complement takes; certainty: the adverb.
  std::string sense;
  // experiencer: the predicate (TAM text) by tense and polarity.
  std::string present;
  std::string past;
  std::string negative;
  std::string pastNegative;
  // complement: the adjective it is read as in this frame (good at: skilful), "" for itself.
  std::string reading;
};

// The frame named by an adjframe frame cell; nullopt for an unknown name.
std::optional<AdjectiveFrameKind> AdjectiveFrameNamed(std::string_view name);

// The complement named by a verbtrait complement cell ("" is none); nullopt for an unknown name.
std::optional<VerbTraits::Complement> VerbComplementNamed(std::string_view name);

// The ending a preposition gives the noun before it (TAM text), by the class of that noun.
struct PrepositionEnding {
  // nullopt: the preposition's own Tamil follows; "" : nothing is attached.
  std::optional<std::string> ending;
  std::optional<std::string> person;      // a person (evid 0), where it differs
  std::optional<std::string> living;      // people or a living thing (evid 1), where it differs
  std::optional<std::string> thing;       // a thing, a place or a verb (evid 2), where it differs
  std::optional<std::string> instrument;  // after a verb whose "with" names the instrument
  std::string follows;                    // a postposition written after the ending (எதிராக)
  bool replaces = false;                  // the preposition's own record goes once its noun took the ending
};

// The fixed predicate of a case frame (TAM text), as statement and as question; "" where it has none.
struct CaseFramePredicate {
  std::string statement;
  std::string question;
};

// The classes one word stands in. A rule that asks many classes of the same words asks the
// lexicon once per word for this, instead of once per question.
class WordClassSet {
 public:
  WordClassSet() = default;
  explicit WordClassSet(std::bitset<kWordClassCount> classes) : classes_(classes) {}
  bool Has(WordClass wordClass) const { return classes_.test(static_cast<size_t>(wordClass)); }

 private:
  std::bitset<kWordClassCount> classes_;
};

class Lexicon {
 public:
  // In the header: the rules ask it for nearly every word, and most words stand in no class.
  bool Is(std::string_view word, WordClass wordClass) const {
    if (!MayHaveClasses(word)) return false;
    const WordClasses* found = classes_.Find(word);
    return found && found->classes.test(static_cast<size_t>(wordClass));
  }
  // Every class of the word (none for a word in no class).
  WordClassSet ClassesOf(std::string_view word) const;
  // True for a word that stands in any class.
  bool InAnyClass(std::string_view word) const;
  // The words of the class, in the order of their rows.
  const std::vector<std::string>& Members(WordClass wordClass) const;
  // The word is in the class with this tense (a present copula, a future modal).
  bool Is(std::string_view word, WordClass wordClass, std::string_view tense) const;
  // The word's cells in that class; nullptr when it is not in the class.
  const WordClassEntry* Entry(std::string_view word, WordClass wordClass) const;
  // How the connector joins two clauses; None for a word that is no connector or joins none so.
  JoinKind JoinOf(std::string_view connector) const;
  VerbTraits TraitsOf(long long wordid) const;
  const PrepositionEnding* EndingOf(std::string_view preposition) const;
  // The frame of the adjective before `next`: the row of that preposition, else the adjective's
  // row without one; nullptr when it has neither.
  const AdjectiveFrame* FrameOf(std::string_view adjective, std::string_view next) const;
  // The predicate of the frame (a framepredicate frame cell) by tense (present, past, future),
  // polarity and the thing had: the row of that thing, else the row for any thing; nullptr when
  // the frame has neither.
  const CaseFramePredicate* PredicateOf(std::string_view frame, std::string_view tense, bool negated,
                                        std::string_view thing) const;

  void Add(std::string word, WordClass wordClass, WordClassEntry entry);
  void AddTraits(long long wordid, VerbTraits traits);
  void AddEnding(std::string preposition, PrepositionEnding ending);
  void AddAdjectiveFrame(std::string adjective, AdjectiveFrame frame);
  void AddFramePredicate(std::string frame, std::string tense, bool negated, std::string thing,
                         CaseFramePredicate predicate);

 private:
  // Asked with a string_view, a question copies nothing.
  template <typename T>
  using WordMap = StringMap<T>;
  // A word's classes, and its cells in each (few: a word stands in a handful of classes at most).
  struct WordClasses {
    std::bitset<kWordClassCount> classes;
    std::vector<std::pair<WordClass, WordClassEntry>> entries;
  };

  // Whether a word of this first byte and length (31: longer) stands in any class: most words a
  // rule asks about stand in none, and are answered without hashing them.
  bool MayHaveClasses(std::string_view word) const {
    return !word.empty() &&
           shapes_[static_cast<unsigned char>(word[0])].test(std::min<size_t>(word.size(), 31));
  }

  WordIndex<WordClasses> classes_;
  std::array<std::bitset<32>, 256> shapes_{};
  std::array<std::vector<std::string>, kWordClassCount> members_;
  std::unordered_map<long long, VerbTraits> traits_;
  WordMap<PrepositionEnding> endings_;
  std::unordered_multimap<std::string, AdjectiveFrame, StringViewHash, std::equal_to<>> adjectiveFrames_;
  // By frame, tense, negated ("0" or "1") and thing, joined with tabs.
  std::unordered_map<std::string, CaseFramePredicate> framePredicates_;
};

// Reads the five tables; nullopt (with the reason in error) when a query fails or a row names an
// unknown class.
std::optional<Lexicon> ReadLexicon(SqlDatabase& db, std::string* error);

}  // namespace orunel
