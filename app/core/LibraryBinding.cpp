/*
 * Finds exported functions by name while the program runs. ResolveExport takes a handle from
 * LoadLibrary, which keeps the handle of each loaded library in a map under its file name, and
 * looks the function up in that library.
 */
#include "LibraryBinding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

std::string ExecutableFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// Loaded libraries stay loaded until the program ends.
void* LoadLibrary(const std::string& library)
{
    static std::map<std::string, void*> loaded;
    if (auto it = loaded.find(library); it != loaded.end())
        return it->second;
    void* handle = nullptr;
    const std::string folder = ExecutableFolder();
    if (!folder.empty())
        handle = dlopen((folder + "/" + library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw LibraryError("File not found: " + library);
    // Reached only after a successful load, so a library that was missing is searched for again at
    // the next call.
    loaded[library] = handle;
    return handle;
}

}  // namespace

void* ResolveExport(const char* library, const char* function)
{
    void* handle = LoadLibrary(library);
    void* address = dlsym(handle, function);
    if (!address)
        throw LibraryError(std::string("Entry point not found: ") + function + " in " + library);
    return address;
}
