#pragma once
// The entry points the fuzz targets drive, shared with the regression replay that every test run
// makes: each takes arbitrary bytes and aborts (through a failed check) on a broken property.
#include <cstddef>
#include <cstdint>

namespace orunel::fuzz {

// The Tamil text operations: splitting, counting, cutting with counts taken from the input, and
// the Unicode conversion.
void TamilText(const uint8_t* data, size_t size);
// The dictionary compiler's source parser on the bytes as a word.tsv file.
void DictionarySource(const uint8_t* data, size_t size);
// The Translate command over the built dictionary with a host that adds no word: the first two
// bytes choose the translation preferences, the rest is the English pane's text.
void Translate(const uint8_t* data, size_t size);
// Both keystroke composers typing into two fields: the first byte chooses the starting layout,
// every further byte is a typed key or an editing action (see composer_entry.cpp).
void Composers(const uint8_t* data, size_t size);
// The RTF reader on the bytes, and the writer and reader on a document built from them.
void Rtf(const uint8_t* data, size_t size);
// Open's reading of a plain text file (encoding and line ends) on the bytes.
void TextFile(const uint8_t* data, size_t size);

}  // namespace orunel::fuzz
