# Outside packages, all from Debian (see scripts/setup.sh).
find_package(wxWidgets 3.2 REQUIRED COMPONENTS base core aui stc propgrid html xml adv)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

# wxBase only: for every library that must run headless.
add_library(vv_wx_base INTERFACE)
execute_process(COMMAND wx-config --cxxflags base OUTPUT_VARIABLE _wx_base_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND wx-config --libs base OUTPUT_VARIABLE _wx_base_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(_wx_base_cflags UNIX_COMMAND "${_wx_base_cflags}")
separate_arguments(_wx_base_libs UNIX_COMMAND "${_wx_base_libs}")
target_compile_options(vv_wx_base INTERFACE ${_wx_base_cflags})
target_link_libraries(vv_wx_base INTERFACE ${_wx_base_libs})

# The full toolkit: for windows.
add_library(vv_wx_gui INTERFACE)
execute_process(COMMAND wx-config --cxxflags std,aui,stc,propgrid,html,xml,adv OUTPUT_VARIABLE _wx_gui_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND wx-config --libs std,aui,stc,propgrid,html,xml,adv OUTPUT_VARIABLE _wx_gui_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(_wx_gui_cflags UNIX_COMMAND "${_wx_gui_cflags}")
separate_arguments(_wx_gui_libs UNIX_COMMAND "${_wx_gui_libs}")
target_compile_options(vv_wx_gui INTERFACE ${_wx_gui_cflags})
target_link_libraries(vv_wx_gui INTERFACE ${_wx_gui_libs})
