#pragma once

#include <type_traits>
#include <utility>

namespace vexa {

// A parameter that refers to a callable without copying it, and so cannot throw or allocate.
template <typename Signature>
class FunctionRef;

template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <typename F>
  requires std::is_invocable_r_v<Result, const F&, Args...> FunctionRef(const F& function)
  noexcept
      : function_(&function), invoke_([](const void* f, Args... args) -> Result {
          return (*static_cast<const F*>(f))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return invoke_(function_, std::forward<Args>(args)...); }

 private:
  const void* function_;
  Result (*invoke_)(const void*, Args...);
};

}  // namespace vexa
