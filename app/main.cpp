// The program's entry point.
#include "app/startup/WendralApp.h"

wxIMPLEMENT_APP(CWendralApp);
