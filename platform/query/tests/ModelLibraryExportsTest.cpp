// The four exports of the built model libraries, called as a loader would.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/testing/TempFolder.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

using TextExport = const char* (*)();
using IdentifierExport = const char* (*)(int*);

// Loads the built model libraries with dlopen and calls their exports through plain function
// pointers. LoadedLibrary holds the handle for one scope, and the tests look exports up by name
// through it. Text pointers are read only while their library is loaded, since unloading is
// expected to free them. The tests cover separate buffers per call, the series identifier, the
// choice of language, an absent resource and the memory given back after dlclose.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW)) {}
  ~LoadedLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  bool ok() const { return m_handle != nullptr; }
  template <typename F>
  F Export(const char* name) const {
    // dlsym gives a null pointer for a name the library does not export, and Text() turns that
    // into a null text.
    return reinterpret_cast<F>(dlsym(m_handle, name));
  }
  const char* Text(const char* name) const {
    auto read = Export<TextExport>(name);
    return read ? read() : nullptr;
  }

 private:
  void* m_handle;
};

const char* const kTextExports[] = {"ReadHardwareInfo", "ReadSpecModalInfo"};

TEST(ModelLibraryExports, TwoCallsGiveTwoBuffersWithEqualContent) {
  for (const char* series : kSeries) {
    LoadedLibrary library(ModelLibraryPath(series));
    ASSERT_TRUE(library.ok()) << series << ": " << dlerror();
    for (const char* name : kTextExports) {
      const char* first = library.Text(name);
      const char* second = library.Text(name);
      ASSERT_NE(first, nullptr) << series << " " << name;
      ASSERT_NE(second, nullptr) << series << " " << name;
      // Pointers are compared here and characters on the next line: the second call must neither
      // reuse nor disturb the first buffer.
      EXPECT_NE(first, second) << series << " " << name;
      EXPECT_STREQ(first, second) << series << " " << name;
    }
  }
}

TEST(ModelLibraryExports, IdentifierIsTerminatedAndGivesTheSeriesNumber) {
  const struct {
    const char* series;
    int number;
  } cases[] = {{"HX5", 10}, {"HX5S", 11}, {"HX5E", 12}};
  for (const auto& c : cases) {
    LoadedLibrary library(ModelLibraryPath(c.series));
    ASSERT_TRUE(library.ok()) << c.series;
    // No row expects -1, so a number the export failed to write shows up.
    int number = -1;
    const char* identifier = library.Export<IdentifierExport>("GetModuleIdentifier")(&number);
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(std::strlen(identifier), std::strlen(c.series));
    EXPECT_STREQ(identifier, c.series);
    EXPECT_EQ(number, c.number) << c.series;
  }
}

TEST(ModelLibraryExports, TextsFollowTheInterfaceLanguageAndDeclareUtf8) {
  const struct {
    int language;
    const char* expected;
  } cases[] = {
      {LANGID_ENGLISH_US, "X0 input rising edge interrupt"},
      {LANGID_CHINESE_PRC, "X0输入上升沿中断"},
      {3082, "X0 input rising edge interrupt"},  // any other language reads English
  };
  // One loaded library serves all three languages, so the text has to be picked at each call and
  // not at load time.
  LoadedLibrary library(ModelLibraryPath("HX5"));
  ASSERT_TRUE(library.ok());
  for (const auto& c : cases) {
    ScopedInterfaceLanguage language(c.language);
    const std::string text = library.Text("ReadHardwareInfo");
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.language;
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << c.language;
  }
}

TEST(ModelLibraryExports, MissingResourceGivesNullAndTheOthersStillAnswer) {
  LoadedLibrary library((g_fGetModulePath() + "testmodels/HX5.so").utf8_string());
  ASSERT_TRUE(library.ok()) << dlerror();
  EXPECT_EQ(library.Text("ReadSpecModalInfo"), nullptr);
  const char* hardware = library.Text("ReadHardwareInfo");
  ASSERT_NE(hardware, nullptr);
  EXPECT_NE(std::strstr(hardware, "<HARDWAREDEF>"), nullptr);
  int number = 0;
  EXPECT_STREQ(library.Export<IdentifierExport>("GetModuleIdentifier")(&number), "HX5");
  EXPECT_EQ(number, 10);
}

// Every series frees what it handed out when it is unloaded, not at process end.
TEST(ModelLibraryExports, UnloadFreesEveryBufferHandedOut) {
  for (const char* series : kSeries) {
    // A private copy: a library of its own, whatever else has the original loaded.
    TempFolder folder;
    const auto copy = folder / (std::string(series) + ".so");
    std::filesystem::copy_file(ModelLibraryPath(series), copy);
    // Taken after the copy is made, so that the difference covers only loading, calling and
    // unloading. uordblks is the number of heap bytes in use.
    const size_t before = mallinfo2().uordblks;
    size_t handedOut = 0;
    {
      LoadedLibrary library(copy.string());
      ASSERT_TRUE(library.ok()) << series;
      for (int i = 0; i < 40; ++i) handedOut += std::strlen(library.Text("ReadHardwareInfo"));
    }
    const size_t after = mallinfo2().uordblks;
    // Makes sure enough was handed out for the next check to mean something.
    EXPECT_GT(handedOut, 400000u);
    // A tenth is left for other allocations: with 400000 bytes handed out the heap may grow by
    // less than 40000, while kept buffers would add the full amount.
    EXPECT_LT(after, before + handedOut / 10) << series << ": " << (after - before) << " bytes kept";
  }
}

}  // namespace
