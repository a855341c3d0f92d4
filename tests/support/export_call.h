// Calls any export from a list of its inputs. Buffers and the numbers it answers with are provided.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace vexa {

// A text argument that names a file or folder to write, relative to the current folder.
struct Out {
  const char* path;
};

using Ids = std::vector<int>;
using Input = std::variant<int, char, unsigned char, float, const char*, Out, Ids, const void*>;

// The arguments of one call, and what the call left in them.
class Arguments {
 public:
  // The capacity of each buffer; the last one holds for all further buffers.
  std::vector<int> capacities = {1 << 20};
  // The pointer argument, counted from 0, that is null; and the text that another one replaces.
  int null_pointer = -1;
  int replaced_text = -1;
  std::string replacement;

  int pointer_count = 0;
  int text_count = 0;
  std::deque<std::string> buffers;
  std::deque<int> lengths;
  std::deque<int> numbers;
  std::deque<double> decimals;

  template <typename... Parameters>
  int Call(int (*function)(Parameters...), const std::vector<Input>& inputs) {
    next_ = inputs.begin();
    end_ = inputs.end();
    const std::tuple<Parameters...> values{Take<Parameters>()...};
    if (next_ != end_) throw std::logic_error("too many inputs");
    if (before_call) before_call();
    return std::apply(function, values);
  }

  // Runs when the arguments are ready.
  std::function<void()> before_call;

  // What the call answered, as one text.
  std::string Answers() const;

 private:
  template <typename T>
  T Take() {
    if constexpr (!std::is_pointer_v<T>) {
      return std::get<T>(NextInput());
    } else {
      T pointer{};
      Provide(pointer);
      return pointer_count++ == null_pointer ? nullptr : pointer;
    }
  }

  const Input& NextInput();
  void Provide(const char*& text);
  void Provide(const int*& ids) { ids = std::get<Ids>(NextInput()).data(); }
  void Provide(char*& buffer);
  void Provide(int*& number);
  void Provide(double*& number) { number = &decimals.emplace_back(); }
  void Provide(float*& number) { number = &floats_.emplace_back(); }
  template <typename T>
  void Provide(const T*& records) {
    records = static_cast<const T*>(std::get<const void*>(NextInput()));
  }

  std::vector<Input>::const_iterator next_, end_;
  std::deque<float> floats_;
};

struct ExportCall {
  template <typename... Parameters>
  ExportCall(const char* export_name, int (*function)(Parameters...),
             std::initializer_list<Input> export_inputs)
      : name(export_name), inputs(export_inputs), call_([function](auto& arguments, auto& given) {
          return arguments.Call(function, given);
        }) {}

  int operator()(Arguments& arguments) const { return call_(arguments, inputs); }

  std::string name;
  std::vector<Input> inputs;

 private:
  std::function<int(Arguments&, const std::vector<Input>&)> call_;
};

#define EXPORT(name, ...) ExportCall(#name, name, {__VA_ARGS__})

}  // namespace vexa
