/*
 * Turns the text of an ASCII DXF drawing into positioning segments. ReadText walks through pairs
 * of lines, a group code and its value, and collects the numeric groups of one entity at a time.
 * The next code 0 completes that entity and hands it to Builder, which adds line and arc segments
 * to the result's map in reading order. A null config means the input was refused, while
 * incomplete and droppedOutOfRange report a partial result.
 */
#include "wizards/pos/DXFReader.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "wizards/pos/POSGeometry.h"

namespace {

// Another value would shift the ends of large arcs: at 180 degrees and radius 10000000 the y
// offset comes out as -3 with this one.
constexpr double kPi = 3.141593;  // as the drawings' arcs have always been taken

// Also removes the carriage return left over from CRLF line ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// strtod needs a terminated string, hence the copy. Text after the number is ignored, so "12 mm"
// gives 12; infinities and NaN give nothing.
std::optional<double> Real(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end == s.c_str() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A drawing coordinate as whole pulses; nothing when no int holds it.
std::optional<int> Pulses(double v) {
  // Halves round upwards: 2.5 gives 3 and -2.5 gives -2. The range test comes before the cast,
  // which is undefined for values no int holds.
  const double r = std::floor(v + 0.5);
  if (!(r >= INT_MIN && r <= INT_MAX)) return std::nullopt;
  return static_cast<int>(r);
}

// One entity's group values while it is read.
struct Entity {
  std::string type;
  // A list rather than a map, because an LWPOLYLINE repeats codes 10 and 20 for every vertex. Get
  // returns the first match.
  std::vector<std::pair<int, double>> values;  // numeric groups in order
  double Get(int code, double fallback = 0) const {
    for (const auto& [c, v] : values)
      if (c == code) return v;
    return fallback;
  }
  bool Has(int code) const {
    for (const auto& [c, v] : values)
      if (c == code) return true;
    return false;
  }
  // DXF's object coordinates: an extrusion of (0, 0, -1) mirrors x.
  bool Mirrored() const { return Get(230, 1) < 0 && std::fabs(Get(210)) < 1e-9 && std::fabs(Get(220)) < 1e-9; }
};

// Turns completed entities into segments. LINE, ARC and LWPOLYLINE stand alone, while a POLYLINE
// is held in m_polyline and its VERTEX entities are gathered until SEQEND, when its segments are
// added. Entity types not named in Finish are passed over.
class Builder {
 public:
  explicit Builder(tagDXFReadResult& r) : m_result(r) {}

  void Finish(const Entity& e) {
    if (e.type == "LINE") return Line(e);
    if (e.type == "ARC") return Arc(e);
    if (e.type == "LWPOLYLINE") return LwPolyline(e);
    if (e.type == "POLYLINE") {
      m_polyline = e;
      m_vertices.clear();
      m_inPolyline = true;
      return;
    }
    if (e.type == "VERTEX" && m_inPolyline) {
      m_vertices.emplace_back(e.Get(10), e.Get(20));
      return;
    }
    if (e.type == "SEQEND" && m_inPolyline) {
      m_inPolyline = false;
      // Bit 1 of group 70 marks a closed polyline.
      Vertices(m_vertices, (static_cast<long>(m_polyline.Get(70)) & 1) != 0, m_polyline.Mirrored());
    }
  }

 private:
  void Add(int type, int sx, int sy, int ex, int ey, int cx = 0, int cy = 0) {
    auto* s = new tagPOSStepData;
    s->m_nType = type;
    s->m_nStartX = sx;
    s->m_nStartY = sy;
    s->m_nEndX = ex;
    s->m_nEndY = ey;
    // The centre goes into both pairs of fields, so CDXFImport::Fill finds it whatever
    // m_nCenterMode says.
    s->m_nPointX = s->m_nCenterX = cx;
    s->m_nPointY = s->m_nCenterY = cy;
    m_result.config->m_mapStep[m_next++] = s;
  }

  // DXF gives a LINE's points in world coordinates, so the mirroring used for arcs and polylines
  // does not apply.
  void Line(const Entity& e) {
    const auto sx = Pulses(e.Get(10)), sy = Pulses(e.Get(20));
    const auto ex = Pulses(e.Get(11)), ey = Pulses(e.Get(21));
    if (!sx || !sy || !ex || !ey) return Drop();
    Add(1, *sx, *sy, *ex, *ey);
  }

  // Computes both ends from centre, radius and angles, with the angles rounded to whole degrees.
  // Centre 100, 0 with radius 50 from 0 to 90 degrees starts at 150, 0 and ends at 100, 50.
  // Mirrored, the centre is -100, 0 and the angles run from 90 to 180, so it starts at -100, 50
  // and ends at -150, 0.
  void Arc(const Entity& e) {
    const bool mirrored = e.Mirrored();
    const double cxRaw = mirrored ? -e.Get(10) : e.Get(10);
    const auto cx = Pulses(cxRaw), cy = Pulses(e.Get(20)), r = Pulses(e.Get(40));
    const double a0 = g_fRound(e.Get(50)), a1 = g_fRound(e.Get(51));
    if (!cx || !cy || !r) return Drop();
    // Mirrored, an arc from a0 to a1 runs from 180 - a1 to 180 - a0.
    const double from = mirrored ? 180 - a1 : a0, to = mirrored ? 180 - a0 : a1;
    // The sum is formed in double and tested again, because a centre and an offset that each fit
    // an int may not fit when added.
    const auto sx = Pulses(*cx + static_cast<double>(g_fRound(std::cos(from * kPi / 180) * *r)));
    const auto sy = Pulses(*cy + static_cast<double>(g_fRound(std::sin(from * kPi / 180) * *r)));
    const auto ex = Pulses(*cx + static_cast<double>(g_fRound(std::cos(to * kPi / 180) * *r)));
    const auto ey = Pulses(*cy + static_cast<double>(g_fRound(std::sin(to * kPi / 180) * *r)));
    if (!sx || !sy || !ex || !ey) return Drop();
    Add(3, *sx, *sy, *ex, *ey, *cx, *cy);
  }

  void LwPolyline(const Entity& e) {
    std::vector<std::pair<double, double>> vertices;
    for (const auto& [code, value] : e.values) {
      // Code 10 opens a vertex and the code 20 after it supplies its y; a 20 before the first 10
      // is ignored.
      if (code == 10) vertices.emplace_back(value, 0);
      if (code == 20 && !vertices.empty()) vertices.back().second = value;
    }
    Vertices(vertices, (static_cast<long>(e.Get(70)) & 1) != 0, e.Mirrored());
  }

  // Converts every point before adding a segment, so one coordinate out of range drops the whole
  // polyline and counts once.
  void Vertices(const std::vector<std::pair<double, double>>& raw, bool closed, bool mirrored) {
    std::vector<std::pair<int, int>> points;
    for (const auto& [x, y] : raw) {
      const auto px = Pulses(mirrored ? -x : x), py = Pulses(y);
      if (!px || !py) return Drop();
      points.emplace_back(*px, *py);
    }
    for (size_t i = 1; i < points.size(); ++i)
      Add(1, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
    // Two points get no closing segment, as it would only run back over the first; three closed
    // points give three segments.
    if (closed && points.size() > 2)
      Add(1, points.back().first, points.back().second, points[0].first, points[0].second);
  }

  void Drop() { ++m_result.droppedOutOfRange; }

  tagDXFReadResult& m_result;
  int m_next = 0;
  Entity m_polyline;
  std::vector<std::pair<double, double>> m_vertices;
  bool m_inPolyline = false;
};

}  // namespace

tagDXFReadResult CReadDXF::ReadText(const std::string& text) {
  tagDXFReadResult result;
  if (text.rfind("AutoCAD Binary DXF", 0) == 0) return result;  // binary DXF is not read
  result.config = std::make_unique<tagPOSConfigData>();
  Builder builder(result);

  // Codes and values come in pairs of lines.
  std::string_view rest(text);
  // Takes one trimmed line off rest and returns false once nothing is left. The views point into
  // text, so values kept longer are copied.
  auto nextLine = [&rest](std::string_view* line) {
    if (rest.empty()) return false;
    const size_t feed = rest.find('\n');
    *line = Trim(rest.substr(0, feed));
    rest = feed == std::string_view::npos ? std::string_view() : rest.substr(feed + 1);
    return true;
  };
  bool inEntities = false, sectionStart = false, sawEnd = false;
  std::optional<Entity> entity;
  std::string_view codeLine, value;
  while (nextLine(&codeLine)) {
    if (codeLine.empty() && rest.empty()) break;  // the final line feed
    if (!nextLine(&value)) {
      result.incomplete = true;
      break;
    }
    const auto code = Real(codeLine);
    // Group codes are whole numbers from 0 to 1071; anything else, including a blank code line
    // before the end, refuses the text.
    if (!code || *code != std::floor(*code) || *code < 0 || *code > 1071) {
      result.config.reset();  // not a drawing: refused whole
      return result;
    }
    const int c = static_cast<int>(*code);
    if (c == 0) {
      // Code 0 starts the next item, so the entity before it is complete now.
      if (entity) builder.Finish(*entity);
      entity.reset();
      if (value == "SECTION") {
        sectionStart = true;
      } else if (value == "ENDSEC") {
        inEntities = false;
      } else if (value == "EOF") {
        sawEnd = true;
        break;
      } else if (inEntities) {
        entity.emplace();
        entity->type = std::string(value);
      }
      continue;
    }
    // The section's name follows as code 2. Clearing sectionStart keeps later code 2 groups from
    // being taken for names.
    if (c == 2 && sectionStart) {
      inEntities = value == "ENTITIES";
      sectionStart = false;
      continue;
    }
    if (entity) {
      // Only numeric groups matter: coordinates, radius, angles, flags, extrusion.
      if ((c >= 10 && c <= 59) || (c >= 70 && c <= 99) || (c >= 210 && c <= 239)) {
        if (const auto v = Real(value)) entity->values.emplace_back(c, *v);
      }
    }
  }
  // Reached with an entity when the text stops without a closing code 0. After EOF the entity was
  // already finished and reset, so it is not added twice.
  if (entity) builder.Finish(*entity);
  // A drawing ends with EOF: without it the file was cut short.
  if (!sawEnd) result.incomplete = true;
  return result;
}

tagDXFReadResult CReadDXF::ReadFile(const wxString& path) {
  namespace fs = std::filesystem;
  const fs::path file(path.utf8_string());
  std::error_code ec;
  // A FIFO or device would block or never end; a huge file is no drawing.
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > static_cast<uintmax_t>(kMaxFileBytes) || ec)
    return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {};
  return ReadText(text);
}
