/*
 * Edits the page's own module map, one entry per occupied slot, with the catalogue supplying the
 * models and their initial records. ChooseModel creates or removes an entry, and ReplaceModule
 * later swaps in the copy that a dialog edited.
 */
#include "sysblock/logic/modules/SpecModalPageLogic.h"

#include <wx/tokenzr.h>

#include "platform/query/ISpecModalQueryer.h"
#include "resources/ResourceModule.h"

wxArrayString CSpecModalPageLogic::ModelChoices() const {
  wxArrayString choices;
  wxString models;
  if (!m_model.specModals || !m_model.specModals->GetModuleTypes(&models)) return choices;
  // ChooseModel recognises this single space as the choice that empties the slot, so the two must
  // stay equal.
  choices.push_back(" ");
  // The '\0' switches off escaping, so a backslash in a model name stays an ordinary character.
  for (const wxString& model : wxSplit(models, '|', '\0'))
    if (!model.empty()) choices.push_back(model);
  return choices;
}

wxString CSpecModalPageLogic::ModelText(int slot) const {
  const SpecModal* module = Module(slot);
  return module ? module->m_strModel : wxString();
}

std::optional<wxString> CSpecModalPageLogic::ChooseModel(int slot, const wxString& text) {
  if (!m_model.specModals || slot < 0 || slot >= SlotCount()) return std::nullopt;
  const auto key = static_cast<uint16_t>(slot);
  m_modules.RemoveKey(key);
  if (text.empty() || text == " ") return std::nullopt;
  int identifier = 0, channels = 0;
  uint32_t kind = 0;
  if (m_model.specModals->GetModuleInfo(text, &identifier, &channels, &kind)) {
    SpecModal module(text, static_cast<EnumSpecModalKind>(kind));
    // The module enters the map only once fully initialised; a failure in either query leaves the
    // slot empty.
    if (m_model.specModals->InitModule(&module)) {
      m_modules.SetAt(key, module);
      return std::nullopt;
    }
  }
  return wxString::Format(g_fLoadResString(kMsgModuleInitFailed), text);
}

void CSpecModalPageLogic::ReplaceModule(int slot, const SpecModal& module) {
  // An empty slot is left empty: a dialog's result can replace a module but not add one.
  if (Module(slot)) m_modules.SetAt(static_cast<uint16_t>(slot), module);
}
