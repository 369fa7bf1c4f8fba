/*
 * Gives the usage document class its wxWidgets run-time class information.
 */
#include "tables/usage/UsageDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCRTUsageDoc, CMDIDocBase);
