// The conversion of one program unit between LD, IL and SFC. The job runs at
// once on the caller's thread (it reads the data centre's queryers and
// variable tables, which belong to that thread) and ends, like every
// compiler job, with a message queued to the message window. The converted
// unit goes to its own file in the project's Temp folder; the project's
// files are never written here.
#include <wx/filename.h>
#include <wx/log.h>

#include <memory>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/ILToChart.h"
#include "platform/compiler/ILToLadder.h"
#include "platform/compiler/LadderToIL.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {

constexpr int kFileTypeIL = 0;
constexpr int kFileTypeLD = 1;
constexpr int kFileTypeSFC = 2;

std::vector<wxString> LinesOf(const CILData& il) {
  std::vector<wxString> lines;
  wxString text;
  for (int i = 0; il.GetLineText(i, text); ++i) lines.push_back(text);
  return lines;
}

struct ReleaseExecuter {
  void operator()(ICompileExecuter* executer) const {
    if (executer) executer->Release();
  }
};

class CConverterJob : public ICompileExecuter {
 public:
  CConverterJob(const std::vector<tagProjFileEntry>& files, wxEvtHandler* messageWnd,
                EnumConvertType type, CDataManageCenter* center)
      : m_files(files), m_messageWnd(messageWnd), m_type(type), m_center(center) {}

  int Verify(const wxString&, tagCheckResult*, int) override { return 0; }
  bool Execute() override {
    const bool ok = Convert();
    g_fPostWindowMessage(m_messageWnd, WM_CONVERT_FINISHED, ok ? 0 : 1, 0);
    delete this;
    return true;
  }
  void Release() override { delete this; }

 private:
  ~CConverterJob() override = default;

  bool Convert();
  bool ToIL(const wxString& path, const wxString& target);
  bool ToLadder(const wxString& path, const wxString& target);
  bool FromChart(const wxString& path, const wxString& target);
  // Instruction lines in the target form; the unit's way and locals go with them.
  bool SaveLines(const std::vector<wxString>& lines, int addressWay, const CLVTList& locals,
                 const wxString& target);
  // Lines drawn as a ladder or a chart, read with the unit's own locals.
  template <class Unit, class Draw>
  bool DrawLines(const std::vector<wxString>& lines, int addressWay, const CLVTList& locals,
                 const wxString& target, Draw draw);
  template <class Unit>
  bool Open(Unit& unit, const wxString& path);
  template <class Unit>
  bool Save(Unit& unit, const wxString& target);

  // One line on the conversion page about the unit's file; one with a
  // place in the unit names the unit and its line or network.
  bool Report(const wxString& code, const std::vector<wxString>& params,
              const tagSourcePlace& place = {}) {
    tagErrorMessage message;
    message.strCode = code;
    message.nPage = PAGE_CONVERSION;
    message.strFilePath = m_files.empty() ? wxString() : m_files.front().strPath;
    g_fSetMessagePlace(message, place);
    wxArrayString list;
    for (const wxString& p : params) list.Add(p);
    CErrorCenter::AddMessage(message, list);
    return false;
  }

  wxString UnitName() const {
    const tagProjFileEntry& unit = m_files.front();
    return unit.strName.empty() ? unit.strPath : unit.strName;
  }

  const std::vector<tagProjFileEntry> m_files;
  wxEvtHandler* m_messageWnd;
  EnumConvertType m_type;
  CDataManageCenter* m_center;
};

bool CConverterJob::Convert() {
  if (m_files.size() != 1) {
    wxString names;
    for (const tagProjFileEntry& f : m_files) names << (names.empty() ? "" : ", ") << f.strName;
    return Report(E_CONV_NOT_A_UNIT, {names});
  }
  const tagProjFileEntry& unit = m_files.front();
  const wxString name = unit.strName.empty() ? unit.strPath : unit.strName;
  if (unit.nFileType != kFileTypeIL && unit.nFileType != kFileTypeLD && unit.nFileType != kFileTypeSFC)
    return Report(E_CONV_NOT_A_UNIT, {name});
  if (CCrypter::IsCrypted(unit.strPath)) return Report(E_CONV_PROTECTED, {name});

  // A converted unit left from an earlier run must not pass for this one.
  const wxString target = g_fConvertedUnitPath(m_center->GetProjectPath(), unit.nId);
  if (wxFileExists(target) && !wxRemoveFile(target)) return Report(E_CONV_WRITE, {target, wxSysErrorMsgStr()});
  switch (unit.nFileType) {
    case kFileTypeLD: return ToIL(unit.strPath, target);
    case kFileTypeIL: return ToLadder(unit.strPath, target);
    default: return FromChart(unit.strPath, target);
  }
}

template <class Unit>
bool CConverterJob::Open(Unit& unit, const wxString& path) {
  if (!unit.OpenFile(path)) return Report(E_CONV_READ, {path, unit.GetErrorText()});
  if (unit.GetEncryptFlag()) return Report(E_CONV_PROTECTED, {m_files.front().strName});
  return true;
}

