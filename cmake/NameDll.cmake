# cmake -DDEF_FILE=<.def> -DDLL_NAME=<file name> -P NameDll.cmake
# The linker writes only the exports. A LIBRARY line in front names the DLL, which a tool that makes
# an import library from the .def needs to know.
file(READ "${DEF_FILE}" exports)
file(WRITE "${DEF_FILE}" "LIBRARY ${DLL_NAME}\n${exports}")
