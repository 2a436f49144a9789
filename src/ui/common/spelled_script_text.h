#pragma once
// The runs of a document as the translator reads them: English letters that have no Windows-1252 form
// are spelled out (platform/spelled_letters.h), not '?', so that the word holding one stays a word.
#include <QTextCharFormat>
#include <functional>
#include <string_view>

#include "tamil/script_text.h"

class QTextDocument;

namespace orunel {

// As ScriptTextOf (ui/common/script_runs_qt.h), with English letters without a Windows-1252 form
// spelled out.
ScriptText ScriptTextSpellingLetters(const QTextDocument& document, int from, int to,
                                     std::string_view lineBreak,
                                     const std::function<bool(const QTextCharFormat&)>& isEnglish);

}  // namespace orunel
