/*
 * Opens a project in two stages: the project itself at once, its main unit from the event loop
 * after the frame has been repainted.
 */
#include "app/startup/StartProject.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "app/services/AppServices.h"

bool g_fOpenStartProject(CAppServices& services, const wxString& path, wxWindow* frame,
                         std::function<void()> unitOpened) {
  services.SetMainUnitOpenedLater(true);
  const bool opened = services.OpenProjectPath(path);
  // Reset before the result is tested, so a failed open does not leave the flag set.
  services.SetMainUnitOpenedLater(false);
  if (!opened) return false;
  if (frame) frame->Update();
  // The services are captured by reference and must still exist when the call runs.
  wxTheApp->CallAfter([&services, path, done = std::move(unitOpened)] {
    // Unless the project was closed or another one opened meanwhile.
    if (services.IsProjectOpen() && services.GetProjectFilePath() == path) {
      wxBusyCursor wait;
      services.OpenProjectFile(1);
    }
    // Runs even when the unit was skipped, but not after a failed open.
    if (done) done();
  });
  return true;
}
