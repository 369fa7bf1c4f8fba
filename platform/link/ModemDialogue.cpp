/*
 * Sends one command and gathers what the line returns until a known result line stands in the text
 * or the time runs out. The whole text is searched on every pass, so a result split over several
 * receives is still found.
 */
#include "platform/link/ModemDialogue.h"

#include <chrono>
#include <string>

namespace {

// The first result line in the text, if a whole one has come.
bool FindReply(const std::string& text, EnumModemReply* reply) {
  // The line breaks belong to each word, so an "OK" inside a longer line does not match.
  static const struct {
    const char* word;
    EnumModemReply reply;
  } kReplies[] = {{"\r\nOK\r\n", MODEM_OK},          {"\r\nCONNECT", MODEM_CONNECT},
                  {"\r\nERROR\r\n", MODEM_ERROR},    {"\r\nNO CARRIER\r\n", MODEM_NO_CARRIER},
                  {"\r\nNO DIALTONE\r\n", MODEM_NO_DIALTONE}, {"\r\nBUSY\r\n", MODEM_BUSY}};
  std::size_t best = std::string::npos;
  for (const auto& r : kReplies) {
    const std::size_t at = text.find(r.word);
    // The earliest result wins, whatever the table order: with BUSY at 0 and OK at 8, BUSY is
    // returned.
    if (at == std::string::npos || at >= best) continue;
    // "CONNECT" counts once its line has ended (it may carry a speed).
    if (r.reply == MODEM_CONNECT && text.find("\r\n", at + 2) == std::string::npos) continue;
    best = at;
    *reply = r.reply;
  }
  return best != std::string::npos;
}

}  // namespace

EnumModemReply g_fModemCommand(IByteTransport& line, const wxString& command, int timeoutMs) {
  // Keeps an earlier command's result from being taken for this one's.
  line.DiscardInput();
  std::string out = std::string(command.utf8_str());
  if (command != "+++") out += "\r";
  if (!line.Send(reinterpret_cast<const uint8_t*>(out.data()), out.size())) return MODEM_LINE_BROKEN;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string text;
  for (;;) {
    EnumModemReply reply;
    if (FindReply(text, &reply)) return reply;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The size limit stops a line that keeps sending without a known result.
    if (left <= 0 || text.size() > 4096) return MODEM_NO_REPLY;
    uint8_t buffer[256];
    const int n = line.Receive(buffer, sizeof buffer, static_cast<int>(left));
    if (n < 0) return MODEM_LINE_BROKEN;
    text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  }
}
