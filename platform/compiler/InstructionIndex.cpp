#include "platform/compiler/InstructionIndex.h"

#include "platform/compiler/OperandForm.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/query/IInstructionQueryer.h"

int tagElemDataTypes::Of(const char* castName) const {
  const auto found = byCastName.find(castName);
  return found == byCastName.end() ? 0 : found->second;
}

std::unique_ptr<CInstructionIndex> CInstructionIndex::Build(IInstructionQueryer& queryer) {
  std::vector<NewCommand> commands;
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
    form.bTakesArguments = !command.operands.empty() &&
                           command.operands.back().dwElemMask == g_fKindMask(KIND_SUBPROGRAM);
    wxString shown = command.strName.Upper();
    g_fConvertString(shown, CONVERT_TO_SHOWN);
    form.command = std::move(command);
    index->m_forms[shown.utf8_string()].push_back(std::move(form));
  }
  // The data types of the element kinds the checker tells apart.
  static const char* const kCastNames[] = {"K",  "KNX", "KNY", "KNM", "KNS", "KNLM", "KNSM",
                                           "D",  "V",   "Z",   "SD",  "CV",  "TV",   "X",
                                           "Y",  "M",   "S",   "LM",  "SM",  "T",    "C",
                                           "DXY", "R",  "STR", "HN"};
  for (const char* name : kCastNames)
    index->m_dataTypes.byCastName[name] = queryer.GetElemDataType(wxString(name));
  return index;
}

const std::vector<tagInstructionForm>* CInstructionIndex::FindForms(
    const wxString& upperMnemonic) const {
  wxString shown = upperMnemonic;
  g_fConvertString(shown, CONVERT_TO_SHOWN);
  const auto found = m_forms.find(shown.utf8_string());
  return found == m_forms.end() ? nullptr : &found->second;
}
