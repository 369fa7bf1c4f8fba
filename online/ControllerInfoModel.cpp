/*
 * Finds the model library for a controller record and turns both into the captioned groups of the
 * information dialog. The constructor opens the library's hardware description, which Groups and
 * Lookup then query until the destructor releases it. Without that description the numeric rows
 * still appear, codes get fallback texts, and the battery, port and network parts are left out.
 */
#include "online/ControllerInfoModel.h"

#include "app/common/ResString.h"
#include "online/MainUnitVariants.h"
#include "platform/base/ProgramPaths.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/tagModCharacter.h"

// The record is held by reference and must outlive this object. The name starts as the text for an
// unknown model and is replaced once a library matches.
CInfoModel::CInfoModel(const tagZRDInfo& info) : m_info(info), m_strName(CResString(62943)) {
  IQueryerCreater creater;
  std::vector<tagZrdLib> libs;
  creater.SupportedQuery(g_fGetConfigPath(), &libs);
  for (const auto& lib : libs) {
    if (lib.nSeries != info.nType) continue;
    IInstructionQueryer* instructions = nullptr;
    // Both queryers are created together, but only the hardware one is kept, so the instruction
    // one is released at once.
    if (creater.CreateZRDQueryer(lib.strModelFile, m_hardware, instructions) && instructions)
      instructions->Release();
    // Set whether or not the library could be opened, so a matched model is named even without its
    // hardware description.
    m_strName = lib.strSeriesName + g_fMainUnitVariantSuffix(info.nVariant);
    break;
  }
}

// Gives back the one reference taken in the constructor; a copy would release it a second time,
// which is why copying is deleted.
CInfoModel::~CInfoModel() {
  if (m_hardware) m_hardware->Release();
}

RunInfoLookup CInfoModel::Lookup() const {
  if (!m_hardware) return nullptr;
  IHardwareQueryer* hardware = m_hardware;
  // Captures the plain pointer without taking a reference, so the returned function must not be
  // used after this object is gone.
  return [hardware](const wxString& group, int code, wxString* text) {
    return hardware->GetRunInfoText(group, code, text);
  };
}

namespace {

wxString Number(int n) { return wxString::Format("%d", n); }

void AddPort(std::vector<tagInfoGroup>& groups, int port, uint16_t word, uint8_t type) {
  const tagPortTexts t = g_fPortTexts(word, type);
  groups.push_back({wxString::Format(CResString(63235), port),
                    {{CResString(63231), t.strProtocol},
                     {CResString(63230), t.strBaud},
                     {CResString(63232), t.strDataBits},
                     {CResString(63233), t.strParity},
                     {CResString(63234), t.strStopBits}}});
}

}  // namespace

std::vector<tagInfoGroup> CInfoModel::Groups() const {
  const tagZRDInfo& i = m_info;
  tagModCharacter flags{};
  // The flags count only when this is true; every optional group tests it first.
  const bool haveFlags = m_hardware && m_hardware->GetModCharacter(&flags);
  // Code 0 means no error and has its own text for each kind of error, passed as noneId. Other
  // codes use the model's text, or 62954 when there is none or it is empty.
  auto errorText = [this](int code, int noneId) -> wxString {
    if (code == 0) return CResString(noneId);
    wxString text, level;
    if (m_hardware && m_hardware->GetRunErrorText(code, &text, &level) && !text.empty()) return text;
    return CResString(62954);
  };
  auto stateText = [this](const char* group, int code) -> wxString {
    wxString text;
    if (m_hardware && m_hardware->GetRunInfoText(group, code, &text) && !text.empty()) return text;
    return CResString(62963);
  };
  std::vector<tagInfoGroup> groups;
  groups.push_back({CResString(62944),
                    {{CResString(62945), m_strName}, {CResString(62946), g_fControllerVersionText(i.nVersion)}}});
  groups.push_back({CResString(62947),
                    {{CResString(62948), wxString::Format("%dms", i.nScanCurrent)},
                     {CResString(62949), wxString::Format("%dms", i.nScanMaximum)},
                     {CResString(62950), wxString::Format("%dms", i.nScanMinimum)}}});
  groups.push_back({CResString(62951),
                    {{CResString(62952), Number(i.nSystemError)},
                     {CResString(62955), errorText(i.nSystemError, 62953)},
                     {CResString(62956), Number(i.nExecutionError)},
                     {CResString(62958), errorText(i.nExecutionError, 62957)}}});
  groups.push_back({CResString(62959), {{CResString(62959), wxString::Format(CResString(62978), i.nCapacity)}}});
  const bool battery = haveFlags && flags.DispBatteryInfo;
  // The voltage is reported in tenths: 36 is shown as "3.6V".
  if (battery)
    groups.push_back({CResString(62960), {{CResString(62961), wxString::Format("%.1fV", i.nBatteryVoltage / 10.0)}}});
  tagInfoGroup run{CResString(62962), {{CResString(62964), stateText("RunState", i.nRunState)}}};
  // The battery state joins the run group under the same condition as the voltage group, so the
  // two appear or vanish together.
  if (battery) run.properties.push_back({CResString(62965), stateText("BatteryState", i.nBatteryState)});
  groups.push_back(run);
  groups.push_back({CResString(62966),
                    {{CResString(62967), Number(i.nLocalInputs)},
                     {CResString(62968), Number(i.nLocalOutputs)},
                     {CResString(62969), Number(i.nExpansionInputs)},
                     {CResString(62970), Number(i.nExpansionOutputs)}}});
  groups.push_back({CResString(62971),
                    {{CResString(62972), Number(i.nAnalogInputs)}, {CResString(62973), Number(i.nAnalogOutputs)}}});
  if (haveFlags && flags.DispCOM1Info) AddPort(groups, 1, i.nPort1, i.nType);
  if (haveFlags && flags.SelfHasCom2) AddPort(groups, 2, i.nPort2, i.nType);
  if (haveFlags && flags.SelfHasCom3) AddPort(groups, 3, i.nPort3, i.nType);
  if (haveFlags && flags.SockeSupport) {
    tagInfoGroup net{CResString(148), {{CResString(116), g_fDeviceAddressText(i.nIpAddress)}}};
    // An empty id adds no row, leaving only the address in the group.
    if (!i.strUid.empty()) net.properties.push_back({CResString(117), i.strUid});
    groups.push_back(net);
  }
  return groups;
}
