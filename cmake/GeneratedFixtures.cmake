# Fixtures too large to commit, written at build time by the fixture script into fixtures/ of the
# build folder. QUOLSA_HEAVY_DRAWING is the heavy drawing and QUOLSA_STAMPED_DRAWING the same
# drawing with each sheet wrapped in one form XObject, both made by the target heavy_drawing;
# QUOLSA_HEAVY_SET the find benchmark's 50 heavy sheets, made by the target heavy_set. Whatever
# reads one depends on its target.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(fixture_script ${PROJECT_SOURCE_DIR}/tests/data/make_fixtures.py)

# The target that makes Path by the fixture script's Option.
function(quolsa_generated_fixture target path option comment)
  add_custom_command(
    OUTPUT ${path}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fixtures
    COMMAND ${Python3_EXECUTABLE} ${fixture_script} ${option} ${path}
    DEPENDS ${fixture_script}
    COMMENT ${comment})
  add_custom_target(${target} DEPENDS ${path})
endfunction()

set(QUOLSA_HEAVY_DRAWING ${CMAKE_BINARY_DIR}/fixtures/heavy-drawing.pdf)
quolsa_generated_fixture(heavy_drawing ${QUOLSA_HEAVY_DRAWING} --heavy-drawing
                         "Writing the heavy drawing")
set(QUOLSA_STAMPED_DRAWING ${CMAKE_BINARY_DIR}/fixtures/stamped-drawing.pdf)
quolsa_generated_fixture(stamped_drawing ${QUOLSA_STAMPED_DRAWING} --stamped-drawing
                         "Writing the stamped drawing")
add_dependencies(heavy_drawing stamped_drawing)
set(QUOLSA_HEAVY_SET ${CMAKE_BINARY_DIR}/fixtures/heavy-set.pdf)
quolsa_generated_fixture(heavy_set ${QUOLSA_HEAVY_SET} --heavy-set "Writing the heavy set")
