// Reads a drawing of 10,000 entities (lines, arcs and polylines, written
// here) into positioning segments, as the table page's import does. Best of
// 10, printed beside the aim with the rate.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wizards/pos/DXFReader.h"

// Composes the drawing as text, saves it to the temporary folder and keeps the fastest of ten
// complete reads, so that a slow first read does not count. The exit code is 1 when even the best
// read takes a second or longer.
int main() {
  std::ostringstream d;
  d << "  0\nSECTION\n  2\nENTITIES\n";
  for (int i = 0; i < 10000; ++i) {
    // Places the entities on a grid 100 wide, with whole-number division giving the row: i = 250
    // lands at x = 625, y = 14.5.
    const double x = (i % 100) * 12.5, y = (i / 100) * 7.25;
    switch (i % 3) {
      case 0:
        // The handle is written in hexadecimal. The stream would keep that base, so std::dec must
        // follow or later angles would come out wrong.
        d << "  0\nLINE\n  5\n" << std::hex << i << std::dec << "\n  8\n0\n 10\n" << x << "\n 20\n"
          << y << "\n 30\n0.0\n 11\n" << x + 10 << "\n 21\n" << y + 3 << "\n 31\n0.0\n";
        break;
      case 1:
        // The end angle wraps at 360, so some arcs cross zero: i = 301 runs from 301.25 to 31.75.
        d << "  0\nARC\n  8\n0\n 10\n" << x << "\n 20\n" << y << "\n 30\n0.0\n 40\n5.5\n 50\n"
          << (i % 360) << ".25\n 51\n" << ((i + 90) % 360) << ".75\n";
        break;
      default:
        d << "  0\nLWPOLYLINE\n  8\n0\n 90\n3\n 70\n1\n 10\n" << x << "\n 20\n" << y << "\n 10\n"
          << x + 4 << "\n 20\n" << y << "\n 10\n" << x + 4 << "\n 20\n" << y + 4 << "\n";
    }
  }
  d << "  0\nENDSEC\n  0\nEOF\n";
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_dxf_import.dxf";
  // The unnamed stream closes at the end of this statement, so the file is complete when its size
  // is taken.
  std::ofstream(file) << d.str();
  const double megabytes = std::filesystem::file_size(file) / 1e6;

  double best = 1e9;
  size_t segments = 0;
  for (int round = 0; round < 10; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    const tagDXFReadResult r = CReadDXF::ReadFile(wxString::FromUTF8(file.string()));
    segments = r.config ? r.config->m_mapStep.size() : 0;
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  std::filesystem::remove(file);
  std::printf("DXF import, 10,000 entities (%.1f MB, %zu segments), best of 10:\n", megabytes, segments);
  std::printf("  read        %7.1f ms  (%.0f MB/s)   aim < 1000 ms\n", best * 1000, megabytes / best);
  return best < 1.0 ? 0 : 1;
}
