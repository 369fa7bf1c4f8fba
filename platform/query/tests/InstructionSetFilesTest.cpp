// The instruction descriptions of the three series, read from the source tree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/query/tests/InstructionTestSupport.h"

namespace {

const char* const kSeries[] = {"HX5", "HX5E", "HX5S"};
// These are the Windows language ids of US English and of Chinese as used in mainland China. Each
// series has one description for each of them.
const int kLangs[] = {1033, 2052};

// Words are separated by white space alone. The long lists below are joined from several literals,
// so each literal except the last must end in a blank; without it "STL " and "RET" would merge
// into one word.
std::vector<std::string> Split(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each prefix is joined with each sign, so "LD AND" with = and > gives LD=, LD>, AND= and AND>.
std::vector<std::string> WithSigns(const char* prefixes, std::initializer_list<const char*> signs) {
  std::vector<std::string> names;
  for (const std::string& prefix : Split(prefixes)) {
    for (const char* sign : signs) names.push_back(prefix + sign);
  }
  return names;
}

// The mnemonics every series has.
std::set<std::string> CommonMnemonics() {
  std::set<std::string> names;
  for (const auto& word : Split(
           "LD LDI AND ANI OR ORI OUT SET RST INV ANB ORB MPS MRD MPP NOP LBL SBR INTR EU ED STL "
           "RET TON TOF TONR CTU CTR DCNT MC MCR CJ FOR NEXT CALL CSRET SRET CIRET IRET EI DI STOP "
           "WDT CFEND FEND END MOV RMOV DMOV BMOV FMOV DFMOV SWAP XCH DXCH WSFR WSFL ADD SUB MUL "
           "DIV SQT INC DEC VABS NEG DADD DSUB DMUL DDIV DSQT DINC DDEC DVABS DNEG RADD RSUB RMUL "
           "RDIV RSQT SIN COS TAN LN EXP RNEG POWER RVABS WAND WOR WXOR WINV DWAND DWOR DWXOR "
           "DWINV ROR ROL RCR RCL DROR DROL DRCR DRCL SHR SHL DSHR DSHL SFTL SFTR FLT DFLT INT DINT "
           "BCD DBCD BIN DBIN GRY DGRY GBIN DGBIN ITD DTI SEG ASC ITA ATI REFF REF EROMWR DECO ENCO "
           "BITS DBITS ZRST ZSET PID TRD TWR TADD TSUB HOUR PUSH FIFO LIFO BLD BLDI BAND BANI BOR "
           "BORI BOUT BSET BRST DHSCS DHSCI DHSCR DHSZ DHST DHSP PLSY PLSR PWM PLS SPD HCNT XMT RCV "
           "TRANS VRRD MODBUS SUM DSUM RSUM RAMP HACKLE TRIANGLE TMON CCITT CRC16 LRC ABS ZRN PLSV "
           "DRVI DRVA PLSB MODRW"))
    names.insert(word);
  // Eleven prefixes with six signs add 66 names to the 189 plain words, which makes the 255
  // mnemonics of HX5.
  for (const auto& word : WithSigns("LD AND OR LDD ANDD ORD LDR ANDR ORR DCMP TCMP",
                                    {"=", ">", "<", "<>", "<=", ">="}))
    names.insert(word);
  return names;
}

// The mnemonics of HX5E and HX5S that HX5 lacks.
std::set<std::string> NewerMnemonics() {
  std::set<std::string> names;
  for (const auto& word : Split(
           "QVFWD QVREV QVDFWD QVDREV QVSTOP QVFRQA QVFRQI QVWR QVRDST QVRD QVERST ALT DBON BON "
           "ASIN ACOS ATAN LOG RAD DEG HTOS STOH CMP DCMP RCMP BKADD BKSUB MEAN WTOB BTOW UNI DIS "
           "ANS ANR RND DUTY LCNV RLCNV PR BLDP BANP BORP BLDF BANF BORF LDP LDF ANP ANF ORP ORF "
           "STRADD STRLEN STRRIGHT STRLEFT STRMIDR STRMIDW STRINSTR STRMOV ZCP DZCP RZCP PLSI DPLSR "
           "DPLSB CANTX CANRX LIN PAB CCW CW PLSA LMOV HMOV TSDO RSDO MOVL MOVH NMT"))
    names.insert(word);
  // The six BKCMP names bring this set to 85. The plain DCMP in the list above is a different
  // mnemonic from DCMP= and its relatives in the common set, so the two sets do not overlap there.
  for (const auto& word : WithSigns("BKCMP", {"=", "<", ">", "<>", "<=", ">="})) names.insert(word);
  return names;
}

// The set for a series is the common one plus its additions: 255 for HX5, 255 + 85 + 2 = 342 for
// HX5E and 255 + 85 + 1 = 341 for HX5S. These are the counts that InstructionQueryerTest expects
// from GetInstructionNames.
std::set<std::string> ExpectedMnemonics(const std::string& series) {
  std::set<std::string> names = CommonMnemonics();
  if (series != "HX5") {
    const auto newer = NewerMnemonics();
    names.insert(newer.begin(), newer.end());
  }
  if (series == "HX5E") names.insert({"MODTCP", "FREETCP"});
  if (series == "HX5S") names.insert("DDRVA");
  return names;
}

// Going through a set merges the further forms into their mnemonic, LD and LDLM both into LD, so
// the result is smaller than the number of definitions.
std::set<std::string> MnemonicsOf(const CInstructionSetData& data) {
  std::set<std::string> names;
  for (const auto& def : data.definitions) names.insert(def.strName.utf8_string());
  return names;
}

TEST(InstructionSetFiles, AreUtf8AndParseInEverySeriesAndLanguage) {
  for (const char* series : kSeries) {
    for (int lang : kLangs) {
      const std::string text = g_fReadTextFile(g_fInstructionXmlPath(series, lang));
      ASSERT_FALSE(text.empty()) << series << " " << lang;
      // With start position 0, rfind looks at the beginning of the text only, so the result 0
      // means "starts with". The declaration must be the very first bytes, and even a byte order
      // mark before it fails the check.
      EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u)
          << series << " " << lang;
      // FromUTF8 returns an empty string when the bytes are not valid UTF-8. The text was found
      // not to be empty above, so a length of 0 can only come from a failed conversion.
      EXPECT_TRUE(wxString::FromUTF8(text.data(), text.size()).length() > 0)
          << series << " " << lang << " is not valid UTF-8";
      EXPECT_TRUE(g_fLoadInstructionSet(series, lang));
    }
  }
}

TEST(InstructionSetFiles, DefinitionKindAndPhaseCountsPerSeries) {
  // The definition counts include the further forms. The newer series have two phases more than
  // the six of HX5; these are the SM ranges checked in the last test.
  struct Case {
    const char* series;
    size_t definitions, kinds, phases, secondClass;
  } cases[] = {{"HX5", 271, 40, 6, 14}, {"HX5E", 373, 46, 8, 44}, {"HX5S", 372, 46, 8, 42}};
  for (const Case& c : cases) {
    for (int lang : kLangs) {
      auto data = g_fLoadInstructionSet(c.series, lang);
      ASSERT_TRUE(data);
      EXPECT_EQ(data->definitions.size(), c.definitions) << c.series << " " << lang;
      EXPECT_EQ(data->castTypes.size(), c.kinds) << c.series;
      EXPECT_EQ(data->phases.size(), c.phases) << c.series;
      size_t secondClass = 0;
      // The comparison is evaluated first and adds 1 for each definition whose dwInsType is 4, and
      // 0 for the others.
      for (const auto& def : data->definitions) secondClass += def.dwInsType == 4;
      EXPECT_EQ(secondClass, c.secondClass) << c.series;
    }
  }
}

TEST(InstructionSetFiles, CodesAreUniqueAndTheFixedCodesHold) {
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    std::map<uint32_t, wxString> byCode;
    for (const auto& def : data->definitions) {
      // When the code is already taken, emplace changes nothing and returns the earlier entry, so
      // the message can name both definitions that share it.
      const auto [it, inserted] = byCode.emplace(def.dwCode, def.strElemName);
      EXPECT_TRUE(inserted) << series << ": " << def.strElemName << " and " << it->second
                            << " share code " << def.dwCode;
    }
    // These codes are pinned as numbers and must be equal in the three series. Uniqueness alone
    // would not notice if two instructions had swapped their codes.
    for (const auto& [name, code] : std::map<wxString, uint32_t>{
             {"LD", 16}, {"LDI", 32}, {"OUT", 112}, {"TON", 61460}}) {
      const auto* def = data->FindByElemName(name);
      // FindByElemName gives a null pointer for an unknown name, so this has to be an ASSERT
      // before the code is read.
      ASSERT_TRUE(def) << name;
      EXPECT_EQ(def->dwCode, code) << series << " " << name;
    }
  }
}

