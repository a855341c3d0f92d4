// The frame in which every export runs. It alone checks pointers, catches exceptions and touches
// the held result. In order: 5 before initialisation, 10 without a connection, 6006 for a bad id,
// the failure code for a null pointer, the held result, and only then the export's own work.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "VexaLibs/status.h"
#include "platform/function_ref.h"

namespace vexa {

// The country of the exports that take none.
inline constexpr const char* kDefaultCountry = "DE";

// A caller's array. A count of 0 or below means no entries, whatever the pointer.
template <typename T>
struct Array {
  const T* data;
  int count;

  operator std::span<const T>() const {
    return count > 0 ? std::span(data, static_cast<size_t>(count)) : std::span<const T>();
  }
};
template <typename T>
Array(const T*, int) -> Array<T>;

// A caller's buffer: `*length` is its capacity on entry and the room needed on return.
struct Buffer {
  char* data;
  int* length;
};

// The one to three texts that an export computed.
struct Answer {
  Answer(std::string first, std::string second = {}, std::string third = {})
      : texts{std::move(first), std::move(second), std::move(third)} {}

  // An answer that the next call must compute again.
  static Answer Unheld(std::string text);

  std::array<std::string, 3> texts;
  bool held = true;
};

// The key of the held result: a signature, and its arguments kept apart and exact.
class CallKey {
 public:
  void Add(int number);
  void Add(double number);
  void Add(const char* text);
  void Add(std::string_view text);

  // A pointer through which the call answers is only checked.
  void Add(int* out) { Require(out); }
  void Add(float* out) { Require(out); }
  void Add(double* out) { Require(out); }

  template <typename T>
  void Add(Array<T> array) {
    Add(array.count);
    if (array.count > 0) Require(array.data);
    for (const T& entry : std::span<const T>(array)) Add(entry);
  }

  // A type of a module's own takes part through a function AddToKey(CallKey&, const T&).
  template <typename T>
  auto Add(const T& value) -> decltype(AddToKey(*this, value)) {
    AddToKey(*this, value);
  }

  static void Require(const void* pointer);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class [[nodiscard]] Call {
 public:
  // Takes the signature and every argument but the buffers, so that each pointer is checked and two
  // calls share the held result only when signature and arguments are equal.
  template <typename... Args>
  explicit Call(const char* signature, const Args&... args) noexcept {
    FormKey([&] {
      key_.Add(signature);
      (key_.Add(args), ...);
    });
  }

  // A call that holds no result and has no pointer to check. Only its own work can fail.
  Call() noexcept : key_formed_(true) {}

  // The key id must be above 0, and the other ids and counts not below 0.
  Call& Ids(int id, int second = 0, int third = 0) noexcept;

  Call& WithoutConnection() noexcept;
  Call& WithoutInitialisation() noexcept;

  // The status of an unexpected failure, in place of 6000.
  Call& FailsWith(int status) noexcept;

  // The call neither serves nor keeps a held result, and ends the one there is.
  Call& DropsHeldResult() noexcept;

  // The call neither serves nor keeps a held result, and leaves the one there is.
  Call& IgnoresHeldResult() noexcept;

  // Each text is copied when it fits its own buffer. Unless it fails, the call ends the held result
  // and keeps none.
  Call& CopiesEachText() noexcept;

  // Each of the following runs the call and gives its status.

  // Serves the held result, or computes, holds and copies a new one.
  int Text(char* buffer, int* length, FunctionRef<Answer()> compute) noexcept;
  // The same for two or three texts, which are copied only when all of them fit.
  int Texts(std::initializer_list<Buffer> buffers, FunctionRef<Answer()> compute) noexcept;

  // These leave the held result alone.
  int Number(int* out, FunctionRef<int()> compute) noexcept;
  int Run(FunctionRef<void()> work) noexcept;
  int Status(FunctionRef<int()> work) noexcept;

  // Changes what other calls would read: no result from before its end is served afterwards.
  int Write(FunctionRef<void()> work) noexcept;

 private:
  void FormKey(FunctionRef<void()> form) noexcept;

  CallKey key_;
  bool key_formed_ = false;
  bool needs_initialisation_ = true;
  bool needs_connection_ = true;
  bool bad_id_ = false;
  bool uses_held_result_ = true;
  bool drops_held_result_ = false;
  bool copies_each_text_ = false;
  int failure_status_ = VEXA_FAILED;
};

}  // namespace vexa
