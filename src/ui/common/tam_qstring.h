#pragma once
// Byte text at the Qt boundary. English (and every other non-TAM byte text) shows each byte as its
// Windows-1252 character; TAM text goes through the screen codec (platform/tam_screen_codec.h), so
// that a Tamil word never breaks at a line end. Every widget that shows or takes byte text goes
// through these.
#include <QString>
#include <string>
#include <string_view>

namespace orunel {

// What a box's bytes are.
enum class ByteTextKind { English, Tam };

// Byte text -> the characters a widget shows.
QString BytesToQString(std::string_view bytes);
// A widget's characters -> byte text; Qt's paragraph and line separators become '\n', and a character
// outside Windows-1252 becomes '?'. No trimming happens here: byte 160 is a Tamil glyph, not a blank.
std::string QStringToBytes(const QString& text);

// TAM text -> the characters a Tamil box shows (bytes 128-255 in the Private Use Area).
QString TamToQString(std::string_view tamText);
// A Tamil box's characters -> TAM text: screen characters and Windows-1252 characters both give their
// byte; line separators become '\n'; anything else becomes '?'.
std::string QStringToTam(const QString& text);

QString ByteTextToQString(std::string_view bytes, ByteTextKind kind);
std::string QStringToByteText(const QString& text, ByteTextKind kind);

}  // namespace orunel
