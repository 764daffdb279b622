# Turns one file into a C++ source that registers its bytes with engine::content.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" len)
math(EXPR bytes "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
file(WRITE "${OUT}" "// Generated from ${NAME}; do not edit.\n#include <engine/Content.h>\nnamespace {\nconst unsigned char kData[] = {${body} 0x00};\nconst engine::content::Registration kReg{\"${NAME}\", kData, ${bytes}};\n}\n")
