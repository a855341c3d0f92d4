/*
 * Prepares the arguments for a call to an export and gathers what the call left in them. The
 * Provide overloads run once for each pointer parameter, in the order of the parameters: texts use
 * up the given inputs, while buffers and result numbers are created here. Pointers to these go to
 * the export, so they are kept in deques, which do not move their elements when more are added.
 */
#include "support/export_call.h"

#include <algorithm>

#include "platform/format.h"

namespace vexa {

std::string Arguments::Answers() const {
  std::string answers;
  // A buffer counts up to its first zero byte. Numbers that are zero are left out, so a call that
  // answered nothing gives an empty text.
  for (const std::string& buffer : buffers) answers += buffer.c_str();
  for (const int number : numbers) answers += number != 0 ? Format("{} ", number) : "";
  for (const float number : floats_) answers += number != 0 ? Format("{} ", number) : "";
  for (const double number : decimals) answers += number != 0 ? Format("{} ", number) : "";
  return answers;
}

const Input& Arguments::NextInput() {
  if (next_ == end_) throw std::logic_error("too few inputs");
  return *next_++;
}

void Arguments::Provide(const char*& text) {
  const Input& input = NextInput();
  const Out* out = std::get_if<Out>(&input);
  // An input of another kind makes std::get throw, so a wrong list of inputs does not reach the
  // export.
  text = out != nullptr ? out->path : std::get<const char*>(input);
  if (text_count++ == replaced_text) text = replacement.c_str();
}

void Arguments::Provide(char*& buffer) {
  // With capacities {10, 20}, the third buffer gets 20 as well. The list must not be empty, or the
  // index would wrap around.
  const int capacity = capacities[std::min(buffers.size(), capacities.size() - 1)];
  buffer = buffers.emplace_back(capacity, '\0').data();
}

// An int* behind a buffer is its length.
void Arguments::Provide(int*& number) {
  // Starts as the buffer's capacity, for the export to read. Once there are as many lengths as
  // buffers, a further int* is a result that starts at zero.
  number = lengths.size() < buffers.size() ? &lengths.emplace_back(buffers.back().size())
                                           : &numbers.emplace_back();
}

}  // namespace vexa
