/*
 * Checks one instruction line against the loaded instruction set and fills a result with its
 * names, codes and operands, or with a message saying why it is refused. Verify splits the line,
 * finds the forms of its mnemonic, resolves operands that are variable names to addresses, and
 * tries each form with a fitting operand count through CheckForm. The first pass works without
 * messages; if no form accepts, a second pass over the same forms produces the explanation. Split
 * words, operand words and outcomes are members reused from line to line, so calls on one object
 * must not overlap.
 */
#include "platform/compiler/ILVerifier.h"

#include <bit>
#include <span>

#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/LineSplitter.h"
#include "platform/compiler/OperandCheck.h"
#include "platform/compiler/SymbolLookup.h"
#include "platform/datamodel/DataManageCenter.h"

// One operand as written and as resolved. For a variable, form and strAddress describe its address
// while strSymbol keeps the name; for a constant both strings are the same.
struct tagOperandWord {
  wxString strWritten;
  int nPosition = 0;
  tagOperandForm form;  // of the address when the word is a known symbol
  wxString strAddress;
  wxString strSymbol;
  bool bWrittenAsName = false;  // a name as written, before any variable look-up
  bool bUnknownName = false;
};

// What trying one form gave. dataTypes gets an entry for each operand that passed, so it is
// complete only when bAccepted is set; nFailedOperand counts from 0 and stays -1 until an operand
// fails.
struct tagFormOutcome {
  bool bAccepted = false;
  int nFailedOperand = -1;
  tagCheckMessage error;
  std::vector<int> dataTypes;

  void Reset() {
    bAccepted = false;
    nFailedOperand = -1;
    // The message is rebuilt only when it was filled, which saves work in the silent pass. The
    // position needs its own reset because CheckForm sets it for silent refusals too.
    if (!error.strCode.empty() || !error.params.empty()) error = tagCheckMessage();
    error.nPosition = -1;
    dataTypes.clear();
  }
};

namespace {

// Any element, constant or variable: what a subprogram argument may be.
const NewOperand kArgumentOperand{wxString(), 0x3F, 0,
                                  ~g_fKindMask(KIND_SUBPROGRAM) & ~g_fKindMask(KIND_IP),
                                  0xFFFFFFFFu};

// A form that takes arguments accepts extra operands but not fewer: with one operand of its own it
// fits counts of 1, 2, 3 and so on, but not 0.
bool CountFits(const tagInstructionForm& form, size_t count) {
  const size_t own = form.command.operands.size();
  return count == own || (form.bTakesArguments && count > own);
}

// With `explain` a refusal carries its message; without, checking is cheaper.
void CheckForm(const tagInstructionForm& form, std::span<const tagOperandWord> words,
               const wxString& mnemonic, IHardwareQueryer* hardware,
               const tagElemDataTypes& dataTypes, bool explain, tagFormOutcome& outcome) {
  outcome.Reset();
  tagOperandContext context{hardware, &dataTypes, &mnemonic, 1};
  for (size_t i = 0; i < words.size(); ++i) {
    const tagOperandWord& word = words[i];
    const bool own = i < form.command.operands.size();
    const NewOperand& operand = own ? form.command.operands[i] : kArgumentOperand;
    context.nNumber = static_cast<int>(i + 1);
    int dataType = DATATYPE_INT;
    bool fits;
    const bool namesSubprogram = operand.dwElemMask & g_fKindMask(KIND_SUBPROGRAM);
    // Where a subprogram is allowed, a name passes without a look-up, even if no variable bears
    // it. This must come before the unknown-name test, which would refuse it. Arguments beyond the
    // form's own operands never get here, as their mask leaves subprograms out.
    if (word.bWrittenAsName && namesSubprogram) {
      fits = true;
      dataType = DATATYPE_WORD;
    } else if (word.bUnknownName) {
      if (explain) {
        outcome.error.strCode = E_UNKNOWN_SYMBOL;
        outcome.error.params.Add(word.strWritten);
      }
      fits = false;
    } else {
      const tagOperandLimits limits = own ? form.limits[i] : tagOperandLimits{};
      fits = g_fCheckOperand(word.form, word.strWritten, operand, limits, context,
                             explain ? &outcome.error : nullptr, &dataType);
    }
    if (!fits) {
      // Checking stops at the first operand that fails, so this index also tells how far the form
      // got; Verify compares it to choose which refusal to report.
      outcome.nFailedOperand = static_cast<int>(i);
      outcome.error.nPosition = word.nPosition;
      return;
    }
    outcome.dataTypes.push_back(dataType);
  }
  outcome.bAccepted = true;
}

// The kinds any fitting form allows at an operand: what a refusal names.
uint32_t AllowedKinds(const std::vector<tagInstructionForm>& forms, size_t count, size_t index) {
  uint32_t mask = 0;
  for (const tagInstructionForm& form : forms)
    if (CountFits(form, count) && index < form.command.operands.size())
      mask |= form.command.operands[index].dwElemMask;
  return mask;
}

// How many element kinds the form's operands allow together.
int MaskWidth(const tagInstructionForm& form) {
  // Sums the bits set in the operands' masks, so masks 0x3 and 0x4 give 2 + 1 = 3. A smaller sum
  // means a more specific form.
  int width = 0;
  for (const NewOperand& operand : form.command.operands)
    width += std::popcount(operand.dwElemMask);
  return width;
}

// Repeats the subprogram test of CheckForm, and the two must agree: otherwise a name accepted
// unresolved would be reported as a constant. `operand` is null for an argument beyond the form's
// own operands.
int OperandKindOf(const tagOperandWord& word, const NewOperand* operand) {
  if (word.bWrittenAsName && operand &&
      (operand->dwElemMask & g_fKindMask(KIND_SUBPROGRAM)))
    return OPERAND_SUBPROGRAM;
  return word.form.IsElement() ? OPERAND_ELEMENT : OPERAND_CONSTANT;
}

}  // namespace

