/*
 * Loads a keyword set from XML and looks names up in it. Words are stored upper-cased and lookups
 * are upper-cased too, which makes the match ignore case.
 */
#include "platform/datamodel/KeyWord.h"

#include <pugixml.hpp>

bool CKeyWord::LoadXMLSettingsFromBuffer(const wxString& xml) {
  const std::string utf8 = xml.utf8_string();
  pugi::xml_document doc;
  if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
    return false;
  const pugi::xml_node root = doc.child("KEYWORDS");
  if (!root) return false;
  std::set<wxString> words;
  for (const pugi::xpath_node& node : root.select_nodes(".//KEYWORD")) {
    wxString word = wxString::FromUTF8(node.node().child_value()).Trim().Trim(false);
    if (!word.empty()) words.insert(word.Upper());
  }
  // Replaced only once parsing has succeeded; a root without keywords empties the list.
  m_words = std::move(words);
  return true;
}

int CKeyWord::VeryfyKeyword(const wxString& text) const {
  return m_words.count(text.Upper()) ? 1 : 0;
}
