#pragma once
// Text with script runs (tamil/script_text.h) in a Qt text document. A Tamil box marks each English
// run by a property of its character format and draws it in an English face; everything else in it
// is TAM text. Both kinds read back as their bytes.
#include <QString>
#include <QTextCharFormat>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "tamil/script_text.h"

class QMimeData;
class QTextCursor;
class QTextDocument;

namespace orunel {

// The face English runs of a Tamil box take unless the box says otherwise.
inline constexpr const char* kEnglishRunFace = "Arial";
// The clipboard type that carries runs byte for byte between the program's Tamil boxes.
inline constexpr const char* kScriptTextMimeType = "application/x-orunel-script-text";

// The format of an English run in face.
QTextCharFormat EnglishRunFormat(const QString& face = QString::fromLatin1(kEnglishRunFace));
bool IsEnglishRun(const QTextCharFormat& format);

// Gives every English run of the document the face.
void SetEnglishRunsFace(QTextDocument& document, const QString& face);

// The runs of the document's characters from..to (document positions); paragraph ends and line
// separators become lineBreak. isEnglish tells the English runs by their format (a Tamil box's marked
// runs unless given). An English letter without a Windows-1252 form (a name kept in its own letters)
// is spelled out (platform/spelled_letters.h), never made '?'.
ScriptText ScriptTextOf(const QTextDocument& document, int from, int to, std::string_view lineBreak,
                        const std::function<bool(const QTextCharFormat&)>& isEnglish = IsEnglishRun);
// The characters an English run's bytes show: Windows-1252 characters, spelled letters as themselves.
QString EnglishRunCharacters(std::string_view bytes);
// Inserts text at the cursor: Tamil runs in tamilFormat, English runs in englishFormat (which should
// be an EnglishRunFormat); "\r\n", "\r" and "\n" start a new paragraph.
void InsertScriptText(QTextCursor& cursor, const ScriptText& text, const QTextCharFormat& tamilFormat,
                      const QTextCharFormat& englishFormat);

// Clipboard data of text with runs: plain Unicode text for other programs (English as typed), the
// bytes under the TAM type for the program's Tamil-only boxes, and the runs under their own type.
std::unique_ptr<QMimeData> ScriptTextMimeData(const ScriptText& text);
// The runs the data carries under their own type, or nothing.
std::optional<ScriptText> ScriptTextFromMimeData(const QMimeData* data);

}  // namespace orunel