// Wanted and present names are compared in both directions, so a missing and a surplus mnemonic
// are each reported by name and not just as two unequal sets.
TEST(InstructionSetFiles, EveryMnemonicIsPresentExactlyWhereItBelongs) {
  std::set<std::string> all;
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    const auto have = MnemonicsOf(*data);
    const auto want = ExpectedMnemonics(series);
    for (const auto& name : want) EXPECT_TRUE(have.count(name)) << series << " lacks " << name;
    for (const auto& name : have) EXPECT_TRUE(want.count(name)) << series << " has " << name;
    all.insert(have.begin(), have.end());
  }
  // The union of the series is 255 common and 85 newer mnemonics, two that only HX5E has and one
  // that only HX5S has.
  EXPECT_EQ(all.size(), 343u);
}

TEST(InstructionSetFiles, FurtherFormsOfTheBitInstructionsNameTheirMnemonic) {
  // A further form has its own element name but shows the mnemonic of the plain instruction and
  // takes a single operand. The kinds are compared as a whole mask, so an additional kind would
  // fail too: SETSA takes 65536, which is S, and nothing else.
  struct Form {
    const char* elem;
    const char* mnemonic;
    uint32_t kinds;      // the single operand's element kinds
    uint32_t type;       // its `type`
    bool onlyNewer;      // HX5E and HX5S only
  } forms[] = {
      {"LDLM", "LD", 131072, 1, false},     {"ORILM", "ORI", 131072, 1, false},
      {"OUTLM", "OUT", 131072, 1, false},   {"RSTLM", "RST", 131072, 1, false},
      {"SETSA", "SET", 65536, 1, false},    {"OUTSA", "OUT", 65536, 1, false},
      {"RSTSA", "RST", 65536, 1, false},    {"RSTTA", "RST", 1024, 0, false},
      {"RSTCA", "RST", 512, 0, false},      {"LDDXY", "LD", 2097152, 0, true},
      {"RSTDXY", "RST", 2097152, 0, true},  {"ORFDXY", "ORF", 2097152, 0, true},
  };
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    for (const Form& form : forms) {
      const auto* def = data->FindByElemName(form.elem);
      // The series is turned into a std::string because == on two char pointers would compare
      // addresses and not the text. For HX5 the lookup must fail, and the row ends here since
      // there is no definition to look into.
      if (form.onlyNewer && std::string(series) == "HX5") {
        EXPECT_FALSE(def) << series << " " << form.elem;
        continue;
      }
      ASSERT_TRUE(def) << series << " " << form.elem;
      EXPECT_EQ(def->strName, form.mnemonic) << form.elem;
      ASSERT_EQ(def->operands.size(), 1u) << form.elem;
      EXPECT_EQ(def->operands[0].dwInputType, form.kinds) << form.elem;
      EXPECT_EQ(def->operands[0].dwType, form.type) << form.elem;
    }
  }
}

