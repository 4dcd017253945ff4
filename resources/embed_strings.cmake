# Writes OUT: a C++ source holding the concatenated string tables.
set(body "")
foreach(input ${INPUTS})
  file(READ ${input} text)
  string(APPEND body "${text}\n")
endforeach()
file(WRITE ${OUT} "// Generated from resources/strings; do not edit.\n"
     "namespace farn6 {\n"
     "extern const char kEmbeddedStringTables[] = R\"FARN6(${body})FARN6\";\n"
     "}  // namespace farn6\n")
