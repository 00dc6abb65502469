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
