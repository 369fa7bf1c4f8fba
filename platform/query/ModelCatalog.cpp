/*
 * Turns a folder and file name into parsed model data, doing the slow work once. Public calls take
 * m_lock and then use the private helpers, which expect it to be held. ListLocked opens libraries
 * and decides which are listed, FindLocked picks one from that listing, and Parsed reads and
 * parses a text on first request. Failures are cached like successes, so a file replaced on disk
 * is not noticed while the process runs.
 */
#include "platform/query/ModelCatalog.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/InterfaceLanguage.h"
#include "platform/query/HardwareModel.h"
#include "platform/query/InstructionQueryer.h"
#include "platform/query/SpecModuleSet.h"

CModelCatalog& CModelCatalog::Instance() {
  static CModelCatalog catalog;
  return catalog;
}

int CModelCatalog::TextLanguage() {
  return g_fIsInterfaceChinese() ? LANGID_CHINESE_PRC : LANGID_ENGLISH_US;
}

// The returned pointers stay valid because std::map does not move its nodes and no entry is
// erased. A folder that cannot be opened gives an empty list.
std::vector<std::pair<wxString, CModelCatalog::Library*>> CModelCatalog::ListLocked(
    const wxString& folder, const wxString* upTo, std::size_t most) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(folder.utf8_string()), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().extension() == ".so" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the choice between files of one series
  // repeatable.
  std::sort(files.begin(), files.end());

  std::vector<std::pair<wxString, Library*>> found;
  std::vector<int> seriesSeen;
  for (const fs::path& file : files) {
    if (found.size() >= most) break;
    const wxString name = wxString::FromUTF8(file.filename().string());
    // The absolute, normalised path makes "lib/../lib/a.so" and "lib/a.so" share one entry.
    const std::string key = fs::absolute(file, ec).lexically_normal().string();
    auto [entry, added] = m_libraries.try_emplace(key);
    Library& library = entry->second;
    if (added) {
      // A failed load is kept as a null library, so the file is not tried again at the next
      // listing.
      library.library = CModelLibrary::Open(key);
      library.strFile = name;
    }
    if (library.library) {
      const int series = library.library->Series();
      // If a.so and b.so both report series 3, only a.so is listed; b.so stays loaded but
      // unlisted.
      if (std::find(seriesSeen.begin(), seriesSeen.end(), series) == seriesSeen.end()) {
        seriesSeen.push_back(series);
        found.emplace_back(library.strFile, &library);
      }
    }
    // Whether a file is listed depends only on the files before it: the
    // libraries after it need not be loaded.
    if (upTo && name == *upTo) break;
  }
  return found;
}

namespace {
tagZrdLib Record(const wxString& file, const CModelLibrary& library) {
  tagZrdLib record;
  record.nSeries = library.Series();
  record.strSeriesName = wxString::FromUTF8(library.SeriesName());
  record.strModelFile = file;
  return record;
}
}  // namespace

std::vector<tagZrdLib> CModelCatalog::List(const wxString& folder) {
  std::lock_guard lock(m_lock);
  std::vector<tagZrdLib> libs;
  for (const auto& [file, library] : ListLocked(folder))
    libs.push_back(Record(file, *library->library));
  return libs;
}

std::optional<tagZrdLib> CModelCatalog::First(const wxString& folder) {
  std::lock_guard lock(m_lock);
  const auto listed = ListLocked(folder, nullptr, 1);
  if (listed.empty()) return std::nullopt;
  return Record(listed.front().first, *listed.front().second->library);
}

CModelCatalog::Library* CModelCatalog::FindLocked(const wxString& folder,
                                                  const wxString& modelFile) {
  // Only a file of the folder's own listing is ever used: the name is
  // compared, never joined to a path.
  const auto listed = ListLocked(folder, &modelFile);
  // The listing stops at modelFile, so if it is listed it is the last record. If its series was
  // already taken by an earlier file, the last record is another file and the result is null.
  if (!listed.empty() && listed.back().first == modelFile) return listed.back().second;
  return nullptr;
}

// The lock is held through reading and parsing, so a second thread asking for the same text waits
// and then gets the finished result.
std::shared_ptr<const void> CModelCatalog::Parsed(const wxString& folder,
                                                  const wxString& modelFile,
                                                  EnumModelText which) {
  std::lock_guard lock(m_lock);
  Library* library = FindLocked(folder, modelFile);
  if (!library) return nullptr;
  const int language = TextLanguage();
  ParsedText& parsed = library->parsed[{which, language}];
  if (parsed.bRead) return parsed.data;
  // Set before the work, so that a missing or malformed text is also remembered and later calls
  // return null at once.
  parsed.bRead = true;

  const std::optional<std::string> text = library->library->Read(which);
  // A text the library does not carry is no parse error and leaves m_lastError as it was.
  if (!text) return nullptr;
  wxString error;
  switch (which) {
    case EnumModelText::Hardware:
      parsed.data = g_fParseHardwareModel(*text, &error);
      break;
    case EnumModelText::Instructions:
      parsed.data = g_fParseInstructionSet(*text, &error);
      break;
    case EnumModelText::SpecModules:
      parsed.data = g_fParseSpecModuleSet(*text, &error);
      break;
  }
  if (!parsed.data) {
    if (error.empty()) error = "not readable";
    m_lastError = wxString::Format("%s (%d): %s", library->strFile, language, error);
  }
  return parsed.data;
}

std::shared_ptr<const CHardwareModel> CModelCatalog::Hardware(const wxString& folder,
                                                              const wxString& modelFile) {
  // The cast back from void is correct because `which` selects both the cache slot and the parser
  // that filled it; the two must stay paired here and in the getters below.
  return std::static_pointer_cast<const CHardwareModel>(
      Parsed(folder, modelFile, EnumModelText::Hardware));
}

std::shared_ptr<const CInstructionSetData> CModelCatalog::InstructionSet(
    const wxString& folder, const wxString& modelFile) {
  return std::static_pointer_cast<const CInstructionSetData>(
      Parsed(folder, modelFile, EnumModelText::Instructions));
}

std::shared_ptr<const CSpecModuleSet> CModelCatalog::SpecModules(const wxString& folder,
                                                                 const wxString& modelFile) {
  return std::static_pointer_cast<const CSpecModuleSet>(
      Parsed(folder, modelFile, EnumModelText::SpecModules));
}

wxString CModelCatalog::LastError() {
  std::lock_guard lock(m_lock);
  return m_lastError;
}
