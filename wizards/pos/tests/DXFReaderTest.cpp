// The drawing reader, on small drawings written here, on real drawings of
// other programs (cross-checked with ezdxf where it is installed), and on
// damaged input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/testing/TempFolder.h"
#include "wizards/pos/DXFReader.h"

namespace {

// One segment as plain numbers: type 1 is a straight line and 3 a counter-clockwise arc, followed
// by start, end and arc centre. Lines leave the centre at (0, 0).
struct Seg {
  int type, sx, sy, ex, ey, cx, cy;
  bool operator==(const Seg&) const = default;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Seg; without it a failed comparison would print raw bytes.
void PrintTo(const Seg& s, std::ostream* os) {
  *os << s.type << " (" << s.sx << "," << s.sy << ")-(" << s.ex << "," << s.ey << ") c(" << s.cx
      << "," << s.cy << ")";
}

std::vector<Seg> Segments(const tagDXFReadResult& r) {
  std::vector<Seg> out;
  // A refused drawing gives the same empty list as one without segments, so a test that expects no
  // segments must check config itself.
  if (!r.config) return out;
  int key = 0;
  for (const auto& [k, s] : r.config->m_mapStep) {
    EXPECT_EQ(k, key++) << "keys from 0 in drawing order";
    out.push_back({s->m_nType, s->m_nStartX, s->m_nStartY, s->m_nEndX, s->m_nEndY, s->m_nPointX,
                   s->m_nPointY});
  }
  return out;
}

// An ASCII drawing with the given entity groups (code, value per line pair).
std::string Drawing(const std::string& entities) {
  // The LINE inside block B is a trap: the block is not inserted anywhere, so a reader that
  // collected entities outside the ENTITIES section would add (5,5)-(6,6) to the result.
  return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
         "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nLINE\n 10\n5\n 20\n5\n 11\n6\n 21\n6\n"
         "  0\nENDBLK\n  0\nENDSEC\n"
         "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

std::string DataFile(const char* name) {
  return std::string(VV_POS_TEST_DATA) + "/" + name;
}

}  // namespace

// Coordinates round to the floor of the value plus one half, so 0.5 becomes 1 and -2.5 becomes -2.
// In the first case the value 20 after code 5 also looks like a code, and a reader that lost the
// pairing of lines would take it for a Y coordinate.
TEST(DXFReader, EntitiesBecomeSegments) {
  struct Case {
    const char* what;
    std::string entities;
    // In the mirrored case the extrusion value 230 = -1 negates X: the ends (200, 0) and (100,
    // 100) land on (-200, 0) and (-100, 100). Mirroring also turns the direction, so the ends are
    // swapped to keep the arc counter-clockwise, type 3.
    std::vector<Seg> expected;
  } cases[] = {
      {"a line, rounded", "  0\nLINE\n  5\n20\n 10\n0.4\n 20\n0.5\n 11\n10.49\n 21\n-2.5\n",
       {{1, 0, 1, 10, -2, 0, 0}}},
      {"codes written 10, 11, 20, 21", "  0\nLINE\n 10\n1\n 11\n2\n 20\n3\n 21\n4\n",
       {{1, 1, 3, 2, 4, 0, 0}}},
      {"an arc", "  0\nARC\n 10\n100\n 20\n0\n 40\n100\n 50\n0\n 51\n90\n",
       {{3, 200, 0, 100, 100, 100, 0}}},
      {"angles rounded to degrees", "  0\nARC\n 10\n0\n 20\n0\n 40\n100\n 50\n89.6\n 51\n180.4\n",
       {{3, 0, 100, -100, 0, 0, 0}}},
      {"a mirrored arc", "  0\nARC\n 10\n100\n 20\n0\n 40\n100\n 50\n0\n 51\n90\n210\n0\n220\n0\n230\n-1\n",
       {{3, -100, 100, -200, 0, -100, 0}}},
      {"a closed polyline",
       "  0\nLWPOLYLINE\n 90\n4\n 70\n1\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n 10\n0\n 20\n10\n",
       {{1, 0, 0, 10, 0, 0, 0}, {1, 10, 0, 10, 10, 0, 0}, {1, 10, 10, 0, 10, 0, 0},
        {1, 0, 10, 0, 0, 0, 0}}},
      {"flag 128 is open",
       "  0\nLWPOLYLINE\n 90\n3\n 70\n128\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n",
       {{1, 0, 0, 10, 0, 0, 0}, {1, 10, 0, 10, 10, 0, 0}}},
      {"an R12 polyline",
       "  0\nPOLYLINE\n 66\n1\n 70\n1\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n5\n 20\n0\n"
       "  0\nVERTEX\n 10\n5\n 20\n5\n  0\nSEQEND\n",
       {{1, 0, 0, 5, 0, 0, 0}, {1, 5, 0, 5, 5, 0, 0}, {1, 5, 5, 0, 0, 0, 0}}},
      {"circles give nothing", "  0\nCIRCLE\n 10\n0\n 20\n0\n 40\n5\n", {}},
  };
  for (const Case& c : cases) {
    // The polyline flag 70 is read as bits: 1 adds a segment back to the first vertex, while 128
    // leaves that bit clear, so three vertices give two segments.
    const tagDXFReadResult r = CReadDXF::ReadText(Drawing(c.entities));
    ASSERT_TRUE(r.config) << c.what;
    EXPECT_EQ(Segments(r), c.expected) << c.what;
    EXPECT_EQ(r.droppedOutOfRange, 0) << c.what;
    EXPECT_FALSE(r.incomplete) << c.what;
  }
}

TEST(DXFReader, NumbersNoIntHoldsDropTheirEntity) {
  const tagDXFReadResult r = CReadDXF::ReadText(
      Drawing("  0\nLINE\n 10\n1e12\n 20\n0\n 11\n1\n 21\n1\n  0\nLINE\n 10\n1\n 20\n1\n 11\n2\n 21\n2\n"));
  ASSERT_TRUE(r.config);
  // 1e12 exceeds 2147483647, so the first line is dropped whole and counted rather than clamped.
  // The second line then takes key 0, which Segments checks.
  EXPECT_EQ(Segments(r), (std::vector<Seg>{{1, 1, 1, 2, 2, 0, 0}}));
  EXPECT_EQ(r.droppedOutOfRange, 1);
}

TEST(DXFReader, RealDrawings) {
  struct Case {
    const char* file;
    int lines, arcs;
  } cases[] = {{"AC1003_LINE_Example.dxf", 13, 9}, {"1_polylines.dxf", 52, 22}};
  for (const Case& c : cases) {
    const tagDXFReadResult r = CReadDXF::ReadFile(DataFile(c.file));
    ASSERT_TRUE(r.config) << c.file;
    int lines = 0, arcs = 0;
    // Whatever is not type 1 counts as an arc, so an unexpected segment type would show up in the
    // arc count.
    for (const Seg& s : Segments(r)) (s.type == 1 ? lines : arcs)++;
    EXPECT_EQ(lines, c.lines) << c.file;
    EXPECT_EQ(arcs, c.arcs) << c.file;
  }
}

// ezdxf's own reading of the real drawings, rounded as the wizard rounds,
// against ours: the same segments with the same end points.
TEST(DXFReader, RealDrawingsReadAsEzdxfReadsThem) {
  // A non-zero status means that Python or the module cannot be used; the test is then skipped
  // instead of failing on such a machine.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
    GTEST_SKIP() << "python3-ezdxf missing (scripts/setup.sh installs it)";
  for (const char* file : {"AC1003_LINE_Example.dxf", "1_polylines.dxf"}) {
    TempFolder folder;
    const std::string out = folder.str() + "/segments.txt";
    // The script repeats the reader's arithmetic so that the results can be compared exactly.
    // Python's own round would turn 0.5 into 0, hence floor(v + 0.5); centre, radius and angle are
    // rounded before the end points are computed from them.
    const std::string script =
        "import math\n"
        "from ezdxf import recover\n"
        "d, a = recover.readfile('" + DataFile(file) + "')\n"
        "f = open('" + out + "', 'w')\n"
        "R = lambda v: math.floor(v + 0.5)\n"
        "for e in d.modelspace():\n"
        "  t = e.dxftype()\n"
        "  if t == 'LINE':\n"
        "    s, n = e.dxf.start, e.dxf.end\n"
        "    print(1, R(s.x), R(s.y), R(n.x), R(n.y), 0, 0, file=f)\n"
        "  elif t == 'ARC':\n"
        "    c, r = e.dxf.center, R(e.dxf.radius)\n"
        "    cx, cy = R(c.x), R(c.y)\n"
        "    p = lambda a: (cx + R(math.cos(R(a) * 3.141593 / 180) * r), cy + R(math.sin(R(a) * 3.141593 / 180) * r))\n"
        "    (sx, sy), (ex, ey) = p(e.dxf.start_angle), p(e.dxf.end_angle)\n"
        "    print(3, sx, sy, ex, ey, cx, cy, file=f)\n";
    const std::string scriptPath = folder.str() + "/read.py";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before Python runs it.
    std::ofstream(scriptPath) << script;
    ASSERT_EQ(std::system(("/usr/bin/python3 " + scriptPath).c_str()), 0) << file;
    std::ifstream in(out);
    std::vector<Seg> theirs;
    Seg s{};
    while (in >> s.type >> s.sx >> s.sy >> s.ex >> s.ey >> s.cx >> s.cy) theirs.push_back(s);
    // Vector equality covers order as well as values, so both readers must list the segments in
    // the same sequence.
    EXPECT_EQ(Segments(CReadDXF::ReadFile(DataFile(file))), theirs) << file;
  }
}

TEST(DXFReader, BadInputIsRefusedOrReportedNeverCrashes) {
  TempFolder folder;
  std::ifstream real(DataFile("1_polylines.dxf"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
  const std::string fifo = folder.str() + "/pipe.dxf";
  // Nothing writes to this pipe, so a reader that opened it in the ordinary blocking way would
  // hang here instead of refusing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The explicit length 22 keeps the closing NUL of the binary signature, which a plain C string
  // would lose. An empty file is not refused: it yields a configuration.
  struct Case {
    const char* what;
    std::string path;
    bool refused;
  } cases[] = {
      {"empty", folder.Write("empty.dxf", "").string(), false},
      {"binary", folder.Write("bin.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)).string(), true},
      {"not a drawing", folder.Write("text.dxf", "hello\nworld\n").string(), true},
      {"a FIFO", fifo, true},
      {"missing", folder.str() + "/missing.dxf", true},
  };
  for (const Case& c : cases) {
    const tagDXFReadResult r = CReadDXF::ReadFile(c.path);
    EXPECT_EQ(!r.config, c.refused) << c.what;
  }
  // Every cut of a real drawing: a refusal or a partial result, never a crash.
  for (size_t cut = 0; cut < text.size(); cut += 997) {
    // The cut stays below the full size, so some of the end is missing each time, and a prefix
    // that is accepted must say so through incomplete.
    const tagDXFReadResult r = CReadDXF::ReadText(text.substr(0, cut));
    if (r.config) {
      EXPECT_TRUE(r.incomplete) << cut;
    }
  }
  // Mutated copies: a byte changed every so often.
  std::string mutated = text;
  // XOR with a non-zero constant changes each chosen byte: '0' becomes 'j', and a line feed
  // becomes 'P', which joins two lines and shifts the code and value pairs after it. The result is
  // ignored, since surviving the call is the test.
  for (size_t i = 7; i < mutated.size(); i += 131) mutated[i] = static_cast<char>(mutated[i] ^ 0x5A);
  (void)CReadDXF::ReadText(mutated);
  // Above the size limit, unread.
  const auto big = folder / "big.dxf";
  { std::ofstream(big) << "x"; }
  // One byte past the limit is the smallest size to be refused; resizing reaches it without
  // writing the content out.
  std::filesystem::resize_file(big, CReadDXF::kMaxFileBytes + 1);
  EXPECT_FALSE(CReadDXF::ReadFile(big.string()).config);
}
