// Strict readers of the model XML's element values: a value that is missing
// or not a whole number is an error, never a silent zero.
#pragma once
#include <pugixml.hpp>
#include <wx/string.h>

#include <optional>
#include <string>

// The whole text of `text` as an integer in `radix`, or nothing.
std::optional<long long> g_fParseXmlInteger(const std::string& text, int radix = 10);

// Element text as UTF-8 wxString.
wxString g_fXmlText(const pugi::xml_node& node);

// Reads the integer child `name` of `parent`; on failure sets `error` (when
// still empty) to a text naming the element and returns false.
bool g_fReadXmlInteger(const pugi::xml_node& parent, const char* name, long long* value,
                       wxString* error, int radix = 10);

// Upper-cases and trims an element address and drops leading zeros of its
// number ("sd085 " is "SD85"); empty when it is not letters followed by digits.
std::string g_fCanonicalAddress(const wxString& address);
