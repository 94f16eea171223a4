#pragma once

// What the WebAssembly build needs of a C++ runtime and WASI's libraries do not give; included
// into every file of that build (the top-level CMakeLists.txt). Nothing here ever runs.

#ifdef __cplusplus

// Debian's libc++ for WASI has no threads, so Boost's internal lock (held by Boost.Math's
// caches, which the model never fills) gets a lock that does nothing in place of its header.
#define BOOST_SMART_PTR_DETAIL_LIGHTWEIGHT_MUTEX_HPP_INCLUDED
namespace boost::detail
{
class lightweight_mutex
{
public:
    class scoped_lock
    {
    public:
        explicit scoped_lock(lightweight_mutex &) {}
    };
};
} // namespace boost::detail

// Built without exceptions, Boost asks the program for what a throw becomes: a trap, since the
// model's arithmetic throws nowhere on the inputs it is given.
#include <boost/throw_exception.hpp>
namespace boost
{
BOOST_NORETURN inline void throw_exception(const std::exception &)
{
    __builtin_trap();
}
BOOST_NORETURN inline void throw_exception(const std::exception &, const boost::source_location &)
{
    __builtin_trap();
}
} // namespace boost

extern "C" {
#endif

// Debian's compiler runtime for wasm32 was built with stack protection and asks for its guard.
__attribute__((weak)) unsigned long __stack_chk_guard = 0x5eed5eedUL;
__attribute__((weak, noreturn)) void __stack_chk_fail(void)
{
    __builtin_trap();
}

#ifdef __cplusplus
}
#endif
