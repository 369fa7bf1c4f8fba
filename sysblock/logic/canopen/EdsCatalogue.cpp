/*
 * Keeps a project folder of description files and the catalogue parsed from it in step, with the
 * file name as the key to both. Seeding creates and fills the folder, so it belongs before
 * loading, which parses what lies there. Import and delete then change folder and catalogue
 * together.
 */
#include "sysblock/logic/canopen/EdsCatalogue.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <filesystem>
#include <vector>

#include "platform/base/FileBytes.h"

namespace canopen {

namespace {

// A folder that cannot be opened gives an empty list, because the error code form of the iterator
// then starts at its end. The extension matches in any case, so "A.EDS" counts.
std::vector<wxString> EdsFilesIn(const wxString& dir) {
  std::vector<wxString> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir.utf8_string(), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const wxString name = wxString::FromUTF8(entry.path().filename().string());
    if (name.Lower().EndsWith(".eds")) names.push_back(name);
  }
  return names;
}

wxString EdsPathIn(const wxString& dir, const wxString& name) {
  return wxFileName(dir, name).GetFullPath();
}

bool CopyEdsFile(const wxString& from, const wxString& to, wxString* error) {
  std::vector<uint8_t> bytes;
  return g_fReadFileBytes(from, &bytes, error) && g_fWriteFileAtomic(to, bytes, error);
}

}  // namespace

bool SeedProjectDescriptions(const wxString& configDir, const wxString& tempDir, wxString* error) {
  std::error_code ec;
  std::filesystem::create_directories(tempDir.utf8_string(), ec);
  // The folder's existence decides, not the result of creating it; the error code just supplies
  // the message.
  if (!wxDirExists(tempDir)) {
    *error = g_fCannotReadText(tempDir, ec.message());
    return false;
  }
  const wxString ini = EdsPathIn(tempDir, kEdsConfigName);
  CEdsCfgData config;
  // A missing or unreadable ini counts as "FALSE", which means the first run.
  wxString isNew = "FALSE";
  if (wxFileExists(ini) && config.LoadCfgData(ini.utf8_str())) {
    config.SetGroupStr("EDSConfig");
    config.GetStrData("IsNew", isNew);
  }
  if (isNew == "TRUE") return true;
  if (isNew == "FALSE") {
    const std::string text = "[EDSConfig]\nIsNew=TRUE\n";
    if (!g_fWriteFileAtomic(ini, std::vector<uint8_t>(text.begin(), text.end()), error)) return false;
  }
  for (const wxString& name : EdsFilesIn(configDir))
    if (!CopyEdsFile(EdsPathIn(configDir, name), EdsPathIn(tempDir, name), error)) return false;
  return true;
}

void LoadCatalogue(const wxString& tempDir, EdsCatalogue& catalogue) {
  for (const wxString& name : EdsFilesIn(tempDir)) {
    // Loaded entries are kept as they are, so a second call parses just the new files and pointers
    // to the old descriptions stay valid.
    if (catalogue.count(name)) continue;
    auto eds = std::make_unique<CEdsCfgData>();
    eds->LoadCfgData(EdsPathIn(tempDir, name).utf8_str());
    catalogue.emplace(name, std::move(eds));
  }
}

ImportResult ImportDescription(const wxString& chosenPath, const wxString& tempDir, EdsCatalogue& catalogue,
                               wxString* error) {
  wxFileName chosen(chosenPath);
  chosen.MakeAbsolute();
  const wxString name = chosen.GetFullName();
  const wxString destination = EdsPathIn(tempDir, name);
  // The path was made absolute above so that a relative choice can match too; letter case is
  // ignored.
  if (chosen.GetFullPath().IsSameAs(destination, false)) return ImportResult::FromTemp;
  std::vector<uint8_t> bytes;
  if (!g_fReadFileBytes(chosenPath, &bytes, error)) return ImportResult::Failed;
  // Parsing comes before writing, so a damaged file reaches neither the folder nor the catalogue.
  auto parsed = std::make_unique<CEdsCfgData>();
  if (!parsed->ParseText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    *error = g_fCannotReadText(chosenPath, parsed->ErrorText());
    return ImportResult::Damaged;
  }
  if (!g_fWriteFileAtomic(destination, bytes, error)) return ImportResult::Failed;
  const auto existing = catalogue.find(name);
  // The new content moves into the existing object, so a pointer to this description stays valid
  // and sees the new data.
  if (existing != catalogue.end()) {
    *existing->second = std::move(*parsed);
    return ImportResult::Reparsed;
  }
  catalogue.emplace(name, std::move(parsed));
  return ImportResult::Added;
}

void DeleteDescription(const wxString& name, const wxString& tempDir, EdsCatalogue& catalogue) {
  // An unknown name leaves the disk alone. For a known one the erase destroys the description, so
  // pointers to it must no longer be used.
  if (catalogue.erase(name) == 0) return;
  std::error_code ec;
  std::filesystem::remove(EdsPathIn(tempDir, name).utf8_string(), ec);
}

}  // namespace canopen
