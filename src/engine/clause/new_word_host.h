#pragma once
// The dialogues that settle a word the dictionary lacks or leaves open: Yes/No questions, the
// word-type chooser and the dictionary forms. The main window implements it; tests use a scripted
// host.
#include <string>

namespace orunel {

// The word types of the chooser FrmWrdType, coded as its answer NewWordType.
enum class WordType : int {
  None = 0,
  Verb = 1,
  Noun = 2,
  Adjective = 3,
  Adverb = 4,
  Preposition = 5,
  Conjunction = 6,
  IdiomPhrase = 7,
};

class NewWordHost {
 public:
  virtual ~NewWordHost() = default;

  // A Yes/No message box, no icon, titled with the program's name; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // The same box with the question icon and Yes as the default button.
  virtual bool AskYesNoQuestion(const std::string& text) = 0;

  // The word-type chooser FrmWrdType, shown modally; WordType::None when it was cancelled.
  virtual WordType ChooseWordType() = 0;

  // The verb form FrmVerb, the noun form FrmNoun and the phrase form FrmPhrase, shown modally with
  // the word in their English box and the chosen type as the form reads it when it loads. True
  // when the form saved a word before it was closed.
  virtual bool AddVerb(const std::string& englishWord, WordType type) = 0;
  virtual bool AddNoun(const std::string& englishWord, WordType type) = 0;
  virtual bool AddPhrase(const std::string& englishWord, WordType type) = 0;
};

}  // namespace orunel
