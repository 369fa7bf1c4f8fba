// Test support: a fresh folder that is removed with everything in it, and a
// scope that points the settings tree at such a folder (never at the user's).
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Registry.h"

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vvtest-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes a file below the folder (creating sub-folders) and returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

// While alive, $XDG_RUNTIME_DIR is a temporary folder of its own, so that
// simulators the user runs are not found.
class ScopedRuntimeFolder {
 public:
  ScopedRuntimeFolder() {
    const char* old = getenv("XDG_RUNTIME_DIR");
    if (old) old_ = old, hadOld_ = true;
    setenv("XDG_RUNTIME_DIR", folder_.str().c_str(), 1);
  }
  ~ScopedRuntimeFolder() {
    if (hadOld_)
      setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string old_;
  bool hadOld_ = false;
};

// While alive, the settings tree lives in a temporary folder of its own.
class ScopedSettingsFolder {
 public:
  ScopedSettingsFolder() {
    const char* old = getenv("VARNIX_SETTINGS_DIR");
    if (old) old_ = old, hadOld_ = true;
    setenv("VARNIX_SETTINGS_DIR", folder_.str().c_str(), 1);
    CRegistry::Reload();
  }
  ~ScopedSettingsFolder() {
    if (hadOld_)
      setenv("VARNIX_SETTINGS_DIR", old_.c_str(), 1);
    else
      unsetenv("VARNIX_SETTINGS_DIR");
    CRegistry::Reload();
  }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string old_;
  bool hadOld_ = false;
};
