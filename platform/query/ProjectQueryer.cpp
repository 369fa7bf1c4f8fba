/*
 * Builds, reads and saves a project file as one XML document held in memory. The document starts
 * empty or is filled by Load; the add, write and read methods then work on it through XPath
 * strings, and SaveToFile writes it out. A failing method returns false and leaves the reason in
 * m_error for GetLastError. A declaration has to be added before the root, and a parent before its
 * children.
 */
#include "platform/query/ProjectQueryer.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/base/FileBytes.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/UnicodeText.h"
#include "platform/query/IQueryerCreater.h"

namespace {

std::string Utf8(const wxString& text) { return text.utf8_string(); }
wxString FromUtf8(const char* text) { return wxString::FromUTF8(text); }

// Takes the whole string as a decimal int: "12" gives 12, while "12a", "12 " and "" are refused
// and leave *value as it was. The bounds check matters where long has 64 bits: 2147483648 then
// parses without an error but does not fit an int.
bool ParseInt(const char* text, int* value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like a failure.
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<int>(parsed);
  return true;
}

// Field names of a "file" element: numbers as attributes, texts as children.
constexpr const char* kFileElement = "file";

struct StringWriter : pugi::xml_writer {
  std::string bytes;
  void write(const void* data, size_t size) override {
    bytes.append(static_cast<const char*>(data), size);
  }
};


}  // namespace

// Lets a method store its reason and return false in one statement. Later successes do not clear
// m_error, so it is meaningful only right after a failed call.
bool CProjectQueryer::Fail(const wxString& reason) {
  m_error = reason;
  return false;
}

// Returns the first node the XPath matches. A path that matches nothing, selects an attribute or
// is malformed gives an empty node, so callers need one test for all three.
pugi::xml_node CProjectQueryer::Find(const wxString& path) {
  try {
    return m_doc.select_node(Utf8(path).c_str()).node();
  } catch (const pugi::xpath_exception&) {
    return pugi::xml_node();
  }
}

bool CProjectQueryer::Load(const wxString& path) {
  // Set before the first check, because BadText takes the file name from m_path.
  m_path = path;
  std::vector<uint8_t> bytes;
  wxString error;
  if (!g_fReadFileBytes(path, &bytes, &error)) return Fail(error);
  // The encoding is decided and checked here: the parser would drop a lone
  // surrogate of UTF-16 silently and pass malformed UTF-8 through.
  const std::size_t size = bytes.size();
  const uint8_t* data = bytes.data();
  pugi::xml_encoding encoding = pugi::encoding_utf8;
  bool valid;
  // A byte order mark or a zero byte beside '<' marks UTF-16: 3C 00 is little-endian, 00 3C
  // big-endian. Everything else, including a file shorter than two bytes, is checked as UTF-8.
  if (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == '<' && data[1] == 0))) {
    encoding = pugi::encoding_utf16_le;
    valid = g_fIsValidUtf16(data, size, false);
  } else if (size >= 2 &&
             ((data[0] == 0xFE && data[1] == 0xFF) || (data[0] == 0 && data[1] == '<'))) {
    encoding = pugi::encoding_utf16_be;
    valid = g_fIsValidUtf16(data, size, true);
  } else {
    valid = g_fIsValidUtf8(reinterpret_cast<const char*>(data), size);
  }
  if (!valid) return Fail(BadText(wxString()));
  // The encoding is passed explicitly so that the parser uses the one just validated.
  // parse_declaration keeps the XML declaration as a node, which parse_default alone would drop.
  const pugi::xml_parse_result result = m_doc.load_buffer(
      data, size, pugi::parse_default | pugi::parse_declaration, encoding);
  if (!result) return Fail(FromUtf8(result.description()));
  return true;
}

