# Each folder's target carries its own translations: translations/<catalogue>_es.ts and _en.ts,
# compiled to .qm and embedded under :/i18n (the Portuguese source texts need none). Resources of
# every library a program links share that one folder, where the language switch
# (module/LanguageDispatcher) finds them all.
function(conferencia_translations target)
  set(_ts)
  foreach(_catalogue IN LISTS ARGN)
    foreach(_language es en)
      set(_file ${CMAKE_SOURCE_DIR}/translations/${_catalogue}_${_language}.ts)
      if(NOT EXISTS ${_file})
        message(FATAL_ERROR "${target}: no translations/${_catalogue}_${_language}.ts")
      endif()
      list(APPEND _ts ${_file})
    endforeach()
  endforeach()
  qt_add_lrelease(${target} TS_FILES ${_ts} QM_FILES_OUTPUT_VARIABLE _qm)
  # In a static library the resources become an object library that every program linking it
  # links whole, so they register themselves without Q_INIT_RESOURCE.
  qt_add_resources(${target} "${target}_translations" PREFIX "/i18n"
    BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${_qm})
  set_property(GLOBAL APPEND PROPERTY CONFERENCIA_CLAIMED_TS ${_ts})
endfunction()

# A catalogue no target claims would be left out of every program without a word.
function(_conferencia_check_translations)
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
  get_property(_claimed GLOBAL PROPERTY CONFERENCIA_CLAIMED_TS)
  set(_errors "")
  foreach(_file IN LISTS _all)
    set(_by ${_claimed})
    list(FILTER _by INCLUDE REGEX "^${_file}$")
    list(LENGTH _by _count)
    if(NOT _count EQUAL 1)
      string(APPEND _errors "  ${_file}: in ${_count} targets\n")
    endif()
  endforeach()
  if(_errors)
    message(FATAL_ERROR "Every translation catalogue belongs to exactly one target:\n${_errors}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _conferencia_check_translations)
