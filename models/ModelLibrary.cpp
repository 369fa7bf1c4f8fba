// One controller model library: hands out the series' model data, built in
// as files, through four C exports. Built once per series (VV_SERIES_NUMBER,
// VV_MODEL_DATA); it links nothing of the program.
#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/EmbeddedFile.h"

#define VV_CONCAT2(a, b) a##b
#define VV_CONCAT(a, b) VV_CONCAT2(a, b)
#define VV_DATA_TABLE VV_CONCAT(VV_MODEL_DATA, _files)

extern const EmbeddedFile VV_DATA_TABLE[];

#define VV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Every buffer handed out since load; freed when the library is unloaded.
std::mutex g_bufferLock;
std::vector<std::unique_ptr<char[]>>& HandedOut() {
  static std::vector<std::unique_ptr<char[]>> buffers;
  return buffers;
}

// The program's interface language, read through a C entry so that this
// library needs none of the program's C++ symbols. Without the program
// (a bare loader) the texts are the Chinese ones, the program's default.
int InterfaceLanguage() {
  using LanguageGetter = int (*)();
  auto getter = reinterpret_cast<LanguageGetter>(dlsym(RTLD_DEFAULT, "VvGetInterfaceLanguage"));
  return getter ? getter() : 2052;
}

const EmbeddedFile* FindFile(const std::string& name) {
  for (const EmbeddedFile* file = VV_DATA_TABLE; file->name; ++file)
    if (name == file->name) return file;
  return nullptr;
}

// A new buffer with the file's bytes followed by two zero bytes, or NULL.
const char* HandOut(const std::string& name) {
  const EmbeddedFile* file = FindFile(name);
  if (!file) return nullptr;
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[file->size + 2]);
  if (!buffer) return nullptr;
  std::memcpy(buffer.get(), file->data, file->size);
  buffer[file->size] = 0;
  buffer[file->size + 1] = 0;
  std::lock_guard<std::mutex> lock(g_bufferLock);
  HandedOut().push_back(std::move(buffer));
  return HandedOut().back().get();
}

// Texts exist in English (1033) and Chinese (2052); every other language reads English.
const char* HandOutText(const char* resource) {
  const char* language = InterfaceLanguage() == 2052 ? "2052" : "1033";
  return HandOut(std::string(resource) + "." + language + ".xml");
}

}  // namespace

VV_EXPORT const char* GetModuleIdentifier(int* series) {
  if (series) *series = VV_SERIES_NUMBER;
  return HandOut("MODULE_IDENTIFIER.txt");
}

VV_EXPORT const char* ReadHardwareInfo() { return HandOutText("HARDWARE_CONFIG"); }

VV_EXPORT const char* ReadIstructionInfo() { return HandOutText("INSTRUCTION_DESCRIB"); }

VV_EXPORT const char* ReadSpecModalInfo() { return HandOutText("SPECIAL_MODULES"); }
