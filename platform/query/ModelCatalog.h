// The process-wide cache of the model libraries of a folder. Each library is
// loaded once; each of its texts is read once per interface language and
// parsed once; the parsed data is shared by every queryer made from it.
// Thread-safe.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/query/IQueryerCreater.h"
#include "platform/query/ModelLibrary.h"

class CHardwareModel;
class CInstructionSetData;
class CSpecModuleSet;

class CModelCatalog {
 public:
  static CModelCatalog& Instance();

  // One record per series found in `folder` (files "*.so" that are model
  // libraries), ordered by file name; the first file of a series wins.
  std::vector<tagZrdLib> List(const wxString& folder);
  // The first record of List(folder); the libraries after it stay unloaded.
  std::optional<tagZrdLib> First(const wxString& folder);

  // The language the libraries hand their texts out in now: 2052 or 1033
  // (the interface language; it changes only at start-up).
  static int TextLanguage();

  // The parsed texts, in TextLanguage(), of the library that List(folder)
  // names `modelFile`; null when the file is not listed, the library does not
  // carry the text, or the text is malformed (see LastError).
  std::shared_ptr<const CHardwareModel> Hardware(const wxString& folder, const wxString& modelFile);
  std::shared_ptr<const CInstructionSetData> InstructionSet(const wxString& folder,
                                                            const wxString& modelFile);
  std::shared_ptr<const CSpecModuleSet> SpecModules(const wxString& folder,
                                                    const wxString& modelFile);

  // Why the last text that failed to parse was refused (library and reason).
  wxString LastError();

 private:
  struct ParsedText {
    bool bRead = false;  // read and parsed (successfully or not)
    std::shared_ptr<const void> data;
  };
  struct Library {
    std::unique_ptr<CModelLibrary> library;  // null: not a model library
    wxString strFile;
    // (text, language) -> parsed data
    std::map<std::pair<EnumModelText, int>, ParsedText> parsed;
  };

  CModelCatalog() = default;
  // The listing of `folder`, loading libraries only as far as needed: up to
  // the file named `upTo` when given, and for at most `most` records.
  std::vector<std::pair<wxString, Library*>> ListLocked(const wxString& folder,
                                                        const wxString* upTo = nullptr,
                                                        std::size_t most = SIZE_MAX);
  Library* FindLocked(const wxString& folder, const wxString& modelFile);
  std::shared_ptr<const void> Parsed(const wxString& folder, const wxString& modelFile,
                                     EnumModelText which);

  std::mutex m_lock;
  std::map<std::string, Library> m_libraries;  // by full path
  wxString m_lastError;
};
