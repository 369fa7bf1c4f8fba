/*
 * Offers "*.sfr" and "*.*" as filters and loops in ChoosePath over showing the dialog, reading the
 * path and checking the name, so `path` is written only on success.
 */
#include "app/project/CustomSaveDlg.h"

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/project/SaveAsCheck.h"

namespace {
constexpr int IDS_SAVE_PROJECT_AS = 64408;
}

CCustomSaveDlg::CCustomSaveDlg(wxWindow* parent, const wxString& initialFolder)
    : wxFileDialog(parent, CResString(IDS_SAVE_PROJECT_AS), initialFolder, wxEmptyString,
                   CResString(64100) + "|*.sfr|" + CResString(61442) + "|*.*", wxFD_SAVE) {
  SetFilterIndex(0);
}

bool CCustomSaveDlg::ChoosePath(wxString* path) {
  for (;;) {
    if (g_fUserInteraction().RunModal(*this) != wxID_OK) return false;
    // Before the native chooser was shown (a scripted run) only the folder
    // and the name are known.
    wxString chosen = GetPath();
    if (chosen.empty() && !GetFilename().empty())
      chosen = GetDirectory() + wxFILE_SEP_PATH + GetFilename();
    // OK without any name shows the dialog again; only leaving it otherwise returns false.
    if (chosen.empty()) continue;
    if (g_fCheckSaveAsName(chosen)) {
      *path = chosen;
      return true;
    }
  }
}
