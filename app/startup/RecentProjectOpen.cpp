/*
 * Connects the recent list to the application's project: the list decides whether an entry may be
 * opened, and the callback given to it saves, closes and opens.
 */
#include "app/startup/RecentProjectOpen.h"

#include "app/services/AppServices.h"
#include "app/startup/RecentProjects.h"

bool g_fOpenRecentProject(CAppServices& services, std::size_t index, bool busy) {
  CRecentProjectList* recent = services.GetRecentList();
  if (!recent) return false;
  // An empty path tells OpenEntry that there is no open project to compare with.
  const wxString openPath = services.IsProjectOpen() ? services.GetProjectFilePath() : wxString();
  return recent->OpenEntry(index, busy, openPath, [&services](const wxString& path) {
    // Kept, not failed: the listed project was never tried.
    if (services.IsProjectOpen()) {
      // Saving comes before closing, so a refusal leaves the open project untouched.
      if (!services.SaveModifiedProject()) return EnumRecentOpen::Declined;
      services.CloseProject(false, true);
    }
    return services.OpenProjectPath(path) ? EnumRecentOpen::Opened : EnumRecentOpen::Failed;
  });
}
