# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Shared by the install tests: the files an installation must hold, relative to its prefix,
# small checks that fail the test with a message, and a fresh WORK_DIR.

set(ICON_SIZES 16 32 48 64 128 256)
set(INSTALLED_FILES
    bin/stochalon
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/stochalon.1.gz
    share/doc/stochalon/copyright
    share/doc/stochalon/changelog.gz)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND INSTALLED_FILES share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

# Runs a command that must succeed; its standard output lands in OUTPUT_VARIABLE's name.
function(run output_variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "`${command}` failed (${result}):\n${out}${err}")
  endif()
  set(${output_variable} "${out}" PARENT_SCOPE)
endfunction()

function(expect_match regex text what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: expected to match `${regex}`, got:\n${text}")
  endif()
endfunction()

# The installed program starts and names its version and licence.
function(expect_runs program)
  run(out ${program} --version)
  expect_match("^stochalon ${VERSION}\nCopyright \\(C\\) [^\n]+\nLizenz: GPL-3\\.0-or-later [^\n]+\n$"
               "${out}" "${program} --version")
endfunction()

# The text of a gzipped file.
function(read_gzipped file output_variable)
  run(text ${GZIP} --decompress --stdout ${file})
  set(${output_variable} "${text}" PARENT_SCOPE)
endfunction()

# Starts WORK_DIR afresh.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
