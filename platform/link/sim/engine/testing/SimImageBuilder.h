// Test and benchmark support: writes plain program files (PLCAPP.UCD) from
// instruction lines such as "LD X0", "TON T20 K5", "LD>= D0 K5", "CJ 3".
// Only the instructions and operand forms the tests use; the byte layout is
// the program file's, with its frame and CRC-32.
#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Collects encoded instructions for a main program and numbered subprograms, then joins them into
// one framed program file as bytes in memory. Main, Subprogram and RawMain encode at once and
// append, so repeated calls to Main continue the same program and a bad line throws at the call
// that holds it. Encode turns a line into an opcode, an operand count and tagged operands. Build
// lays the units end to end, adds the closing instructions, and writes the unit table, the sizes
// and the CRC. Multi-byte numbers go out low byte first.
class CSimImageBuilder {
 public:
  explicit CSimImageBuilder(std::string series = "HX5E") : m_series(std::move(series)) {}

  // Lines of the main program.
  CSimImageBuilder& Main(const std::vector<std::string>& lines) {
    for (const auto& line : lines) m_main.push_back(Encode(line));
    return *this;
  }
  // A subprogram with its number.
  CSimImageBuilder& Subprogram(int number, const std::vector<std::string>& lines) {
    // Subprograms keep the order in which they were added, and Build places their code in that
    // order. The number is not checked for duplicates.
    Unit unit;
    unit.number = number;
    for (const auto& line : lines) unit.code.push_back(Encode(line));
    m_subs.push_back(std::move(unit));
    return *this;
  }
  // An instruction with a raw opcode and no operands (codes a controller may lack).
  CSimImageBuilder& RawMain(uint16_t opcode) {
    // The operand count is 0, so the instruction takes three bytes and counts as one step. It
    // lands at the current end of the main program, between the lines added before and after it.
    m_main.push_back(Op(opcode));
    return *this;
  }

  // Puts a fresh CRC-32 behind a frame whose content was changed.
  static void Reseal(std::vector<uint8_t>& file) {
    // A file too short to hold a CRC is left as it is. The length field in the frame is not
    // rewritten, so this suits content changed in place, not content that grew or shrank.
    if (file.size() < 4) return;
    file.erase(file.end() - 4, file.end());
    U32(file, Crc32(file));
  }

  // Works on a copy of the main code and is const, so a test can build, add more lines and build
  // again.
  std::vector<uint8_t> Build() const {
    std::vector<std::vector<uint8_t>> code(m_main);
    code.push_back(Op(2068));  // FEND
    std::vector<uint8_t> units;
    // A unit entry is 11 bytes: kind (0 main, 1 subprogram), number, index of its first
    // instruction and instruction count. Indexes count instructions, not bytes or steps. FEND is
    // already appended here, so it belongs to the main unit.
    U8(units, 0);
    U16(units, 0);
    U32(units, 0);
    U32(units, static_cast<uint32_t>(code.size()));
    for (const Unit& sub : m_subs) {
      // Taken before the subprogram's opening instruction is added, so the unit covers that
      // instruction, the body and SRET. With two main lines and a one-line subprogram, main has
      // first 0 and count 3, and the subprogram has first 3 and count 3.
      const uint32_t first = static_cast<uint32_t>(code.size());
      std::vector<uint8_t> sbr = Op(2070, 1);
      IntegerOperand(sbr, sub.number);
      code.push_back(sbr);
      code.insert(code.end(), sub.code.begin(), sub.code.end());
      code.push_back(Op(2060));  // SRET
      U8(units, 1);
      U16(units, static_cast<uint16_t>(sub.number));
      U32(units, first);
      U32(units, static_cast<uint32_t>(code.size()) - first);
    }
    // Added after the last unit entry, so END belongs to no unit but still counts in the
    // instruction, step and byte totals.
    code.push_back(Op(2069));  // END
    uint32_t steps = 0;
    std::vector<uint8_t> bytes;
    for (const auto& ins : code) {
      // Byte 2 of an encoded instruction is its operand count, behind the two opcode bytes. An
      // instruction costs one step plus one for each operand: LD X0, OUT Y0, FEND and END make 2 +
      // 2 + 1 + 1 = 6 steps.
      steps += 1 + ins[2];
      bytes.insert(bytes.end(), ins.begin(), ins.end());
    }
    std::vector<uint8_t> content;
    // The length takes one byte, so the series name can have at most 255 characters.
    U8(content, static_cast<uint8_t>(m_series.size()));
    content.insert(content.end(), m_series.begin(), m_series.end());
    U32(content, steps);
    // The main program is a unit too, hence the 1 added to the number of subprograms.
    U16(content, static_cast<uint16_t>(1 + m_subs.size()));
    content.insert(content.end(), units.begin(), units.end());
    U32(content, static_cast<uint32_t>(code.size()));
    U32(content, static_cast<uint32_t>(bytes.size()));
    content.insert(content.end(), bytes.begin(), bytes.end());

    // A fixed 14-byte head, followed by the content length, the content and the CRC. The length
    // counts neither the head nor the CRC.
    std::vector<uint8_t> file = {'V', 'V', 'D', 'F', 1, 0, 'U', 'C', 'D', ' ', 0, 1, 0, 0};
    U32(file, static_cast<uint32_t>(content.size()));
    file.insert(file.end(), content.begin(), content.end());
    // The CRC covers the head and the length as well as the content, so it can only be computed
    // once all of them are in place.
    U32(file, Crc32(file));
    return file;
  }

