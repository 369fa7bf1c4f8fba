// Precompiled header for window code (the full toolkit).
#pragma once
#include "pch_base.h"
#include <wx/wx.h>
#include <wx/aui/aui.h>
#include <wx/docview.h>
#include <wx/grid.h>
#include <wx/stc/stc.h>
#include <wx/propgrid/propgrid.h>
