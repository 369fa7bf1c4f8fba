// The model description of the controller a record came from, and the
// property list of the information dialog built from both.
#pragma once
#include <wx/string.h>

#include <vector>

#include "online/ControllerInfoText.h"

class IHardwareQueryer;

struct tagInfoProperty {
  wxString strName, strValue;
};
struct tagInfoGroup {
  wxString strCaption;
  std::vector<tagInfoProperty> properties;
};

// Opens the model library whose id is the record's type id; without one
// the name is "Unknown" and nothing is described.
class CInfoModel {
 public:
  explicit CInfoModel(const tagZRDInfo& info);
  ~CInfoModel();
  CInfoModel(const CInfoModel&) = delete;
  CInfoModel& operator=(const CInfoModel&) = delete;

  const wxString& Name() const { return m_strName; }
  RunInfoLookup Lookup() const;
  std::vector<tagInfoGroup> Groups() const;

 private:
  const tagZRDInfo& m_info;
  wxString m_strName;
  IHardwareQueryer* m_hardware = nullptr;
};
