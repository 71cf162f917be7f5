# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors

# Installs into a fresh prefix and checks the files there: every one present, the pictures of
# the sizes their folders name, and the desktop entry and AppStream file valid.
include(${CMAKE_CURRENT_LIST_DIR}/installed.cmake)

set(prefix ${WORK_DIR}/prefix)
run(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file IN LISTS INSTALLED_FILES)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
expect_runs(${prefix}/bin/stochalon)

# A PNG's width and height are the two big-endian 32-bit numbers at offset 16.
foreach(size IN LISTS ICON_SIZES)
  file(READ ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header HEX OFFSET 16 LIMIT 8)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

# The validator exits 0 with warnings; only its hints may stand.
set(desktop_entry ${prefix}/share/applications/${APP_ID}.desktop)
run(out ${DESKTOP_FILE_VALIDATE} ${desktop_entry})
if(out MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
file(READ ${desktop_entry} entry)
expect_match("\nIcon=${APP_ID}\n" "${entry}" "desktop entry")
expect_match("\nExec=stochalon\n" "${entry}" "desktop entry")
expect_match("\nStartupWMClass=Stochalon\n" "${entry}" "desktop entry")
expect_match("\nCategories=Education;Math;\n" "${entry}" "desktop entry")

set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
run(ignored ${APPSTREAMCLI} validate --no-net ${metainfo})
file(READ ${metainfo} component)
expect_match("<release version=\"${VERSION}\"" "${component}" "the AppStream releases name the program's version")
expect_match("<project_license>GPL-3\\.0-or-later</project_license>" "${component}" "AppStream licence")
expect_match("<url type=\"bugtracker\">https?://" "${component}" "AppStream bug tracker")
expect_match("<image>[^<]*/screenshots/binomialverteilungstabelle\\.png</image>" "${component}" "AppStream screenshot")

# The screenshot that belongs at that address: the program's main window, drawn by the build.
set(screenshot ${BUILD_DIR}/packaging/screenshots/binomialverteilungstabelle.png)
file(READ ${screenshot} header HEX LIMIT 24)
string(SUBSTRING "${header}" 32 8 width)
math(EXPR width "0x${width}")
expect_match("^89504e47" "${header}" "the screenshot is a PNG picture")
if(width LESS 750)
  message(FATAL_ERROR "the screenshot is ${width} pixels wide, narrower than the main window")
endif()

set(doc ${prefix}/share/doc/stochalon)
file(READ ${doc}/copyright copyright)
expect_match("^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
             "${copyright}" "machine-readable copyright")
expect_match("\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n" "${copyright}" "copyright")
read_gzipped(${doc}/changelog.gz changelog)
expect_match("^stochalon \\(${VERSION}\\) " "${changelog}" "the changelog starts with this version")

read_gzipped(${prefix}/share/man/man1/stochalon.1.gz manpage)
expect_match("\n\\.TH STOCHALON \"1\" [^\n]* \"stochalon ${VERSION}\"" "${manpage}" "manual page")
expect_match("\n\\.SH BEZEICHNUNG\nstochalon \\\\- " "${manpage}" "manual page")
expect_match("\n\\.SH BESCHREIBUNG\n" "${manpage}" "manual page")
expect_match("\nstochalon tabelle " "${manpage}" "the manual page holds the help")
foreach(section RÜCKGABEWERT BEISPIELE "\"FEHLER MELDEN\"" COPYRIGHT)
  expect_match("\n\\.SH ${section}\n" "${manpage}" "manual page")
endforeach()
expect_match("GNU General Public License" "${manpage}" "the manual page names the licence")
