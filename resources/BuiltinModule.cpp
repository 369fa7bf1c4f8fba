// The Chinese resource module, built into the program.
#define VV_PICK(en, zh) zh
#include "resources/ResourceTables.inc"

namespace {
const VVTranslation kTranslations[] = {{2052, 936}};
}

extern const VVResourceModule vv_builtin_resource_module = {
    kVVResourceFormatVersion, kTranslations, 1, kStrings, sizeof(kStrings) / sizeof(kStrings[0]),
    kMenus, sizeof(kMenus) / sizeof(kMenus[0])};
