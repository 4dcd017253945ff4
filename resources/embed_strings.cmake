# Writes OUT: a C++ source whose function FUNCTION returns the text of INPUT.
file(READ ${INPUT} text)
file(WRITE ${OUT} "// Generated from ${INPUT}; do not edit.\n"
     "#include <string_view>\n"
     "namespace farn6 {\n"
     "namespace {\n"
     "constexpr char kTable[] = R\"FARN6(${text})FARN6\";\n"
     "}  // namespace\n"
     "std::string_view ${FUNCTION}() { return kTable; }\n"
     "}  // namespace farn6\n")
