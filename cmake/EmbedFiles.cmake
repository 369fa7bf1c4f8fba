# Writes OUT: a C++ source with one byte array per file in FILES and a table
#   extern const EmbeddedFile NAME_files[]; extern const size_t NAME_file_count;
# Each array ends in two zero bytes past its size, so text can be read in place.
set(body "#include <cstddef>\n#include \"platform/base/EmbeddedFile.h\"\n\n")
set(table "")
set(index 0)
foreach(f IN LISTS FILES)
  file(READ ${f} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  get_filename_component(fname ${f} NAME)
  string(APPEND body "static const unsigned char data_${index}[] = {${bytes}0x00,0x00};\n")
  string(APPEND table "  {\"${fname}\", data_${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "\nextern const EmbeddedFile ${NAME}_files[] = {\n${table}  {nullptr, nullptr, 0}};\n")
string(APPEND body "extern const std::size_t ${NAME}_file_count = ${index};\n")
file(WRITE ${OUT} "${body}")