 private:
  struct Unit {
    int number = 0;
    std::vector<std::vector<uint8_t>> code;
  };

  static void U8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }
  static void U16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  static void U32(std::vector<uint8_t>& out, uint32_t v) {
    U16(out, static_cast<uint16_t>(v));
    U16(out, static_cast<uint16_t>(v >> 16));
  }
  // The common reflected CRC-32, worked out bit by bit without a table: the ASCII digits 123456789
  // give 0xCBF43926, and empty data gives 0.
  static uint32_t Crc32(const std::vector<uint8_t>& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : data) {
      crc ^= byte;
      for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
  }
  // Writes only the count, so the caller must append exactly that many operands.
  static std::vector<uint8_t> Op(uint16_t opcode, uint8_t operands = 0) {
    std::vector<uint8_t> out;
    U16(out, opcode);
    U8(out, operands);
    return out;
  }
  // Tag 4, a form byte and a 64-bit value, low half first, 10 bytes in all. The shift is done on
  // the unsigned value, so -1 fills both halves with ones.
  static void IntegerOperand(std::vector<uint8_t>& out, int64_t value, uint8_t form = 0) {
    U8(out, 4);
    U8(out, form);
    U32(out, static_cast<uint32_t>(value));
    U32(out, static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
  }

  // FEND, SRET and END are not in the table because Build adds them itself. An unknown mnemonic
  // throws, so a mistyped test line cannot turn into a different program.
  static uint16_t Opcode(const std::string& mnemonic) {
    static const std::map<std::string, uint16_t> codes = {
        {"LD", 16},       {"LDI", 32},      {"AND", 48},      {"ANI", 64},      {"OR", 80},
        {"ORI", 96},      {"OUT", 112},     {"SET", 128},     {"RST", 144},     {"OUTSA", 368},
        {"SETSA", 416},   {"INV", 2049},    {"ANB", 2050},    {"ORB", 2051},    {"MPS", 2052},
        {"MRD", 2053},    {"MPP", 2054},    {"NOP", 2055},    {"EU", 2056},     {"ED", 2057},
        {"NEXT", 2058},   {"CSRET", 2059},  {"CFEND", 2067},  {"RET", 2072},    {"LDP", 61441},
        {"LDF", 61443},   {"ANP", 61445},   {"ORP", 61449},   {"TON", 61460},   {"TOF", 61527},
        {"TONR", 61528},  {"CTU", 61529},   {"LBL", 61534},   {"CJ", 61535},    {"FOR", 61536},
        {"CALL", 61537},  {"MC", 61538},    {"MCR", 61539},   {"STL", 61541},   {"MOV", 61542},
        {"DMOV", 61544},  {"ADD", 61555},   {"SUB", 61556},   {"MUL", 61557},   {"DIV", 61558},
        {"INC", 61560},   {"DEC", 61561},   {"VABS", 61562},  {"NEG", 61563},   {"DADD", 61564},
        {"DSUB", 61565},  {"DMUL", 61566},  {"DDIV", 61567},  {"WAND", 61600},  {"WOR", 61601},
        {"WXOR", 61602},  {"WINV", 61603},  {"DWAND", 61604}, {"LD=", 61453},   {"LD>", 61454},
        {"LD<", 61455},   {"LD<>", 61456},  {"LD<=", 61457},  {"LD>=", 61458},  {"AND=", 61459},
        {"AND>=", 61465}, {"OR=", 61466},   {"LDD>", 61473},  {"LDR<", 61492},  {"BITS", 61624},
    };
    const auto found = codes.find(mnemonic);
    if (found == codes.end()) throw std::invalid_argument("no code for " + mnemonic);
    return found->second;
  }

  // Area codes of the program file; X and Y numbers are written in octal.
  static std::vector<uint8_t> Operand(const std::string& mnemonic, const std::string& text) {
    std::vector<uint8_t> out;
    // The target of a call or jump is a bare number, so these mnemonics must be caught before the
    // constant branch, which would write the same text as an integer.
    if (mnemonic == "CALL") {
      U8(out, 8);
      U16(out, static_cast<uint16_t>(std::stoi(text)));
      return out;
    }
    if (mnemonic == "LBL" || mnemonic == "CJ") {
      U8(out, 9);
      U8(out, 0);
      U16(out, static_cast<uint16_t>(std::stoi(text)));
      return out;
    }
    if (text[0] == 'K' || text[0] == '-' || std::isdigit(static_cast<unsigned char>(text[0]))) {
      // A point makes the constant a 32-bit float, stored by its bit pattern: 1.5 becomes
      // 0x3FC00000. Element bits such as D0.3 also hold a point but begin with a letter and do not
      // get here.
      if (text.find('.') != std::string::npos) {
        const float value = std::stof(text);
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        U8(out, 5);
        U32(out, bits);
        return out;
      }
      const bool k = text[0] == 'K';
      // The form byte records whether the constant was written with K: K5 and 5 have the same
      // value but forms 1 and 0.
      IntegerOperand(out, std::stoll(text.substr(k ? 1 : 0)), k ? 1 : 0);
      return out;
    }
    static const std::map<std::string, uint8_t> areas = {
        {"X", 1}, {"Y", 2}, {"M", 3}, {"S", 4}, {"LM", 5}, {"SM", 6}, {"T", 7},
        {"C", 8}, {"D", 9}, {"SD", 10}, {"V", 11}, {"Z", 12}};
    // Takes the whole run of leading letters, so SM and SD are not mistaken for S.
    size_t letters = 0;
    while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters]))) ++letters;
    const std::string area = text.substr(0, letters);
    const std::string rest = text.substr(letters);
    const auto found = areas.find(area);
    if (found == areas.end()) throw std::invalid_argument("no area for " + text);
    const size_t dot = rest.find('.');
    // Searched only behind the area letters, so Z1 is the element itself while D10Z2 is D10 with
    // index 2.
    const size_t z = rest.find('Z');
    const int base = (area == "X" || area == "Y") ? 8 : 10;
    // The number ends at the point or the Z, whichever comes first; with neither, min gives npos
    // and the whole rest is read. X17 is octal and gives 15, D17 gives 17.
    const uint32_t number = static_cast<uint32_t>(std::stoul(rest.substr(0, std::min(dot, z)), nullptr, base));
    if (dot != std::string::npos) {
      // A bit of a word element: D10.3 becomes tag 3, area 9, number 10, bit 3.
      U8(out, 3);
      U8(out, found->second);
      U32(out, number);
      U8(out, static_cast<uint8_t>(std::stoi(rest.substr(dot + 1))));
      return out;
    }
    U8(out, 1);
    U8(out, found->second);
    U32(out, number);
    // 0xFF in the last byte means no index, since 0 stands for Z0.
    U8(out, z == std::string::npos ? 0xFF : static_cast<uint8_t>(std::stoi(rest.substr(z + 1))));
    return out;
  }

  // Splits at blanks, so a compare such as LD>= must be written without a blank inside. LD>= D0 K5
  // gives 3 + 7 + 10 = 20 bytes.
  static std::vector<uint8_t> Encode(const std::string& line) {
    std::istringstream words(line);
    std::string mnemonic, operand;
    words >> mnemonic;
    std::vector<std::vector<uint8_t>> operands;
    while (words >> operand) operands.push_back(Operand(mnemonic, operand));
    std::vector<uint8_t> out = Op(Opcode(mnemonic), static_cast<uint8_t>(operands.size()));
    for (const auto& o : operands) out.insert(out.end(), o.begin(), o.end());
    return out;
  }

  std::string m_series;
  // One entry per instruction, since Build needs the instruction count and each operand count as
  // well as the bytes.
  std::vector<std::vector<uint8_t>> m_main;
  std::vector<Unit> m_subs;
};
