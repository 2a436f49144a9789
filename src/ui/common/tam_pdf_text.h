#pragma once
// The text of a printed PDF's Tamil. A TAM glyph is one code in visual order, and a PDF reader takes a
// glyph's text from the font's map of glyph to character, which for the TAM font is the code's
// Windows-1252 character: no Tamil, and a vowel sign that stands before its consonant would come first.
// Each word drawn in the TAM font is therefore marked with its Unicode Tamil as the text it stands for
// (a marked-content span with ActualText), which PDF readers extract, search and copy in its place.
#include <QByteArray>

namespace orunel {

// The PDF as the toolkit's PDF writer writes it, with an added revision in which every word drawn in a
// TAM face carries its Unicode Tamil. A PDF laid out otherwise comes back unchanged.
QByteArray WithTamilText(const QByteArray& pdf);

}  // namespace orunel
