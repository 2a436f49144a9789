#pragma once
// What the clause pane shows for a constituent: the sentence's English words, separated by single
// blanks, each token replaced by the English it stands for (a held word, a held text, a bracketed or
// quoted passage, the words of a matched phrase whose id is marked as a code or a made-up word such
// as "owentout" or "howmuch"). A mark shows as the word it stands for ("by" for the agent, "when"
// for a time clause moved to the front), or not at all when it stands for no word of the sentence
// (the implied "to" and "for", the owner and the object of a case frame). The tokens themselves are
// the engine's own. Constituents are set apart in the pane by kConstituentSeparator.
#include <string>
#include <unordered_map>

#include "engine/clause/translation_context.h"

namespace orunel {

// Between two constituents of a clause in the pane: wider than the blank between words.
inline constexpr const char* kConstituentSeparator = " | ";

class ClausePaneText {
 public:
  // The English that a passage token or a phrase id stands for; the last naming holds.
  void Name(const std::string& token, const std::string& english);
  // Names the phrase's id when phrase matching marked it (a code or a word made up from the phrase's
  // words: "owentout" for "went out", "howmuch" for "how much"); an id that is a word of its own
  // ("return" for "come back") is shown as it stands.
  void NamePhrase(const std::string& id, const std::string& english);
  // The constituent's text as the pane shows it.
  std::string Shown(const std::string& text, const SentenceBuffers& buffers) const;

 private:
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace orunel
