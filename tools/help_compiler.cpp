// help_compiler SOURCE.txt CONTEXTS.txt OUTPUT.hlp: compiles the readable help source into the
// help file (help_source.h gives the syntax and the checks). Exits 1, naming every fault, when
// the source is wrong or a required context has no topic; the output is then left as it was.
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/stream.h"
#include "help_source.h"

namespace {

bool ReadText(const char* path, THelpSourceText* file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  file->Name = path;
  file->Text = text.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: help_compiler SOURCE.txt CONTEXTS.txt OUTPUT.hlp\n";
    return 2;
  }
  THelpSourceText source, required;
  for (auto [path, file] : {std::pair{argv[1], &source}, std::pair{argv[2], &required}}) {
    if (!ReadText(path, file)) {
      std::cerr << path << ": cannot be read\n";
      return 1;
    }
  }
  std::vector<std::string> errors;
  const std::vector<uint8_t> image = CompileHelp(source, required, &errors);
  if (!errors.empty()) {
    for (const std::string& e : errors) std::cerr << e << "\n";
    std::cerr << "help_compiler: " << errors.size() << " error(s); " << argv[3] << " not written\n";
    return 1;
  }
  // The reader must accept what the writer made.
  const THelpFile reread(image);
  if (!reread.Ok()) {
    std::cerr << "help_compiler: the image does not read back: " << reread.ErrorText() << "\n";
    return 1;
  }
  TFileStream out(argv[3], TFileStream::stCreate);
  out.Write(image.data(), image.size());
  if (!out.Close()) {
    std::cerr << argv[3] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
