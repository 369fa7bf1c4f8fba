// Special expansion modules (analog, temperature, frequency/voltage,
// temperature control) as the system block keeps them: one record per slot,
// each with its module items and its channels. The catalogue part of every
// item (buffer memory cell and access) comes from the model's special-module
// description (ISpecModalQueryer::InitModule); the dialogs set the values.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

enum EnumSpecModalKind : uint32_t {
  SPEC_MODAL_AD = 0,  // analog input
  SPEC_MODAL_DA = 1,  // analog output
  SPEC_MODAL_AM = 2,  // analog input and output
  SPEC_MODAL_TC = 3,  // thermocouple
  SPEC_MODAL_PT = 4,  // resistance thermometer
  SPEC_MODAL_FV = 5,  // frequency/voltage
  SPEC_MODAL_LC = 6,  // temperature control
};

// Access of a buffer memory cell, as the description writes it.
enum EnumBFMAccess : uint8_t {
  BFM_READ_ONCE = 0,
  BFM_READ_REPEATED = 1,
  BFM_WRITE_ONCE = 2,
  BFM_WRITE_REPEATED = 3,
};

constexpr uint16_t kNoBFMCell = 65535;

// One item of a module or channel. A clear value-set flag means the module
// keeps its own default; the dialogs show such an item as an empty field.
struct tagBFMItem {
  uint16_t nBFMId = kNoBFMCell;  // buffer memory cell, from the catalogue
  uint8_t nAccess = BFM_READ_ONCE;
  int16_t nValue = 0;
  uint8_t bValueSet = 0;

  void SetValue(int16_t value) { nValue = value, bValueSet = 1; }
  void ClearValue() { nValue = 0, bValueSet = 0; }
  bool HasCell() const { return nBFMId != kNoBFMCell; }
  bool operator==(const tagBFMItem&) const = default;
};

// Channel items, in record order (which of them a module kind uses is the
// dialogs' business).
enum EnumChannelItem {
  CH_MODE_IN = 0,   // input mode id (value only)
  CH_MODE_OUT,      // output mode id (value only)
  CH_AVG_COUNT,     // averaging count
  CH_AVG_VALUE,     // average value register
  CH_CUR_VALUE,     // current (or output) value register
  CH_X0,            // digital value at zero / standard temperature 1
  CH_X1,            // upper digital limit / standard temperature 2
  CH_Y0,            // measured temperature 1 / AC RMS lower limit
  CH_Y1,            // measured temperature 2 / AC RMS upper limit
  CH_F0,            // frequency lower limit
  CH_F1,            // frequency upper limit
  CH_ITEM_COUNT
};

struct SpecChannel {
  uint8_t bInputChannel = 0;
  tagBFMItem items[CH_ITEM_COUNT];

  bool operator==(const SpecChannel&) const = default;
};

// Module items, in record order.
enum EnumModuleItem {
  MOD_SPEED_OR_STATUS = 0,  // conversion speed / channel status / start-stop 0
  MOD_ID_REGISTER,          // module ID register
  MOD_VERSION_REGISTER,     // module version / start-stop 1
  MOD_ERROR_REGISTER,       // error status register
  MOD_SECOND_STATUS,        // temperature exceed register
  MOD_ITEM_COUNT
};

class SpecModal {
 public:
  SpecModal() = default;
  SpecModal(const wxString& model, EnumSpecModalKind kind) : m_nKind(kind), m_strModel(model) {}

  uint32_t m_nIdentifier = 0;  // the code the module reports about itself
  EnumSpecModalKind m_nKind = SPEC_MODAL_AD;
  int32_t m_nStatusWords = 1;  // 2 or more: the temperature dialog offers the second status
  wxString m_strModel;
  tagBFMItem m_items[MOD_ITEM_COUNT];
  std::vector<SpecChannel> m_channels;  // inputs together, outputs together, catalogue order

  int InputChannelCount() const;
  int OutputChannelCount() const;
  bool operator==(const SpecModal&) const = default;
};

// Slot address -> module. Copies copy the records, so two maps never share one.
class CSpecModalsMap {
 public:
  const SpecModal* Lookup(uint16_t slot) const;
  SpecModal* Lookup(uint16_t slot);
  void SetAt(uint16_t slot, const SpecModal& modal);
  bool RemoveKey(uint16_t slot);
  void RemoveAll() { m_modals.clear(); }
  size_t GetCount() const { return m_modals.size(); }
  const std::map<uint16_t, SpecModal>& Entries() const { return m_modals; }
  bool operator==(const CSpecModalsMap&) const = default;

 private:
  std::map<uint16_t, SpecModal> m_modals;
};