// In the element names = is 0, < is 1 and > is 2, and a sign of two characters gives two digits:
// <> becomes 12, <= becomes 10 and >= becomes 20. LD>= is therefore stored as LD20.
TEST(InstructionSetFiles, ComparisonElementNamesCarryTheSignAsDigits) {
  auto data = g_fLoadInstructionSet("HX5", 1033);
  ASSERT_TRUE(data);
  for (const auto& [elem, mnemonic] : std::map<wxString, wxString>{
           {"LD12", "LD<>"}, {"LD20", "LD>="}, {"LD0", "LD="}, {"LD1", "LD<"}, {"LD2", "LD>"},
           {"LD10", "LD<="}, {"ANDD12", "ANDD<>"}, {"ORR20", "ORR>="}, {"TCMP1", "TCMP<"}}) {
    const auto* def = data->FindByElemName(elem);
    ASSERT_TRUE(def) << elem;
    EXPECT_EQ(def->strName, mnemonic) << elem;
    EXPECT_EQ(def->dwElemType, 10u) << elem;
  }
}

// The scope numbers are compared exactly and must not differ between the series. The six words
// with 65535 are the same ones that GetAllCommands marks with dwOffer 0. Only the Chinese files
// are read here; the language comparison below requires dwScope to be equal in both.
TEST(InstructionSetFiles, ContextClassesOfThePlacementRules) {
  const std::map<wxString, uint32_t> scopes = {
      {"CSRET", 1}, {"CIRET", 2}, {"CALL", 5},     {"TRANS", 4},     {"STL", 0},
      {"RET", 0},   {"MC", 0},    {"MCR", 0},      {"CFEND", 0},     {"SETSA", 0},
      {"SBR", 65535}, {"INTR", 65535}, {"SRET", 65535}, {"IRET", 65535}, {"FEND", 65535},
      {"END", 65535}, {"MOV", 3},  {"LD", 3}};
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 2052);
    ASSERT_TRUE(data);
    for (const auto& [elem, scope] : scopes) {
      const auto* def = data->FindByElemName(elem);
      ASSERT_TRUE(def) << elem;
      EXPECT_EQ(def->dwScope, scope) << series << " " << elem;
    }
  }
}

