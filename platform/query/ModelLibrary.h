// One loaded controller model library and its four exports. Not thread-safe
// by itself: CModelCatalog serialises every call.
#pragma once
#include <memory>
#include <optional>
#include <string>

enum class EnumModelText { Hardware, Instructions, SpecModules };

class CModelLibrary {
 public:
  // Loads the library at `path`; null when it cannot be loaded or is not a
  // model library (no identifier export or no identifier).
  static std::unique_ptr<CModelLibrary> Open(const std::string& path);
  ~CModelLibrary();
  CModelLibrary(const CModelLibrary&) = delete;
  CModelLibrary& operator=(const CModelLibrary&) = delete;

  int Series() const { return m_series; }
  const std::string& SeriesName() const { return m_seriesName; }

  // The text the export hands out now (in the process's interface language),
  // or nothing when the library does not carry it.
  std::optional<std::string> Read(EnumModelText which) const;

 private:
  using TextExport = const char* (*)();
  CModelLibrary() = default;

  void* m_handle = nullptr;
  int m_series = 0;
  std::string m_seriesName;
  TextExport m_readHardware = nullptr;
  TextExport m_readInstructions = nullptr;
  TextExport m_readSpecModules = nullptr;
};
