// File > Program File Export... and Program File Import... save the project,
// then run their dialogs.
#include <gtest/gtest.h>

#include "app/exportimport/ExportPrgDlg.h"
#include "app/exportimport/ImportPrgDlg.h"
#include "ProjectWorkspaceFixture.h"

namespace {

TEST_F(ProjectWorkspace, ExportAndImportCommandsSaveTheProjectThenOpenTheirDialogs) {
  NewProject("Library");
  // Each command id is paired with a test for its dialog class; the lambdas capture nothing, so
  // they convert to plain function pointers.
  const struct {
    int command;
    bool (*isItsDialog)(wxDialog&);
  } cases[] = {
      {33032, [](wxDialog& d) { return dynamic_cast<CExportPrgdlg*>(&d) != nullptr; }},
      {33031, [](wxDialog& d) { return dynamic_cast<CImportPrgDlg*>(&d) != nullptr; }},
  };
  for (const auto& c : cases) {
    // Set in each pass, as the save of the first pass clears the flag. The check sits inside the
    // dialog callback because afterwards it could not tell a save before the dialog from one after
    // it.
    app_.SetProjectModified(true);
    bool shown = false;
    ui_.QueueDialog([&](wxDialog& d) {
      shown = c.isItsDialog(d);
      EXPECT_FALSE(app_.GetProjCenter()->IsModified()) << "saved before the dialog opens";
      return wxID_OK;
    });
    wxCommandEvent command(wxEVT_MENU, c.command);
    frame_->ProcessWindowEvent(command);
    EXPECT_TRUE(shown) << c.command;
    EXPECT_TRUE(ui_.Messages().empty()) << c.command;
  }
}

}  // namespace
