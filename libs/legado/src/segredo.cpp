/*
 * Holds a NUL-terminated text in blocks from AlocadorQueApaga and zeroes the bytes it gives up
 * with sodium_memzero. Each block has capacidade_ + 1 bytes so that dados_[tamanho_] can hold
 * '\0', and a null dados_ is an empty text with no block. Operations that may read from their own
 * buffer build the new text apart and then move it in.
 */
#include "legado/segredo.h"

#include <algorithm>
#include <cstring>

namespace legado {

TextoSecreto& TextoSecreto::operator=(TextoSecreto&& outro) noexcept {
  if (this != &outro) {
    // The current block is released before the other's is taken, and the other is left empty with
    // no block.
    soltar();
    dados_ = std::exchange(outro.dados_, nullptr);
    tamanho_ = std::exchange(outro.tamanho_, 0);
    capacidade_ = std::exchange(outro.capacidade_, 0);
  }
  return *this;
}

TextoSecreto& TextoSecreto::operator=(std::string_view texto) {
  // `texto` may be a view into this very text: keep it whole until it is copied.
  if (texto.size() > capacidade_ || !dados_) {
    TextoSecreto novo(texto);
    return *this = std::move(novo);
  }
  if (!texto.empty()) std::memmove(dados_, texto.data(), texto.size());
  // Old bytes past the new end are zeroed. Assigning "xy" over "abcdef" copies 2 bytes, zeroes 4,
  // puts the NUL at index 2 and keeps the capacity.
  if (texto.size() < tamanho_) sodium_memzero(dados_ + texto.size(), tamanho_ - texto.size());
  tamanho_ = texto.size();
  dados_[tamanho_] = '\0';
  return *this;
}

void TextoSecreto::soltar() noexcept {
  if (!dados_) return;
  AlocadorQueApaga<char>{}.deallocate(dados_, capacidade_ + 1);
  dados_ = nullptr;
  tamanho_ = 0;
  capacidade_ = 0;
}

void TextoSecreto::crescer(std::size_t minimo) {
  // The new capacity is at least 31 and at least double the old one. An empty text first gets 31
  // (a 32-byte block), and from 31 a request for 40 gets 62.
  const std::size_t capacidade = std::max({minimo, capacidade_ * 2, std::size_t{31}});
  char* novo = AlocadorQueApaga<char>{}.allocate(capacidade + 1);
  if (tamanho_ > 0) std::memcpy(novo, dados_, tamanho_);
  novo[tamanho_] = '\0';
  const std::size_t tamanho = tamanho_;
  soltar();  // the old block is wiped before it is released
  dados_ = novo;
  tamanho_ = tamanho;
  capacidade_ = capacidade;
}

void TextoSecreto::reserve(std::size_t capacidade) {
  if (capacidade > capacidade_) crescer(capacidade);
}

void TextoSecreto::clear() noexcept {
  if (!dados_) return;
  sodium_memzero(dados_, tamanho_);
  tamanho_ = 0;
}

void TextoSecreto::push_back(char c) {
  if (tamanho_ == capacidade_) crescer(tamanho_ + 1);
  dados_[tamanho_++] = c;
  dados_[tamanho_] = '\0';
}

TextoSecreto& TextoSecreto::append(const char* texto, std::size_t n) {
  if (n == 0) return *this;
  if (tamanho_ + n > capacidade_) {
    // `texto` may point into this very text: both are copied before its block goes.
    TextoSecreto maior;
    maior.crescer(std::max(tamanho_ + n, capacidade_ * 2));
    if (tamanho_ > 0) std::memcpy(maior.dados_, dados_, tamanho_);
    std::memcpy(maior.dados_ + tamanho_, texto, n);
    maior.tamanho_ = tamanho_ + n;
    maior.dados_[maior.tamanho_] = '\0';
    return *this = std::move(maior);
  }
  std::memmove(dados_ + tamanho_, texto, n);
  tamanho_ += n;
  dados_[tamanho_] = '\0';
  return *this;
}

TextoSecreto& TextoSecreto::append(std::size_t n, char c) {
  reserve(tamanho_ + n);
  if (n > 0) std::memset(dados_ + tamanho_, c, n);
  tamanho_ += n;
  // With n = 0 on a text without a block, reserve makes none, so the NUL is written only when a
  // block exists.
  if (dados_) dados_[tamanho_] = '\0';
  return *this;
}

}  // namespace legado