TEST(InstructionSetFiles, ZIndexingIsNoneOrTheListedKinds) {
  // KnX, KnY, KnM, KnS, KnLM, D, C, T, V, X, Y, M, S, LM.
  const uint32_t listed = 2 | 4 | 8 | 16 | 32 | 128 | 512 | 1024 | 2048 | 8192 | 16384 | 32768 |
                          65536 | 131072;
  // The sum of the kinds named above is checked against the number used in the files, so the list
  // and the mask cannot drift apart.
  EXPECT_EQ(listed, 257726u);
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    for (const auto& def : data->definitions) {
      for (const auto& op : def.operands) {
        // The Z mask is all or nothing: an operand carries 0 or the full 257726, even if it
        // accepts only some of those kinds. Which kinds it can really index follows from combining
        // the mask with dwInputType; 8191 & 257726, for example, leaves 3774.
        EXPECT_TRUE(op.dwInputTypeZ == 0 || op.dwInputTypeZ == 257726u)
            << series << " " << def.strElemName;
        // An operand that allows Z must accept at least one indexable kind.
        if (op.dwInputTypeZ) {
          EXPECT_NE(op.dwInputType & listed, 0u) << def.strElemName;
        }
      }
    }
  }
}

TEST(InstructionSetFiles, OperandsNameOnlyKindsTheSeriesHas) {
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    // The bits of the series' element kinds are collected into one mask. What remains of an
    // operand's kinds outside it is a kind the series does not define, such as the R bit 4194304
    // in an HX5 operand.
    uint32_t known = 0;
    for (const auto& kind : data->castTypes) known |= kind.dwType;
    for (const auto& def : data->definitions) {
      EXPECT_LE(def.operands.size(), 10u) << def.strElemName;
      for (const auto& op : def.operands) {
        EXPECT_NE(op.dwInputType, 0u) << series << " " << def.strElemName;
        EXPECT_EQ(op.dwInputType & ~known, 0u) << series << " " << def.strElemName;
        EXPECT_NE(op.dwDataType, 0u) << series << " " << def.strElemName;
        EXPECT_LE(op.dwIOType, 3u) << series << " " << def.strElemName;
      }
    }
  }
}

TEST(InstructionSetFiles, GroupMembersAreDefinedInstructions) {
  for (const char* series : kSeries) {
    for (int lang : kLangs) {
      auto data = g_fLoadInstructionSet(series, lang);
      ASSERT_TRUE(data);
      // Both group lists have the same type, so a loop over two pointers covers them without
      // copying. The SFC groups are left out because their members are chart symbols that have no
      // definition.
      for (const auto* groups : {&data->treeGroups, &data->functionGroups}) {
        for (const auto& group : *groups) {
          for (const auto& member : group.members) {
            EXPECT_TRUE(data->FindByElemName(member.strElemName))
                << series << " group " << group.nId << ": " << member.strElemName;
          }
        }
      }
      // Only the tree groups must have members and texts, since GetInstructionDesc takes its
      // descriptions from them. Wizard groups may be empty, as group 0 of HX5 is.
      for (const auto& group : data->treeGroups) {
        EXPECT_FALSE(group.members.empty()) << series << " tree group " << group.nId;
        for (const auto& member : group.members)
          EXPECT_FALSE(member.strDesc.empty()) << series << " " << member.strElemName;
      }
    }
  }
}

