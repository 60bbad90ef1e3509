// Turns the plain UTF-8 sources of the data files into what the game reads:
//   pack scramble <in.ini> <out.pc>   Windows-1251, every line scrambled with the data key
//   pack text <in.txt> <out>          Windows-1251 only
// It refuses a text that the key could not store line by line.
#include <cstdio>
#include <string>

#include "engine/scramble.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/text.h"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "pack: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: pack scramble|text <in> <out>");
  const std::string mode = argv[1], in = argv[2], out = argv[3];
  try {
    platform::StringList lines;
    lines.set_text(platform::read_file_bytes(in));
    std::string result;
    int number = 0;
    for (const auto& line : lines.lines) {
      ++number;
      if (!platform::fits_cp1251(line)) return fail(in + ":" + std::to_string(number) + ": not Windows-1251 text");
      std::string bytes = platform::utf8_to_cp1251(line);
      if (mode == "scramble") {
        std::string problem = scramble_problem(bytes, kDataKey);
        if (!problem.empty()) return fail(in + ":" + std::to_string(number) + ": " + problem);
        bytes = xor_scramble(bytes, kDataKey);
      } else if (mode != "text") {
        return fail("unknown mode " + mode);
      }
      result += bytes + "\r\n";
    }
    platform::write_file_bytes(out, result);
  } catch (const platform::Error& e) {
    return fail(e.what());
  }
  return 0;
}
