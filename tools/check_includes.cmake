# Fails when a source file under DIR includes a header of the project from outside the folders
# of src/ named in ALLOWED (comma-separated, e.g. "base,framework"). Includes in angle brackets
# are not looked at; a quoted include is named from src/, so its first folder tells its layer.
#   cmake -DDIR=src/framework -DALLOWED=base,framework -P tools/check_includes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
set(offences "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]*" layer "${header}")
    if(NOT header MATCHES "/" OR NOT layer IN_LIST allowed)
      file(RELATIVE_PATH name "${DIR}" "${source}")
      list(APPEND offences "  ${name}: \"${header}\"")
    endif()
  endforeach()
endforeach()
if(offences)
  list(JOIN offences "\n" text)
  message(FATAL_ERROR "${DIR} may include only ${ALLOWED}, but:\n${text}")
endif()