TEST(InstructionSetFiles, GroupIdsPerSeries) {
  // The ids are kept in file order, so the comparisons below also check the order in which the
  // groups are given.
  auto ids = [](const std::vector<tagInstructionGroup>& groups) {
    std::vector<int> result;
    for (const auto& group : groups) result.push_back(group.nId);
    return result;
  };
  // The range includes both ends and follows the given head: range({0, 2, 1}, 3, 25) gives 0, 2,
  // 1, 3 and so on up to 25.
  auto range = [](std::vector<int> head, int from, int to) {
    for (int i = from; i <= to; ++i) head.push_back(i);
    return head;
  };
  const auto hx5 = g_fLoadInstructionSet("HX5", 1033);
  const auto hx5s = g_fLoadInstructionSet("HX5S", 1033);
  ASSERT_TRUE(hx5 && hx5s);
  // HX5 skips tree group 22 and ends at 24, while HX5S runs from 2 to 27 without a gap. An id
  // therefore cannot be worked out from a position, nor can code assume that the ids are
  // continuous.
  EXPECT_EQ(ids(hx5->treeGroups), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 21, 23, 24}));
  EXPECT_EQ(ids(hx5s->treeGroups), range({}, 2, 27));
  EXPECT_EQ(ids(hx5->functionGroups),
            (std::vector<int>{0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                              19, 21, 22}));
  EXPECT_EQ(ids(hx5s->functionGroups), range({0, 2, 1}, 3, 25));
  EXPECT_TRUE(hx5->functionGroups[0].members.empty());
  // Wizard group 2 stands before group 1, so position 1 holds id 2. From position 3 on, the HX5S
  // ids equal their positions, which makes entry 19 below the group with id 19; the blank at the
  // end of its caption belongs to the stored text.
  EXPECT_EQ(hx5->functionGroups[1].strCaption, "Output Instruction");
  EXPECT_EQ(hx5s->functionGroups[19].strCaption, "Communication instruction ");
  ASSERT_EQ(hx5->sfcGroups.size(), 1u);
  EXPECT_EQ(hx5->sfcGroups[0].nId, 2);
  EXPECT_EQ(hx5->sfcGroups[0].strCaption, "All SFC instructions");
  std::vector<wxString> symbols;
  for (const auto& member : hx5->sfcGroups[0].members) symbols.push_back(member.strElemName);
  EXPECT_EQ(symbols, (std::vector<wxString>{"initial-step-symbol", "common-step-symbol",
                                            "ladder-chart-block", "transfer-symbol",
                                            "jump-symbol", "reset-symbol"}));
}

TEST(InstructionSetFiles, SetIsInTheBasicAndTheSfcGroupWithDifferentTexts) {
  for (const char* series : kSeries) {
    for (int lang : kLangs) {
      auto data = g_fLoadInstructionSet(series, lang);
      ASSERT_TRUE(data);
      // The texts are keyed by group id, so two entries mean that SET stands in exactly two tree
      // groups. Their presence under 2 and 5 is checked before they are read, because operator[]
      // would quietly insert an empty text for a missing id.
      std::map<int, wxString> setTexts;
      for (const auto& group : data->treeGroups) {
        for (const auto& member : group.members)
          if (member.strElemName == "SET") setTexts[group.nId] = member.strDesc;
      }
      ASSERT_EQ(setTexts.size(), 2u) << series << " " << lang;
      ASSERT_TRUE(setTexts.count(2) && setTexts.count(5)) << series;
      EXPECT_NE(setTexts[2], setTexts[5]);
    }
  }
}

