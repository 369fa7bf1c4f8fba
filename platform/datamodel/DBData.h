// The project's data block (DatBlock.DB): lines of element addresses with
// their values and comments, plus the bookmark (1) and error (0x10000)
// markers of its editor.
#pragma once
#include "platform/datamodel/TextBaseData.h"

constexpr int MARKER_BOOKMARK = 1;
constexpr int MARKER_ERROR = 0x10000;

class CDBData : public CTextBaseData {
 protected:
  const char* GetFileKind() const override { return "DB  "; }
};
