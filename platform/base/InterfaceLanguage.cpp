/*
 * Keeps the language id in one atomic that the setter and getters share, so threads read it
 * without taking a lock.
 */
#include "platform/base/InterfaceLanguage.h"

#include <atomic>

namespace {
std::atomic<int> g_interfaceLanguage{LANGID_CHINESE_PRC};
}

void g_fSetInterfaceLanguage(int langId) { g_interfaceLanguage.store(langId); }

int g_fGetInterfaceLanguage() { return g_interfaceLanguage.load(); }

bool g_fIsInterfaceChinese() { return g_fGetInterfaceLanguage() == LANGID_CHINESE_PRC; }

extern "C" int VvGetInterfaceLanguage() { return g_fGetInterfaceLanguage(); }
