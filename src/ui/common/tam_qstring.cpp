#include "ui/common/tam_qstring.h"

#include "platform/cp1252_codec.h"

namespace orunel {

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
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    char32_t unicode = ch.unicode();
    if (unicode == QChar::ParagraphSeparator || unicode == QChar::LineSeparator) unicode = U'\n';
    const auto byte = UnicodeToCp1252(unicode);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

}  // namespace orunel
