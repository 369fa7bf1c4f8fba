/*
 * Keeps the table of default preferences and turns the stored colours and fonts into drawing
 * slots. RegisterAll feeds that table through a Registrar, which registers into a store or, given
 * none, just collects the keys, so registration and key list cannot drift apart. After
 * registering, two stored fonts are checked and an unreadable face is replaced.
 * g_fApplyDrawingSettings reads part of the same keys back, so a key or value type changed in one
 * place has to change in the other.
 */
#include "mainframe/settings/SettingsDefaults.h"

#include <wx/settings.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/common/ResString.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/UnicodeText.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/link/GDIItems.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "platform/query/IQueryerCreater.h"

namespace {
constexpr int IDS_EDITOR_FONT_FACE = 63108;

COLORREF SystemColour(wxSystemColour which) {
  const wxColour c = wxSystemSettings::GetColour(which);
  return RGB(c.Red(), c.Green(), c.Blue());
}

wxString FirstSupportedModel() {
  tagZrdLib first;
  if (IQueryerCreater().FirstSupportedQuery(g_fGetConfigPath(), &first) != 0) return wxString();
  return first.strSeriesName;
}

// Registration keeps a list of the keys so tests and tools see the same table.
class Registrar {
 public:
  explicit Registrar(CSimpleDatas* store) : m_store(store) {}
  // T sets the type under which a default is registered, so the suffixes and casts in RegisterAll
  // count: 0 goes in as int, 100L as long, a colour as unsigned long, which is the type
  // g_fApplyDrawingSettings reads back.
  template <class T>
  void Add(const char* key, const T& value) {
    m_keys.emplace_back(key);
    if (m_store) m_store->RegisterDefault(wxString(key), value);
  }
  std::vector<wxString> m_keys;

 private:
  CSimpleDatas* m_store;
};

// The arguments are worked out before Add looks at the store, so collecting the keys also reads
// the system colours and looks up the first model.
void RegisterAll(Registrar& r) {
  const tagLOGFONTA font = g_fDefaultEditorFont();
  r.Add("bLineNumber", 0);
  r.Add("nZoomScale", 100L);
  r.Add("nElemCommentLine", 0L);
  r.Add("bShowSymbol", 0);
  r.Add("clrLDFocusRect", static_cast<unsigned long>(RGB(0, 0, 0)));
  r.Add("clrLDText", static_cast<unsigned long>(RGB(0, 0, 0)));
  r.Add("clrLDCommText", static_cast<unsigned long>(RGB(0, 128, 0)));
  r.Add("clrLDWatchElem", static_cast<unsigned long>(RGB(0, 128, 255)));
  r.Add("LDAlignCol", 0L);
  r.Add("LDFontText", font);
  r.Add("SFCBackground", static_cast<unsigned long>(SystemColour(wxSYS_COLOUR_WINDOW)));
  r.Add("SFCSolidFocus", static_cast<unsigned long>(SystemColour(wxSYS_COLOUR_HIGHLIGHT)));
  r.Add("SFCSolid", static_cast<unsigned long>(RGB(220, 240, 254)));
  r.Add("SFCSolidShadow", static_cast<unsigned long>(RGB(128, 128, 128)));
  r.Add("SFCSolidBlank", static_cast<unsigned long>(RGB(255, 255, 255)));
  r.Add("SFCSolidWatch", static_cast<unsigned long>(RGB(0, 128, 255)));
  r.Add("SFCLineFocus", static_cast<unsigned long>(RGB(25, 10, 1)));
  r.Add("SFCLineBlank", static_cast<unsigned long>(RGB(255, 255, 255)));
  r.Add("SFCLine", static_cast<unsigned long>(RGB(0, 128, 128)));
  r.Add("SFCFocusText", static_cast<unsigned long>(SystemColour(wxSYS_COLOUR_HIGHLIGHTTEXT)));
  r.Add("SFCText", static_cast<unsigned long>(SystemColour(wxSYS_COLOUR_MENUTEXT)));
  r.Add("bShowRetJumpDlg", true);
  r.Add("SFC_FONT", font);
  r.Add("SFCOneGridWidth", 72L);
  r.Add("SFCOneGridHeight", 22L);
  r.Add("bILOvrMode", 0);
  r.Add("DefaultLanguage", 0);
  r.Add("DefaultPLCModel", FirstSupportedModel());
  r.Add("DefaultExportPath", wxString());
  r.Add("CommunicaterConfig", tagSerialInfo{});
  r.Add("UpLoadModCfig", wxString());
  r.Add("RecentProjPath", wxStandardPaths::Get().GetDocumentsDir());
  r.Add("FindDlgPos_X", 0xFFFFL);
  r.Add("FindDlgPos_Y", 0xFFFFL);
}
}  // namespace

