#include "app/startup/RecentProjectOpen.h"

#include "app/services/AppServices.h"
#include "app/startup/RecentProjects.h"

bool g_fOpenRecentProject(CAppServices& services, std::size_t index, bool busy) {
  CRecentProjectList* recent = services.GetRecentList();
  if (!recent) return false;
  const wxString openPath = services.IsProjectOpen() ? services.GetProjectFilePath() : wxString();
  return recent->OpenEntry(index, busy, openPath,
                           [&services](const wxString& path) { return services.OpenProjectPath(path); });
}
