// The program's version information, as the update server lists it
// (docs/UPDATE_INFORMATION.md gives the text format). Created by
// IQueryerCreater::CreateVersionConfigQueryer, freed with Release().
#pragma once
#include <wx/arrstr.h>

class IVersionConfigQueryer {
 public:
  virtual void Release() = 0;
  // The newest version, the set-up program's address, then one
  // "key|version|address" line per further entry, in the text's order.
  // Lines that fit none of these are left out; fewer than two entries mean
  // the text names no release.
  virtual void GetVersionList(wxArrayString* list) const = 0;

 protected:
  virtual ~IVersionConfigQueryer() = default;
};
