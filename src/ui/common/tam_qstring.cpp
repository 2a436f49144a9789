/*
 * Converts between byte text and the QString a widget holds, in two forms. English bytes go
 * through the Windows-1252 codec and TAM bytes through the screen codec. One loop, ToBytes, serves
 * the reverse direction of both forms and takes the per-character codec as a parameter. The two
 * Kind functions only pick a form.
 */
#include "ui/common/tam_qstring.h"

#include <optional>

#include "platform/cp1252_codec.h"
#include "platform/tam_screen_codec.h"

namespace orunel {
namespace {

// Walks UTF-16 units one at a time, so a character outside the BMP reaches byteOf as two separate
// surrogates. Any unit without a byte becomes '?', which keeps the output at exactly one byte per
// unit: a 5-unit string gives 5 bytes.
template <typename ByteOf>
std::string ToBytes(const QString& text, ByteOf byteOf) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    char32_t unicode = ch.unicode();
    // Both separators become '\n' before lookup, so a QTextEdit's paragraph breaks come back as
    // newline bytes instead of '?'.
    if (unicode == QChar::ParagraphSeparator || unicode == QChar::LineSeparator) unicode = U'\n';
    const std::optional<unsigned char> byte = byteOf(unicode);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

}  // namespace

QString BytesToQString(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes) {
    const char32_t ch = Cp1252ToUnicode(static_cast<unsigned char>(byte));
    text.append(QChar(static_cast<char16_t>(ch)));  // every Windows-1252 character lies in the BMP
  }
  return text;
}

std::string QStringToBytes(const QString& text) {
  return ToBytes(text, UnicodeToCp1252);
}

QString TamToQString(std::string_view tamText) {
  QString text;
  text.reserve(static_cast<qsizetype>(tamText.size()));
  for (char byte : tamText)
    text.append(QChar(static_cast<char16_t>(TamByteToScreen(static_cast<unsigned char>(byte)))));
  return text;
}

std::string QStringToTam(const QString& text) {
  return ToBytes(text, ScreenToTamByte);
}

QString ByteTextToQString(std::string_view bytes, ByteTextKind kind) {
  return kind == ByteTextKind::Tam ? TamToQString(bytes) : BytesToQString(bytes);
}

std::string QStringToByteText(const QString& text, ByteTextKind kind) {
  return kind == ByteTextKind::Tam ? QStringToTam(text) : QStringToBytes(text);
}

}  // namespace orunel
