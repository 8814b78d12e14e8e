#pragma once

#include <cstdlib>
#include <memory>

// XCB hands replies and errors over as malloc'ed blocks the caller frees.
struct XcbFree
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, XcbFree>;
