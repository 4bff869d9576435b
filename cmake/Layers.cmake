# Folders and what each may include. A folder's library links only the folders it may include,
# and the check below fails the build when a source includes a folder above its own.
set(CONFERENCIA_LAYERS
  "platform:platform"
  "platform/db:platform,platform/db"
  "platform/soap:platform,platform/soap"
  "platform/print:platform,platform/print"
  "module:platform,platform/db,module"
  "forms:platform,platform/db,platform/print,module,forms"
  "check:platform,platform/db,platform/print,module,forms,labels,check"
  "labels:platform,platform/db,platform/print,module,labels"
  "services:platform,platform/soap,services"
  "library:platform,platform/db,platform/soap,platform/print,module,forms,check,labels,services,library"
  "host:platform,platform/db,platform/print,module,forms,labels,host"
)

# Every folder library: sources include each other from the top of the tree.
function(conferencia_folder target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

set(_layer_sources)
foreach(_entry IN LISTS CONFERENCIA_LAYERS)
  string(REPLACE ":" ";" _pair "${_entry}")
  list(GET _pair 0 _folder)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${_folder}/*.h ${CMAKE_SOURCE_DIR}/${_folder}/*.cpp)
  list(APPEND _layer_sources ${_found})
endforeach()
list(REMOVE_DUPLICATES _layer_sources)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DLAYERS=${CONFERENCIA_LAYERS}"
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers.checked
  DEPENDS ${_layer_sources} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
  COMMENT "Checking that no folder includes a folder above it"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)
