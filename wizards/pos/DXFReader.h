// Reads the path of a drawing in the ASCII DXF exchange format: the lines,
// arcs and polylines of its ENTITIES section become positioning segments
// (drawing units taken as pulses). Our own small reader: the few entities
// needed do not justify a library.
#pragma once
#include <wx/string.h>

#include <memory>

#include "platform/datamodel/wizard/WizardRecords.h"

struct tagDXFReadResult {
  // The segments keyed 0, 1, 2, ... in drawing order; null when the file
  // could not be read at all.
  std::unique_ptr<tagPOSConfigData> config;
  int droppedOutOfRange = 0;  // entities whose numbers no int holds
  bool incomplete = false;    // the file ended inside its entities
};

class CReadDXF {
 public:
  // Files above this size are refused unread.
  static constexpr long long kMaxFileBytes = 64LL * 1024 * 1024;
  // A regular file of at most kMaxFileBytes, in ASCII DXF.
  static tagDXFReadResult ReadFile(const wxString& path);
  // The same from the file's text.
  static tagDXFReadResult ReadText(const std::string& text);
};
