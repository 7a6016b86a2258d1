// Storage for secrets: an allocator that overwrites every block with zeroes before it
// returns it, and the text and byte buffers built on it. A buffer of this kind leaves no
// copy behind when it grows, shrinks or is destroyed. Thread-compatible like std::string.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <sodium.h>

namespace legado {

template <class T>
struct AlocadorQueApaga {
  using value_type = T;
  AlocadorQueApaga() noexcept = default;
  template <class U>
  AlocadorQueApaga(const AlocadorQueApaga<U>&) noexcept {}

  T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept {
    sodium_memzero(p, n * sizeof(T));
    std::allocator<T>{}.deallocate(p, n);
  }
  template <class U>
  bool operator==(const AlocadorQueApaga<U>&) const noexcept { return true; }
};

// A text that holds a secret (a password, decrypted JSON, JSON about to be sealed).
// Note: short texts live inside the object itself; the destructor wipes those too.
class TextoSecreto : public std::basic_string<char, std::char_traits<char>, AlocadorQueApaga<char>> {
 public:
  using Base = std::basic_string<char, std::char_traits<char>, AlocadorQueApaga<char>>;
  using Base::Base;
  TextoSecreto(const TextoSecreto&) = default;
  TextoSecreto(TextoSecreto&&) noexcept = default;
  TextoSecreto& operator=(const TextoSecreto&) = default;
  TextoSecreto& operator=(TextoSecreto&&) noexcept = default;
  explicit TextoSecreto(std::string_view s) : Base(s.data(), s.size()) {}
  ~TextoSecreto() { sodium_memzero(data(), capacity()); }
  std::string_view vista() const noexcept { return {data(), size()}; }
};

// Bytes that hold a secret (plaintext, shares).
using BytesSecretos = std::vector<unsigned char, AlocadorQueApaga<unsigned char>>;

// A fixed number of secret bytes (a share, a card's payload) kept in place, overwritten
// with zeroes when destroyed. Copies are separate secrets and wipe themselves as well.
template <std::size_t N>
struct BlocoSecreto : std::array<unsigned char, N> {
  ~BlocoSecreto() { sodium_memzero(this->data(), N); }
};

}  // namespace legado
