// The start-up's reading of the environment: the language tag and the data folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio.h"
#include "estado.h"
#include "inicio.h"

namespace legado {
namespace {

// Sets the given variables (nullopt: unset) for one test and puts everything back after.
class Ambiente : public ::testing::Test {
 protected:
  static constexpr const char* nomes[] = {"VORLEN_LEGACY_IDIOMA", "LANGUAGE", "LC_ALL",
                                          "LC_MESSAGES", "LANG", "APPDATA",
                                          "XDG_CONFIG_HOME", "HOME"};
  void SetUp() override {
    for (const char* n : nomes) {
      const char* v = std::getenv(n);
      guardados.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(n);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(nomes); ++i) {
      if (guardados[i]) setenv(nomes[i], guardados[i]->c_str(), 1);
      else unsetenv(nomes[i]);
    }
  }
  std::vector<std::optional<std::string>> guardados;
};

TEST_F(Ambiente, EtiquetaDoIdioma) {
  EXPECT_EQ(etiqueta_de_idioma(), "");
  setenv("LANG", "C.UTF-8", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "");
  setenv("LANG", "fr_CA.UTF-8", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "fr_CA");
  setenv("LC_MESSAGES", "de_DE@euro", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "de_DE");
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "de_DE");
  setenv("LANGUAGE", ":C:pt_PT.UTF-8:en", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "pt_PT");
  setenv("VORLEN_LEGACY_IDIOMA", " \t ", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "pt_PT");
  setenv("VORLEN_LEGACY_IDIOMA", "\xff" "en", 1);
  EXPECT_EQ(etiqueta_de_idioma(), "pt_PT");
  setenv("VORLEN_LEGACY_IDIOMA", " en_US ", 1);
  EXPECT_EQ(etiqueta_de_idioma(), " en_US ");
}

TEST_F(Ambiente, IdiomasDaPagina) {
  using Lista = std::vector<std::string>;
  EXPECT_EQ(idiomas_da_pagina(), Lista{});
  setenv("LANG", "C.UTF-8", 1);
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(idiomas_da_pagina(), Lista{});
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(idiomas_da_pagina(), Lista{"pt-BR"});
  setenv("LC_MESSAGES", "sr_RS.UTF-8@latin", 1);
  EXPECT_EQ(idiomas_da_pagina(), (Lista{"sr-RS", "pt-BR"}));
  setenv("LANGUAGE", "ar::C:pt_BR:en_GB.UTF-8:ar", 1);
  EXPECT_EQ(idiomas_da_pagina(), (Lista{"ar", "pt-BR", "en-GB", "sr-RS"}));
  setenv("LANGUAGE", "\xff" "de:ja", 1);
  EXPECT_EQ(idiomas_da_pagina(), (Lista{"ja", "sr-RS", "pt-BR"}));
  // The back end's own override is not the user's list.
  setenv("VORLEN_LEGACY_IDIOMA", "fr", 1);
  EXPECT_EQ(idiomas_da_pagina(), (Lista{"ja", "sr-RS", "pt-BR"}));
}

TEST_F(Ambiente, PastaDeDados) {
  EXPECT_EQ(calcular_pasta_dados(), "./Vorlen System/Vorlen Devevi");
  setenv("HOME", "/home/ana", 1);
  EXPECT_EQ(calcular_pasta_dados(), "/home/ana/.config/Vorlen System/Vorlen Devevi");
  setenv("XDG_CONFIG_HOME", "/x/conf", 1);
  EXPECT_EQ(calcular_pasta_dados(), "/x/conf/Vorlen System/Vorlen Devevi");
  setenv("APPDATA", "", 1);
  EXPECT_EQ(calcular_pasta_dados(), "Vorlen System/Vorlen Devevi");
  setenv("APPDATA", "/roaming", 1);
  EXPECT_EQ(calcular_pasta_dados(), "/roaming/Vorlen System/Vorlen Devevi");
}

// The start-up settings reach the processes the program starts: a shell started after
// them reports a core size limit of 0 (soft and hard) and the umask 077, and the program
// a command runs ignores SIGXFSZ.
TEST(ProtegerProcesso, FilhoSemCoreComUmask077EIgnorandoSigxfsz) {
  const teste::FimDoFilho fim = teste::em_processo_filho([](int saida) {
    proteger_processo();
    ::dup2(saida, 1);
    ::execl("/bin/sh", "sh", "-c",
            "ulimit -c; ulimit -H -c; umask; sed -n 's/^SigIgn:[[:space:]]*//p' /proc/self/status",
            static_cast<char*>(nullptr));
    ::_exit(127);
  });
  const std::string& saida = fim.saida;
  ASSERT_TRUE(WIFEXITED(fim.status) && WEXITSTATUS(fim.status) == 0) << saida;
  // The last line is the mask of ignored signals in hexadecimal; SIGXFSZ is bit 25 - 1.
  const auto ultima = saida.rfind('\n', saida.size() - 2);
  ASSERT_NE(ultima, std::string::npos) << saida;
  EXPECT_EQ(saida.substr(0, ultima + 1), "0\n0\n0077\n");
  const unsigned long long ignorados = std::stoull(saida.substr(ultima + 1), nullptr, 16);
  EXPECT_NE(ignorados & (1ULL << (SIGXFSZ - 1)), 0u) << saida;
}

}  // namespace
}  // namespace legado
