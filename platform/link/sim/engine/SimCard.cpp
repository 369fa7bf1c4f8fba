/*
 * Copies the controller's stored files to and from a folder, with a list file that says which of
 * them belong to the saved program. Save writes the files and then the list; Load starts from the
 * list and reads just what it names. Both insist on the UCD file and report an outcome code
 * instead of throwing. Format takes the same names away again.
 */
#include "platform/link/sim/engine/SimCard.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "platform/base/FileBytes.h"

namespace {
// Indexed by EnumSimFile, so the order must follow that enum.
const char* const kFileNames[SIM_FILE_COUNT] = {"PLCAPP.UCD", "PLCAPP.POU", "PLCAPP.GVT",
                                                "PLCAPP.SSC", "PLCAPP.DB",  "DatBlock.DB"};
const char kListName[] = "PLCAPP.DOWNLOAD";
}  // namespace

const char* g_fSimFileName(EnumSimFile file) { return kFileNames[file]; }

bool CSimCard::IsPresent() const { return !m_folder.empty() && wxFileName::DirExists(m_folder); }

int CSimCard::Save(const SimFileSet& files) const {
  if (!IsPresent()) return SIM_CARD_NONE;
  if (!files[SIM_FILE_UCD]) return SIM_CARD_FAILED;  // nothing worth a card
  std::string list;
  wxString error;
  for (int k = 0; k < SIM_FILE_COUNT; ++k) {
    // Skips absent files only; one that is stored but empty is written and listed. A file left
    // over from an earlier save stays in the folder, but Load ignores it because the new list does
    // not name it.
    if (!files[k]) continue;
    if (!g_fWriteFileAtomic(wxFileName(m_folder, kFileNames[k]).GetFullPath(), *files[k], &error))
      return SIM_CARD_FAILED;
    list += kFileNames[k];
    list += '\n';
  }
  // The list goes last: a card without it holds no complete program.
  const std::vector<uint8_t> listBytes(list.begin(), list.end());
  if (!g_fWriteFileAtomic(wxFileName(m_folder, kListName).GetFullPath(), listBytes, &error))
    return SIM_CARD_FAILED;
  return SIM_CARD_DONE;
}

int CSimCard::Load(SimFileSet* files) const {
  if (!IsPresent()) return SIM_CARD_NONE;
  std::vector<uint8_t> listBytes;
  wxString error;
  const wxString listPath = wxFileName(m_folder, kListName).GetFullPath();
  if (!wxFileName::FileExists(listPath)) return SIM_CARD_NO_DOWNLOAD;
  if (!g_fReadFileBytes(listPath, &listBytes, &error)) return SIM_CARD_FAILED;
  SimFileSet loaded;
  const wxString list(reinterpret_cast<const char*>(listBytes.data()), wxConvUTF8, listBytes.size());
  // wxTOKEN_STRTOK drops empty tokens, so CR LF line ends and blank lines do no harm.
  wxStringTokenizer lines(list, "\r\n", wxTOKEN_STRTOK);
  while (lines.HasMoreTokens()) {
    const wxString name = lines.GetNextToken();
    int found = -1;
    for (int k = 0; k < SIM_FILE_COUNT; ++k)
      if (name == kFileNames[k]) found = k;
    // One unknown name refuses the whole card, and no path outside the known names is opened.
    if (found < 0) return SIM_CARD_FILE_BAD;
    // The entry must exist before the read, which fills it in place; an empty file thus loads as
    // stored and empty.
    loaded[found].emplace();
    if (!g_fReadFileBytes(wxFileName(m_folder, name).GetFullPath(), &*loaded[found], &error))
      return SIM_CARD_FILE_BAD;
  }
  if (!loaded[SIM_FILE_UCD]) return SIM_CARD_FILE_BAD;
  *files = std::move(loaded);
  return SIM_CARD_DONE;
}

bool CSimCard::Format() const {
  if (!IsPresent()) return false;
  bool ok = true;
  auto remove = [&](const char* name) {
    const wxString path = wxFileName(m_folder, name).GetFullPath();
    if (wxFileName::FileExists(path) && !wxRemoveFile(path)) ok = false;
  };
  // The list goes first, so a format that stops halfway leaves no list pointing at missing files.
  remove(kListName);
  for (const char* name : kFileNames) remove(name);
  return ok;
}
