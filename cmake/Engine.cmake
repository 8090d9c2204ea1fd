# The engine library, put beside every executable in PDFium/x64/, where a user's installation has
# it. On Linux it is the build that scripts/setup.sh fetches; on Windows the project's own build
# (scripts/windows-engine/build.sh), committed compressed in packaging/engine/ and unpacked here.
if(WIN32)
  set(QUOLSA_ENGINE_FILE pdfium.dll)
  set(QUOLSA_ENGINE_ARCHIVE ${PROJECT_SOURCE_DIR}/packaging/engine/pdfium-x64.tar.xz)
  set(QUOLSA_ENGINE_LIBRARY ${CMAKE_BINARY_DIR}/engine/${QUOLSA_ENGINE_FILE}
      CACHE FILEPATH "The engine library copied beside the executables")
  if(QUOLSA_ENGINE_LIBRARY STREQUAL "${CMAKE_BINARY_DIR}/engine/${QUOLSA_ENGINE_FILE}")
    add_custom_command(
      OUTPUT ${QUOLSA_ENGINE_LIBRARY}
      COMMAND ${CMAKE_COMMAND} -DARCHIVE=${QUOLSA_ENGINE_ARCHIVE}
              -DCHECKSUM=${PROJECT_SOURCE_DIR}/packaging/engine/pdfium.dll.sha256
              -DDESTINATION=${CMAKE_BINARY_DIR}/engine -P ${PROJECT_SOURCE_DIR}/cmake/UnpackEngine.cmake
      DEPENDS ${QUOLSA_ENGINE_ARCHIVE} ${PROJECT_SOURCE_DIR}/packaging/engine/pdfium.dll.sha256
      COMMENT "Unpacking the Windows engine")
    set(engine_available TRUE)
  endif()
else()
  set(QUOLSA_ENGINE_FILE libpdfium.so)
  set(QUOLSA_ENGINE_LIBRARY "${QUOLSA_CACHE}/pdfium/0.0.15/${QUOLSA_ENGINE_FILE}"
      CACHE FILEPATH "The engine library copied beside the executables")
endif()
set(QUOLSA_ENGINE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/PDFium/x64)

if(engine_available OR EXISTS "${QUOLSA_ENGINE_LIBRARY}")
  set(QUOLSA_HAVE_ENGINE TRUE)
  add_custom_command(
    OUTPUT ${QUOLSA_ENGINE_DIR}/${QUOLSA_ENGINE_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUOLSA_ENGINE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${QUOLSA_ENGINE_LIBRARY}"
            ${QUOLSA_ENGINE_DIR}/${QUOLSA_ENGINE_FILE}
    DEPENDS "${QUOLSA_ENGINE_LIBRARY}"
    COMMENT "Placing the engine in bin/PDFium/x64")
  add_custom_target(engine_library ALL DEPENDS ${QUOLSA_ENGINE_DIR}/${QUOLSA_ENGINE_FILE})
else()
  set(QUOLSA_HAVE_ENGINE FALSE)
  message(WARNING "No engine library at ${QUOLSA_ENGINE_LIBRARY}: run scripts/setup.sh")
  add_custom_target(engine_library)
endif()
