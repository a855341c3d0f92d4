// Any text deciphers within the promised room, and comes back from being enciphered.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "VexaLibs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string key = input.substr(0, size % 24);
  // Without a zero byte find gives npos, and substr cuts the still huge length down to what is
  // left.
  const std::string text = input.substr(key.size(), input.find('\0', key.size()) - key.size());

  std::vector<char> plain(text.size() + 1);
  Decrypt(text.c_str(), plain.data(), key.c_str());

  // Seven characters for each four bytes begun, one group more and the final zero: a text of 5
  // bytes gets 22.
  std::vector<char> cipher(((text.size() + 3) / 4 + 1) * 7 + 1);
  Encrypt(text.c_str(), cipher.data(), key.c_str());
  plain.resize(cipher.size());
  Decrypt(cipher.data(), plain.data(), key.c_str());
  if (text != plain.data()) std::abort();
  return 0;
}