template <class Unit>
bool CConverterJob::Save(Unit& unit, const wxString& target) {
  const wxFileName file(target);
  if (!wxFileName::DirExists(file.GetPath()) && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    return Report(E_CONV_WRITE, {target, wxSysErrorMsgStr()});
  if (!unit.SaveFile(target)) return Report(E_CONV_WRITE, {target, unit.GetErrorText()});
  return true;
}

bool CConverterJob::ToIL(const wxString& path, const wxString& target) {
  CLDData ladder;
  if (!Open(ladder, path)) return false;
  if (m_type == CONVERT_TO_LD) return Save(ladder, target);
  const tagLadderToIL read = g_fLadderToIL(ladder);
  const std::vector<int>& networks = ladder.GetNetworks();
  for (const tagLadderFault& fault : read.faults)
    Report(fault.strCode, fault.params,
           {-1, fault.nLDRow, fault.nLDCol, g_fNetworkOfRow(networks, fault.nLDRow), UnitName()});
  if (!read.Ok()) return false;

  // Block comment rows become comment lines before the rung that follows
  // them: a rung never runs across a comment row, so its first line is the
  // first line below the row. An element's comment follows its line.
  std::vector<SmartPtr<CLDElement>> comments;
  for (const auto& [key, element] : ladder.GetElemMap())
    if (element->GetType() == CLDElement::ELEM_BLOCK_COMMENT) comments.push_back(element);
  CILData il;
  std::size_t next = 0;
  auto commentsAbove = [&](int row) {
    for (; next < comments.size() && comments[next]->GetRow() < row; ++next)
      il.AddNewLine("// " + comments[next]->GetText());
  };
  for (const tagILLine& line : read.lines) {
    if (line.nLDRow < 0) {
      il.AddNewLine(line.strText);
      continue;
    }
    commentsAbove(line.nLDRow);
    const SmartPtr<CLDElement> element = ladder.GetElemByCoor(line.nLDRow, line.nLDCol);
    const bool commented = element && !element->GetComment().empty();
    il.AddNewLine(commented ? line.strText + " // " + element->GetComment() : line.strText);
  }
  commentsAbove(CLDData::kMaxRow + 1);
  il.SetAddressWay(ladder.GetAddressWay(), nullptr, false);
  *il.GetLVTList() = *ladder.GetLVTList();
  if (m_type == CONVERT_TO_SFC) return SaveLines(LinesOf(il), ladder.GetAddressWay(), *ladder.GetLVTList(), target);
  return Save(il, target);
}

bool CConverterJob::ToLadder(const wxString& path, const wxString& target) {
  CILData il;
  if (!Open(il, path)) return false;
  if (m_type == CONVERT_TO_IL) return Save(il, target);
  return SaveLines(LinesOf(il), il.GetAddressWay(), *il.GetLVTList(), target);
}

template <class Unit, class Draw>
bool CConverterJob::DrawLines(const std::vector<wxString>& lines, int addressWay, const CLVTList& locals,
                              const wxString& target, Draw draw) {
  Unit unit;
  *unit.GetLVTList() = locals;
  // Symbols resolve through the unit's own local variables while it is read.
  CLVTList* active = m_center->GetLVTList();
  m_center->SetLVTList(unit.GetLVTList());
  std::unique_ptr<ICompileExecuter, ReleaseExecuter> verifier(ICompilerCreater().CreateILVerifier(nullptr, m_center));
  const std::vector<tagConversionFault> faults = draw(lines, *verifier, addressWay == 1, unit);
  verifier.reset();
  m_center->SetLVTList(active);
  for (const tagConversionFault& fault : faults)
    Report(fault.strCode, fault.nLine < 0 ? std::vector<wxString>{UnitName()} : fault.params,
           {fault.nLine, -1, -1, -1, fault.nLine < 0 ? wxString() : UnitName()});
  if (!faults.empty()) return false;
  if constexpr (std::is_same_v<Unit, CLDData>) unit.SetAddressWayFlag(addressWay);
  else unit.SetAddressingWay(addressWay, nullptr);
  return Save(unit, target);
}

bool CConverterJob::SaveLines(const std::vector<wxString>& lines, int addressWay, const CLVTList& locals,
                              const wxString& target) {
  if (m_type == CONVERT_TO_SFC) return DrawLines<CSFCData>(lines, addressWay, locals, target, g_fILToChart);
  if (m_type == CONVERT_TO_LD) return DrawLines<CLDData>(lines, addressWay, locals, target, g_fILToLadder);
  CILData il;
  for (const wxString& line : lines) il.AddNewLine(line);
  il.SetAddressWay(addressWay, nullptr, false);
  *il.GetLVTList() = locals;
  return Save(il, target);
}

// A chart becomes the step ladder it compiles to.
bool CConverterJob::FromChart(const wxString& path, const wxString& target) {
  CSFCData chart;
  if (!Open(chart, path)) return false;
  if (m_type == CONVERT_TO_SFC) return Save(chart, target);
  const tagChartToIL read = g_fChartToIL(chart, {m_center->GetHardwareQueryer(), m_center->GetGVTList()});
  for (const tagChartFault& fault : read.faults) {
    std::vector<wxString> params = fault.params;
    tagSourcePlace place;
    place.strUnit = UnitName();
    place.nChartRow = fault.place.nChartRow;
    place.nChartCol = fault.place.nChartCol;
    place.nLDRow = fault.place.nLDRow;
    place.nLDCol = fault.place.nLDCol;
    // The chart's own codes name the unit first: the place stands there.
    if (fault.strCode.StartsWith("E128")) {
      params.insert(params.begin(), g_fSourcePlaceText(place));
      place.strUnit.clear();
    }
    Report(fault.strCode, params, place);
  }
  if (!read.Ok()) return false;
  std::vector<wxString> lines;
  for (const tagChartILLine& line : read.lines) lines.push_back(line.strText);
  return SaveLines(lines, chart.IsShowSymbol() ? 1 : 0, *chart.GetLVTList(), target);
}

}  // namespace

ICompileExecuter* ICompilerCreater::CreateConverter(const std::vector<tagProjFileEntry>& files,
                                                    wxEvtHandler* messageWnd, EnumConvertType type,
                                                    CDataManageCenter* center) {
  if (!center || !messageWnd) return nullptr;
  g_fRegisterCompilerMessages();
  return new CConverterJob(files, messageWnd, type, center);
}
