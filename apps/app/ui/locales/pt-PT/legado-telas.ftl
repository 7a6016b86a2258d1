# Textos dos ecrãs do Vorlen Devevi em português europeu.
# Barra superior, menu, entrada, início, contas, documentos, pessoas, mensagens,
# kit da família, funcionalidades oficiais, guia, definições, janelas de ficheiros e erros.
# Uma mensagem por linha: chave = texto; { $nome } é substituído pelo valor quando é mostrado.
# Sete mensagens mudam com um número: cada variante numa linha; a marcada com * vale para as restantes.

## Barra superior
tb-cifrado = Cofre cifrado neste computador
tb-idioma = Idioma
tb-trancar = Trancar
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar

## Palavras de uso geral
fechar = Fechar
abrir = Abrir
salvar = Guardar
salvo = Guardado.
cancelar = Cancelar
apagar = Apagar
editar = Editar
mostrar = Mostrar
esconder = Ocultar
senha = Palavra-passe
notas = Notas
onde-mora = Onde vive
onde-mora-ajuda = Define os primeiros passos que o guia mostra à família.
cartao-n = Cartão { $n }
cartao-n-dica = Cartão { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = Mais um cartão

## Menu lateral
nav-secoes = Secções
nav-inicio = Início
nav-inicio-leitura = O que a pessoa deixou
nav-inicio-pronto = { $n }% concluído
nav-contas = Contas
nav-contas-sub = { $n ->
    [0] Nenhuma registada
    [1] Uma registada
   *[other] { $n } registadas
}
nav-documentos = Documentos e bens
nav-documentos-sub = Onde estão os papéis
nav-pessoas = Pessoas
nav-pessoas-sub = Quem contactar e os guardiões
nav-mensagens = Mensagens e desejos
nav-mensagens-sub = Recados para quem fica
nav-kit = Kit da família
nav-kit-desatualizado = Cópia desatualizada
nav-kit-cartoes = { $minimo } de { $total } cartões
nav-kit-sem = Ainda por preparar
nav-recursos = Funcionalidades oficiais
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Guia para imprimir
nav-guia-sub = E os primeiros passos
nav-ajustes = Definições
nav-ajustes-sub = Palavra-passe, nome e país
rail-versao = versão { $versao } · tranca-se sozinho após 10 min sem uso

## Entrada (cofres trancados)
ent-trancado = O seu cofre está trancado
ent-abra-com-senha = Abra-o com a sua palavra-passe
ent-mudado-em = alterado em { $data }
ent-kit = kit { $kit } ({ $minimo } de { $total })
ent-sem-kit = sem kit da família
ent-esqueci = Esqueci-me da palavra-passe
ent-novo-cofre = Novo cofre
ent-para-comecar = Para começar
ent-criar-titulo = Organize o que a sua família vai precisar de saber
ent-criar-lead = Contas, palavras-passe, documentos, quem contactar e o que fazer com cada coisa, tudo num cofre cifrado neste computador. Cabe-lhe a si decidir quem o pode abrir.
ent-seu-nome = O seu nome completo
ent-nome-cofre = Nome do cofre (visível sem a palavra-passe)
ent-nome-cofre-ajuda = Não escreva aqui nada secreto.
ent-nome-cofre-dica = Legado de...
ent-senha-min = Palavra-passe ({ $n }+ caracteres)
ent-senha-dica = p. ex.: quatro palavras que só a si dizem algo
ent-repita = Repita a palavra-passe
ent-nem-a-vorlen = Nem a Vorlen consegue abrir o cofre. Se se esquecer da palavra-passe, só os cartões do kit da família o abrem. Prepare o kit logo a seguir.
ent-senhas-diferentes = As palavras-passe não coincidem.
ent-criar = Criar o cofre
ent-para-familia = Para a família
ent-outro-computador = Outro computador
ent-abrir-legado = Abrir um legado
ent-trazer-cofre = Trazer um cofre
ent-abrir-legado-lead = Escolha o ficheiro .legado e introduza os cartões dos guardiões (ou a palavra-passe, se lha deixaram). A cópia abre apenas para leitura.
ent-trazer-lead = Escolha a cópia .legado que guardou e introduza a palavra-passe. A partir daí, o cofre passa a estar também neste computador.
ent-trocar-arquivo = Trocar de ficheiro
ent-escolher-arquivo = Escolher o ficheiro .legado
ent-cartoes = Cartões dos guardiões
ent-cartoes-ajuda = Pode escrevê-los com ou sem hífenes. A aplicação verifica cada cartão.
ent-ou-senha = Ou a palavra-passe
ent-senha-cofre = Palavra-passe do cofre
ent-nova-senha = Nova palavra-passe com os cartões
ent-nova-senha-lead = Introduza { $minimo } cartões do kit { $kit } e escolha uma palavra-passe nova. Os cartões continuam válidos.
ent-senha-nova = Palavra-passe nova
ent-repita-curto = Repita
ent-trocar-e-abrir = Mudar a palavra-passe e abrir
ent-meus-cofres = Os meus cofres
ent-link-familia = Abrir um legado (família)
ent-link-criar = Criar um cofre
ent-link-trazer = Trazer de outro computador

## Leitura (a família abriu com os cartões)
leitura-bar = Aberto com os cartões, apenas para leitura. Nada é alterado no ficheiro. Para imprimir tudo, usem «Guia para imprimir».

## Início
ini-passo-contas = Registe as contas
ini-passo-contas-sub = E-mail, telemóvel, banco, redes sociais, subscrições. Diga o que fazer com cada uma.
ini-passo-documentos = Diga onde estão os documentos
ini-passo-documentos-sub = Escrituras, apólices, testamento, acesso ao cofre do banco.
ini-passo-pessoas = Indique quem contactar
ini-passo-pessoas-sub = Família, advogado, contabilista. E escolha os guardiões.
ini-passo-recados = Deixe recados
ini-passo-recados-sub = Desejos, mensagens, o que não fazer.
ini-passo-kit = Prepare o kit da família
ini-passo-kit-sub = Cartões para os guardiões e a cópia cifrada no local combinado.
ini-titulo = O que a sua família vai precisar de saber
ini-titulo-leitura = O que { $nome } vos deixou
ini-lead = Sem isto, a família passa semanas à procura de palavras-passe, contas e papéis. Organize tudo agora, num cofre que só abre com a sua palavra-passe ou com os cartões das pessoas que escolher.
ini-lead-leitura = Comecem pelos desejos e pelos primeiros passos; depois, sigam as contas uma a uma. As palavras-passe do banco não servem para movimentar dinheiro: isso passa pela habilitação de herdeiros e pela partilha.
ini-pronto = { $n }% concluído
ini-revisei = Revi hoje
ini-ver-kit = Ver o kit
ini-mais-lembretes = { $n ->
    [1] e mais um lembrete nas contas.
   *[other] e mais { $n } lembretes nas contas.
}
ini-stat-contas = { $n ->
    [1] conta
   *[other] contas
}
ini-stat-documentos = { $n ->
    [1] documento
   *[other] documentos
}
ini-stat-pessoas = { $n ->
    [1] pessoa
   *[other] pessoas
}
ini-stat-guardioes = { $n ->
    [1] guardião
   *[other] guardiões
}
ini-desejos = Desejos e recados
ini-nao-testamento = O Vorlen Devevi não é um testamento. Os bens e o dinheiro seguem a lei do país; use o cofre para a família saber o que existe e onde está.

## Contas
con-titulo = Cada conta, e o que a família deve fazer com ela
con-titulo-leitura = As contas e o que fazer com cada uma
con-lead = Comece pelo e-mail principal e pelo telemóvel: com eles, a família recupera quase todas as outras contas. A palavra-passe é opcional; pode escrever apenas onde ela está.
con-todas = Todas
con-nenhuma = Ainda não há contas registadas.
con-cuida = a cargo de { $nome }
con-senha = Palavra-passe:
con-acesso = Acesso:
con-custo = Custo:
con-mostrar = mostrar
con-esconder = ocultar
con-anotar = Registar uma conta
con-nova = Nova conta
con-nova-sub = Fica cifrada no cofre. A família só a vê quando abrir o cofre com os cartões.
con-tipo = Tipo
con-conhecido = Serviço conhecido (opcional)
con-conhecido-ajuda = Traz a funcionalidade oficial de legado do serviço.
con-nenhum = Nenhum
con-nome-servico = Nome do serviço
con-nome-servico-dica = Gmail, Caixa Geral de Depósitos, Netflix...
con-login = Utilizador, e-mail ou número de conta
con-senha-campo = Palavra-passe, ou onde ela está
ajuda-senha = Pode ser a palavra-passe ou «está no gestor de palavras-passe», «no caderno azul».
ajuda-senha-cripto = A frase de recuperação (12 ou 24 palavras) ou onde ela está. Sem ela, ninguém recupera as moedas.
ajuda-senha-celular = O código de desbloqueio do telemóvel e do computador. Sem ele, a família pode perder fotografias e o acesso a outras aplicações.
ajuda-senha-senhas = A palavra-passe mestra, ou onde está o kit de emergência. Com ela, a família chega a todas as outras.
ajuda-senha-banco = Para a família saber que a conta existe. O dinheiro só sai pela habilitação de herdeiros: não use a palavra-passe depois.
con-2fa = Como passar a verificação em dois passos
con-2fa-ajuda = Que telemóvel recebe o código, onde estão os códigos de recuperação.
con-destino = O que fazer com a conta
con-quem-cuida = Quem trata
con-ninguem = Ninguém em especial
con-instrucoes = Instruções
con-instrucoes-dica = p. ex.: descarregar as fotografias antes de apagar; o site do escritório fica com a Inês.
con-quanto-custa = Quanto custa
con-quanto-custa-dica = 9,99 € por mês
con-pagina-oficial = Abrir a página oficial
con-ja-configurei = Já configurei

## Documentos
doc-titulo = Onde estão os papéis importantes
doc-lead = Não é preciso digitalizar nada. Diga o que existe e onde está: uma gaveta, uma pasta, a conservatória, um e-mail com certo assunto. Um seguro de vida esquecido é dinheiro que a família nunca recebe.
doc-nenhum = Nenhum documento registado.
doc-anotar = Registar um documento
doc-novo = Novo documento
doc-campo-nome = Documento ou bem
doc-campo-onde = Onde está
doc-sugestao-1 = Testamento
doc-sugestao-2 = Escritura da casa
doc-sugestao-3 = Apólice de seguro de vida
doc-sugestao-4 = Plano de poupança reforma (PPR)
doc-sugestao-5 = Documento único do carro
doc-sugestao-6 = Certidão de casamento
doc-sugestao-7 = Chave do cofre do banco
doc-sugestao-8 = Contrato da empresa

## Pessoas
pes-titulo = Quem a família deve contactar
pes-lead = Filhos, cônjuge, irmãos, advogado, contabilista, sócio. Marque como guardião quem vai receber um cartão; escolha guardiões que não vivam todos juntos e que se deem bem.
pes-ninguem = Ainda não há ninguém registado.
pes-guardiao = Guardião
pes-anotar = Registar uma pessoa
pes-nova = Nova pessoa
pes-nome = Nome
pes-relacao = Relação
pes-relacao-dica = Filha, advogado...
pes-contato = Telefone ou e-mail
pes-guardiao-check = Guardião: recebe um cartão do kit da família

## Mensagens e desejos
msg-titulo = O que quer que saibam
msg-lead = Desejos sobre o funeral, a doação de órgãos, os animais, as fotografias, cartas para cada pessoa. Um desejo não é um testamento: quanto aos bens, o que conta é o testamento.
msg-desejos = Desejos e recados gerais
msg-mensagens = Mensagens
msg-nenhuma = Nenhuma mensagem.
msg-escrever = Escrever uma mensagem
msg-mensagem = Mensagem
msg-para = Para
msg-para-todos = Para todos
msg-titulo-campo = Título (opcional)
msg-texto = Texto

## Kit da família
kit-titulo = Quem pode abrir o cofre quando não puder
kit-lead = A chave do cofre é dividida em cartões, um para cada guardião. Um cartão sozinho não abre nada; juntos, o número de cartões que escolher abre a cópia para a família. Ninguém precisa da sua palavra-passe, e nenhum guardião consegue espreitar sozinho.
kit-novos-titulo = Os { $n } cartões do kit { $kit }
kit-novos-sub = Aparecem só agora: a aplicação não guarda os cartões. Guarde-os para imprimir e entregue um a cada guardião, em mão.
kit-para = para { $nome }
kit-salvar-cartoes = Guardar os cartões para imprimir
kit-ja-imprimi = Já imprimi
kit-estado-titulo = Kit { $kit }: abre com { $minimo } de { $total } cartões
kit-feito-em = Criado em { $data }.
kit-ultima-copia = Última cópia para a família em { $data }.
kit-sem-copia = Ainda não há cópia para a família.
kit-copia-velha = O cofre mudou depois dela: guarde uma cópia nova.
kit-copia-em-dia = A cópia está em dia.
kit-passo-1 = Escolha os guardiões
kit-passo-1-sub = Marque as pessoas como guardião no ecrã Pessoas.
kit-passo-2 = Faça os cartões e entregue-os em mão
kit-passo-2-sub = Em papel, guardados em casa. Nada de fotografias, e-mails ou mensagens.
kit-passo-3 = Guarde a cópia cifrada num local onde a família a encontre
kit-passo-3-sub = Uma pen na gaveta, uma pasta partilhada na nuvem ou com o advogado. Sem os cartões, não abre.
kit-passo-4 = Mudou alguma coisa? Guarde a cópia outra vez
kit-passo-4-sub = Os cartões continuam válidos. A aplicação avisa quando a cópia fica para trás.
kit-fazer-novo = Fazer um kit novo
kit-montar = Preparar o kit
kit-salvar-copia = Guardar a cópia para a família
kit-novo-aviso = A partir de agora, os cartões e as cópias do kit antigo deixam de abrir o cofre. Recolha os cartões antigos e rasgue-os.
kit-fazer-cartoes = Fazer os cartões
kit-quantos = Quantos cartões
kit-quantos-abrem = Quantos abrem
kit-sugestao = Sugestão: 3 cartões, abre com 2. Assim, se um guardião perder o cartão ou faltar, os outros dois ainda conseguem abrir.
kit-sua-senha = A sua palavra-passe (para confirmar)
kit-arquivo-cartoes = Cartões do kit { $kit }
kit-cartoes-salvos = Cartões guardados em { $caminho }. Imprima, entregue um a cada guardião e apague o ficheiro.
kit-copia-salva = Cópia guardada em { $caminho }.

## Funcionalidades oficiais
rec-titulo = O que cada serviço lhe deixa decidir em vida
rec-lead = Alguns serviços têm uma funcionalidade própria de legado, que funciona mesmo que ninguém encontre o cofre. Os outros só atendem a família com a certidão de óbito, por vezes só com uma ordem do tribunal.
rec-em-vida-chip = Configure em vida
rec-so-familia = Só pela família
rec-em-vida = Em vida
rec-depois = Depois, a família
rec-configurar = Configurar
rec-pagina-familia = Página para a família

## Guia para imprimir
gui-titulo = Tudo numa página, para imprimir ou guardar em PDF
gui-lead = Os primeiros passos do país, quem contactar, cada conta e o que fazer com ela, os documentos, os desejos e as mensagens. O guia abre no navegador e imprime-se a partir daí.
gui-com-senhas = Incluir as palavras-passe e os códigos
gui-com-senhas-aviso = Com palavras-passe, o papel vale tanto como o cofre: guarde-o como guardaria dinheiro e apague o ficheiro depois de imprimir.
gui-idioma = O guia e os cartões saem no idioma escolhido no topo da janela: { $idioma }.
gui-salvar = Guardar o guia
gui-primeiros-passos = Primeiros passos da família
gui-orientacoes = Orientações gerais, não aconselhamento jurídico. Consulte um advogado ou notário do país.
guia-arquivo = Guia para a família - { $nome }
guia-salvo = Guia guardado em { $caminho }.

## Definições
aj-seu-nome = O seu nome
aj-trocar-senha = Mudar a palavra-passe
aj-senha-atual = Palavra-passe atual
aj-senha-nova = Palavra-passe nova ({ $n }+)
aj-cartoes-valem = Os cartões do kit continuam válidos.
aj-senha-trocada = Palavra-passe alterada.
aj-trocar = Mudar
aj-apagar-cofre = Apagar este cofre deste computador
aj-apagar-titulo = Apagar { $rotulo }?
aj-apagar-sub = Sai deste computador. As cópias que já entregou e os cartões não são afetados.
aj-sua-senha = A sua palavra-passe

## Janelas para escolher ficheiros
dlg-escolher-legado = Escolha o ficheiro do legado
dlg-tipo-legado = Cofre do Vorlen Devevi
dlg-salvar-cartoes = Guardar os cartões para imprimir
dlg-salvar-copia = Guardar a cópia para a família
dlg-salvar-guia = Guardar o guia para a família
dlg-tipo-html = Página (HTML)

## Erros
err-vazio = Falta preencher o nome.
err-nao-existe = Não encontrámos esse registo. Pode ter sido apagado.
err-disco = Não foi possível ler ou escrever neste computador ({ $mensagem }).
err-senha-errada = Palavra-passe errada. Verifique o Caps Lock e tente outra vez.
err-senha-curta = A palavra-passe tem de ter pelo menos { $minimo } caracteres. Uma frase com 4 palavras é fácil de lembrar e difícil de adivinhar.
err-arquivo-invalido = Este ficheiro não é um cofre do Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Um cartão não está certo: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Este kit abre com { $minimo } cartões; nenhum foi introduzido corretamente.
    [1] Este kit abre com { $minimo } cartões; só um foi introduzido corretamente.
   *[other] Este kit abre com { $minimo } cartões; { $recebidos } foram introduzidos corretamente.
}
err-trancado = O cofre foi trancado. Abra-o outra vez com a palavra-passe.
err-so-leitura = Este legado está aberto apenas para leitura.
err-endereco = Por segurança, a aplicação só abre os endereços do próprio catálogo.
err-tela = Não foi possível mostrar este ecrã ({ $mensagem }).
err-tela-cofre = Escolha outra secção no menu ao lado, tente outra vez ou tranque o cofre.
err-tela-entrada = Tente outra vez para ver de novo a lista de cofres.
tentar-de-novo = Tentar outra vez
