#pragma once
// TAM text (and Windows-1252 English) at the Qt boundary: each byte is the Windows-1252 character of
// that byte. Every widget that shows or takes byte text goes through these two.
#include <QString>
#include <string>
#include <string_view>

namespace orunel {

// Byte text -> the characters a widget shows.
QString BytesToQString(std::string_view bytes);
// A widget's characters -> byte text; Qt's paragraph and line separators become '\n', and a character
// outside Windows-1252 becomes '?'. No trimming happens here: byte 160 is a Tamil glyph, not a blank.
std::string QStringToBytes(const QString& text);

}  // namespace orunel