// `center` is kept and asked again for the instruction set, variables and hardware on each check,
// so it must outlive the verifier.
CILVerifier::CILVerifier(CDataManageCenter* center)
    : m_center(center),
      m_bestOutcome(std::make_unique<tagFormOutcome>()),
      m_trialOutcome(std::make_unique<tagFormOutcome>()) {}

// Building the index is done once per queryer and not per line; the comparison is by address, so
// handing in another object triggers a rebuild. A null queryer gives null and leaves the cached
// index in place.
const CInstructionIndex* CILVerifier::IndexOf(IInstructionQueryer* queryer) {
  if (!queryer) return nullptr;
  if (queryer != m_indexedQueryer || !m_index) {
    m_index = CInstructionIndex::Build(*queryer);
    m_indexedQueryer = queryer;
  }
  return m_index.get();
}

// Defined here because the unique pointers to tagFormOutcome need the complete type for deletion,
// and that type is defined in this file.
CILVerifier::~CILVerifier() = default;

// Returns 1 for an accepted line and also for one that is empty or holds just a comment, which
// leaves strInsName empty; callers must tell these apart. `out` may be null when only the verdict
// matters.
int CILVerifier::Verify(const wxString& line, tagCheckResult* out, int /*flags*/) {
  tagCheckResult local;
  tagCheckResult& result = out ? *out : local;
  result.Clear();
  tagSplitLine& split = m_split;
  g_fSplitLine(line, &split);
  result.strComment = split.strComment;
  if (split.words.empty()) return 1;

  auto refuse = [&result](tagCheckMessage message) { return result.Refuse(std::move(message)); };
  const tagLineWord& head = split.words.front();
  const CInstructionIndex* index = IndexOf(m_center->GetInstructionQueryer());
  if (!index) return refuse(g_fMakeCheckMessage(E_NO_INSTRUCTION_SET, {line}, head.nPosition));
  wxString& mnemonic = m_mnemonic;
  // Upper case is used for the look-up, so ld finds LD, while the message for an unknown
  // instruction quotes the word as typed.
  mnemonic = head.strText;
  mnemonic.MakeUpper();
  const std::vector<tagInstructionForm>* forms = index->FindForms(mnemonic);
  if (!forms) return refuse(g_fMakeCheckMessage(E_UNKNOWN_INSTRUCTION, {head.strText}, head.nPosition));
  const tagInstructionForm& first = forms->front();
  result.strInsName = first.command.strName;

  // Read each operand once; symbols resolve to their addresses. The words
  // of earlier lines are overwritten in place, which keeps their storage.
  const CSymbolLookup symbols(m_center->GetGVTList(), m_center->GetLVTList());
  size_t count = 0;
  for (size_t i = 1; i < split.words.size(); ++i) {
    if (count == m_words.size()) m_words.emplace_back();
    tagOperandWord& word = m_words[count++];
    word.strWritten = split.words[i].strText;
    word.nPosition = split.words[i].nPosition;
    // An unclosed quote runs to the end of the line, so the last word is the one to blame.
    if (split.bOpenQuote && i + 1 == split.words.size())
      return refuse(g_fMakeCheckMessage(E_BAD_OPERAND, {word.strWritten}, word.nPosition));
    g_fReadOperandForm(word.strWritten, &word.form);
    word.bWrittenAsName = word.form.nForm == FORM_NAME;
    word.bUnknownName = false;
    // A variable may be named like a K or H constant; the variable wins.
    const bool maybeSymbol = word.form.nForm == FORM_NAME ||
                             (word.form.nKindBit == KIND_CONSTANT && symbols.IsKnownName(word.strWritten));
    // After this the form is that of the variable's address. A variable whose address is not an
    // element is then treated like an unknown name.
    if (maybeSymbol && symbols.AddressOf(word.strWritten, &m_address)) {
      g_fReadOperandForm(m_address, &word.form);
      word.strAddress = word.form.strNormal;
      word.strSymbol = word.strWritten;
      if (!word.form.IsElement()) word.bUnknownName = true;
    } else {
      word.bUnknownName = word.form.nForm == FORM_NAME;
      word.strAddress = word.form.strNormal.empty() ? word.strWritten : word.form.strNormal;
      if (word.form.IsElement())
        symbols.NameOf(word.strAddress, &word.strSymbol);
      else
        word.strSymbol = word.strAddress;
    }
  }
  // m_words may still hold entries of a longer earlier line, so the view is cut to the operands of
  // this one. It stays valid because m_words no longer grows after this point.
  const std::span<const tagOperandWord> words(m_words.data(), count);

  // Of the forms that take every operand the narrowest wins (LD LM3 is the
  // LM form of LD, RST T3 the timer reset); without one, the refusal of the
  // form that got furthest.
  const tagInstructionForm* accepted = nullptr;
  tagFormOutcome* best = m_bestOutcome.get();
  tagFormOutcome* trial = m_trialOutcome.get();
  best->Reset();
  int acceptedWidth = 0;
  bool countFitted = false;
  IHardwareQueryer* hardware = m_center->GetHardwareQueryer();
  for (const tagInstructionForm& form : *forms) {
    if (!CountFits(form, words.size())) continue;
    countFitted = true;
    CheckForm(form, words, result.strInsName, hardware, index->ElemDataTypes(), false, *trial);
    const int width = trial->bAccepted ? MaskWidth(form) : 0;
    // On equal widths the earlier form stays. Swapping the pointers keeps the accepted outcome in
    // `best`, and the next form overwrites the other one.
    if (trial->bAccepted && (!accepted || width < acceptedWidth)) {
      accepted = &form;
      acceptedWidth = width;
      std::swap(best, trial);
    }
  }
  // Refused: check again, now explaining, and report the form that got furthest.
  if (!accepted) {
    for (const tagInstructionForm& form : *forms) {
      if (!CountFits(form, words.size())) continue;
      CheckForm(form, words, result.strInsName, hardware, index->ElemDataTypes(), true, *trial);
      // The first explained refusal replaces the empty outcome, and later ones must get strictly
      // further: of forms failing at operands 0, 1 and 1, the second is reported.
      if (best->error.strCode.empty() || trial->nFailedOperand > best->nFailedOperand)
        std::swap(best, trial);
    }
  }
  if (!countFitted) {
    const size_t expected = first.command.operands.size();
    // With too many operands the message points to the first surplus one, with too few to the
    // mnemonic. If 2 are expected and 3 written, that is words[2]. The expected count is the first
    // form's, even if other forms take a different number.
    const int position = words.size() > expected ? words[expected].nPosition : head.nPosition;
    return refuse(g_fMakeCheckMessage(E_OPERAND_COUNT,
                          {result.strInsName, wxString::Format("%zu", expected),
                           wxString::Format("%zu", words.size())},
                          position));
  }
  if (!accepted) {
    // The message so far names the kinds of a single form; the text is replaced by the kinds that
    // any form with this operand count allows at the failed operand.
    if (best->error.strCode == E_OPERAND_KIND && best->error.params.size() > 3)
      best->error.params[3] =
          g_fKindMaskText(AllowedKinds(*forms, words.size(), best->nFailedOperand));
    return refuse(best->error);
  }

  const NewCommand& command = accepted->command;
  result.strStoredName = command.strElemName;
  result.nInsClass = static_cast<int>(command.dwScope);
  result.nInsType = static_cast<int>(command.dwInsType);
  result.nElemKind = static_cast<uint16_t>(command.dwElemType);
  result.dwCode = command.dwCode;
  // The lists filled here run in parallel, one entry per operand, so an index means the same
  // operand in each of them.
  for (size_t i = 0; i < words.size(); ++i) {
    const NewOperand* operand = i < command.operands.size() ? &command.operands[i] : nullptr;
    const int kind = OperandKindOf(words[i], operand);
    // A subprogram is named as written, even when a variable bears its name.
    result.strAddrList.Add(kind == OPERAND_SUBPROGRAM ? words[i].strWritten : words[i].strAddress);
    result.strSymbolList.Add(kind == OPERAND_SUBPROGRAM ? words[i].strWritten : words[i].strSymbol);
    result.nOperandKinds.push_back(kind);
    // `best` belongs to the accepted form here and has passed every word, so it holds a data type
    // for each index.
    result.nDataTypes.push_back(best->dataTypes[i]);
    result.nOperandPositions.push_back(words[i].nPosition);
  }
  return 1;
}
