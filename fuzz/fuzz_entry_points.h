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

}  // namespace orunel::fuzz
