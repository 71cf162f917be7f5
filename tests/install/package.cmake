# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Makes the Debian package and checks it: every installed file in its list, the fields a
# package needs, the libraries' packages among its dependencies, its program runs, lintian
# finds neither error nor warning, and made a second time it comes out the same, byte for byte.
include(${CMAKE_CURRENT_LIST_DIR}/installed.cmake)

# Makes the package in `dir`; its path lands in OUTPUT_VARIABLE's name.
function(make_package dir output_variable)
  run(ignored ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${dir})
  file(GLOB packages ${dir}/*.deb)
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${dir}, found: ${packages}")
  endif()
  set(${output_variable} ${packages} PARENT_SCOPE)
endfunction()

make_package(${WORK_DIR} packages)
make_package(${WORK_DIR}/again again)
file(SHA256 ${packages} first)
file(SHA256 ${again} second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same build gave two different packages: ${packages} and ${again}")
endif()
# Every file in it carries the last commit's time, not the time it was built or packed.
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP commit_time "%Y-%m-%d %H:%M" UTC)
run(listing ${CMAKE_COMMAND} -E env TZ=UTC ${DPKG_DEB} --contents ${packages})
string(REGEX REPLACE "[^\n]* ${commit_time} [^\n]*\n" "" other_times "${listing}")
if(NOT other_times STREQUAL "")
  message(FATAL_ERROR "files in the package not dated ${commit_time}:\n${other_times}")
endif()

# Pedantic notes are shown for the reader of the test's output; only errors and warnings fail.
run(lintian_report ${LINTIAN} --fail-on error,warning --display-info --pedantic --tag-display-limit 0
    ${packages})
message(STATUS "lintian:\n${lintian_report}")

run(contents ${DPKG_DEB} --contents ${packages})
foreach(file IN LISTS INSTALLED_FILES)
  string(REPLACE "." "\\." pattern "${file}")
  expect_match(" \\./usr/${pattern}\n" "${contents}" "package contents")
endforeach()

run(fields ${DPKG_DEB} --field ${packages})
expect_match("(^|\n)Package: stochalon\n" "${fields}" "package fields")
expect_match("\nVersion: ${VERSION}\n" "${fields}" "package fields")
expect_match("\nMaintainer: [^\n]+<[^\n]+@[^\n]+>\n" "${fields}" "package fields")
expect_match("\nDescription: [^\n]+\n [^\n]+" "${fields}" "package fields")
expect_match("\nDepends: [^\n]*libqt6widgets6" "${fields}" "package fields")
expect_match("\nDepends: [^\n]*libc6" "${fields}" "package fields")
expect_match("\nDepends: [^\n]*libqt6printsupport6" "${fields}" "package fields")
expect_match("\nRecommends: [^\n]*qt6-translations-l10n" "${fields}" "package fields")

run(ignored ${DPKG_DEB} --extract ${packages} ${WORK_DIR}/root)
expect_runs(${WORK_DIR}/root/usr/bin/stochalon)
