// The find sheet's requests on a chart: find next and replace (wrapping
// through the document's matches), replace all, go to a row.
#pragma once
#include "editors/ld/view/LDViewSearch.h"

class CSFCDoc;
class CSFCViewLogic;

// Handles one request (EnumFindRequest); messages are owned by `owner`.
void g_fHandleSFCFindRequest(CSFCViewLogic& logic, CSFCDoc& doc, int request, const tagLDFindOptions& options,
                             wxWindow* owner);
