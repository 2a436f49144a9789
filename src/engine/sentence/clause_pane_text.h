#pragma once
// What the clause pane shows for a constituent: its words separated by single blanks, each token
// replaced by the English it stands for (a held word, a held text, a bracketed or quoted passage, the
// words of a matched phrase whose id is a code). The tokens themselves are the engine's own.
#include <string>
#include <unordered_map>

#include "engine/clause/translation_context.h"

namespace orunel {

class ClausePaneText {
 public:
  // The English that a passage token or a phrase id stands for; the last naming holds.
  void Name(const std::string& token, const std::string& english);
  // Names the phrase's id when it is a code (it holds a digit); an id that is an English word is
  // shown as it stands.
  void NamePhrase(const std::string& id, const std::string& english);
  // The constituent's text as the pane shows it.
  std::string Shown(const std::string& text, const SentenceBuffers& buffers) const;

 private:
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace orunel
