// Power-budget data of the controller series: main modules with the currents
// they supply, extension modules with the currents they draw. Created by
// IQueryerCreater::CreateDorvikQueryer, freed with Release(), never deleted.
// Every call returns true on success.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class IDorvikQueryer {
 public:
  virtual void Release() = 0;
  // The series names, in data order.
  virtual bool GetSeriesList(wxArrayString* series) = 0;
  // The main-module models of `series`, in data order.
  virtual bool GetMainModuleList(const wxString& series, wxArrayString* models) = 0;
  // The extension-module models of `series` as one "|"-separated list.
  virtual bool GetExtendModuleList(const wxString& series, wxString* models) = 0;
  // Currents of `model` in milliamperes on the 5V/GND, 24V/GND and 24V/COM
  // rails. A main module gives its capacities and its power capacity
  // (5 x 5V + 24 x 24V). An extension module gives what it draws; a negative
  // 5V value marks an active module, whose absolute values are what it
  // supplies to the modules after it; its power is 5 x 5V + 24 x 24V too.
  virtual bool GetModuleCurrent(bool mainModule, const wxString& series, const wxString& model,
                                long* current5V, long* current24V, long* currentCOM,
                                long* power) = 0;

 protected:
  virtual ~IDorvikQueryer() = default;
};
