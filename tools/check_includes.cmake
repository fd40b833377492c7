# Fails when a source file of the library in DIR includes a header of the project from a library
# not named in ALLOWED (comma-separated folders of src/, e.g. "base,framework"). A quoted include
# is named from src/; the library it belongs to is the nearest folder on its path that has a
# CMakeLists.txt of its own (framework/terminal/ is part of framework, arch/dialogs/ is a library
# beside arch); an entry of ALLOWED that names a header (e.g. "arch/dialogs/arch_screen.h") lets
# in that header alone. The subfolders of DIR that are libraries themselves are checked by their
# own call.
# Includes in angle brackets are not looked at.
#   cmake -DSRC=src -DDIR=src/framework -DALLOWED=base,framework -P tools/check_includes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
get_filename_component(SRC "${SRC}" ABSOLUTE)
get_filename_component(DIR "${DIR}" ABSOLUTE)

# The library folder (relative to SRC) that holds the header, or "" for one outside every library.
function(library_of header out)
  get_filename_component(dir "${header}" DIRECTORY)
  while(NOT dir STREQUAL "")
    if(EXISTS "${SRC}/${dir}/CMakeLists.txt")
      set(${out} "${dir}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${DIR}" "${DIR}/*.h" "${DIR}/*.cpp")
set(offences "")
foreach(name IN LISTS sources)
  get_filename_component(folder "${name}" DIRECTORY)
  set(own TRUE)
  while(NOT folder STREQUAL "")
    if(EXISTS "${DIR}/${folder}/CMakeLists.txt")
      set(own FALSE)
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  if(NOT own)
    continue()
  endif()
  file(STRINGS "${DIR}/${name}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    library_of("${header}" layer)
    if(header IN_LIST allowed)
      continue()
    endif()
    if(layer STREQUAL "" OR NOT layer IN_LIST allowed)
      list(APPEND offences "  ${name}: \"${header}\"")
    endif()
  endforeach()
endforeach()
if(offences)
  list(JOIN offences "\n" text)
  message(FATAL_ERROR "${DIR} may include only ${ALLOWED}, but:\n${text}")
endif()
