// embed_bytes INPUT OUTPUT.cpp NAME
//
// Writes a C++ source that defines quorravel::detail::NAME, a
// std::string_view of INPUT's bytes exactly (the stroke outlines of
// tools/gen_stroke_graphics.py), so nothing is read from disk at run time.
// Printable bytes stand as themselves and the others as octal escapes, in
// string literals of a few kilobytes each.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: embed_bytes INPUT OUTPUT.cpp NAME\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "embed_bytes: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string source =
      "// Made by tools/embed_bytes.cpp: do not edit.\n#include <string_view>\n\n"
      "namespace quorravel::detail {\n\nextern const std::string_view " +
      std::string(argv[3]) + ";\nconst std::string_view " + argv[3] + "(\n\"";
  std::size_t line = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      source += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      source += escape;
    }
    if (++line == 4096) {
      source += "\"\n\"";
      line = 0;
    }
  }
  source += "\", " + std::to_string(bytes.size()) + ");\n\n}  // namespace quorravel::detail\n";
  std::ofstream out(argv[2], std::ios::binary);
  out << source;
  if (!out.flush()) {
    std::cerr << "embed_bytes: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
