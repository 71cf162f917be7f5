# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Fails when clang-format, with the repository's .clang-format, would change a C++ file of the
# sources: the files git tracks, or without git (an unpacked archive) every .cpp and .h outside
# the build folders. Called with -DSOURCE_DIR, -DBUILD_DIR, -DCLANG_FORMAT and -DGIT (may be
# empty).

if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE listing OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${listing}")
else()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
  file(RELATIVE_PATH build_folder ${SOURCE_DIR} ${BUILD_DIR})
  list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.[^/]*)/")
  if(NOT build_folder MATCHES "^\\.\\.")
    list(FILTER files EXCLUDE REGEX "^${build_folder}/")
  endif()
endif()
# An empty list would let every file pass unseen.
if(NOT files)
  message(FATAL_ERROR "No C++ files found in ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE findings)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" places "${findings}")
  list(TRANSFORM places REPLACE ":[0-9]+:[0-9]+: error:$" "")
  list(REMOVE_DUPLICATES places)
  list(JOIN places " " unformatted)
  execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
  message(FATAL_ERROR "${findings}\n${version} would change these files; format them with\n"
                      "  clang-format -i ${unformatted}")
endif()
