# Turns the book tables in data/ into C++ sources at build time.
function(bq_generate_moon_tables out_cpp)
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN_A=${BQ_DATA_DIR}/moon_47A.csv -DIN_B=${BQ_DATA_DIR}/moon_47B.csv
            -DOUT=${out_cpp} -P ${CMAKE_SOURCE_DIR}/cmake/moon_tables_to_cpp.cmake
    DEPENDS ${BQ_DATA_DIR}/moon_47A.csv ${BQ_DATA_DIR}/moon_47B.csv
            ${CMAKE_SOURCE_DIR}/cmake/moon_tables_to_cpp.cmake
    COMMENT "Generating lunar series tables")
endfunction()

# The VSOP87D series of the book's appendix, one constexpr array per printed series.
function(bq_generate_vsop87d_terms out_h)
  set(planets mercury venus mars jupiter saturn uranus neptune)
  set(inputs "")
  foreach(p IN LISTS planets)
    list(APPEND inputs ${BQ_DATA_DIR}/vsop87d/${p}.csv)
  endforeach()
  list(JOIN planets "," planet_arg)
  add_custom_command(
    OUTPUT ${out_h}
    COMMAND ${CMAKE_COMMAND} -DIN_DIR=${BQ_DATA_DIR}/vsop87d -DPLANETS=${planet_arg}
            -DOUT=${out_h} -P ${CMAKE_SOURCE_DIR}/cmake/vsop87d_to_cpp.cmake
    DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/vsop87d_to_cpp.cmake
    COMMENT "Generating planetary series tables")
endfunction()
