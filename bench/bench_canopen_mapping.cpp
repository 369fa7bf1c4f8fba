// One mapping change on the CANopen sheet of 32 slaves whose 16 transmit and
// 16 receive PDOs each map 8 objects: the Del button and the object tree's
// double-click on the Mapping page, each with its recomputations (active
// counts, D registers, heartbeat numbers, change flags) and the page painted,
// then the Symbol page's grid rebuilt and painted when it comes to the front.
// Best of 5 runs, printed beside the aim.
// Run under a display: xvfb-run -a build/bin/bench_canopen_mapping.
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/common/ScriptedUserInteraction.h"
#include "bench/BenchTiming.h"
#include "sysblock/logic/canopen/PdoDefaults.h"
#include "sysblock/sheet/commmodules/CanOpenMappingPage.h"
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"
#include "sysblock/sheet/commmodules/CanOpenSymbolPage.h"

namespace {

bool g_mappingAimsMet = false;
constexpr double kMappingAimMs = 50;

// 16 PDOs a direction, each mapping 8 of the 8-bit objects 2000sub1..200Fsub8.
std::string MappingBenchEds() {
  std::string text = "[DeviceInfo]\nProductName=Full Node\nProductNumber=7\n";
  char line[160];
  for (int n = 0; n < 16; ++n)
    for (unsigned base : {0x1400u, 0x1800u}) {
      std::snprintf(line, sizeof line, "[%Xsub2]\nAccessType=rw\nDefaultValue=255\n[%X]\nParameterName=Mapping %X\n",
                    base + n, base + 0x200 + n, base + 0x200 + n);
      text += line;
      std::snprintf(line, sizeof line, "[%Xsub0]\nDefaultValue=8\n", base + 0x200 + n);
      text += line;
      for (int i = 1; i <= 8; ++i) {
        std::snprintf(line, sizeof line, "[%Xsub%X]\nDefaultValue=0x%04X%02X08\n", base + 0x200 + n, i, 0x2000 + n, i);
        text += line;
      }
    }
  for (int n = 0; n < 16; ++n) {
    std::snprintf(line, sizeof line, "[%X]\nParameterName=Block %d\n", 0x2000 + n, n);
    text += line;
    for (int i = 1; i <= 8; ++i) {
      std::snprintf(line, sizeof line, "[%Xsub%X]\nParameterName=Byte %d\nDataType=0x0005\nAccessType=rww\nPDOMapping=1\n",
                    0x2000 + n, i, i);
      text += line;
    }
  }
  return text;
}

wxTreeItemId FindMappingItem(wxTreeCtrl& tree, wxTreeItemId parent, const wxString& text) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk(); item = tree.GetNextChild(parent, cookie)) {
    if (tree.GetItemText(item) == text) return item;
    if (const wxTreeItemId inner = FindMappingItem(tree, item, text); inner.IsOk()) return inner;
  }
  return wxTreeItemId();
}

class MappingBenchApp : public wxApp {
 public:
  bool OnInit() override {
    ScriptedUserInteraction answers;  // the area's warning is answered at once
    canopen::EdsCatalogue catalogue;
    auto eds = std::make_unique<CEdsCfgData>();
    eds->ParseText(MappingBenchEds());
    catalogue["full.eds"] = std::move(eds);
    CCommCanOpen module;
    for (int i = 0; i < 32; ++i) {
      tagSLAVEINFO* slave = canopen::InsertSlave(module, std::make_unique<tagSLAVEINFO>());
      canopen::FillSlaveFromEds(*slave, *catalogue.at("full.eds"));
      slave->byErrorControl = i % 2;
    }
    CCanOpenSheetDlg sheet(nullptr, module, catalogue, nullptr);
    // Without a model every 16-bit register number counts as one.
    sheet.SetSize(1100, 800);
    sheet.Show();
    wxBookCtrlBase& book = *sheet.GetBookCtrl();
    CCanOpenMappingPage& mapping = *sheet.MappingPage();
    const int objects = 32 * 16 * 8 * 2;

    double deleteMs = 1e9, mapMs = 1e9, symbolMs = 1e9, changeMs = 1e9;
    int symbolRows = 0;
    for (int round = 0; round < 5; ++round) {
      book.SetSelection(1);
      mapping.DirectionList()->SetSelection(0);
      wxCommandEvent direction(wxEVT_CHOICE, mapping.DirectionList()->GetId());
      direction.SetInt(0);
      mapping.DirectionList()->GetEventHandler()->ProcessEvent(direction);
      g_fBenchPaint(&sheet);

      // The PDO's last object goes and comes back, so every round starts alike.
      const wxString last = mapping.Logic().MappedRows().back()[2];
      const wxString label = wxString::Format("%2s-Byte %s", last.AfterLast('b'), last.AfterLast('b'));
      auto t0 = BenchClock::now();
      mapping.MappedGrid()->SetGridCursor(kMaxMappedObjects - 1, 0);
      wxCommandEvent del(wxEVT_BUTTON, 1128);
      mapping.FindWindow(1128)->GetEventHandler()->ProcessEvent(del);
      g_fBenchPaint(&sheet);
      deleteMs = std::min(deleteMs, g_fBenchMilliseconds(t0));

      wxTreeCtrl& tree = *mapping.ObjectTree();
      const wxTreeItemId item = FindMappingItem(tree, tree.GetRootItem(), label);
      t0 = BenchClock::now();
      wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &tree, item);
      tree.GetEventHandler()->ProcessEvent(activated);
      g_fBenchPaint(&sheet);
      const double map = g_fBenchMilliseconds(t0);
      mapMs = std::min(mapMs, map);

      t0 = BenchClock::now();
      book.SetSelection(2);
      g_fBenchPaint(&sheet);
      const double symbol = g_fBenchMilliseconds(t0);
      symbolMs = std::min(symbolMs, symbol);
      changeMs = std::min(changeMs, map + symbol);
      symbolRows = sheet.SymbolPage()->Grid()->GetNumberRows();
      if (answers.Messages().size() != static_cast<size_t>(2 * (round + 1))) std::printf("  unexpected message\n");
    }
    std::printf("CANopen mapping, 32 slaves x 16 PDOs x 8 objects each way (%d objects), best of 5:\n", objects);
    g_fBenchReport("  Del on the mapping page, page painted", deleteMs, kMappingAimMs);
    g_fBenchReport("  object double-clicked into the PDO, painted", mapMs, kMappingAimMs);
    std::printf("  symbol grid rows rebuilt: %d\n", symbolRows);
    g_fBenchReport("  symbol page rebuilt and painted", symbolMs, kMappingAimMs);
    g_fBenchReport("  one mapping change with the symbol grid", changeMs, kMappingAimMs);
    g_mappingAimsMet = deleteMs < kMappingAimMs && changeMs < kMappingAimMs;
    sheet.Hide();
    return false;  // done: no event loop
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(MappingBenchApp);

int main(int argc, char** argv) {
  wxEntry(argc, argv);
  return g_mappingAimsMet ? 0 : 1;
}
