/*
 * Builds and reads clipboard data for TAM text. The data carries plain Unicode for other programs
 * and the raw bytes under the program's own type. On paste the raw bytes come first, and otherwise
 * the Unicode is converted back with the characters it could not map counted.
 */
#include "ui/common/tam_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "tamil/unicode_tamil.h"

namespace orunel {

std::unique_ptr<QMimeData> TamMimeData(std::string_view tamText) {
  auto data = std::make_unique<QMimeData>();
  const std::string unicode = TamToPlainUnicode(tamText);
  data->setText(QString::fromUtf8(unicode.data(), static_cast<qsizetype>(unicode.size())));
  data->setData(kTamMimeType, QByteArray(tamText.data(), static_cast<qsizetype>(tamText.size())));
  return data;
}

PastedTam TamFromMimeData(const QMimeData* data) {
  if (data == nullptr) return {};
  if (data->hasFormat(kTamMimeType)) {
    const QByteArray bytes = data->data(kTamMimeType);
    // The bytes come back exactly as copied, so nothing is left out.
    return {std::string(bytes.constData(), static_cast<size_t>(bytes.size())), 0};
  }
  if (!data->hasText()) return {};
  PastedTam pasted;
  const QByteArray utf8 = data->text().toUtf8();
  // leftOut is filled by the conversion with the count of characters that have no TAM form.
  pasted.tamText = UnicodeToTamLeavingOut(
      std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), pasted.leftOut);
  return pasted;
}

std::string LeftOutStatusText(int leftOut) {
  // The singular form is used only for exactly one character.
  if (leftOut == 1) return "1 pasted character has no Tamil form and was left out";
  return std::to_string(leftOut) + " pasted characters have no Tamil form and were left out";
}

void CopyTamToClipboard(std::string_view tamText) {
  // setMimeData takes ownership, so the unique_ptr gives its object up instead of deleting it.
  QGuiApplication::clipboard()->setMimeData(TamMimeData(tamText).release());  // the clipboard owns it
}

PastedTam TamFromClipboard() {
  return TamFromMimeData(QGuiApplication::clipboard()->mimeData());
}

}  // namespace orunel
