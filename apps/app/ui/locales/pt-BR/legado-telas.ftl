# Textos das telas do Vorlen Devevi em português do Brasil.
# Barra de cima, menu, entrada, início, contas, documentos, pessoas, mensagens,
# kit da família, recursos, guia, ajustes, janelas de arquivo e erros.
# Uma frase por linha: chave = texto; { $nome } é trocado pelo valor na hora.
# Sete frases mudam com o número: cada variante numa linha, a marcada com * vale para o resto.

## Barra de cima
tb-cifrado = Cofre cifrado neste computador
tb-idioma = Idioma
tb-trancar = Trancar
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar

## Palavras de uso geral
fechar = Fechar
abrir = Abrir
salvar = Salvar
salvo = Salvo.
cancelar = Cancelar
apagar = Apagar
editar = Editar
mostrar = Mostrar
esconder = Esconder
senha = Senha
notas = Notas
onde-mora = Onde você mora
onde-mora-ajuda = Decide os primeiros passos que o guia mostra à família.
cartao-n = Cartão { $n }
cartao-n-dica = Cartão { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = Mais um cartão

## Menu lateral
nav-secoes = Seções
nav-inicio = Início
nav-inicio-leitura = O que a pessoa deixou
nav-inicio-pronto = { $n }% pronto
nav-contas = Contas
nav-contas-sub = { $n ->
    [0] Nenhuma anotada
    [1] Uma anotada
   *[other] { $n } anotadas
}
nav-documentos = Documentos e bens
nav-documentos-sub = Onde estão os papéis
nav-pessoas = Pessoas
nav-pessoas-sub = Quem chamar e os guardiões
nav-mensagens = Mensagens e desejos
nav-mensagens-sub = Recados para quem fica
nav-kit = Kit da família
nav-kit-desatualizado = Cópia desatualizada
nav-kit-cartoes = { $minimo } de { $total } cartões
nav-kit-sem = Ainda não montado
nav-recursos = Recursos oficiais
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Guia para imprimir
nav-guia-sub = E os primeiros passos
nav-ajustes = Ajustes
nav-ajustes-sub = Senha, nome e país
rail-versao = versão { $versao } · tranca sozinho após 10 min parado

## Entrada (cofres trancados)
ent-trancado = Seu cofre está trancado
ent-abra-com-senha = Abra com a sua senha
ent-mudado-em = mudado em { $data }
ent-kit = kit { $kit } ({ $minimo } de { $total })
ent-sem-kit = sem kit da família
ent-esqueci = Esqueci a senha
ent-novo-cofre = Novo cofre
ent-para-comecar = Para começar
ent-criar-titulo = Organize o que a sua família vai precisar saber
ent-criar-lead = Contas, senhas, documentos, quem chamar e o que fazer com cada coisa, tudo num cofre cifrado neste computador. Você decide quem pode abrir.
ent-seu-nome = Seu nome completo
ent-nome-cofre = Nome do cofre (aparece sem a senha)
ent-nome-cofre-ajuda = Não coloque nada secreto aqui.
ent-nome-cofre-dica = Legado de...
ent-senha-min = Senha ({ $n }+ caracteres)
ent-senha-dica = ex.: quatro palavras que só você junta
ent-repita = Repita a senha
ent-nem-a-vorlen = Nem a Vorlen consegue abrir o cofre. Se você esquecer a senha, só os cartões do kit da família abrem. Monte o kit logo depois.
ent-senhas-diferentes = As senhas não são iguais.
ent-criar = Criar o cofre
ent-para-familia = Para a família
ent-outro-computador = Outro computador
ent-abrir-legado = Abrir um legado
ent-trazer-cofre = Trazer um cofre
ent-abrir-legado-lead = Escolha o arquivo .legado e digite os cartões dos guardiões (ou a senha, se ela foi deixada com você). A cópia abre só para leitura.
ent-trazer-lead = Escolha a cópia .legado que você salvou e digite a senha. Depois disso, o cofre fica também neste computador.
ent-trocar-arquivo = Trocar o arquivo
ent-escolher-arquivo = Escolher o arquivo .legado
ent-cartoes = Cartões dos guardiões
ent-cartoes-ajuda = Pode digitar com ou sem os tracinhos. O app confere cada cartão.
ent-ou-senha = Ou a senha
ent-senha-cofre = Senha do cofre
ent-nova-senha = Nova senha com os cartões
ent-nova-senha-lead = Digite { $minimo } cartões do kit { $kit } e escolha uma senha nova. Os cartões continuam valendo.
ent-senha-nova = Senha nova
ent-repita-curto = Repita
ent-trocar-e-abrir = Trocar a senha e abrir
ent-meus-cofres = Meus cofres
ent-link-familia = Abrir um legado (família)
ent-link-criar = Criar um cofre
ent-link-trazer = Trazer de outro computador

## Leitura (a família abriu com os cartões)
leitura-bar = Aberto pelos cartões, só para leitura. Nada é mudado no arquivo. Para imprimir tudo, use "Guia para imprimir".

## Início
ini-passo-contas = Anote as contas
ini-passo-contas-sub = E-mail, celular, banco, redes, assinaturas. Diga o que fazer com cada uma.
ini-passo-documentos = Diga onde estão os documentos
ini-passo-documentos-sub = Escrituras, apólices, testamento, senhas do cofre do banco.
ini-passo-pessoas = Liste quem chamar
ini-passo-pessoas-sub = Família, advogado, contador. E escolha os guardiões.
ini-passo-recados = Deixe recados
ini-passo-recados-sub = Desejos, mensagens, o que não fazer.
ini-passo-kit = Monte o kit da família
ini-passo-kit-sub = Cartões para os guardiões e a cópia cifrada no lugar combinado.
ini-titulo = O que a sua família vai precisar saber
ini-titulo-leitura = O que { $nome } deixou para vocês
ini-lead = Sem isso, a família passa semanas procurando senhas, contas e papéis. Organize tudo agora, num cofre que só abre com a sua senha ou com os cartões das pessoas que você escolher.
ini-lead-leitura = Comece pelos desejos e pelos primeiros passos; depois siga as contas, uma a uma. As senhas de banco não servem para mexer no dinheiro: isso passa pelo inventário.
ini-pronto = { $n }% pronto
ini-revisei = Revisei hoje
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
ini-nao-testamento = O Vorlen Devevi não é testamento. Bens e dinheiro seguem a lei do país; use o cofre para a família saber o que existe e onde está.

## Contas
con-titulo = Cada conta, e o que a família deve fazer com ela
con-titulo-leitura = As contas e o que fazer com cada uma
con-lead = Comece pelo e-mail principal e pelo celular: com eles, a família recupera quase todas as outras contas. A senha é opcional; você pode escrever só onde ela está.
con-todas = Todas
con-nenhuma = Nenhuma conta anotada ainda.
con-cuida = cuida: { $nome }
con-senha = Senha:
con-acesso = Acesso:
con-custo = Custo:
con-mostrar = mostrar
con-esconder = esconder
con-anotar = Anotar uma conta
con-nova = Nova conta
con-nova-sub = Fica cifrado no cofre. A família só vê quando abrir com os cartões.
con-tipo = Tipo
con-conhecido = Serviço conhecido (opcional)
con-conhecido-ajuda = Traz o recurso oficial de legado do serviço.
con-nenhum = Nenhum
con-nome-servico = Nome do serviço
con-nome-servico-dica = Gmail, Banco do Brasil, Netflix...
con-login = Login, e-mail ou número da conta
con-senha-campo = Senha, ou onde ela está
ajuda-senha = Pode ser a senha ou "está no gerenciador de senhas", "no caderno azul".
ajuda-senha-cripto = A frase de recuperação (12 ou 24 palavras) ou onde ela está. Sem ela, ninguém recupera as moedas.
ajuda-senha-celular = O código de desbloqueio do celular e do computador. Sem ele, a família pode perder fotos e o acesso a outros apps.
ajuda-senha-senhas = A senha mestra, ou onde está o kit de emergência. Com ela, a família chega a todas as outras.
ajuda-senha-banco = Para a família saber que a conta existe. Dinheiro só sai pelo inventário: não use a senha depois.
con-2fa = Como passar da verificação em duas etapas
con-2fa-ajuda = Qual celular recebe o código, onde estão os códigos de recuperação.
con-destino = O que fazer com a conta
con-quem-cuida = Quem cuida
con-ninguem = Ninguém em especial
con-instrucoes = Instruções
con-instrucoes-dica = ex.: baixe as fotos antes de apagar; o site do escritório fica com a Marina.
con-quanto-custa = Quanto custa
con-quanto-custa-dica = R$ 39,90 por mês
con-pagina-oficial = Abrir a página oficial
con-ja-configurei = Já configurei

## Documentos
doc-titulo = Onde estão os papéis importantes
doc-lead = Não precisa escanear nada. Diga o que existe e onde está: uma gaveta, uma pasta, o cartório, um e-mail com tal assunto. Um seguro de vida esquecido é dinheiro que a família nunca recebe.
doc-nenhum = Nenhum documento anotado.
doc-anotar = Anotar um documento
doc-novo = Novo documento
doc-campo-nome = Documento ou bem
doc-campo-onde = Onde está
doc-sugestao-1 = Testamento
doc-sugestao-2 = Escritura do imóvel
doc-sugestao-3 = Apólice de seguro de vida
doc-sugestao-4 = Previdência privada
doc-sugestao-5 = Documento do carro
doc-sugestao-6 = Certidão de casamento
doc-sugestao-7 = Chave do cofre do banco
doc-sugestao-8 = Contrato da empresa

## Pessoas
pes-titulo = Quem a família deve chamar
pes-lead = Filhos, cônjuge, irmãos, advogado, contador, sócio. Marque como guardião quem vai receber um cartão; escolha guardiões que não morem todos juntos e que se deem bem.
pes-ninguem = Ninguém anotado ainda.
pes-guardiao = Guardião
pes-anotar = Anotar uma pessoa
pes-nova = Nova pessoa
pes-nome = Nome
pes-relacao = Relação
pes-relacao-dica = Filha, advogado...
pes-contato = Telefone ou e-mail
pes-guardiao-check = Guardião: recebe um cartão do kit da família

## Mensagens e desejos
msg-titulo = O que você quer que saibam
msg-lead = Desejos sobre o velório, doação de órgãos, os bichos, as fotos, cartas para cada pessoa. Um desejo não é testamento: para os bens, o que vale é o testamento.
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
kit-titulo = Quem pode abrir o cofre quando você não puder
kit-lead = A chave do cofre é dividida em cartões, um para cada guardião. Um cartão sozinho não abre nada; juntos, o número de cartões que você escolher abre a cópia da família. Ninguém precisa da sua senha, e nenhum guardião consegue olhar sozinho.
kit-novos-titulo = Os { $n } cartões do kit { $kit }
kit-novos-sub = Eles aparecem só agora: o app não guarda os cartões. Salve para imprimir e entregue um a cada guardião, em mãos.
kit-para = para { $nome }
kit-salvar-cartoes = Salvar os cartões para imprimir
kit-ja-imprimi = Já imprimi
kit-estado-titulo = Kit { $kit }: abre com { $minimo } de { $total } cartões
kit-feito-em = Feito em { $data }.
kit-ultima-copia = Última cópia para a família em { $data }.
kit-sem-copia = Ainda não há cópia para a família.
kit-copia-velha = O cofre mudou depois dela: salve uma cópia nova.
kit-copia-em-dia = A cópia está em dia.
kit-passo-1 = Escolha os guardiões
kit-passo-1-sub = Marque as pessoas como guardião na tela Pessoas.
kit-passo-2 = Faça os cartões e entregue em mãos
kit-passo-2-sub = Papel, guardado em casa. Nada de foto, e-mail ou mensagem.
kit-passo-3 = Salve a cópia cifrada num lugar que a família ache
kit-passo-3-sub = Pen drive na gaveta, pasta na nuvem compartilhada ou com o advogado. Sem os cartões, ela não abre.
kit-passo-4 = Mudou alguma coisa? Salve a cópia de novo
kit-passo-4-sub = Os cartões continuam valendo. O app avisa quando a cópia fica para trás.
kit-fazer-novo = Fazer um kit novo
kit-montar = Montar o kit
kit-salvar-copia = Salvar a cópia para a família
kit-novo-aviso = Os cartões e as cópias do kit antigo deixam de abrir o cofre daqui para a frente. Recolha e rasgue os cartões antigos.
kit-fazer-cartoes = Fazer os cartões
kit-quantos = Quantos cartões
kit-quantos-abrem = Quantos abrem
kit-sugestao = Sugestão: 3 cartões, abre com 2. Assim, se um guardião perder o cartão ou faltar, os outros dois ainda abrem.
kit-sua-senha = Sua senha (para confirmar)
kit-arquivo-cartoes = Cartões do kit { $kit }
kit-cartoes-salvos = Cartões salvos em { $caminho }. Imprima, entregue um a cada guardião e apague o arquivo.
kit-copia-salva = Cópia salva em { $caminho }.

## Recursos oficiais
rec-titulo = O que cada serviço deixa você decidir em vida
rec-lead = Alguns serviços têm um recurso próprio de legado, que funciona mesmo que ninguém encontre o cofre. Os outros só atendem a família com a certidão de óbito, às vezes só com ordem judicial.
rec-em-vida-chip = Configure em vida
rec-so-familia = Só pela família
rec-em-vida = Em vida
rec-depois = Depois, a família
rec-configurar = Configurar
rec-pagina-familia = Página para a família

## Guia para imprimir
gui-titulo = Tudo numa página, para imprimir ou salvar em PDF
gui-lead = Os primeiros passos do país, quem chamar, cada conta e o que fazer com ela, os documentos, os desejos e as mensagens. O guia abre no navegador e é impresso de lá.
gui-com-senhas = Incluir as senhas e os códigos
gui-com-senhas-aviso = Com senhas, o papel vale tanto quanto o cofre: guarde como guardaria dinheiro e apague o arquivo depois de imprimir.
gui-idioma = O guia e os cartões saem em { $idioma }, o idioma escolhido no alto da janela.
gui-salvar = Salvar o guia
gui-primeiros-passos = Primeiros passos da família
gui-orientacoes = Orientações gerais, não aconselhamento jurídico. Procure um advogado, notário ou cartório do país.
guia-arquivo = Guia para a família - { $nome }
guia-salvo = Guia salvo em { $caminho }.

## Ajustes
aj-seu-nome = Seu nome
aj-trocar-senha = Trocar a senha
aj-senha-atual = Senha atual
aj-senha-nova = Senha nova ({ $n }+)
aj-cartoes-valem = Os cartões do kit continuam valendo.
aj-senha-trocada = Senha trocada.
aj-trocar = Trocar
aj-apagar-cofre = Apagar este cofre deste computador
aj-apagar-titulo = Apagar { $rotulo }?
aj-apagar-sub = Sai deste computador. As cópias que você já entregou e os cartões não são afetados.
aj-sua-senha = Sua senha

## Janelas de escolher arquivo
dlg-escolher-legado = Escolha o arquivo do legado
dlg-tipo-legado = Cofre do Vorlen Devevi
dlg-salvar-cartoes = Salvar os cartões para imprimir
dlg-salvar-copia = Salvar a cópia para a família
dlg-salvar-guia = Salvar o guia da família
dlg-tipo-html = Página (HTML)

## Erros
err-vazio = Faltou preencher o nome.
err-nao-existe = Não encontramos esse registro. Ele pode ter sido apagado.
err-disco = Não foi possível ler ou gravar neste computador ({ $mensagem }).
err-senha-errada = Senha errada. Confira o Caps Lock e tente de novo.
err-senha-curta = A senha precisa ter pelo menos { $minimo } caracteres. Uma frase com 4 palavras é fácil de lembrar e difícil de adivinhar.
err-arquivo-invalido = Este arquivo não é um cofre do Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Um cartão não confere: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Este kit abre com { $minimo } cartões; nenhum foi digitado certo.
    [1] Este kit abre com { $minimo } cartões; só um foi digitado certo.
   *[other] Este kit abre com { $minimo } cartões; { $recebidos } foram digitados certos.
}
err-trancado = O cofre foi trancado. Abra de novo com a senha.
err-so-leitura = Este legado está aberto só para leitura.
err-endereco = Por segurança, o app só abre os endereços do próprio catálogo.
err-tela = Não foi possível mostrar esta tela ({ $mensagem }).
err-tela-cofre = Escolha outra seção no menu ao lado, tente de novo ou tranque o cofre.
err-tela-entrada = Tente de novo para ver a lista de cofres outra vez.
tentar-de-novo = Tentar de novo
