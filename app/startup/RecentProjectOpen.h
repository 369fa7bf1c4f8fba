// The recent-project commands (57616 + n) against the application's project.
#pragma once
#include <cstddef>

class CAppServices;

// Opens entry `index` of the services' recent list: ignored while `busy`,
// nothing for the project already open, otherwise the project is opened and
// an entry that cannot be opened leaves the list. True when a project was
// opened.
bool g_fOpenRecentProject(CAppServices& services, std::size_t index, bool busy);
