### Textos de teste da comparação com a referência: seleções, termos, referências,
### atributos, recuo de várias linhas e textos de falha, formatados nos nove idiomas.

## Seleções

plural = { $n ->
    [0] nenhum cartão
    [one] { $n } cartão
    [two] dois cartões
    [few] poucos: { $n }
    [many] muitos: { $n }
   *[other] { $n } cartões
}
sem-exato = { $total ->
    [zero] zero
    [one] um
   *[other] outro ({ $total })
}
padrao-no-meio = { $nome ->
    [one] a palavra one
   *[outro] padrão para { $nome }
    [zzz] nunca
}
aninhada = { $minimo ->
    [1] { $max ->
        [1] um e um
       *[other] um e { $max }
    }
   *[other] { $max ->
        [one] { $minimo } e one
       *[other] { $minimo } e { $max }
    }
}
literal-seletor = { 1.0 ->
    [one] um
   *[other] 1.0 não é one em inglês
} / { 1 ->
    [one] um
   *[other] outro
} / { "f" ->
    [f] texto f
   *[m] texto m
}

## Termos e referências

-app = Vorlen Devevi
    .genero = m
-cartao = { $caso ->
    [plural] cartões
   *[singular] cartão
}
termo-com-args = { -cartao(caso: "plural") }, { -cartao }, { -cartao(caso: "outro", x: 1) }
atributo-de-termo = { -app.genero ->
    [f] a { -app }
   *[m] o { -app }
}
-fora = [{ $nome }]
-dentro = { -fora(nome: "interno") } depois: { $nome }
termo-perde-args = { -dentro(nome: "externo") } / { -fora }
mensagem-base = Olá, { $nome }
    .titulo = Título de { $nome }
referencias = { mensagem-base } | { mensagem-base.titulo }
desconhecidas = { nada } { nada.x } { mensagem-base.x } { -nada } { $nada }
so-atributos =
    .a = só atributo
usa-so-atributos = [{ so-atributos }] [{ so-atributos.a }]
ciclo-a = a{ ciclo-b }
ciclo-b = b{ ciclo-a }

## Texto

varias-linhas =
    Primeira linha com { $nome }
      recuada dois espaços

    depois de uma linha em branco
escapes = { "aspas \" barra \\ é \u00e9 e \U01F600" } { "" }fim
isolamento = ⁨{ $nome }⁩ e ⁨{ $n }⁩
literais = { 5 } { 007 } { 0 }
l0 = x
l1 = { l0 }{ l0 }
l2 = { l1 }{ l1 }
l3 = { l2 }{ l2 }
l4 = { l3 }{ l3 }
l5 = { l4 }{ l4 }
l6 = { l5 }{ l5 }
l7 = { l6 }{ l6 }
