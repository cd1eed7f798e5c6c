// Which per-frame engine calls a component type has, found at compile time
// from the members it overrides, so a frame visits only the components that
// have something to do.
#pragma once
#include <cstdint>
#include <type_traits>

namespace ostrel {

class Component;

namespace callbacks {
enum : uint8_t {
    Update = 1,
    FixedUpdate = 2,
    LateUpdate = 4,
    All = Update | FixedUpdate | LateUpdate,
};
}  // namespace callbacks

// A member that T cannot show (private) counts as overridden: better a
// needless visit than a missed call.
#define OSTREL_OVERRIDES(member)                                                 \
    template <class T>                                                           \
    constexpr bool overrides_##member() {                                        \
        if constexpr (!requires { &T::member; })                                 \
            return true;                                                         \
        else                                                                     \
            return !std::is_same_v<decltype(&T::member), void (Component::*)()>; \
    }
namespace callbacks::detail {
OSTREL_OVERRIDES(update)
OSTREL_OVERRIDES(fixedUpdate)
OSTREL_OVERRIDES(lateUpdate)
}  // namespace callbacks::detail
#undef OSTREL_OVERRIDES

template <class T>
constexpr uint8_t engineCallbacksOf() {
    using namespace callbacks::detail;
    return (overrides_update<T>() ? callbacks::Update : 0) |
           (overrides_fixedUpdate<T>() ? callbacks::FixedUpdate : 0) |
           (overrides_lateUpdate<T>() ? callbacks::LateUpdate : 0);
}

}  // namespace ostrel
