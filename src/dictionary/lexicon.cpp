/*
 * Loads the translator's lexicon from the wordclass, verbtrait, prepending, adjframe and
 * framepredicate tables and answers the rules' questions about words. ReadLexicon fills one
 * Lexicon through five readers, each walking its table in rowid order and passing every row to one
 * of the Add methods. Lookups by word first test the shapes_ filter that Add fills, then the word
 * index. The name tables turn cells into enums by position, so each must keep its enum's order.
 */
#include "dictionary/lexicon.h"

#include <array>

#include "platform/sql_database.h"

namespace orunel {
namespace {

// Each name's position is its WordClass value, since WordClassNamed casts the index it finds. A
// class added to the enum needs its name at the same position here.
constexpr std::array<std::string_view, kWordClassCount> kClassNames = {"article",
                                                                       "determiner",
                                                                       "possessive",
                                                                       "possessive-pronoun",
                                                                       "demonstrative",
                                                                       "subject-pronoun",
                                                                       "object-pronoun",
                                                                       "reflexive",
                                                                       "indefinite-person",
                                                                       "indefinite-thing",
                                                                       "negative",
                                                                       "copula",
                                                                       "do-auxiliary",
                                                                       "perfect-auxiliary",
                                                                       "modal",
                                                                       "coordinator",
                                                                       "subordinator",
                                                                       "clause-adverb",
                                                                       "relative",
                                                                       "question-word",
                                                                       "time-adverb",
                                                                       "time-noun",
                                                                       "quantifier",
                                                                       "auxiliary",
                                                                       "conjunction",
                                                                       "indirect-question",
                                                                       "place-demonstrative",
                                                                       "some-indefinite",
                                                                       "thing-question",
                                                                       "reflexive-preposition",
                                                                       "complement-preposition",
                                                                       "reporting-verb",
                                                                       "leave-modal",
                                                                       "connector",
                                                                       "question-connector",
                                                                       "yes-no-connector",
                                                                       "question-phrase-head",
                                                                       "opener",
                                                                       "infinitive-marker",
                                                                       "indefinite-article",
                                                                       "additive-coordinator",
                                                                       "concessive",
                                                                       "every-person",
                                                                       "request-marker",
                                                                       "possessive-marker",
                                                                       "complement-noun",
                                                                       "object-verb",
                                                                       "base-copula",
                                                                       "recipient-verb",
                                                                       "thing-relative-verb",
                                                                       "relative-head",
                                                                       "source-preposition",
                                                                       "time-connector",
                                                                       "free-relative",
                                                                       "multiplier"};

// Position 0 is the empty cell, so an empty joins cell reads as JoinKind::None. The order must
// follow JoinKind, since JoinKindNamed and JoinKindName index this array by the enum's value.
constexpr std::array<std::string_view, static_cast<size_t>(JoinKind::Count)> kJoinKindNames = {
    "",      "and",   "but",    "or",    "so",        "because", "then",          "otherwise",
    "until", "after", "before", "while", "condition", "unless",  "reported_that", "when_reported"};

// The engine's words are lower case already, as the data's are: a word matches as it stands.
std::string Key(std::string_view word) {
  // Returns an owned copy, so the maps and member lists keep their own strings and not views into
  // row text.
  return std::string(word);
}

// A Null cell is "no value"; an empty text cell too.
std::optional<std::string> OptionalText(const SqlValue& value) {
  // Only a Null cell gives nullopt; a text cell comes back as its text.
  if (value.IsNull()) return std::nullopt;
  return value.AsText();
}

// Rows are read in rowid order, so Members lists words in that order and the first row of a
// duplicate word and class is the one kept. An unknown class or join stops the read with rows
// already added; ReadLexicon then drops the whole lexicon.
bool ReadWordClasses(SqlDatabase& db, Lexicon& lexicon, std::string* error) {
  Recordset rows = db.OpenRecordset(
      "SELECT eword, class, tense, person, number, rational, object, possessive, pronoun, joins FROM "
      "wordclass ORDER BY rowid");
  if (!rows.Ok()) {
    if (error) *error = "wordclass: " + rows.Error();
    return false;
  }
  for (; !rows.Eof(); rows.MoveNext()) {
    const std::string name = rows.Field(1).AsText();
    const std::optional<WordClass> wordClass = WordClassNamed(name);
    if (!wordClass) {
      if (error) *error = "wordclass: unknown class " + name;
      return false;
    }
    WordClassEntry entry;
    entry.tense = rows.Field(2).AsText();
    entry.person = static_cast<int>(rows.Field(3).AsInt());
    entry.number = rows.Field(4).AsText();
    entry.rational = rows.Field(5).AsInt() != 0;
    entry.object = rows.Field(6).AsText();
    entry.possessive = rows.Field(7).AsText();
    entry.pronoun = rows.Field(8).AsText();
    // An empty joins cell matches the empty name at position 0 and gives None; any other unlisted
    // name fails the read.
    const std::optional<JoinKind> joins = JoinKindNamed(rows.Field(9).AsText());
    if (!joins) {
      if (error) *error = "wordclass: unknown join " + rows.Field(9).AsText();
      return false;
    }
    entry.joins = *joins;
    lexicon.Add(rows.Field(0).AsText(), *wordClass, std::move(entry));
  }
  return true;
}

// Keys the traits by the numeric word id, not by the word's text.
bool ReadVerbTraits(SqlDatabase& db, Lexicon& lexicon, std::string* error) {
  Recordset rows = db.OpenRecordset(
      "SELECT Wordid, stative, with, implied, intransitive, complement FROM verbtrait ORDER BY rowid");
  if (!rows.Ok()) {
    if (error) *error = "verbtrait: " + rows.Error();
    return false;
  }
  for (; !rows.Eof(); rows.MoveNext()) {
    // A row without a word id is skipped, not treated as an error.
    if (rows.Field(0).IsNull()) continue;
    VerbTraits traits;
    traits.stative = rows.Field(1).AsInt() != 0;
    // Only the exact cell "instrument" sets the flag; any other text, or an empty cell, leaves
    // "with" naming company.
    traits.instrument = rows.Field(2).AsText() == "instrument";
    traits.implied = rows.Field(3).AsText();
    traits.intransitive = rows.Field(4).AsText();
    // An unknown complement name falls back to None instead of failing the read, unlike an unknown
    // class, join or frame.
    traits.complement = VerbComplementNamed(rows.Field(5).AsText()).value_or(VerbTraits::Complement::None);
    // AddTraits emplaces, so a second row with the same word id is ignored.
    lexicon.AddTraits(rows.Field(0).AsInt(), std::move(traits));
  }
  return true;
}

bool ReadPrepositionEndings(SqlDatabase& db, Lexicon& lexicon, std::string* error) {
  Recordset rows = db.OpenRecordset(
      "SELECT eword, ending, person, living, thing, instrument, follows, replaces FROM prepending "
      "ORDER BY rowid");
  if (!rows.Ok()) {
    if (error) *error = "prepending: " + rows.Error();
    return false;
  }
  for (; !rows.Eof(); rows.MoveNext()) {
    PrepositionEnding ending;
    ending.ending = OptionalText(rows.Field(1));
    // "-" in the source: the noun takes nothing.
    if (ending.ending == "-") ending.ending = "";
    ending.person = OptionalText(rows.Field(2));
    ending.living = OptionalText(rows.Field(3));
    ending.thing = OptionalText(rows.Field(4));
    ending.instrument = OptionalText(rows.Field(5));
    ending.follows = rows.Field(6).AsText();
    ending.replaces = rows.Field(7).AsInt() != 0;
    // AddEnding emplaces, so only the first row of a preposition counts.
    lexicon.AddEnding(rows.Field(0).AsText(), std::move(ending));
  }
  return true;
}

bool ReadAdjectiveFrames(SqlDatabase& db, Lexicon& lexicon, std::string* error) {
  Recordset rows = db.OpenRecordset(
      "SELECT eword, preposition, frame, sense, present, past, negative, pastnegative, reading FROM adjframe "
      "ORDER BY rowid");
  if (!rows.Ok()) {
    if (error) *error = "adjframe: " + rows.Error();
    return false;
  }
  for (; !rows.Eof(); rows.MoveNext()) {
    // An unknown frame name stops the read, with the name in the error.
    const std::optional<AdjectiveFrameKind> kind = AdjectiveFrameNamed(rows.Field(2).AsText());
    if (!kind) {
      if (error) *error = "adjframe: unknown frame " + rows.Field(2).AsText();
      return false;
    }
    AdjectiveFrame frame;
    frame.kind = *kind;
    // An empty preposition marks the adjective's row for use alone, which FrameOf falls back to.
    frame.preposition = rows.Field(1).AsText();
    frame.sense = rows.Field(3).AsText();
    frame.present = rows.Field(4).AsText();
    frame.past = rows.Field(5).AsText();
    frame.negative = rows.Field(6).AsText();
    frame.pastNegative = rows.Field(7).AsText();
    frame.reading = rows.Field(8).AsText();
    // Kept in a multimap, so every row of an adjective stays, one per preposition.
    lexicon.AddAdjectiveFrame(rows.Field(0).AsText(), std::move(frame));
  }
  return true;
}

bool ReadFramePredicates(SqlDatabase& db, Lexicon& lexicon, std::string* error) {
  Recordset rows = db.OpenRecordset(
      "SELECT frame, tense, negated, thing, statement, question FROM framepredicate ORDER BY rowid");
  if (!rows.Ok()) {
    if (error) *error = "framepredicate: " + rows.Error();
    return false;
  }
  // Any nonzero negated cell counts as negated. The two text cells become the statement and the
  // question of one predicate.
  for (; !rows.Eof(); rows.MoveNext())
    lexicon.AddFramePredicate(rows.Field(0).AsText(), rows.Field(1).AsText(), rows.Field(2).AsInt() != 0,
                              rows.Field(3).AsText(), {rows.Field(4).AsText(), rows.Field(5).AsText()});
  return true;
}

}  // namespace

std::optional<VerbTraits::Complement> VerbComplementNamed(std::string_view name) {
  // Only a non-empty unknown name gives nullopt; an empty cell is a valid None.
  if (name.empty()) return VerbTraits::Complement::None;
  if (name == "infinitive") return VerbTraits::Complement::Infinitive;
  if (name == "request") return VerbTraits::Complement::Request;
  if (name == "wish") return VerbTraits::Complement::Wish;
  if (name == "causative") return VerbTraits::Complement::Causative;
  if (name == "let") return VerbTraits::Complement::Let;
  if (name == "help") return VerbTraits::Complement::Help;
  if (name == "allow") return VerbTraits::Complement::Allow;
  return std::nullopt;
}

std::optional<AdjectiveFrameKind> AdjectiveFrameNamed(std::string_view name) {
  if (name == "experiencer") return AdjectiveFrameKind::Experiencer;
  if (name == "dative-like") return AdjectiveFrameKind::DativeLike;
  if (name == "dative-know") return AdjectiveFrameKind::DativeKnow;
  if (name == "complement") return AdjectiveFrameKind::Complement;
  if (name == "certainty") return AdjectiveFrameKind::Certainty;
  return std::nullopt;
}

std::optional<JoinKind> JoinKindNamed(std::string_view name) {
  // A linear scan over 16 names. An empty name matches position 0 and returns None.
  for (size_t i = 0; i < kJoinKindNames.size(); ++i)
    if (kJoinKindNames[i] == name) return static_cast<JoinKind>(i);
  return std::nullopt;
}

std::string_view JoinKindName(JoinKind kind) {
  // The kind must be below Count; Count itself would index past the array.
  return kJoinKindNames[static_cast<size_t>(kind)];
}

std::optional<WordClass> WordClassNamed(std::string_view name) {
  for (size_t i = 0; i < kClassNames.size(); ++i)
    if (kClassNames[i] == name) return static_cast<WordClass>(i);
  return std::nullopt;
}

WordClassSet Lexicon::ClassesOf(std::string_view word) const {
  // A word that fails the shape filter gets an empty set without being looked up in the index.
  if (!MayHaveClasses(word)) return {};
  const WordClasses* found = classes_.Find(word);
  return found ? WordClassSet(found->classes) : WordClassSet();
}

bool Lexicon::InAnyClass(std::string_view word) const {
  return MayHaveClasses(word) && classes_.Find(word) != nullptr;
}

bool Lexicon::Is(std::string_view word, WordClass wordClass, std::string_view tense) const {
  // False when the word is not in the class. Otherwise the tense must equal the cell exactly, so
  // an empty tense argument matches only rows with an empty tense cell.
  const WordClassEntry* entry = Entry(word, wordClass);
  return entry && entry->tense == tense;
}

const WordClassEntry* Lexicon::Entry(std::string_view word, WordClass wordClass) const {
  if (!MayHaveClasses(word)) return nullptr;
  const WordClasses* found = classes_.Find(word);
  // The bitset answers "not in this class" before the entries are scanned. Add stores at most one
  // entry per class, so the first match is the only one.
  if (!found || !found->classes.test(static_cast<size_t>(wordClass))) return nullptr;
  for (const auto& [entryClass, entry] : found->entries)
    if (entryClass == wordClass) return &entry;
  return nullptr;
}

JoinKind Lexicon::JoinOf(std::string_view connector) const {
  // Returns None both for a word that is not a connector and for a connector whose joins cell is
  // empty.
  const WordClassEntry* entry = Entry(connector, WordClass::Connector);
  return entry ? entry->joins : JoinKind::None;
}

VerbTraits Lexicon::TraitsOf(long long wordid) const {
  const auto found = traits_.find(wordid);
  // Returns a copy. A word id with no row gets default traits: nothing implied and no complement.
  return found == traits_.end() ? VerbTraits{} : found->second;
}

const PrepositionEnding* Lexicon::EndingOf(std::string_view preposition) const {
  const auto found = endings_.find(preposition);
  // Null when no prepending row names this preposition.
  return found == endings_.end() ? nullptr : &found->second;
}

const std::vector<std::string>& Lexicon::Members(WordClass wordClass) const {
  // The class must be below Count. A class with no rows gives an empty list.
  return members_[static_cast<size_t>(wordClass)];
}

void Lexicon::Add(std::string word, WordClass wordClass, WordClassEntry entry) {
  // A second row of the same word and class adds nothing: the first one holds.
  if (!word.empty()) shapes_[static_cast<unsigned char>(word[0])].set(std::min<size_t>(word.size(), 31));
  // The shape bit is set before the duplicate check, which does no harm, since the bit only says
  // the word may have classes. Example: "the" sets bit 3 of shapes_['t']. A word of 31 bytes or
  // more sets bit 31, which all such words share.
  WordClasses& classes = classes_.Insert(word);
  // A repeated word and class returns here, so the entries and Members never hold it twice.
  if (classes.classes.test(static_cast<size_t>(wordClass))) return;
  classes.classes.set(static_cast<size_t>(wordClass));
  classes.entries.emplace_back(wordClass, std::move(entry));
  // Appended in row order, which is the order Members promises.
  members_[static_cast<size_t>(wordClass)].push_back(Key(word));
}

// A row whose preposition equals next is returned at once. Otherwise the preposition-less row is
// used; if there are several, the last one the range yields wins. Example: with rows "good"/"at"
// and "good"/"", FrameOf("good", "at") gives the "at" row, while FrameOf("good", "to") gives the
// "" row.
const AdjectiveFrame* Lexicon::FrameOf(std::string_view adjective, std::string_view next) const {
  const AdjectiveFrame* alone = nullptr;
  const auto [first, last] = adjectiveFrames_.equal_range(adjective);
  for (auto row = first; row != last; ++row) {
    // The emptiness test keeps an empty next from matching a preposition-less row here; that row
    // is only the fallback.
    if (!row->second.preposition.empty() && row->second.preposition == next) return &row->second;
    if (row->second.preposition.empty()) alone = &row->second;
  }
  return alone;
}

void Lexicon::AddAdjectiveFrame(std::string adjective, AdjectiveFrame frame) {
  adjectiveFrames_.emplace(Key(adjective), std::move(frame));
}

namespace {

// Tabs separate the four parts, so different splits of the same text cannot collide. Example:
// ("experiencer", "past", true, "") gives "experiencer\tpast\t1\t".
std::string FramePredicateKey(std::string_view frame, std::string_view tense, bool negated,
                              std::string_view thing) {
  std::string key(frame);
  key += '\t';
  key += tense;
  key += negated ? "\t1\t" : "\t0\t";
  key += thing;
  return key;
}

}  // namespace

const CaseFramePredicate* Lexicon::PredicateOf(std::string_view frame, std::string_view tense, bool negated,
                                               std::string_view thing) const {
  // The row for this exact thing is tried first, then the row with an empty thing, which stands
  // for any thing. When thing is already empty, both searches use the same key.
  auto found = framePredicates_.find(FramePredicateKey(frame, tense, negated, thing));
  if (found == framePredicates_.end())
    found = framePredicates_.find(FramePredicateKey(frame, tense, negated, ""));
  return found == framePredicates_.end() ? nullptr : &found->second;
}

void Lexicon::AddFramePredicate(std::string frame, std::string tense, bool negated, std::string thing,
                                CaseFramePredicate predicate) {
  // Emplaced, so a second row with the same frame, tense, polarity and thing is ignored.
  framePredicates_.emplace(FramePredicateKey(frame, tense, negated, thing), std::move(predicate));
}

void Lexicon::AddTraits(long long wordid, VerbTraits traits) {
  // The first row of a word id wins, as later emplaces of the same key insert nothing.
  traits_.emplace(wordid, std::move(traits));
}

void Lexicon::AddEnding(std::string preposition, PrepositionEnding ending) {
  endings_.emplace(Key(preposition), std::move(ending));
}

// The readers run in a fixed order and stop at the first failure, whose reason is left in error;
// error may be null. On any failure no partial lexicon is returned.
std::optional<Lexicon> ReadLexicon(SqlDatabase& db, std::string* error) {
  Lexicon lexicon;
  if (!ReadWordClasses(db, lexicon, error) || !ReadVerbTraits(db, lexicon, error) ||
      !ReadPrepositionEndings(db, lexicon, error) || !ReadAdjectiveFrames(db, lexicon, error) ||
      !ReadFramePredicates(db, lexicon, error))
    return std::nullopt;
  return lexicon;
}

}  // namespace orunel
