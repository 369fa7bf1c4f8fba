// A file whose bytes were built into a binary (see cmake/EmbedFiles.cmake).
#pragma once
#include <cstddef>

struct EmbeddedFile {
  const char* name;           // file name without folder
  const unsigned char* data;  // followed by two zero bytes
  std::size_t size;           // without the two zero bytes
};