// The two languages are compared by position, so the definitions, operands, groups and element
// kinds must stand in the same order in both files. Anyone who adds or moves an entry in one file
// has to do the same in the other.
TEST(InstructionSetFiles, BothLanguagesHaveTheSameStructureAndNumbers) {
  for (const char* series : kSeries) {
    auto en = g_fLoadInstructionSet(series, 1033);
    auto zh = g_fLoadInstructionSet(series, 2052);
    ASSERT_TRUE(en && zh);
    ASSERT_EQ(en->definitions.size(), zh->definitions.size());
    for (size_t i = 0; i < en->definitions.size(); ++i) {
      const auto& a = en->definitions[i];
      const auto& b = zh->definitions[i];
      EXPECT_EQ(a.strElemName, b.strElemName);
      EXPECT_EQ(a.strName, b.strName);
      // std::tie joins the fields into tuples of references, so the four numbers are compared at
      // once without being copied.
      EXPECT_EQ(std::tie(a.dwInsType, a.dwElemType, a.dwScope, a.dwCode),
                std::tie(b.dwInsType, b.dwElemType, b.dwScope, b.dwCode))
          << series << " " << a.strElemName;
      ASSERT_EQ(a.operands.size(), b.operands.size()) << a.strElemName;
      for (size_t j = 0; j < a.operands.size(); ++j) {
        const auto& x = a.operands[j];
        const auto& y = b.operands[j];
        EXPECT_EQ(std::tie(x.dwDataType, x.dwIOType, x.dwInputType, x.dwInputTypeZ, x.dwType,
                           x.nValueMin, x.nValueMax),
                  std::tie(y.dwDataType, y.dwIOType, y.dwInputType, y.dwInputTypeZ, y.dwType,
                           y.nValueMin, y.nValueMax))
            << series << " " << a.strElemName << " operand " << j;
        EXPECT_FALSE(x.strDesc.empty() || y.strDesc.empty()) << a.strElemName << " " << j;
        // Equal texts are taken to mean that a translation was forgotten, so a description that
        // reads the same in both languages would fail as well.
        EXPECT_NE(x.strDesc, y.strDesc) << a.strElemName << " " << j << " is not translated";
      }
    }
    // A failing ASSERT in this lambda leaves the lambda only, and the test goes on with the next
    // list of groups. The sizes are asserted first because both lists are read with the same
    // index.
    auto sameGroups = [&](const std::vector<tagInstructionGroup>& a,
                          const std::vector<tagInstructionGroup>& b) {
      ASSERT_EQ(a.size(), b.size()) << series;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].nId, b[i].nId);
        EXPECT_NE(a[i].strCaption, b[i].strCaption) << series << " group " << a[i].nId;
        ASSERT_EQ(a[i].members.size(), b[i].members.size()) << series << " " << a[i].nId;
        for (size_t j = 0; j < a[i].members.size(); ++j) {
          EXPECT_EQ(a[i].members[j].strElemName, b[i].members[j].strElemName);
          // Members without a description are skipped, since two empty texts are equal and would
          // be reported as untranslated.
          if (!a[i].members[j].strDesc.empty()) {
            EXPECT_NE(a[i].members[j].strDesc, b[i].members[j].strDesc)
                << a[i].members[j].strElemName << " is not translated";
          }
        }
      }
    };
    sameGroups(en->treeGroups, zh->treeGroups);
    sameGroups(en->functionGroups, zh->functionGroups);
    sameGroups(en->sfcGroups, zh->sfcGroups);
    ASSERT_EQ(en->castTypes.size(), zh->castTypes.size());
    for (size_t i = 0; i < en->castTypes.size(); ++i) {
      // Names of element kinds are identifiers such as K or D and must stay the same in both
      // languages, unlike the captions and descriptions.
      EXPECT_EQ(en->castTypes[i].strName, zh->castTypes[i].strName);
      EXPECT_EQ(en->castTypes[i].dwType, zh->castTypes[i].dwType);
      EXPECT_EQ(en->castTypes[i].dwDataType, zh->castTypes[i].dwDataType);
    }
  }
}

TEST(InstructionSetFiles, AddressPhasesOfMAndSm) {
  for (const char* series : kSeries) {
    auto data = g_fLoadInstructionSet(series, 1033);
    ASSERT_TRUE(data);
    // M is cut into six blocks of 256 addresses, each with its own offset. Block 3, for example,
    // runs from 768 to 1023 with offset 8 + 3 = 11, and the last block ends at 1535 with offset
    // 13.
    for (size_t i = 0; i < 6; ++i) {
      const auto& phase = data->phases[i];
      EXPECT_EQ(phase.strKind, "M");
      EXPECT_EQ(phase.nPhase, static_cast<int>(i));
      EXPECT_EQ(phase.nStart, static_cast<int>(256 * i));
      EXPECT_EQ(phase.nEnd, static_cast<int>(256 * i + 255));
      EXPECT_EQ(phase.nOffset, static_cast<int>(8 + i));
    }
    // HX5 has no SM phases. In the newer series they follow the M blocks at positions 6 and 7, and
    // their offsets 5 and 14 lie on either side of the 8 to 13 used by M, so the second cannot be
    // derived from the first by counting on.
    if (std::string(series) != "HX5") {
      EXPECT_EQ(data->phases[6].strKind, "SM");
      EXPECT_EQ(std::tie(data->phases[6].nStart, data->phases[6].nEnd, data->phases[6].nOffset),
                std::make_tuple(0, 255, 5));
      EXPECT_EQ(std::tie(data->phases[7].nStart, data->phases[7].nEnd, data->phases[7].nOffset),
                std::make_tuple(256, 511, 14));
    }
  }
}

}  // namespace
