/*
 * Registers the program's TAM font files with Qt and checks that the family really draws TAM
 * bytes. It confirms that the font Qt resolves bears the family's name and holds glyphs at the
 * screen characters of a few probe bytes.
 */
#include "ui/common/tam_font.h"

#include <QFontDatabase>
#include <QRawFont>

#include "platform/tam_screen_codec.h"

namespace orunel {
namespace {

// A few glyph codes that must come from the font itself: ka, kaa's aa sign, the e sign, shri.
constexpr unsigned char kProbeBytes[] = {232, 163, 170, 255};

bool FamilyDrawsTamBytes() {
  // QRawFont::fromFont gives the font Qt actually picks, so a fallback face substituted for a
  // missing family fails the name check.
  const QRawFont raw = QRawFont::fromFont(TamFont(12));
  if (!raw.isValid() || raw.familyName().compare(kTamFontFamily, Qt::CaseInsensitive) != 0) return false;
  for (unsigned char byte : kProbeBytes)
    if (!raw.supportsCharacter(static_cast<uint>(TamByteToScreen(byte)))) return false;
  return true;
}

}  // namespace

bool RegisterTamFont(const std::filesystem::path& programFolder, std::string* error) {
  // Only a fully successful registration is remembered. When a file fails, the next call tries all
  // files again, and files already added are added once more.
  static bool registered = false;
  if (!registered) {
    std::string missing;
    for (const char* file : kTamFontFiles) {
      const std::filesystem::path path = programFolder / file;
      if (QFontDatabase::addApplicationFont(QString::fromStdString(path.string())) < 0)
        missing += (missing.empty() ? "" : ", ") + path.string();
    }
    registered = missing.empty();
    if (!registered) {
      if (error) *error = "cannot load " + missing;
      // Even with a file missing, the family may still be usable, so that is what gets reported.
      return TamFontLoaded();
    }
  }
  if (TamFontLoaded()) return true;
  if (error) *error = std::string("the font family ") + kTamFontFamily + " does not draw TAM text";
  return false;
}

bool TamFontLoaded() {
  return QFontDatabase::families().contains(kTamFontFamily, Qt::CaseInsensitive) && FamilyDrawsTamBytes();
}

QFont TamFont(double pointSize) {
  QFont font(kTamFontFamily);
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace orunel
