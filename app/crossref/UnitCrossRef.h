// The step every editor's save takes: renew one unit's entries in the
// project's cross reference with that editor's builder, then write the
// cross-reference file.
#pragma once
#include <wx/string.h>

#include <functional>

class CAppServices;
class CCrossRefData;
class CGVTList;
class ICompileExecuter;

using UnitCrossRefBuilder =
    std::function<void(CCrossRefData* data, const wxString& fileName, ICompileExecuter* verifier,
                       const CGVTList* globals)>;

// False when the cross-reference file could not be written (the reason in
// `error` when given); true also when no project data is open.
bool g_fRenewUnitCrossRef(CAppServices* services, const wxString& unitPath,
                          const UnitCrossRefBuilder& build, wxString* error = nullptr);
