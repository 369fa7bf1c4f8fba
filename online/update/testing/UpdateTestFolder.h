// A temporary folder for one test, removed with everything in it.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes a uniquely named folder under the system's temporary directory and deletes it with the
// object, with helpers to write and read whole files in it.
class CUpdateTestFolder {
 public:
  CUpdateTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vv-update-test-XXXXXX").string();
    // mkdtemp replaces the X's in place; on failure the path stays empty and the destructor
    // removes nothing.
    m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~CUpdateTestFolder() {
    // The error_code form keeps the destructor from throwing.
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::ofstream(File(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::vector<unsigned char> Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string m_path;
};
