#pragma once
// Opens the dictionary forms modally for a word: the noun form (with FrmAmb as its new-meaning
// question), the phrase form, and the verb form. The session's NewWordType is read by the form as it
// loads. The answer is whether the form saved a word.
#include <string>

class QWidget;

namespace orunel {

class Session;

enum class DictionaryForm { Verb, Noun, Phrase };

// The word goes into the form's English box after the form has loaded.
bool ShowDictionaryForm(Session& session, DictionaryForm form, const std::string& englishWord,
                        QWidget* parent);

}  // namespace orunel
