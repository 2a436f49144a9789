#pragma once
// The golden list of everyday sentences (tests/engine/sentence/everyday_sentences.tsv): English,
// the Tamil (Unicode) the Translate command writes for it with the shipped dictionary, and the
// rules the sentence guards.
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orunel::testing {

// The rules a golden sentence may name, and where each is written. A sentence that names no rule
// belongs to kEverydayRule.
struct GoldenRule {
  const char* name;
  const char* source;
};
inline constexpr const char* kEverydayRule = "everyday";
inline constexpr GoldenRule kGoldenRules[] = {
    {"everyday", "the engine as a whole"},
    {"adverb_objects",
     "src/engine/clause/word_translation_nouns.cpp, src/engine/sentence/verb_object.cpp: an object before an "
     "adverb"},
    {"addressee", "src/engine/sentence/addressee.cpp, data/dictionary/verb.tsv (frame addressee)"},
    {"adjective_frames",
     "data/dictionary/phrase.tsv (an adjective with \"of\" read as its verb), data/dictionary/adjframe.tsv, "
     "src/engine/sentence/adjective_frames.cpp"},
    {"adjective_nouns",
     "src/engine/clause/word_translation_person.cpp, data/dictionary/ambigue.tsv: an adjective's noun sense"},
    {"case_endings", "src/engine/clause/rendering.cpp"},
    {"case_frames", "src/engine/sentence/case_frames.cpp"},
    {"case_suffixes", "src/morphology/case_suffix.cpp, src/morphology/pronoun_suffix_table.cpp"},
    {"cause_clauses", "src/engine/sentence/cause_clauses.cpp"},
    {"clause_connectors", "src/engine/sentence/clause_connectors.cpp"},
    {"clause_tense", "src/engine/clause/clause_tense.cpp"},
    {"clock_times", "src/engine/clause/clock_times.cpp, src/engine/sentence/clock_time_holding.cpp"},
    {"dangling_connectors",
     "src/engine/sentence/dangling_connectors.cpp, src/engine/sentence/compound_sentences.cpp"},
    {"comparative_clauses",
     "src/engine/sentence/comparative_clauses.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"complement_clauses", "src/engine/sentence/complement_clauses.cpp, data/dictionary/wordclass.tsv"},
    {"compound_sentences", "src/engine/sentence/compound_sentences.cpp"},
    {"contractions", "src/engine/sentence/rewrite_ladder.cpp"},
    {"coverage", "data/dictionary/word.tsv, verb.tsv, ambigue.tsv, verbtrait.tsv: the frequent words"},
    {"dictionary_words", "data/dictionary/word.tsv, verb.tsv, verbold.tsv"},
    {"existential_clauses", "src/engine/sentence/existential_clauses.cpp"},
    {"experiencer_frames", "data/dictionary/adjframe.tsv, src/engine/sentence/adjective_frames.cpp"},
    {"framed_questions", "src/engine/sentence/constituent_translation.cpp"},
    {"going_to", "src/engine/sentence/going_to.cpp"},
    {"held_plurals", "src/engine/clause/word_translation_lookup.cpp: a held plural of a word of one sense"},
    {"idioms", "data/dictionary/phrase.tsv: idioms and set expressions read as a whole"},
    {"implied_prepositions", "src/engine/sentence/implied_prepositions.cpp"},
    {"infinitive_complements",
     "src/engine/sentence/infinitive_complements.cpp, data/dictionary/verbtrait.tsv"},
    {"joined_predicates", "src/engine/sentence/joined_predicates.cpp"},
    {"leave_questions",
     "src/engine/sentence/leave_questions.cpp, data/dictionary/wordclass.tsv (leave-modal)"},
    {"let_forms", "src/engine/sentence/simple_clause.cpp, src/engine/sentence/rewrite_ladder.cpp (let's)"},
    {"measures", "src/engine/clause/rendering.cpp, src/engine/clause/word_translation_nouns.cpp"},
    {"modal_phrases", "src/engine/clause/clause_tense.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"noun_agreement", "src/engine/clause/word_translation_nouns.cpp"},
    {"opening_phrase", "src/engine/sentence/opening_phrase.cpp"},
    {"participle_states", "src/engine/sentence/participle_states.cpp"},
    {"phrasal_verbs",
     "src/engine/sentence/phrase_matching.cpp, data/dictionary/phrase.tsv (verb * particle)"},
    {"predicate_adjectives", "src/engine/clause/word_translation_person.cpp"},
    {"predicate_adverbs", "src/engine/sentence/predicate_adverbs.cpp"},
    {"preposition_senses", "src/engine/sentence/preposition_senses.cpp"},
    {"pronoun_forms", "src/engine/clause/word_translation_nouns.cpp"},
    {"pronoun_shapes", "src/engine/sentence/pronoun_shapes.cpp, data/dictionary/wordclass.tsv"},
    {"quantifiers",
     "src/engine/sentence/pronoun_shapes.cpp (all of us, all the students), src/engine/clause/rendering.cpp "
     "(two of them: அவற்றில் இரண்டு)"},
    {"question_words",
     "src/engine/sentence/simple_clause.cpp, src/engine/sentence/constituent_translation.cpp"},
    {"reflexive_pronouns", "src/engine/sentence/reflexive_pronouns.cpp"},
    {"reported_questions",
     "src/engine/sentence/sentence_clauses.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"set_phrases", "src/engine/sentence/phrase_matching.cpp, data/dictionary/phrase.tsv"},
    {"stop_doubling", "src/engine/clause/stop_doubling.cpp, src/engine/clause/rendering.cpp"},
    {"stored_stems", "src/engine/clause/word_translation_verbold.cpp"},
    {"subject_agreement", "src/engine/clause/word_translation_person.cpp"},
    {"subject_possessive", "src/engine/clause/word_translation_nouns.cpp"},
    {"tensed_copula", "src/engine/clause/word_translation_verbs.cpp: you are ... states, be ... commands"},
    {"text_pieces", "src/engine/sentence/text_pieces.cpp"},
    {"time_clauses", "src/engine/sentence/time_clauses.cpp"},
    {"transitivity", "src/engine/sentence/verb_object.cpp, data/dictionary/verbtrait.tsv (intransitive)"},
    {"verb_noun_ambiguity", "src/engine/sentence/verb_noun_ambiguity.cpp"},
    {"verb_object_senses", "data/dictionary/phrase.tsv: a verb's sense chosen by its object (take the bus)"},
    {"word_senses", "data/dictionary/ambigue.tsv"},
};

struct GoldenSentence {
  std::string english;
  std::string tamil;
  // The rules it guards: kEverydayRule when the line names none.
  std::vector<std::string> rules;
  int line = 0;  // in everyday_sentences.tsv, for the failure message

  bool Guards(std::string_view rule) const {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
  }
};

inline std::vector<std::string> SplitRules(const std::string& cell) {
  std::vector<std::string> rules;
  size_t start = 0;
  while (start <= cell.size()) {
    const size_t comma = std::min(cell.find(',', start), cell.size());
    if (comma > start) rules.push_back(cell.substr(start, comma - start));
    start = comma + 1;
  }
  if (rules.empty()) rules.push_back(kEverydayRule);
  return rules;
}

inline std::vector<GoldenSentence> ReadGoldenSentences() {
  std::ifstream in(std::string(ORUNEL_TEST_SOURCE_DIR) + "/tests/engine/sentence/everyday_sentences.tsv");
  std::vector<GoldenSentence> sentences;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const size_t ruleTab = line.find('\t', tab + 1);
    const std::string tamil =
        line.substr(tab + 1, ruleTab == std::string::npos ? std::string::npos : ruleTab - tab - 1);
    const std::string rules = ruleTab == std::string::npos ? "" : line.substr(ruleTab + 1);
    sentences.push_back({line.substr(0, tab), tamil, SplitRules(rules), number});
  }
  return sentences;
}

// The sentence as a sentence of a longer text: ended with a full stop unless it ends itself
// ("How old are you?", "Hello.").
inline std::string AsTextSentence(const GoldenSentence& sentence) {
  const std::string& english = sentence.english;
  const bool ended =
      !english.empty() && (english.back() == '.' || english.back() == '?' || english.back() == '!');
  return ended ? english : english + ".";
}

// The rules of the table, in its order: the names the golden sentences' tests run under.
inline std::vector<std::string> GoldenRuleNames() {
  std::vector<std::string> names;
  for (const GoldenRule& rule : kGoldenRules) names.emplace_back(rule.name);
  return names;
}

}  // namespace orunel::testing
