#pragma once
// The golden list of everyday sentences (tests/engine/sentence/everyday_sentences.tsv): English,
// the Tamil (Unicode) the Translate command writes for it with the shipped dictionary, the
// register's rules the sentence guards and the topics it shows.
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_text.h"

namespace orunel::testing {

// The topics a golden sentence may name besides the register's rules, and where each is written.
// A sentence that names neither belongs to kEverydayTopic.
struct GoldenTopic {
  const char* name;
  const char* source;
};
inline constexpr const char* kEverydayTopic = "everyday";
inline constexpr GoldenTopic kGoldenTopics[] = {
    {"everyday", "the engine as a whole"},
    {"adverb_objects",
     "src/engine/clause/word_translation_nouns.cpp, src/engine/sentence/verb_object.cpp: an object before an "
     "adverb"},
    {"adjective_nouns",
     "src/engine/clause/word_translation_person.cpp, data/dictionary/ambigue.tsv: an adjective's noun sense"},
    {"case_endings", "src/engine/clause/render_preposition_endings.cpp"},
    {"case_suffixes", "src/morphology/case_suffix.cpp, src/morphology/pronoun_suffix_table.cpp"},
    {"clause_tense", "src/engine/clause/clause_tense.cpp"},
    {"clock_times", "src/engine/clause/clock_times.cpp, src/engine/sentence/words/clock_time_holding.cpp"},
    {"comparative_clauses",
     "src/engine/sentence/words/comparative_clauses.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"compound_sentences", "src/engine/sentence/output/compound_sentences.cpp"},
    {"coverage", "data/dictionary/word.tsv, verb.tsv, ambigue.tsv, verbtrait.tsv: the frequent words"},
    {"dictionary_words", "data/dictionary/word.tsv, verb.tsv, verbold.tsv"},
    {"experiencer_frames", "data/dictionary/adjframe.tsv, src/engine/sentence/frame/adjective_frames.cpp"},
    {"framed_questions", "src/engine/sentence/constituent_translation.cpp"},
    {"held_plurals", "src/engine/clause/word_translation_lookup.cpp: a held plural of a word of one sense"},
    {"idioms", "data/dictionary/phrase.tsv: idioms and set expressions read as a whole"},
    {"infinitive_complements",
     "src/engine/sentence/infinitive_complements.cpp, data/dictionary/verbtrait.tsv"},
    {"let_forms",
     "src/engine/sentence/simple_clause.cpp, src/engine/sentence/text/rewrite_ladder.cpp (let's)"},
    {"measures", "src/engine/clause/render_sound_joins.cpp, src/engine/clause/word_translation_nouns.cpp"},
    {"modal_phrases", "src/engine/clause/clause_tense.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"noun_agreement", "src/engine/clause/word_translation_nouns.cpp"},
    {"phrasal_verbs",
     "src/engine/sentence/phrases/phrase_matching.cpp, data/dictionary/phrase.tsv (verb * particle)"},
    {"predicate_adjectives", "src/engine/clause/word_translation_person.cpp"},
    {"pronoun_forms", "src/engine/clause/word_translation_nouns.cpp"},
    {"quantifiers",
     "src/engine/sentence/words/pronoun_shapes.cpp (all of us, all the students), "
     "src/engine/clause/render_preposition_endings.cpp "
     "(two of them: அவற்றில் இரண்டு)"},
    {"question_words",
     "src/engine/sentence/simple_clause.cpp, src/engine/sentence/constituent_translation.cpp"},
    {"reported_questions",
     "src/engine/sentence/sentence_clauses.cpp, src/engine/clause/word_translation_verbs.cpp"},
    {"set_phrases", "src/engine/sentence/phrases/phrase_matching.cpp, data/dictionary/phrase.tsv"},
    {"stop_doubling", "src/engine/clause/stop_doubling.cpp, src/engine/clause/render_sound_joins.cpp"},
    {"stored_stems", "src/engine/clause/word_translation_verbold.cpp"},
    {"subject_agreement", "src/engine/clause/word_translation_person.cpp"},
    {"subject_possessive", "src/engine/clause/word_translation_nouns.cpp"},
    {"tensed_copula", "src/engine/clause/word_translation_verbs.cpp: you are ... states, be ... commands"},
    {"text_pieces", "src/engine/sentence/text_pieces.cpp"},
    {"transitivity", "src/engine/sentence/verb_object.cpp, data/dictionary/verbtrait.tsv (intransitive)"},
    {"verb_object_senses", "data/dictionary/phrase.tsv: a verb's sense chosen by its object (take the bus)"},
    {"word_senses", "data/dictionary/ambigue.tsv"},
};

struct GoldenSentence {
  std::string english;
  std::string tamil;
  // The register's rules it guards (src/engine/sentence/sentence_rules.h).
  std::vector<std::string> rules;
  // The topics it shows: kEverydayTopic when the line names neither a rule nor a topic.
  std::vector<std::string> topics;
  int line = 0;  // in everyday_sentences.tsv, for the failure message

  bool Guards(std::string_view rule) const {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
  }
  bool Shows(std::string_view topic) const {
    return std::find(topics.begin(), topics.end(), topic) != topics.end();
  }
};

// The names of a cell, separated by commas.
inline std::vector<std::string> SplitNames(const std::string& cell) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= cell.size()) {
    const size_t comma = std::min(cell.find(',', start), cell.size());
    if (comma > start) names.push_back(cell.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

inline std::vector<GoldenSentence> ReadGoldenSentences() {
  std::ifstream in(std::string(ORUNEL_TEST_SOURCE_DIR) + "/tests/engine/sentence/everyday_sentences.tsv");
  std::vector<GoldenSentence> sentences;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::vector<std::string> cells = SplitAt(line, '\t');
    GoldenSentence sentence{cells[0], cells[1], {}, {}, number};
    if (cells.size() > 2) sentence.rules = SplitNames(cells[2]);
    if (cells.size() > 3) sentence.topics = SplitNames(cells[3]);
    if (sentence.rules.empty() && sentence.topics.empty()) sentence.topics.push_back(kEverydayTopic);
    sentences.push_back(std::move(sentence));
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

// The topics of the table, in its order: the names the golden sentences' topic tests run under.
inline std::vector<std::string> GoldenTopicNames() {
  std::vector<std::string> names;
  for (const GoldenTopic& topic : kGoldenTopics) names.emplace_back(topic.name);
  return names;
}

}  // namespace orunel::testing
