/*
 * Function-local list, so registrars can fill it during static initialisation.
 */
#include "fuzz_target.h"

namespace varnika::fuzz {

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

}  // namespace varnika::fuzz
