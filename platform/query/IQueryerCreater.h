// Creates the queryers over the model libraries in the Config folder.
// Made on the stack for each use.
#pragma once
#include <wx/string.h>

#include <vector>

class IHardwareQueryer;
class IInstructionQueryer;
class ISpecModalQueryer;
class IDorvikQueryer;
class IProjectQueryer;
class IVersionConfigQueryer;

// One supported controller series.
struct tagZrdLib {
  int nSeries = 0;         // series number
  wxString strSeriesName;  // "HX5", "HX5E", "HX5S"
  wxString strModelFile;   // the project's "HardwareFile" value
};

class IQueryerCreater {
 public:
  // Lists the model libraries of `folder` (one record per series). Returns 0
  // when one or more were found; otherwise the string id 62177, to be shown
  // with "Config".
  int SupportedQuery(const wxString& folder, std::vector<tagZrdLib>* libs);
  // The first record SupportedQuery would list, without loading the
  // libraries after it; the same result codes.
  int FirstSupportedQuery(const wxString& folder, tagZrdLib* lib);
  // Non-zero when both queryers were created for a model file that
  // SupportedQuery lists. Nothing is ever loaded from any other path.
  int CreateZRDQueryer(const wxString& modelFile, IHardwareQueryer*& hardware,
                       IInstructionQueryer*& instructions);
  int CreateSpecModalQueryer(const wxString& modelFile, ISpecModalQueryer*& queryer);
  // Non-zero with a queryer over the project file at `path`, or over a new,
  // empty document when `path` is empty. Zero when the file cannot be read,
  // with the reason in `error` when given.
  int CreateProjectQueryer(const wxString& path, IProjectQueryer*& queryer,
                           wxString* error = nullptr);
  // Non-zero with a queryer over the power-budget module data `text` (the
  // "AMP_DEFINE" XML). Zero when the text is not well-formed module data,
  // with the reason in `error` when given.
  int CreateDorvikQueryer(const wxString& text, IDorvikQueryer*& queryer,
                          wxString* error = nullptr);
  // A queryer over the program's version information `text` (the update
  // server's answer); null when the text cannot be version information.
  IVersionConfigQueryer* CreateVersionConfigQueryer(const wxString& text);
};
