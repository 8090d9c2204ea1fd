# Fixtures too large to commit, written at build time by the fixture script into fixtures/ of the
# build folder. QUOLSA_HEAVY_DRAWING is the heavy drawing, QUOLSA_STAMPED_DRAWING the same drawing
# with each sheet wrapped in one form XObject; whatever reads them depends on the target
# heavy_drawing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUOLSA_HEAVY_DRAWING ${CMAKE_BINARY_DIR}/fixtures/heavy-drawing.pdf)
set(QUOLSA_STAMPED_DRAWING ${CMAKE_BINARY_DIR}/fixtures/stamped-drawing.pdf)
set(fixture_script ${PROJECT_SOURCE_DIR}/tests/data/make_fixtures.py)
foreach(kind heavy stamped)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/fixtures/${kind}-drawing.pdf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fixtures
    COMMAND ${Python3_EXECUTABLE} ${fixture_script} --${kind}-drawing
            ${CMAKE_BINARY_DIR}/fixtures/${kind}-drawing.pdf
    DEPENDS ${fixture_script}
    COMMENT "Writing the ${kind} drawing")
endforeach()
add_custom_target(heavy_drawing DEPENDS ${QUOLSA_HEAVY_DRAWING} ${QUOLSA_STAMPED_DRAWING})
