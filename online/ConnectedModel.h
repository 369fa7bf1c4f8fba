// Which model the connected controller is, and whether it is the project's.
#pragma once
#include <wx/string.h>

#include "platform/link/LinkTypes.h"

// The series name of a controller type id among the supported model
// libraries; false when none has that id.
bool g_fModelOfTypeId(int typeId, wxString* model);

// Reads the controller's information record and its model. False after the
// output line (read failed) or the warning 63059 (unknown type id).
bool g_fReadConnectedModel(wxString* model, tagZRDInfo* info = nullptr);

// True when the controller is of the project's model; else warns 62831
// with both names.
bool g_fCheckConnectedModel(const wxString& projectModel, const wxString& controllerModel);
