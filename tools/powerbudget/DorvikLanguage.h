// The checker speaks the main program's language: the stored "Language"
// value, when present and not 0, becomes the process-wide interface language.
#pragma once

void g_fApplyStoredLanguage();
