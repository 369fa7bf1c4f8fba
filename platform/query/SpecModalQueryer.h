// The special-module queryer over a parsed special-module description.
#pragma once
#include <memory>

class CSpecModuleSet;
class ISpecModalQueryer;

// A new queryer over `modules` (null gives null); its own texts are in
// `language` (1033 or 2052), the language the description was read in.
// Free it with Release().
ISpecModalQueryer* g_fNewSpecModalQueryer(std::shared_ptr<const CSpecModuleSet> modules,
                                          int language);
