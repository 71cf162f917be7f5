# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Makes the Debian package and checks it: every installed file in its list, the fields a
# package needs, the libraries' packages among its dependencies, and its program runs.
include(${CMAKE_CURRENT_LIST_DIR}/installed.cmake)

run(ignored ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK_DIR}, found: ${packages}")
endif()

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
