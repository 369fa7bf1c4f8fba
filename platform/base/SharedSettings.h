// Settings that modules loaded into the program (the wizard plug-ins and the
// controls they carry) read and write through the program's one settings
// tree: C entries the program exports, found with dlsym on the process, so a
// module never opens the settings file itself.
#pragma once

extern "C" {
// A 32-bit value under the Settings key; 0 when it is absent.
int VvReadSettingDword(const char* name, long* out);
void VvWriteSettingDword(const char* name, long value);
}
