// Precompiled header for libraries that use wxBase only.
#pragma once
#include <wx/arrstr.h>
#include <wx/config.h>
#include <wx/event.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/string.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
