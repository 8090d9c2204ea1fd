# cmake -DARCHIVE= -DCHECKSUM= -DDESTINATION= -P UnpackEngine.cmake
# Unpacks the committed Windows engine and checks it against its recorded sha256.
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${DESTINATION})
file(STRINGS ${CHECKSUM} line LIMIT_COUNT 1)
string(REGEX MATCH "^[0-9a-f]+" expected "${line}")
file(SHA256 ${DESTINATION}/pdfium.dll actual)
if(NOT actual STREQUAL expected)
  file(REMOVE ${DESTINATION}/pdfium.dll)
  message(FATAL_ERROR "pdfium.dll from ${ARCHIVE} has sha256 ${actual}, not ${expected}")
endif()
