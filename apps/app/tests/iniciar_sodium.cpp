// The program's main calls sodium_init first thing; the test binary does it before any
// test runs.
#include <cstdio>
#include <cstdlib>

#include <sodium.h>

namespace {

const bool sodium_pronto = [] {
  if (sodium_init() < 0) {
    std::fputs("libsodium não iniciou\n", stderr);
    std::exit(101);
  }
  return true;
}();

}  // namespace
