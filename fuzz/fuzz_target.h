#pragma once
// A fuzz target: VARNIKA_FUZZ_TARGET(name) { ... } with `data` and `size` in
// scope. In the libFuzzer build (VARNIKA_FUZZ_ENTRY) the body is the entry
// point; in the test suite it registers itself, and the corpus replay test
// runs it over every stored input (fuzz/corpus/<name>/, fuzz/regressions/<name>/).
// A body returns 0; it traps (__builtin_trap) when a result breaks a rule.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnika::fuzz {

using Body = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;
    Body body;
};

// Every target linked into the executable (the test suite's registry).
std::vector<Target>& targets();

struct Registrar {
    Registrar(const char* name, Body body) { targets().push_back({name, body}); }
};

}  // namespace varnika::fuzz

#ifdef VARNIKA_FUZZ_ENTRY
#define VARNIKA_FUZZ_TARGET(name)                                                                  \
    static int varnikaFuzz_##name(const std::uint8_t* data, std::size_t size);                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        return varnikaFuzz_##name(data, size);                                                     \
    }                                                                                              \
    static int varnikaFuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define VARNIKA_FUZZ_TARGET(name)                                                                  \
    static int varnikaFuzz_##name(const std::uint8_t* data, std::size_t size);                     \
    static const ::varnika::fuzz::Registrar varnikaFuzzRegistrar_##name(#name, varnikaFuzz_##name); \
    static int varnikaFuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
