// to_cp866 SOURCE.txt OUTPUT.doc: writes an instruction text as the program shows it (CP866,
// CR LF line ends); doc_text.h gives the rules. Exits 1, naming every faulty line, when the
// source breaks one; the output is then left as it was.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/stream.h"
#include "doc_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: to_cp866 SOURCE.txt OUTPUT.doc\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  const std::string image = ConvertDocument(text.str(), argv[1], &errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::cerr << e << "\n";
    return 1;
  }
  TFileStream out(argv[2], TFileStream::stCreate);
  out.Write(image.data(), image.size());
  if (!out.Close()) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
