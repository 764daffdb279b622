# zorvik_embed(<target> <namespace-name> <files...>)
# Compiles files into the binary as byte arrays, reachable at run time through
# engine::content::find("<file name>") so the game never looks files up on disk.
function(zorvik_embed target)
  set(gen_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded_${target}")
  file(MAKE_DIRECTORY "${gen_dir}")
  set(sources "")
  foreach(file IN LISTS ARGN)
    get_filename_component(abs "${file}" ABSOLUTE)
    get_filename_component(name "${file}" NAME)
    string(MAKE_C_IDENTIFIER "${name}" ident)
    set(out "${gen_dir}/${ident}.cpp")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DNAME=${name} -DIDENT=${ident}
              -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
      DEPENDS "${abs}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
      COMMENT "Embedding ${name}")
    list(APPEND sources "${out}")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
endfunction()
