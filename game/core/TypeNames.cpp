/*
 * Turns a type's mangled name into readable text with the C++ ABI demangler, and falls back to the
 * raw name when that fails.
 */
#include "game/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace CodeBind {

std::string TypeNames::Full(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the buffer has to be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return type.name();
    return demangled.get();
}

std::string TypeNames::Simple(const std::type_info& type) {
    std::string full = Full(type);
    // Template arguments may hold "::" too; only the part before them names the class.
    const size_t open = full.find('<');
    const size_t searchEnd = open == std::string::npos ? full.size() : open;
    // For a::Box<b::Item> the backward search starts at the '<' and finds the separator after a,
    // giving Box<b::Item>.
    const size_t sep = full.rfind("::", searchEnd);
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace CodeBind
