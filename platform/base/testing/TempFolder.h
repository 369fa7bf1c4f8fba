// Test support: a fresh folder that is removed with everything in it, and
// scopes that point an environment variable (the settings tree's, the
// runtime folder) at such a folder, never at the user's.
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

// While alive, the environment variable `name` holds a temporary folder of
// its own; its earlier value (or its absence) comes back afterwards.
class ScopedFolderVariable {
 public:
  explicit ScopedFolderVariable(const char* name) : name_(name) {
    if (const char* old = getenv(name)) old_ = old, hadOld_ = true;
    setenv(name, folder_.str().c_str(), 1);
  }
  ~ScopedFolderVariable() { Restore(); }
  ScopedFolderVariable(const ScopedFolderVariable&) = delete;
  ScopedFolderVariable& operator=(const ScopedFolderVariable&) = delete;
  const TempFolder& folder() const { return folder_; }

 protected:
  // Puts the earlier value back (once), for a scope that must react to it.
  void Restore() {
    if (restored_) return;
    restored_ = true;
    if (hadOld_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool restored_ = false;
  TempFolder folder_;
  std::string old_;
  bool hadOld_ = false;
};

// While alive, $XDG_RUNTIME_DIR is a temporary folder of its own, so that
// simulators the user runs are not found.
class ScopedRuntimeFolder : public ScopedFolderVariable {
 public:
  ScopedRuntimeFolder() : ScopedFolderVariable("XDG_RUNTIME_DIR") {}
};

// While alive, the settings tree lives in a temporary folder of its own.
class ScopedSettingsFolder : public ScopedFolderVariable {
 public:
  ScopedSettingsFolder() : ScopedFolderVariable("VARNIX_SETTINGS_DIR") { CRegistry::Reload(); }
  ~ScopedSettingsFolder() {
    Restore();
    CRegistry::Reload();
  }
};

