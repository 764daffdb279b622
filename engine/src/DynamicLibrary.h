#pragma once
// A shared library opened when it is first needed rather than with the program, so that a start
// does not pay for loading and linking it (and all it depends on) when it may never be used.
#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace engine::detail {

class DynamicLibrary {
public:
    explicit DynamicLibrary(const char* soname) : name_(soname), handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) fail(::dlerror());
    }
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    // Kept loaded for the rest of the run: what it gave out may still be in use at exit.

    // Sets `fn` to the library's function `symbol`; a missing one makes the library unusable.
    template <class F>
    void bind(F& fn, const char* symbol) {
        static_assert(std::is_pointer_v<F>);
        fn = handle_ ? reinterpret_cast<F>(::dlsym(handle_, symbol)) : nullptr;
        if (handle_ && !fn) fail(std::string(symbol) + " is missing from " + name_);
    }
    // True when it loaded and every function asked for was found.
    bool usable() const { return handle_ && error_.empty(); }
    // Why it is not usable.
    const std::string& error() const { return error_; }

private:
    void fail(const std::string& why) {
        if (error_.empty()) error_ = why.empty() ? name_ + " cannot be loaded" : why;
    }
    std::string name_;
    void* handle_;
    std::string error_;
};

}  // namespace engine::detail
