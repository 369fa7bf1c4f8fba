// Test support: the system language, set through the locale environment for
// the life of the object.
#pragma once
#include <stdlib.h>

#include <string>

class ScopedSystemLocale {
 public:
  // Null leaves no locale set at all.
  explicit ScopedSystemLocale(const char* locale) {
    if (const char* old = getenv("LC_ALL")) old_ = old, had_ = true;
    if (locale)
      setenv("LC_ALL", locale, 1);
    else
      unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
  }
  ~ScopedSystemLocale() {
    if (had_)
      setenv("LC_ALL", old_.c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  ScopedSystemLocale(const ScopedSystemLocale&) = delete;
  ScopedSystemLocale& operator=(const ScopedSystemLocale&) = delete;

 private:
  std::string old_;
  bool had_ = false;
};
