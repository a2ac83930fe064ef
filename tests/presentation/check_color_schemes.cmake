# Regenerates the colour schemes with tools/color-scheme and fails when the committed file
# differs. Skipped (by printing "SKIPPED:") when node or npm is not installed.
#
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P check_color_schemes.cmake

find_program(NODE node)
find_program(NPM npm)
if(NOT NODE OR NOT NPM)
  message("SKIPPED: node and npm are needed to regenerate the colour schemes")
  return()
endif()

set(tool_dir ${SOURCE_DIR}/tools/color-scheme)
set(committed ${SOURCE_DIR}/src/presentation/theme/color_scheme_data.cpp)
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${tool_dir}/package.json ${tool_dir}/package-lock.json ${tool_dir}/generate.mjs
  DESTINATION ${WORK_DIR})

# The package is installed once into the scratch folder, exactly as the lock file pins it.
if(NOT EXISTS ${WORK_DIR}/node_modules/@material/material-color-utilities/package.json)
  execute_process(
    COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE npm_result
    TIMEOUT 300)
  if(NOT npm_result EQUAL 0)
    message(FATAL_ERROR "npm ci in ${WORK_DIR} failed (${npm_result})")
  endif()
endif()

set(generated ${WORK_DIR}/color_scheme_data.cpp)
file(REMOVE ${generated})
execute_process(
  COMMAND ${NODE} ${WORK_DIR}/generate.mjs ${generated}
  RESULT_VARIABLE node_result
  TIMEOUT 60)
if(NOT node_result EQUAL 0)
  message(FATAL_ERROR "generate.mjs failed (${node_result})")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${generated} ${committed}
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR
    "${committed} differs from what tools/color-scheme generates (${generated}); "
    "run: cd tools/color-scheme && npm ci && node generate.mjs")
endif()
message("The committed colour schemes match the generator's output")
