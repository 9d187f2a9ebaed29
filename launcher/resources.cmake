# The program file's icon and version record (included from this folder's
# CMakeLists.txt, after the launcher target is defined).

# The icon's resource data is drawn at build time by a generator that runs
# under the emulator like every other program built here.
add_executable(draw_icon pictures/draw_icon.cpp)
target_link_libraries(draw_icon PRIVATE generated_file)
target_link_options(draw_icon PRIVATE -municode)

set(ICON_DATA_DIR ${CMAKE_CURRENT_BINARY_DIR}/icon)
set(icon_data
  ${ICON_DATA_DIR}/icon_group.bin
  ${ICON_DATA_DIR}/icon_30001.bin
  ${ICON_DATA_DIR}/icon_30002.bin
  ${ICON_DATA_DIR}/icon_30003.bin
)
file(MAKE_DIRECTORY ${ICON_DATA_DIR})
add_custom_command(
  OUTPUT ${icon_data}
  COMMAND draw_icon ${ICON_DATA_DIR}
  DEPENDS draw_icon
  COMMENT "Drawing the program icon"
  VERBATIM
)

# The script's file names come from the launcher target itself, so the version
# record names the file as it is actually built.
configure_file(resources.rc.in resources.rc.configured @ONLY)
file(GENERATE
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/resources.rc
  INPUT ${CMAKE_CURRENT_BINARY_DIR}/resources.rc.configured
)
target_sources(launcher PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/resources.rc
  PROPERTIES OBJECT_DEPENDS "${icon_data}"
)

# The header's image version agrees with the version record. CMake itself
# passes the image version after the target's link options (0.0, or its VERSION
# property, which on this host would also rename the file), and the linker keeps
# the last one given; link items come later still.
target_link_libraries(launcher PRIVATE -Wl,--major-image-version,1,--minor-image-version,0)
