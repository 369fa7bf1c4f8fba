// The maker's bus settings of one protocol block: line, station (0 is the
// master), and the master's network: layer and refresh mode, stations
// inspected, extra delay and retries. The rules between two bus ports belong
// to the port page.
#pragma once
#include <array>

#include "platform/datamodel/sysblock/PortRecords.h"
#include "sysblock/logic/PageRefusal.h"
#include "sysblock/logic/ports/PortMessages.h"
#include "sysblock/logic/ports/SerialLineForm.h"

enum EnumBusLayer { BUS_SINGLE_LAYER = 0, BUS_LAYER_0 = 1, BUS_LAYER_1 = 2 };

struct tagBusForm {
  tagLineForm line;
  int nStation = 0;  // 0-31, 0 the master; -1 none
  int nLayer = BUS_SINGLE_LAYER;
  std::array<int, 3> refresh{0, 0, 0};  // entry of each layer's refresh list; -1 none
  FieldNumber maxStations = 8, delay = 0, retries = 3;

  bool NetworkEnabled() const { return nStation == 0; }
  bool operator==(const tagBusForm&) const = default;
};

class CVostbusSettings {
 public:
  enum { kStationsEdit = 1052, kDelayEdit = 1314, kRetriesEdit = 1315, kSingleList = 1318, kLayer0List = 1326,
         kLayer1List = 1329 };
  static constexpr long kDelayMax = 2500, kRetriesMax = 100, kStationsMax = 32;

  // The entries of a layer's refresh list ("16(QOX)" among the single layer's).
  static std::vector<wxString> RefreshTexts(int layer);
  // The refresh mode code of the form's layer and entry; 0 when none is chosen.
  static int RefreshCode(const tagBusForm& form);
  // The most stations a refresh mode inspects; 0 for an unknown code.
  static int StationLimit(int refreshCode);

  // A block without the bus mark opens with the defaults.
  tagBusForm Load(const tagProtocolBlock& block);
  // "Default Value": 38400 Even, master, single layer mode 3, 8 stations,
  // 3 retries; the other layers' entries stay.
  tagBusForm Defaults(const tagBusForm& current);
  // Parity changed: None takes two stop bits, Odd and Even one.
  static tagBusForm ParityChanged(tagBusForm form);
  // OK: the master's network values are checked (63221, 62872, 62745); a
  // slave is written with the values the form holds. No station or baud
  // chosen keeps the stored one.
  PageCheck Apply(const tagBusForm& form, tagProtocolBlock& block) const;

 private:
  uint8_t m_line = 0;
  uint8_t m_flags = 0;
};
