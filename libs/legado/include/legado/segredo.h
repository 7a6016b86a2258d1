// Storage for secrets (passwords, card texts, decrypted JSON, replies and pages that carry
// them): an allocator that overwrites every block with zeroes before it returns it, and the
// text and byte buffers built on it. Thread-compatible like std::string.
//
// Where the wiping stops: only the bytes these types own are wiped. A view or a plain copy
// taken from them (std::string, a C string handed to a library) is the taker's to wipe;
// registers and stack frames that the compiler or a cipher used are not reached; and once a
// text has been handed to the web view, the web engine's own copies (in this process's
// JavaScript heap and in the web process) are beyond the program's reach.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// A text that holds a secret. Its characters live only in one heap block of its own (never
// inside the object, however short), always followed by a NUL. Growing copies them into a
// larger block and overwrites the old one with zeroes before releasing it; clear(),
// assignment and destruction overwrite what was there. A moved-from text is empty. Copies
// are separate secrets that wipe themselves as well.
class TextoSecreto {
 public:
  TextoSecreto() noexcept = default;
  explicit TextoSecreto(std::string_view texto) { append(texto); }
  TextoSecreto(const TextoSecreto& outro) : TextoSecreto(outro.vista()) {}
  TextoSecreto(TextoSecreto&& outro) noexcept
      : dados_(std::exchange(outro.dados_, nullptr)),
        tamanho_(std::exchange(outro.tamanho_, 0)),
        capacidade_(std::exchange(outro.capacidade_, 0)) {}
  TextoSecreto& operator=(const TextoSecreto& outro) { return *this = outro.vista(); }
  TextoSecreto& operator=(TextoSecreto&& outro) noexcept;
  TextoSecreto& operator=(std::string_view texto);
  ~TextoSecreto() { soltar(); }

  const char* data() const noexcept { return dados_ ? dados_ : ""; }
  char* data() noexcept { return dados_; }
  // NUL-terminated, for C interfaces; the pointer is valid until the next change.
  const char* c_str() const noexcept { return data(); }
  std::size_t size() const noexcept { return tamanho_; }
  std::size_t capacity() const noexcept { return capacidade_; }
  bool empty() const noexcept { return tamanho_ == 0; }
  std::string_view vista() const noexcept { return {data(), tamanho_}; }
  operator std::string_view() const noexcept { return vista(); }

  // Room for `capacidade` characters without another block.
  void reserve(std::size_t capacidade);
  // Empties the text, overwriting its characters; keeps the block.
  void clear() noexcept;
  void push_back(char c);
  TextoSecreto& append(const char* texto, std::size_t n);
  TextoSecreto& append(std::string_view texto) { return append(texto.data(), texto.size()); }
  TextoSecreto& append(std::size_t n, char c);
  TextoSecreto& operator+=(std::string_view texto) { return append(texto); }
  TextoSecreto& operator+=(char c) {
    push_back(c);
    return *this;
  }

  friend bool operator==(const TextoSecreto& a, const TextoSecreto& b) noexcept {
    return a.vista() == b.vista();
  }
  friend bool operator==(const TextoSecreto& a, std::string_view b) noexcept { return a.vista() == b; }

 private:
  void crescer(std::size_t minimo);
  void soltar() noexcept;

  char* dados_ = nullptr;
  std::size_t tamanho_ = 0;
  std::size_t capacidade_ = 0;  // characters, the NUL not counted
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
