// Test support: a file's bytes as one string, and a path as the toolkit's
// string, for tests that compare what a save wrote.
#pragma once
#include <wx/string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline wxString ToWxPath(const std::filesystem::path& path) {
  return wxString::FromUTF8(path.string());
}
