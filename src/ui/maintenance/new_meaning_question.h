#pragma once
// How the noun form asks whether a further meaning may be added to a word the dictionary holds (the
// workbench's FrmAmb answers it).
#include <functional>
#include <string>

namespace orunel {

enum class NewMeaningAnswer { Ok, No, Cancel };

// (English key, its current meaning, the new meaning) -> the answer.
using NewMeaningQuestion = std::function<NewMeaningAnswer(
    const std::string& ambWord, const std::string& ambTword, const std::string& newMeaning)>;

}  // namespace orunel
