// For modules loaded into the program (model libraries, wizard plug-ins and
// what they carry): the program's C entries, found on the process so that a
// module links nothing of the program. Without the program (a bare loader)
// the language is Chinese, the program's default, and no setting exists.
#pragma once
#include <dlfcn.h>

inline int g_fProcessInterfaceLanguage() {
  using Getter = int (*)();
  auto getter = reinterpret_cast<Getter>(dlsym(RTLD_DEFAULT, "VvGetInterfaceLanguage"));
  return getter ? getter() : 2052;
}

inline bool g_fProcessReadSetting(const char* name, long* value) {
  using Reader = int (*)(const char*, long*);
  auto reader = reinterpret_cast<Reader>(dlsym(RTLD_DEFAULT, "VvReadSettingDword"));
  return reader && reader(name, value) != 0;
}

inline void g_fProcessWriteSetting(const char* name, long value) {
  using Writer = void (*)(const char*, long);
  if (auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "VvWriteSettingDword")))
    writer(name, value);
}
