/*
 * Lists the conversion speeds as automatic, normal, high; this order fixes each entry's index.
 */
#include "sysblock/logic/modules/ModuleTexts.h"

#include "resources/ResourceModule.h"

wxArrayString g_fSpeedChoices() {
  wxArrayString choices;
  for (int id : {kTextSpeedAutomatic, kTextSpeedNormal, kTextSpeedHigh}) choices.push_back(g_fLoadResString(id));
  return choices;
}
