// The English resource module: the whole content of the "languages" library.
// It holds one data record and no code.
#define VV_PICK(en, zh) en
#include "resources/ResourceTables.inc"

namespace {
const VVTranslation kTranslations[] = {{1033, 1252}};
}

extern "C" __attribute__((visibility("default"))) const VVResourceModule vv_resource_module = {
    kVVResourceFormatVersion, kTranslations, 1, kStrings, sizeof(kStrings) / sizeof(kStrings[0]),
    kMenus, sizeof(kMenus) / sizeof(kMenus[0])};
