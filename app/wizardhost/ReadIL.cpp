/*
 * Turns the IL lines of a positioning subprogram back into a tagPOSConfigData. ReadProgram
 * collects the lines of the file, and g_fParsePOSProgram feeds them in order to one
 * POSProgramParser, which picks a handler by mnemonic. Moves fill the current step by their
 * position, and a segment line then stores that step and restarts the count. Order therefore
 * matters: values belong to the segment line that follows them.
 */
#include "app/wizardhost/ReadIL.h"

#include <wx/tokenzr.h>

#include <cstdlib>

#include "platform/datamodel/ILData.h"

namespace {

// The leading number of `text` as the C library reads it (0 when none).
long LeadingNumber(const wxString& text) { return std::strtol(text.utf8_str(), nullptr, 10); }

// The text after the mnemonic of `width` characters, comment removed.
wxString OperandsAfter(const wxString& line, size_t width) {
  // The comment goes first, then the outer blanks, so that the mnemonic sits at position 0 when
  // `width` characters are cut. With width 4, "  DMOV 100 D10 // x" gives "100 D10".
  const int comment = line.Find("//");
  wxString text = comment == wxNOT_FOUND ? line : line.Left(comment);
  text.Trim(true).Trim(false);
  text = text.Mid(width);
  text.Trim(false);
  return text;
}

// The first operand and what follows it (blanks between them skipped).
void SplitOperands(const wxString& operands, wxString* first, wxString* rest) {
  const size_t blank = operands.find_first_of(" \t");
  if (blank == wxString::npos) {
    *first = operands;
    rest->clear();
    return;
  }
  *first = operands.Left(blank);
  *rest = operands.Mid(blank);
  rest->Trim(false);
}

// The index is the position of the value among the parameters of a segment. Position 0 is the mode
// word, which Move handles itself, and positions above 7 are ignored.
void SetStepField(tagPOSStepData& step, int index, long value) {
  const int v = static_cast<int>(value);
  switch (index) {
    case 1: step.m_nInitSpeed = v; break;
    case 2: step.m_nMaxSpeed = v; break;
    case 3: step.m_nAccTime = v; break;
    case 4: step.m_nEndX = v; break;
    case 5: step.m_nEndY = v; break;
    case 6: step.m_nPointX = v; break;
    case 7: step.m_nPointY = v; break;
    default: break;
  }
}

// The four outputs of a segment instruction: the numbers after its first Y.
void ParsePorts(const wxString& line, tagPOSConfigData& config) {
  // For example "LIN D0 Y0 Y1 Y2 Y3" is cut to "Y0 Y1 Y2 Y3", then to "0 1 2 3", which fills the
  // four ports in array order. With fewer numbers the remaining ports keep their values. The ports
  // belong to the whole configuration, so a later segment line overwrites those of an earlier one.
  wxString text = line.Upper();
  const int comment = text.Find("//");
  if (comment != wxNOT_FOUND) text = text.Left(comment);
  text.Trim(true);
  const int y = text.Find('Y');
  if (y != wxNOT_FOUND) text = text.Mid(y);
  text.Trim(false);
  text.Replace("Y", "");
  wxStringTokenizer pieces(text, " \t", wxTOKEN_STRTOK);
  int* ports[] = {&config.m_nXPulsePort, &config.m_nXDirPort, &config.m_nYPulsePort,
                  &config.m_nYDirPort};
  for (int* port : ports) {
    if (!pieces.HasMoreTokens()) break;
    *port = static_cast<int>(LeadingNumber(pieces.GetNextToken()));
  }
}

class POSProgramParser {
 public:
  explicit POSProgramParser(tagPOSConfigData& config) : m_config(config) {}

  void Line(const wxString& line) {
    // The order of the tests matters: "DMOV" contains "MOV" and "CCW" contains "CW", so the longer
    // mnemonic has to be tried first.
    if (line.Contains("DMOV")) return DoubleMove(line);
    if (line.Contains("MOV")) return Move(line);
    if (line.Contains("LD")) return Load(line);
    if (line.Contains("LIN")) return Segment(line, 1);
    if (line.Contains("CCW")) return Segment(line, 3);
    if (line.Contains("CW")) return Segment(line, 2);
  }

 private:
  void DoubleMove(const wxString& line) {
    wxString first, rest;
    SplitOperands(OperandsAfter(line, 4), &first, &rest);
    // A DMOV carries a whole value in one line, so it advances the position by one, just as a
    // complete pair of MOV lines does.
    if (m_current && m_index >= 1 && m_index <= 7) SetStepField(*m_current, m_index, LeadingNumber(first));
    ++m_index;
    StartStepIfDue();
  }

