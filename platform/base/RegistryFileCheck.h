// Whether the settings file can be handed to the toolkit's configuration
// reader: that reader stops the program (an assertion) or complains on each
// start about some damage, so the file is checked first.
#pragma once
#include <wx/string.h>

#include <string>

// The file's bytes; false when it does not exist or cannot be read.
bool g_fReadSettingsFileText(const wxString& path, std::string* text);

// True when the text is not well-formed UTF-8 or holds a zero byte, or when
// a line would be refused by the reader: a group header without
// its closing "]" or with more than a comment after it, a non-root group
// header that came before, a line that is neither a comment nor holds "=",
// a value line without a name (a line starting with "="), a name given
// twice in one group, or a value that ends in a lone backslash or is quoted
// and holds an unescaped quote inside.
bool g_fIsSettingsTextDamaged(const std::string& text);
