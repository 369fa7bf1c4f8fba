// Special-module catalogue of one controller series: the analog, temperature
// and frequency/voltage modules it can configure. Created by IQueryerCreater,
// freed with Release(), never deleted. Every call returns true on success.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class SpecModal;

class ISpecModalQueryer {
 public:
  // The module models of the series, "|"-separated, in catalogue order.
  virtual bool GetModuleTypes(wxString* models) = 0;
  // Whether `model` exists: its identification code, its channel count and
  // its module kind (0 AD, 1 DA, 2 AM, 3 TC, 4 PT, 5 FV).
  virtual bool GetModuleInfo(const wxString& model, int* identifier, int* channelCount,
                             uint32_t* kind) = 0;
  // Fills a new module record from the model description; comes with the
  // data model's module record.
  virtual bool InitModule(SpecModal* record) = 0;
  // Closed-mode ids and the mode lists (ids and texts, in list order).
  virtual bool GetChannelModes(const wxString& model, int* closedIn, int* closedOut,
                               std::vector<uint16_t>* inIds, wxArrayString* inTexts,
                               std::vector<uint16_t>* outIds, wxArrayString* outTexts) = 0;
  // Default lower and upper digital limits (temperature points for the
  // temperature modules) and the default number of samples averaged.
  virtual bool GetModuleDefaults(const wxString& model, int* low, int* high, int* samples) = 0;
  // Caption of the second status word; only modules that have one.
  virtual bool GetStatusCaption(const wxString& model, wxString* caption) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~ISpecModalQueryer() = default;
};
