/*
 * Swaps the comparison sign that ends a mnemonic between digits and symbols, using one table for
 * both directions.
 */
#include "platform/datamodel/MnemonicForm.h"

namespace {
const char* const kComparisonBases[] = {"LD",  "AND",  "OR",  "LDD",  "ANDD", "ORD",
                                        "LDR", "ANDR", "ORR", "DCMP", "TCMP", "BKCMP"};

struct SignForm {
  const char* stored;
  const char* shown;
};
// Two-character forms first, so that "12" is not read as "1" and "2".
const SignForm kSigns[] = {{"12", "<>"}, {"10", "<="}, {"20", ">="},
                           {"0", "="},   {"1", "<"},   {"2", ">"}};

bool IsComparisonBase(const wxString& base) {
  const wxString upper = base.Upper();
  for (const char* b : kComparisonBases)
    if (upper == b) return true;
  return false;
}
}  // namespace

void g_fConvertString(wxString& mnemonic, int direction) {
  for (const SignForm& sign : kSigns) {
    const wxString from = direction == CONVERT_TO_SHOWN ? sign.stored : sign.shown;
    const wxString to = direction == CONVERT_TO_SHOWN ? sign.shown : sign.stored;
    // The length test demands at least one character before the sign.
    if (mnemonic.length() <= from.length() || !mnemonic.EndsWith(from)) continue;
    const wxString base = mnemonic.Left(mnemonic.length() - from.length());
    // "LD12" splits into "LD" and "12" and becomes "LD<>". "OUT12" fails here with "OUT", later
    // with "OUT1", and stays as it is.
    if (!IsComparisonBase(base)) continue;
    mnemonic = base + to;
    return;
  }
}