tagLOGFONTA g_fDefaultEditorFont() {
  tagLOGFONTA font;
  // A negative height asks for 12 pixels of character height, without the internal leading a
  // positive value would include.
  font.lfHeight = -12;
  font.lfWeight = 400;
  font.lfCharSet = g_fGetInterfaceLanguage() == 2052 ? GB2312_CHARSET : DEFAULT_CHARSET;
  font.lfPitchAndFamily = 0x20;
  // The UTF-8 bytes must outlive the copy: utf8_str() of a temporary would
  // point into a string that is already gone.
  const std::string face = CResString(IDS_EDITOR_FONT_FACE).utf8_string();
  // One byte is left for the closing zero, and the cut backs off while the first byte left out is
  // a continuation byte. In a 32-byte field the limit is 31: a three-byte character at bytes 30 to
  // 32 would be split there, so the length drops to 30 and the character is left out whole.
  std::size_t length = std::min(face.size(), sizeof(font.lfFaceName) - 1);
  while (length > 0 && length < face.size() && (face[length] & 0xC0) == 0x80) --length;
  std::memcpy(font.lfFaceName, face.data(), length);
  return font;
}

bool g_fIsReadableFaceName(const tagLOGFONTA& font) {
  const char* face = font.lfFaceName;
  const std::size_t length = strnlen(face, sizeof(font.lfFaceName));
  if (length == sizeof(font.lfFaceName)) return false;  // no terminating zero
  return g_fIsValidUtf8(face, length);
}

void g_fRegisterDefaultSettings(CSimpleDatas& store) {
  Registrar r(&store);
  RegisterAll(r);
  // Earlier versions could store a face of freed bytes; such a face gets the
  // default again, the rest of the font stays.
  for (const char* key : {"LDFontText", "SFC_FONT"}) {
    tagLOGFONTA font;
    if (!store.Read(key, &font) || g_fIsReadableFaceName(font)) continue;
    // The whole field is copied, zeros included, so no bytes of the old face remain behind a
    // shorter new one.
    std::memcpy(font.lfFaceName, g_fDefaultEditorFont().lfFaceName, sizeof(font.lfFaceName));
    store.Write(key, font);
  }
}

std::vector<wxString> g_fDefaultSettingKeys() {
  Registrar r(nullptr);
  RegisterAll(r);
  return r.m_keys;
}

void g_fApplyDrawingSettings(const CSimpleDatas& store, CGDIItems& items) {
  struct ColourUse {
    const char* key;
    std::vector<std::pair<int, int>> pens;  // slot, width
    std::vector<int> brushes;
  };
  // Pens, brushes and fonts share one run of slot numbers: with the fonts at 5 and 20, the slots 0
  // to 20 are used once each. A colour may fill several, as SFCLineFocus gives pen 6 a width of 1
  // and pen 10 a width of 3.
  const ColourUse uses[] = {
      {"clrLDFocusRect", {{0, 1}}, {}},
      {"clrLDText", {{1, 1}}, {3}},
      {"clrLDWatchElem", {{2, 1}}, {4}},
      {"SFCBackground", {}, {13}},
      {"SFCSolidFocus", {}, {14}},
      {"SFCSolid", {}, {15}},
      {"SFCSolidShadow", {}, {16}},
      {"SFCSolidBlank", {}, {17}},
      {"SFCSolidWatch", {}, {18}},
      {"SFCLineFocus", {{6, 1}, {10, 3}}, {}},
      {"SFCLineBlank", {{7, 1}}, {}},
      {"SFCLine", {{8, 1}, {9, 3}}, {19}},
      {"SFCFocusText", {{11, 1}}, {}},
      {"SFCText", {{12, 1}}, {}},
  };
  for (const ColourUse& use : uses) {
    unsigned long colour = 0;
    if (!store.Read(use.key, &colour)) continue;
    for (const auto& [slot, width] : use.pens) items.SetPen(slot, static_cast<COLORREF>(colour), width);
    for (int slot : use.brushes) items.SetBrush(slot, static_cast<COLORREF>(colour));
  }
  const std::pair<const char*, int> fonts[] = {{"LDFontText", 5}, {"SFC_FONT", 20}};
  for (const auto& [key, slot] : fonts) {
    // Declared inside the loop, so a failed read of the second font does not pass on the first
    // one's values.
    tagLOGFONTA font;  // all zero unless read
    store.Read(key, &font);
    items.SetFont(slot, font);
  }
}
