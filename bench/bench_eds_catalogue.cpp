// Device descriptions: importing one of 2,000 objects (read, parse, copy into
// the project), and opening the CANopen sheet of a module with 32 described
// slaves over a project holding 200 descriptions (the seeding check, loading
// the catalogue, finding each slave's description, recomputing its flags, and
// the sheet shown and painted). Best of 5 runs each, printed beside the aim;
// the one-time copy of the 200 files into a new project is printed too.
// Run under a display: xvfb-run -a build/bin/bench_eds_catalogue.
#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/testing/TempFolder.h"
#include "sysblock/logic/canopen/EdsCatalogue.h"
#include "sysblock/logic/canopen/PdoDefaults.h"
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"

namespace {

bool g_aimsMet = false;

// A description of `objects` objects of four sub-indexes each, with four
// PDOs a direction mapping four objects each, named `product`.
std::string BenchEds(int objects, const std::string& product) {
  std::string text = "[FileInfo]\nFileVersion=1\nFileRevision=2\n[DeviceInfo]\nProductName=" + product +
                     "\nProductNumber=0x10\nVendorNumber=0x99\n[1000]\nDefaultValue=0x191\n";
  for (int n = 0; n < 4; ++n)
    for (unsigned base : {0x1400u, 0x1800u}) {
      char section[64];
      std::snprintf(section, sizeof section, "[%Xsub1]\nDefaultValue=$NODEID+0x%X\n[%Xsub2]\nDefaultValue=255\n",
                    base + n, (base == 0x1400 ? 0x200 : 0x180) + 0x100 * n, base + n);
      text += section;
      std::snprintf(section, sizeof section, "[%X]\n[%Xsub0]\nDefaultValue=4\n", base + 0x200 + n, base + 0x200 + n);
      text += section;
      for (int i = 1; i <= 4; ++i) {
        std::snprintf(section, sizeof section, "[%Xsub%X]\nDefaultValue=0x6%03X%02X10\n", base + 0x200 + n, i,
                      n * 4 + i, i);
        text += section;
      }
    }
  for (int o = 0; o < objects; ++o) {
    char section[160];
    std::snprintf(section, sizeof section,
                  "[%X]\nParameterName=Object %d\nObjectType=0x9\nSubNumber=3\n", 0x2000 + o, o);
    text += section;
    for (int sub = 0; sub < 3; ++sub) {
      std::snprintf(section, sizeof section,
                    "[%Xsub%X]\nParameterName=Value %d\nDataType=0x0007\nAccessType=rw\nDefaultValue=0\nPDOMapping=1\n",
                    0x2000 + o, sub, sub);
      text += section;
    }
  }
  return text;
}

template <typename F>
double BestMs(F run) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    run(round);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

class BenchApp : public wxApp {
 public:
  bool OnInit() override {
    TempFolder root;
    const wxString temp = wxString::FromUTF8((root / "project" / "Temp").string());
    const auto big = root.Write("elsewhere/big.eds", BenchEds(2000, "Big"));
    canopen::EdsCatalogue imported;
    wxString error;
    const double importMs = BestMs([&](int) {
      canopen::ImportDescription(wxString::FromUTF8(big.string()), temp, imported, &error);
    });

    for (int i = 0; i < 200; ++i)
      root.Write("config/device" + std::to_string(i) + ".eds", BenchEds(60, "Device " + std::to_string(i)));
    const wxString config = wxString::FromUTF8((root / "config").string());
    CCommCanOpen module;
    {
      canopen::EdsCatalogue catalogue;
      canopen::SeedProjectDescriptions(config, temp, &error);
      canopen::LoadCatalogue(temp, catalogue);
      for (int i = 0; i < 32; ++i) {
        auto* slave = canopen::InsertSlave(module, std::make_unique<tagSLAVEINFO>());
        canopen::FillSlaveFromEds(*slave, *catalogue.at("device" + std::to_string(i * 6) + ".eds"));
      }
    }
    // Every opening after the project's first finds its copies seeded.
    const double openMs = BestMs([&](int) {
      canopen::EdsCatalogue catalogue;
      canopen::SeedProjectDescriptions(config, temp, &error);
      canopen::LoadCatalogue(temp, catalogue);
      CCanOpenSheetDlg sheet(nullptr, module, catalogue, nullptr);
      sheet.Show();
      sheet.Update();
    });
    // The project's first opening copies the 200 files (each written safely).
    const double seedMs = BestMs([&](int) {
      std::filesystem::remove_all((root / "project").string());
      canopen::SeedProjectDescriptions(config, temp, &error);
    });
    std::printf("device descriptions, best of 5 runs:\n");
    std::printf("  import of 2,000 objects                         %7.1f ms   aim < 200 ms\n", importMs);
    std::printf("  open with 200 descriptions and 32 slaves        %7.1f ms   aim < 500 ms\n", openMs);
    std::printf("  first open of a project: seeding 200 copies     %7.1f ms   (no aim)\n", seedMs);
    g_aimsMet = importMs < 200 && openMs < 500;
    return false;  // done: no event loop
  }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
  wxEntry(argc, argv);
  return g_aimsMet ? 0 : 1;
}