  void Move(const wxString& line) {
    wxString first, rest;
    SplitOperands(OperandsAfter(line, 3), &first, &rest);
    // The first MOV of the program also gives the pulse mode and the start of the D range: "MOV 1
    // D102" sets mode 1 and start 100. It is then still counted as the first half of a pair.
    if (m_firstMove) {
      m_firstMove = false;
      m_config.m_nDStart = static_cast<int>(LeadingNumber(rest.Mid(1))) - 2;
      m_config.m_wPulseMode = static_cast<unsigned short>(LeadingNumber(first));
    }
    // MOV lines are taken in twos: the first only leaves its operand in m_pending, the second
    // combines both and advances the position.
    if (!m_pairPending) {
      m_pending = first;
      m_pairPending = true;
    } else {
      const long value = LeadingNumber(first);
      // The mode word packs two settings: 3 gives action mode 1 (3 % 2) and center mode 1 (3 / 2).
      // The action mode is kept once for the program, so the last segment read decides it.
      if (m_index == 0) {
        m_config.m_wActionMode = static_cast<unsigned short>(value % 2);
        if (m_current) m_current->m_nCenterMode = static_cast<int>(value / 2);
      } else if (m_current && m_index <= 7) {
        // The first MOV holds the high word and the second the low word. 1 and 2 give 65538, while
        // 65535 and 65436 give -100, because the joined bits are read as signed.
        const uint32_t high = static_cast<uint32_t>(LeadingNumber(m_pending)) & 0xFFFF;
        const uint32_t low = static_cast<uint32_t>(value) & 0xFFFF;
        SetStepField(*m_current, m_index, static_cast<int32_t>((high << 16) | low));
      }
      m_pairPending = false;
      ++m_index;
    }
    StartStepIfDue();
  }

  void Load(const wxString& line) {
    // Only the first LD of an M element sets the start. An LD of another element leaves the flag
    // set, so the search goes on.
    if (!m_firstLoadM) return;
    const wxString operand = OperandsAfter(line, 2);
    if (!operand.StartsWith("M")) return;
    m_config.m_nMStart = static_cast<int>(LeadingNumber(operand.Mid(1)));
    m_firstLoadM = false;
  }

  void Segment(const wxString& line, int type) {
    ParsePorts(line, m_config);
    // A segment line with no parameter line before it still gets a step of
    // its own: one step object is never stored under two numbers.
    if (!m_current) m_current = std::make_unique<tagPOSStepData>();
    m_current->m_nType = type;
    // release() hands the step over to the map and leaves m_current null, which makes the next
    // parameter line begin a new step.
    m_config.m_mapStep[m_nextSegment++] = m_current.release();
    m_index = 0;
  }

  // A new step begins after the first parameter line that follows a
  // segment line (that line, the first MOV of a pair, stores nothing).
  void StartStepIfDue() {
    if (!m_current) m_current = std::make_unique<tagPOSStepData>();
  }

  tagPOSConfigData& m_config;
  // Values read after the last segment line are discarded with the parser.
  std::unique_ptr<tagPOSStepData> m_current;  // until a segment line stores it
  int m_index = 0;
  bool m_pairPending = false;
  wxString m_pending;
  bool m_firstMove = true;
  bool m_firstLoadM = true;
  int m_nextSegment = 1;
};

}  // namespace

std::unique_ptr<tagPOSConfigData> g_fParsePOSProgram(const std::vector<wxString>& lines,
                                                     const wxString& name) {
  auto config = std::make_unique<tagPOSConfigData>();
  config->m_strSubName = name;
  POSProgramParser parser(*config);
  for (const wxString& line : lines) parser.Line(line);
  return config;
}

bool CReadIL::ReadProgram(const wxString& path, const wxString& name) {
  m_strName = name;
  // Dropped before the file is opened, so that after a failed read TakeConfig returns null and not
  // the configuration of an earlier unit.
  m_pConfig.reset();
  CILData program;
  if (!program.OpenFile(path)) return false;
  std::vector<wxString> lines;
  wxString line;
  for (int i = 0; program.GetLineText(i, line); ++i) lines.push_back(line);
  if (lines.empty()) return false;
  m_pConfig = g_fParsePOSProgram(lines, m_strName);
  return true;
}
