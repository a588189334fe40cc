// Binding of library functions by exported name.
//
// The program does not link its libraries: each function it calls is a
// BoundFunction that loads the library and looks the name up at its first
// call, then calls straight through. The program's own folder is searched
// first, then the system's library path. A library or name that cannot be
// found throws LibraryError at that call; the caller's error handling takes it.
#pragma once

#include <stdexcept>
#include <string>

// File names of the libraries.
inline constexpr const char* kRudderLibrary = "librudder.so";
inline constexpr const char* kStavikLibrary = "libStavik.so";
inline constexpr const char* kLedrinLibrary = "libLedrin.so";
inline constexpr const char* kTamsilLibrary = "libTamsil.so";

class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The address of an exported function; throws LibraryError when the library
// cannot be loaded or does not export the name.
void* ResolveExport(const char* library, const char* function);

template <class Signature>
class BoundFunction;

template <class Result, class... Args>
class BoundFunction<Result(Args...)> {
public:
    constexpr BoundFunction(const char* library, const char* function)
        : library_(library), function_(function)
    {
    }

    Result operator()(Args... args)
    {
        if (!entry_)
            entry_ = reinterpret_cast<Result (*)(Args...)>(ResolveExport(library_, function_));
        return entry_(args...);
    }

private:
    const char* library_;
    const char* function_;
    Result (*entry_)(Args...) = nullptr;
};
