# Sounds are made at build time from recipes: every <family>/<name>.sound under a source folder
# becomes <out>/<family>/<name>.wav through tools/synth, so the repository holds recipes, not audio.
#
#   zorvik_sounds(<target> <source-dir> <out-dir>)   a target that makes every recipe's WAV
#   zorvik_use_sounds(<target> <sounds-target> <define> <out-dir>)
#       builds the sounds before <target> and gives it <define>="<out-dir>"
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/synth ${CMAKE_BINARY_DIR}/tools/synth)

function(zorvik_sounds target src_dir out_dir)
  file(GLOB_RECURSE recipes CONFIGURE_DEPENDS "${src_dir}/*.sound")
  set(outputs "")
  foreach(recipe IN LISTS recipes)
    file(RELATIVE_PATH rel "${src_dir}" "${recipe}")
    string(REGEX REPLACE "\\.sound$" ".wav" rel_wav "${rel}")
    set(wav "${out_dir}/${rel_wav}")
    add_custom_command(
      OUTPUT "${wav}"
      COMMAND zorvik_synth "${recipe}" "${wav}"
      DEPENDS zorvik_synth "${recipe}"
      COMMENT "Synthesising ${rel_wav}"
      VERBATIM)
    list(APPEND outputs "${wav}")
  endforeach()
  file(MAKE_DIRECTORY "${out_dir}")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

function(zorvik_use_sounds target sounds_target define out_dir)
  if(TARGET ${target})
    add_dependencies(${target} ${sounds_target})
    target_compile_definitions(${target} PRIVATE ${define}="${out_dir}")
  endif()
endfunction()

# The game's sounds, from assets/.
set(ZORVIK_SOUNDS_DIR "${CMAKE_BINARY_DIR}/sounds" CACHE INTERNAL "where the game's sounds are made")
zorvik_sounds(zorvik_game_sounds "${PROJECT_SOURCE_DIR}/assets" "${ZORVIK_SOUNDS_DIR}")
# Two small recipes the engine's own tests play.
set(ZORVIK_TEST_SOUNDS_DIR "${CMAKE_BINARY_DIR}/engine/test_sounds")
zorvik_sounds(zorvik_test_sounds "${PROJECT_SOURCE_DIR}/engine/tests/fixtures" "${ZORVIK_TEST_SOUNDS_DIR}")

foreach(t zorvik game_tests engine_tests)
  zorvik_use_sounds(${t} zorvik_game_sounds ZORVIK_SOUNDS_DIR "${ZORVIK_SOUNDS_DIR}")
endforeach()
zorvik_use_sounds(engine_tests zorvik_test_sounds ZORVIK_TEST_SOUNDS_DIR "${ZORVIK_TEST_SOUNDS_DIR}")
if(TARGET engine_tests)
  target_link_libraries(engine_tests PRIVATE zorvik_synth_lib)
endif()
