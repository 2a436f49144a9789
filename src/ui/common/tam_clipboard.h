#pragma once
// Tamil on the clipboard. Copy and Cut from a Tamil box put Unicode Tamil there as plain text, for
// other programs, and the TAM bytes under the program's own MIME type, so that a paste inside the
// program is byte-exact. A paste into a Tamil box takes the own type first, else converts the plain
// text's Unicode Tamil; what has no TAM form is left out and counted.
#include <QMimeData>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace orunel {

inline constexpr const char* kTamMimeType = "application/x-orunel-tam";

std::unique_ptr<QMimeData> TamMimeData(std::string_view tamText);

struct PastedTam {
  std::string tamText;
  int leftOut = 0;  // characters of the plain text that have no TAM form
};

// The TAM text a paste brings, or an empty text when the data holds neither form.
PastedTam TamFromMimeData(const QMimeData* data);

// The status line's words for a paste that left characters out.
std::string LeftOutStatusText(int leftOut);

void CopyTamToClipboard(std::string_view tamText);
PastedTam TamFromClipboard();

}  // namespace orunel