wxString CProjectQueryer::BadText(const wxString& where) const {
  const wxString file = m_path.AfterLast(wxFILE_SEP_PATH);
  if (where.empty())
    return wxString::Format(g_fLocalText("The project file %s holds text that is not valid Unicode.",
                                         "工程文件 %s 中含有无效的 Unicode 文本。"),
                            file);
  return wxString::Format(g_fLocalText("The project file %s holds text that is not valid Unicode (%s).",
                                       "工程文件 %s 中含有无效的 Unicode 文本（%s）。"),
                          file, where);
}

// Character references can still form surrogates or values above U+10FFFF.
bool CProjectQueryer::TakeText(const char* text, const wxString& where, wxString* value) {
  if (!g_fIsValidUtf8(text, std::strlen(text))) return Fail(BadText(where));
  *value = FromUtf8(text);
  return true;
}

bool CProjectQueryer::AddDeclaration(const wxString& target, const wxString& content) {
  if (target != "xml" || m_doc.first_child()) return Fail("misplaced declaration");
  pugi::xml_node decl = m_doc.append_child(pugi::node_declaration);
  // "version='1.0' encoding='UTF-16'" -> attributes.
  std::istringstream in(Utf8(content));
  std::string pair;
  // Splitting at white space means that a quoted value cannot hold a space and that none may stand
  // around '='.
  while (in >> pair) {
    const size_t eq = pair.find('=');
    // At least three characters must start at '=': the sign and two quotes. Otherwise a lone quote
    // could pass as both the opening and the closing one.
    if (eq == std::string::npos || pair.size() < eq + 3) return Fail("malformed declaration");
    const char quote = pair[eq + 1];
    if ((quote != '\'' && quote != '"') || pair.back() != quote) return Fail("malformed declaration");
    // For version='1.0' eq is 7 and the size is 13, so the name is the first 7 characters and the
    // value the 3 characters from index 9.
    decl.append_attribute(pair.substr(0, eq).c_str())
        .set_value(pair.substr(eq + 2, pair.size() - eq - 3).c_str());
  }
  return true;
}

bool CProjectQueryer::AddRootElement(const wxString& name, const wxString& text) {
  if (m_doc.document_element()) return Fail("the document has a root already");
  pugi::xml_node root = m_doc.append_child(Utf8(name).c_str());
  if (!text.empty()) root.text().set(Utf8(text).c_str());
  return true;
}

bool CProjectQueryer::AddText(const wxString& parentPath, const wxString& name,
                              const wxString& text) {
  pugi::xml_node parent = Find(parentPath);
  if (!parent) return Fail("no element " + parentPath);
  // Appends even when the parent already has a child of that name; a later read by that path sees
  // the first one.
  parent.append_child(Utf8(name).c_str()).text().set(Utf8(text).c_str());
  return true;
}

bool CProjectQueryer::AddInteger(const wxString& parentPath, const wxString& name, int value) {
  return AddText(parentPath, name, wxString::Format("%d", value));
}

// parentPath names the element that receives the entries; its existing children stay in front of
// the new ones. Numbers go into attributes and texts into child elements, the layout ReadFileList
// expects.
bool CProjectQueryer::WriteFileList(const wxString& parentPath,
                                    const std::vector<tagProjFileEntry>& files) {
  pugi::xml_node parent = Find(parentPath);
  if (!parent) return Fail("no element " + parentPath);
  for (const tagProjFileEntry& f : files) {
    pugi::xml_node node = parent.append_child(kFileElement);
    node.append_attribute("ID") = f.nId;
    node.append_attribute("FileType") = f.nFileType;
    node.append_attribute("ProgType") = f.nProgType;
    node.append_attribute("Number") = f.nNumber;
    // Written as 1 or 0 because ReadFileList parses it as an integer and would refuse the word
    // "true".
    node.append_attribute("Encrypted") = f.bEncrypted ? 1 : 0;
    const std::pair<const char*, const wxString*> texts[] = {
        {"Path", &f.strPath},         {"Name", &f.strName},
        {"Author", &f.strAuthor},     {"CreateTime", &f.strCreateTime},
        {"ModifyTime", &f.strModifyTime}, {"Description", &f.strDescription}};
    for (const auto& [name, value] : texts) node.append_child(name).text().set(Utf8(*value).c_str());
  }
  return true;
}

