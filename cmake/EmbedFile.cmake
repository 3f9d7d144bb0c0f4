# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=Name -P EmbedFile.cmake
# Writes a source file whose function returns the input file's bytes.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
"#include <span>\n\nnamespace kitforge {\nnamespace {\nconstexpr unsigned char kBytes[] = {${bytes}};\n}\n\n"
"std::span<const unsigned char> ${FUNCTION}() {\n    return kBytes;\n}\n\n}  // namespace kitforge\n")
