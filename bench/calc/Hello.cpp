// The yardstick for pondrel-calc's start-up: a C++ program that only prints "hello", built
// with the same compiler and flags. It uses nothing of the C++ library, so it loads only the C
// library: the least any program here can start with.

#include <cstdio>

int main()
{
    std::puts("hello");
    return 0;
}
