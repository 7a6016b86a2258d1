// Test hook (automation builds and the bare window of the start-up measurement only): the
// page's "marca" message, a named moment such as "pronto" once the frame is drawn, written
// with the time since the process started.
#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace legado::shell {

// Milliseconds from the process's start (as the kernel counts it, so the loading of the
// libraries is included) to now, both on the boot-time clock; -1 when unknown.
inline long long TEST_ms_desde_o_inicio() {
  std::ifstream arquivo("/proc/self/stat");
  std::string linha;
  if (!std::getline(arquivo, linha)) return -1;
  // The command name in parentheses may hold spaces; the fields after it are plain.
  const auto fecha = linha.rfind(')');
  if (fecha == std::string::npos) return -1;
  std::istringstream campos(linha.substr(fecha + 1));
  std::string campo;
  unsigned long long inicio = 0;
  // The start time is field 22; the first field after the name is field 3.
  for (int n = 3; n <= 22 && campos >> campo; ++n) {
    if (n == 22) inicio = std::strtoull(campo.c_str(), nullptr, 10);
  }
  timespec agora{};
  if (inicio == 0 || clock_gettime(CLOCK_BOOTTIME, &agora) != 0) return -1;
  const double inicio_ms = static_cast<double>(inicio) * 1000.0 / sysconf(_SC_CLK_TCK);
  const double agora_ms = agora.tv_sec * 1000.0 + agora.tv_nsec / 1e6;
  return static_cast<long long>(agora_ms - inicio_ms);
}

// Appends "<nome> <ms since the process started>\n" to the file VORLEN_MARCAS names, if any.
inline void TEST_anotar_marca(const std::string& nome) {
  const char* destino = std::getenv("VORLEN_MARCAS");
  if (!destino || !*destino) return;
  const std::string linha = nome + ' ' + std::to_string(TEST_ms_desde_o_inicio()) + '\n';
  if (std::FILE* f = std::fopen(destino, "a")) {
    std::fputs(linha.c_str(), f);
    std::fclose(f);
  }
}

}  // namespace legado::shell
