#include "core/frame.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "core/state.h"

namespace vexa {
namespace {

struct HeldAnswer {
  std::string key;
  Answer answer;
};

// The one result that the library keeps, for the second call after a buffer was too small.
class ResultCache {
 public:
  struct State {
    std::shared_ptr<const HeldAnswer> held;
    unsigned writes = 0;
  };

  State Lookup() {
    const std::lock_guard lock(mutex_);
    return state_;
  }

  // An answer that was computed across a write may show the data from before it, and is not kept.
  void Store(std::shared_ptr<const HeldAnswer> held, unsigned writes_at_lookup) {
    const std::lock_guard lock(mutex_);
    if (state_.writes == writes_at_lookup) state_.held.swap(held);
  }

  void Drop(bool written) {
    const std::lock_guard lock(mutex_);
    state_.held.reset();
    if (written) ++state_.writes;
  }

 private:
  std::mutex mutex_;
  State state_;
};

ResultCache g_ResultCache;

bool Fits(const Answer& answer, std::span<const Buffer> buffers) {
  for (size_t i = 0; i < buffers.size(); ++i) {
    const int capacity = *buffers[i].length;
    if (capacity <= 0 || answer.texts[i].size() >= static_cast<size_t>(capacity)) return false;
  }
  return true;
}

int CopyToBuffers(const Answer& answer, std::span<const Buffer> buffers) {
  const bool fits = Fits(answer, buffers);
  for (size_t i = 0; i < buffers.size(); ++i) {
    const std::string& text = answer.texts[i];
    if (text.size() >= INT_MAX) throw std::length_error("a result is too long");
    if (fits) std::copy_n(text.c_str(), text.size() + 1, buffers[i].data);
    *buffers[i].length = static_cast<int>(text.size()) + 1;
  }
  return fits ? VEXA_OK : VEXA_BUFFER_TOO_SMALL;
}

int CopyEachToBuffer(Answer answer, std::span<const Buffer> buffers) {
  int status = VEXA_OK;
  for (size_t i = 0; i < buffers.size(); ++i)
    status = std::max(status, CopyToBuffers(std::move(answer.texts[i]), buffers.subspan(i, 1)));
  return status;
}

template <typename T>
void AppendBytes(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Answer Answer::Unheld(std::string text) {
  Answer answer(std::move(text));
  answer.held = false;
  return answer;
}

void CallKey::Add(int number) { AppendBytes(bytes_, number); }

void CallKey::Add(double number) { AppendBytes(bytes_, number); }

void CallKey::Add(const char* text) {
  Require(text);
  Add(std::string_view(text));
}

void CallKey::Add(std::string_view text) {
  AppendBytes(bytes_, text.size());
  bytes_ += text;
}

void CallKey::Require(const void* pointer) {
  if (pointer == nullptr) throw std::invalid_argument("a pointer is null");
}

void Call::FormKey(FunctionRef<void()> form) noexcept {
  try {
    form();
    key_formed_ = true;
  } catch (...) {
    // Reported in its turn, after the checks that come first.
    key_formed_ = false;
  }
}

Call& Call::Ids(int id, int second, int third) noexcept {
  bad_id_ = bad_id_ || id <= 0 || second < 0 || third < 0;
  return *this;
}

Call& Call::WithoutConnection() noexcept {
  needs_connection_ = false;
  return *this;
}

Call& Call::WithoutInitialisation() noexcept {
  needs_initialisation_ = false;
  return WithoutConnection();
}

Call& Call::FailsWith(int status) noexcept {
  failure_status_ = status;
  return *this;
}

Call& Call::DropsHeldResult() noexcept {
  drops_held_result_ = true;
  return IgnoresHeldResult();
}

Call& Call::IgnoresHeldResult() noexcept {
  uses_held_result_ = false;
  return *this;
}

Call& Call::CopiesEachText() noexcept {
  copies_each_text_ = true;
  return *this;
}

int Call::Status(FunctionRef<int()> work) noexcept {
  if (needs_initialisation_ && !g_LibInitialised) return VEXA_NOT_INITIALISED;
  if (needs_connection_ && !g_DbConnected) return VEXA_NOT_CONNECTED;
  if (bad_id_) return VEXA_BAD_ID;
  if (!key_formed_) return failure_status_;
  try {
    if (drops_held_result_) g_ResultCache.Drop(/*written=*/false);
    return work();
  } catch (const CVexaException& failure) {
    return failure.getError();
  } catch (...) {
    return failure_status_;
  }
}

int Call::Run(FunctionRef<void()> work) noexcept {
  return Status([&] {
    work();
    return VEXA_OK;
  });
}

int Call::Number(int* out, FunctionRef<int()> compute) noexcept {
  return Run([&] {
    CallKey::Require(out);
    *out = compute();
  });
}

int Call::Write(FunctionRef<void()> work) noexcept {
  const int status = Run(work);
  g_ResultCache.Drop(/*written=*/true);
  return status;
}

int Call::Text(char* buffer, int* length, FunctionRef<Answer()> compute) noexcept {
  return Texts({{buffer, length}}, compute);
}

int Call::Texts(std::initializer_list<Buffer> buffers, FunctionRef<Answer()> compute) noexcept {
  return Status([&] {
    for (const Buffer& buffer : buffers) {
      CallKey::Require(buffer.length);
      if (*buffer.length > 0) CallKey::Require(buffer.data);
    }
    if (copies_each_text_) {
      Answer answer = compute();
      g_ResultCache.Drop(/*written=*/false);
      return CopyEachToBuffer(std::move(answer), buffers);
    }
    if (!uses_held_result_) return CopyToBuffers(compute(), buffers);

    const auto [held, writes] = g_ResultCache.Lookup();
    if (held && held->key == key_.bytes() && Fits(held->answer, buffers))
      return CopyToBuffers(held->answer, buffers);

    const auto fresh = std::make_shared<const HeldAnswer>(HeldAnswer{key_.bytes(), compute()});
    g_ResultCache.Store(fresh->answer.held ? fresh : nullptr, writes);
    return CopyToBuffers(fresh->answer, buffers);
  });
}

}  // namespace vexa