bool CProjectQueryer::ReadText(const wxString& path, wxString* text) {
  pugi::xml_node node = Find(path);
  if (!node) return Fail("no element " + path);
  return TakeText(node.text().get(), path, text);
}

bool CProjectQueryer::ReadInteger(const wxString& path, int* value) {
  pugi::xml_node node = Find(path);
  if (!node) return Fail("no element " + path);
  if (!ParseInt(node.text().get(), value)) return Fail("not a number: " + path);
  return true;
}

// Unlike in WriteFileList, the path selects the file elements themselves, not their parent. No
// match is a success with an empty list.
bool CProjectQueryer::ReadFileList(const wxString& path, std::vector<tagProjFileEntry>* files) {
  pugi::xpath_node_set nodes;
  try {
    nodes = m_doc.select_nodes(Utf8(path).c_str());
  } catch (const pugi::xpath_exception&) {
    return Fail("bad path " + path);
  }
  // Entries gather in a local list, so a bad entry leaves *files untouched. Its size plus one is
  // the number used in the messages: after two good entries a problem is reported for entry 3.
  std::vector<tagProjFileEntry> read;
  for (const pugi::xpath_node& xn : nodes) {
    const pugi::xml_node node = xn.node();
    tagProjFileEntry f;
    int encrypted = 0;
    const std::pair<const char*, int*> numbers[] = {{"ID", &f.nId},
                                                    {"FileType", &f.nFileType},
                                                    {"ProgType", &f.nProgType},
                                                    {"Number", &f.nNumber},
                                                    {"Encrypted", &encrypted}};
    for (const auto& [name, value] : numbers) {
      const pugi::xml_attribute a = node.attribute(name);
      if (!a || !ParseInt(a.value(), value))
        return Fail(wxString::Format("file entry %zu: bad %s", read.size() + 1, name));
    }
    f.bEncrypted = encrypted != 0;
    const std::pair<const char*, wxString*> texts[] = {
        {"Path", &f.strPath},         {"Name", &f.strName},
        {"Author", &f.strAuthor},     {"CreateTime", &f.strCreateTime},
        {"ModifyTime", &f.strModifyTime}, {"Description", &f.strDescription}};
    for (const auto& [name, value] : texts) {
      const pugi::xml_node child = node.child(name);
      // The element must exist but may be empty: a missing Author is refused, an empty one gives
      // an empty string.
      if (!child) return Fail(wxString::Format("file entry %zu: no %s", read.size() + 1, name));
      if (!TakeText(child.text().get(),
                    wxString::Format("file entry %zu: %s", read.size() + 1, name), value))
        return false;
    }
    read.push_back(std::move(f));
  }
  *files = std::move(read);
  return true;
}

bool CProjectQueryer::SaveToFile(const wxString& path) {
  StringWriter writer;
  // Serialised in memory first, so that the complete content is ready before the target is
  // replaced. The output is UTF-16 little-endian with a byte order mark, whatever encoding was
  // loaded.
  m_doc.save(writer, "  ", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf16_le);
  int failure = 0;
  if (g_fReplaceFileAtomically(path, writer.bytes.data(), writer.bytes.size(), &failure)) return true;
  return Fail(FromUtf8(strerror(failure)));
}

// An empty path gives an empty document ready for building; any other path is loaded first.
// Returns 1 and a queryer the caller must Release, or 0 and null.
int IQueryerCreater::CreateProjectQueryer(const wxString& path, IProjectQueryer*& queryer,
                                          wxString* error) {
  queryer = nullptr;
  auto* created = new CProjectQueryer();
  if (!path.empty() && !created->Load(path)) {
    // Copied before Release, since GetLastError returns a reference into the object about to be
    // deleted.
    if (error) *error = created->GetLastError();
    created->Release();
    return 0;
  }
  queryer = created;
  return 1;
}
