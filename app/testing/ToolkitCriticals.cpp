#include "app/testing/ToolkitCriticals.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
ScopedToolkitCriticals* g_collector = nullptr;

// The toolkit logs through GLib's structured log: one writer sees every
// message, plain and structured. A critical fails the running test (and a
// collector takes it down); everything still goes to the terminal as before.
GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0) {
    std::string domain, message;
    for (gsize i = 0; i < count; ++i) {
      const auto text = [&] {
        return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                    : std::string(static_cast<const char*>(fields[i].value),
                                                  static_cast<std::size_t>(fields[i].length));
      };
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = text();
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = text();
    }
    if (g_collector) g_collector->Add(domain + ": " + message);
    if (testing::UnitTest::GetInstance()->current_test_info())
      ADD_FAILURE() << "toolkit critical: " << domain << ": " << message;
  }
  return g_log_writer_default(level, fields, count, nullptr);
}
}  // namespace

void g_fInstallToolkitLogWriter() { g_log_set_writer_func(Write, nullptr, nullptr); }

ScopedToolkitCriticals::ScopedToolkitCriticals() : m_previous(g_collector) { g_collector = this; }

ScopedToolkitCriticals::~ScopedToolkitCriticals() { g_collector = m_previous; }
