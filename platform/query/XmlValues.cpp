/*
 * Converts XML text to integers and strings and brings element addresses into one spelling.
 * g_fReadXmlInteger finds the child element and leaves the parsing to g_fParseXmlInteger. A bad
 * number comes back as nullopt or false, a bad address as an empty string.
 */
#include "platform/query/XmlValues.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

std::optional<long long> g_fParseXmlInteger(const std::string& text, int radix) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::nullopt;
  // strtoll skips leading white space but stops at trailing blanks, which the *stop test would
  // take for garbage. With the trim " 12 " gives 12, while "12a" still fails.
  const std::string trimmed = text.substr(begin, end - begin + 1);
  errno = 0;
  char* stop = nullptr;
  const long long value = std::strtoll(trimmed.c_str(), &stop, radix);
  if (errno != 0 || stop == trimmed.c_str() || *stop != '\0') return std::nullopt;
  return value;
}

wxString g_fXmlText(const pugi::xml_node& node) { return wxString::FromUTF8(node.child_value()); }

bool g_fReadXmlInteger(const pugi::xml_node& parent, const char* name, long long* value,
                       wxString* error, int radix) {
  const pugi::xml_node child = parent.child(name);
  const auto parsed = child ? g_fParseXmlInteger(child.child_value(), radix) : std::nullopt;
  if (parsed) {
    *value = *parsed;
    return true;
  }
  // Keeps the first message when several reads share one error string.
  if (error && error->empty())
    *error = wxString::Format("%s/%s: %s", parent.name(), name,
                              child ? "not a whole number" : "missing");
  return false;
}

std::string g_fCanonicalAddress(const wxString& address) {
  const std::string text = address.Strip(wxString::both).Upper().ToStdString();
  size_t digits = 0;
  while (digits < text.size() && std::isupper(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0 || digits == text.size()) return {};
  for (size_t i = digits; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return {};
  // For "SD085" digits is 2 and first is 3, giving "SD85". A number made only of zeros has no such
  // position, so its last zero is kept: "D000" gives "D0".
  size_t first = text.find_first_not_of('0', digits);
  if (first == std::string::npos) first = text.size() - 1;
  return text.substr(0, digits) + text.substr(first);
}
