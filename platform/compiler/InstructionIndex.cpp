/*
 * Turns the flat command list of a queryer into tables for checking lines. Build groups the
 * definitions by shown mnemonic, records the stored spelling where it differs and collects the
 * data types of the element kinds; FindForms then answers from those tables without asking the
 * queryer again.
 */
#include "platform/compiler/InstructionIndex.h"

#include "platform/compiler/OperandForm.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/query/IInstructionQueryer.h"

std::unique_ptr<CInstructionIndex> CInstructionIndex::Build(IInstructionQueryer& queryer) {
  std::vector<NewCommand> commands;
  // An empty list counts as a failure too, so an index that exists holds at least one form.
  if (!queryer.GetAllCommands(&commands) || commands.empty()) return nullptr;
  auto index = std::unique_ptr<CInstructionIndex>(new CInstructionIndex);
  for (NewCommand& command : commands) {
    tagInstructionForm form;
    for (size_t i = 0; i < command.operands.size(); ++i) {
      tagOperandLimits limits;
      int flags = 0;
      queryer.GetOperandLimits(command.strElemName, static_cast<int>(i), &limits.nGroupMax,
                               &limits.nGroupMin, &flags);
      form.limits.push_back(limits);
    }
    // The mask must equal the subprogram kind exactly; a last operand that also admits other kinds
    // takes no arguments.
    form.bTakesArguments = !command.operands.empty() &&
                           command.operands.back().dwElemMask == g_fKindMask(KIND_SUBPROGRAM);
    wxString shown = command.strName.Upper();
    g_fConvertString(shown, CONVERT_TO_SHOWN);
    wxString stored = shown;
    g_fConvertString(stored, CONVERT_TO_STORED);
    if (stored != shown) index->m_storedNames[stored] = shown;
    // The move empties `command`, so its name and operands must be read before this.
    form.command = std::move(command);
    index->m_forms[shown].push_back(std::move(form));
  }
  // The element kinds by their CASTTYPE names.
  static const struct {
    int bit;
    const char* names[2];
  } kKinds[] = {{KIND_CONSTANT, {"K"}},  {KIND_KNX, {"KNX"}},  {KIND_KNY, {"KNY"}},
                {KIND_KNM, {"KNM"}},     {KIND_KNS, {"KNS"}},  {KIND_KNLM, {"KNLM"}},
                {KIND_KNSM, {"KNSM"}},   {KIND_D, {"D"}},      {KIND_SD, {"SD"}},
                {KIND_C, {"C", "CV"}},   {KIND_T, {"T", "TV"}}, {KIND_V, {"V"}},
                {KIND_Z, {"Z"}},         {KIND_X, {"X"}},      {KIND_Y, {"Y"}},
                {KIND_M, {"M"}},         {KIND_S, {"S"}},      {KIND_LM, {"LM"}},
                {KIND_SM, {"SM"}},       {KIND_HN, {"HN"}},    {KIND_DATA_BIT, {"DXY"}},
                {KIND_R, {"R"}},         {KIND_STRING, {"STR"}}};
  // Kinds with a single name have a null second entry, which is skipped. For KIND_T the types of
  // "T" and "TV" are combined with OR.
  for (const auto& kind : kKinds)
    for (const char* name : kind.names)
      if (name) index->m_dataTypes.byKindBit[kind.bit] |= queryer.GetElemDataType(wxString(name));
  return index;
}

const std::vector<tagInstructionForm>* CInstructionIndex::FindForms(
    const wxString& upperMnemonic) const {
  // The shown spelling is tried first. A stored one takes a second step: "LD20" gives "LD>=",
  // whose forms are returned. The pointer refers into the index and must not outlive it.
  auto found = m_forms.find(upperMnemonic);
  if (found == m_forms.end()) {
    const auto stored = m_storedNames.find(upperMnemonic);
    if (stored == m_storedNames.end()) return nullptr;
    found = m_forms.find(stored->second);
  }
  return found == m_forms.end() ? nullptr : &found->second;
}
