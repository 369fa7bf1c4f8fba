// Strict checks of encoded text read from files. The toolkit's own decoders
// let some malformed input through (surrogate code points, values above
// U+10FFFF) and such text later fails in the toolkit, so readers check first.
#pragma once
#include <cstddef>
#include <cstdint>

class wxString;

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool g_fIsValidUtf8(const char* data, std::size_t size);

// `size` bytes at `data` decoded into `text` when they are well-formed UTF-8;
// false, and `text` untouched, otherwise.
bool g_fStrictFromUtf8(const void* data, std::size_t size, wxString* text);

// Well-formed UTF-16 of `size` bytes (even): every surrogate in a pair.
bool g_fIsValidUtf16(const uint8_t* data, std::size_t size, bool bigEndian);
