# Folders and what each may include. A folder's library links only the folders it may include,
# and the check below fails the build when a source includes a folder above its own.
set(CONFERENCIA_LAYERS
  "platform:platform"
  "platform/db:platform,platform/db"
  "platform/soap:platform,platform/soap"
  "platform/print:platform,platform/print"
  "platform/print/preview:platform,platform/print,platform/print/preview"
  "module:platform,platform/db,module"
  "forms:platform,platform/db,platform/print,platform/print/preview,module,forms"
  "check:platform,platform/db,platform/print,module,forms,labels,check"
  "labels:platform,platform/db,platform/print,platform/print/preview,module,labels"
  "services:platform,platform/soap,services"
  "library:platform,platform/db,platform/soap,platform/print,platform/print/preview,module,forms,check,labels,services,library"
  "host:platform,platform/db,platform/print,platform/print/preview,module,forms,labels,host"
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

# Targets of the folders above that may link Qt Gui (or what builds on it) or zint. No other may,
# not even through what it links: the database, SOAP and printer-port layers, module and services
# run without a display, and only the label pictures need a barcode library.
set(CONFERENCIA_GUI_TARGETS
  platform_print_preview forms check labels library ConferenciaFisica conferencia-host)

# Everything a target links, through whatever that links in turn; `via` names, per library, the
# target that brought it in.
function(_conferencia_link_closure target out_found)
  set(_found)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET "${_t}")
      continue()
    endif()
    get_target_property(_real "${_t}" ALIASED_TARGET)
    if(NOT _real)
      set(_real "${_t}")
    endif()
    get_target_property(_links "${_real}" INTERFACE_LINK_LIBRARIES)
    get_target_property(_imported "${_real}" IMPORTED)
    if(NOT _imported)
      get_target_property(_own "${_real}" LINK_LIBRARIES)
      list(APPEND _links ${_own})
    endif()
    foreach(_l IN LISTS _links)
      # A private dependency of a static library reaches the final link all the same.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
      if(_l MATCHES "^\\$<|-NOTFOUND$" OR _l IN_LIST _found)
        continue()
      endif()
      list(APPEND _found "${_l}")
      list(APPEND _todo "${_l}")
      string(MAKE_C_IDENTIFIER "via_${_l}" _key)
      set(${_key} "${_t}" PARENT_SCOPE)
    endforeach()
  endwhile()
  set(${out_found} ${_found} PARENT_SCOPE)
endfunction()

function(_conferencia_check_gui_links)
  set(_errors "")
  foreach(_entry IN LISTS CONFERENCIA_LAYERS)
    string(REPLACE ":" ";" _pair "${_entry}")
    list(GET _pair 0 _folder)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${_folder}/CMakeLists.txt)
      continue()
    endif()
    get_property(_targets DIRECTORY ${CMAKE_SOURCE_DIR}/${_folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_type ${_target} TYPE)
      if(_type STREQUAL "UTILITY" OR _target IN_LIST CONFERENCIA_GUI_TARGETS)
        continue()
      endif()
      _conferencia_link_closure(${_target} _linked)
      foreach(_l IN LISTS _linked)
        if(_l MATCHES "^Qt6?::(Gui|Widgets)$" OR _l MATCHES "zint")
          set(_chain "${_l}")
          set(_at "${_l}")
          while(_at AND NOT _at STREQUAL _target)
            string(MAKE_C_IDENTIFIER "via_${_at}" _key)
            set(_at "${${_key}}")
            string(PREPEND _chain "${_at} -> ")
          endwhile()
          string(APPEND _errors "  ${_chain}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(_errors)
    list(JOIN CONFERENCIA_GUI_TARGETS ", " _allowed)
    message(FATAL_ERROR "Only ${_allowed} may link Qt Gui, Qt Widgets or zint:\n${_errors}")
  endif()
endfunction()

# Runs once every folder has declared its targets.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _conferencia_check_gui_links)
