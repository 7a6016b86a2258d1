# Textos do Vorlen Devevi em português do Brasil.
# Países, tipos de conta, lembretes, erros, primeiros passos da família,
# o guia para a família e os cartões dos guardiões.
# Uma frase por linha: chave = texto; { $nome } é trocado pelo valor na hora.

## Onde a pessoa mora
pais-br = Brasil
pais-pt = Portugal
pais-es = Espanha
pais-fr = França
pais-de = Alemanha
pais-it = Itália
pais-uk = Reino Unido
pais-us = Estados Unidos
pais-jp = Japão
pais-outro = Outro país

## Tipos de conta
categoria-email = E-mail
categoria-celular = Celular e computador
categoria-senhas = Gerenciador de senhas
categoria-banco = Banco e cartão
categoria-investimento = Investimentos, previdência e seguros
categoria-cripto = Criptomoedas
categoria-nuvem = Fotos e arquivos na nuvem
categoria-rede = Redes sociais
categoria-assinatura = Assinaturas
categoria-compras = Compras e carteiras
categoria-governo = Governo e impostos
categoria-trabalho = Trabalho e empresa
categoria-outro = Outros

## O que fazer com a conta
destino-decidir = Ainda não decidi
destino-memorial = Transformar em memorial
destino-apagar = Apagar a conta
destino-transferir = Passar para alguém
destino-baixar = Baixar as fotos e arquivos, depois apagar
destino-cancelar = Cancelar a cobrança
destino-manter = Manter como está

## Lembretes da tela inicial
aviso-revisar-primeira = Quando terminar, marque a revisão: o app lembra de conferir de novo daqui a um ano.
aviso-revisar-de-novo = A última revisão foi em { $data }. Senhas, contas e pessoas mudam: confira tudo de novo.
aviso-sem-kit = Ninguém tem como abrir o cofre além de você. Monte o kit da família e entregue os cartões aos guardiões.
aviso-kit-desatualizado = Você mudou o cofre depois da última cópia para a família. Salve uma cópia nova no lugar combinado (os cartões continuam valendo).
aviso-cripto = { $servico }: sem a frase de recuperação ou a explicação de onde ela está, a família não recupera as moedas. Ninguém consegue redefinir.
aviso-sem-destino = { $servico }: diga o que a família deve fazer com esta conta.
aviso-recurso-oficial = { $servico }: o próprio serviço tem um recurso para isso ({ $recurso }). Configure e marque aqui.

## Nome do cofre quando a pessoa não escolhe
rotulo-padrao = Legado de { $nome }

## Erros
erro-vazio = faltou preencher
erro-nao-existe = não encontrado: { $id }
erro-disco = não foi possível ler ou gravar: { $mensagem }
erro-senha-errada = senha errada (ou o arquivo foi alterado)
erro-senha-curta = a senha precisa ter pelo menos { $minimo } caracteres
erro-arquivo-invalido = o arquivo não é um cofre do Vorlen Devevi: { $mensagem }
erro-cartao-invalido = cartão inválido: { $mensagem }
erro-poucos-cartoes = este kit abre com { $minimo } cartões; foram digitados { $recebidos }
erro-trancado = o cofre está trancado
erro-so-leitura = aberto só para leitura
erro-endereco-nao-permitido = endereço fora do catálogo: { $url }
erro-nao-e-pagina = não é uma página do app: { $caminho }

## Por que um arquivo ou um cartão não serve (aparece dentro dos erros acima)
motivo-chave-tamanho = chave com tamanho errado
motivo-sem-kit = este cofre não tem kit de cartões; ele só abre com a senha
motivo-outro-kit = o cartão { $cartao } é do kit { $kit_cartao }, e este cofre é do kit { $kit }
motivo-kit-refeito = os cartões não abrem esta cópia (o kit foi refeito depois dela?)
motivo-formato = formato desconhecido
motivo-cofre-cheio = o cofre não comporta mais registros
motivo-edicao-maxima = o cofre chegou ao último número de edição e não pode mais ser salvo
motivo-versao-nova = o arquivo é de uma versão mais nova do Vorlen Devevi; atualize o app
motivo-parametros = parâmetros da senha fora do esperado
motivo-nonce = nonce com tamanho errado
motivo-quantos = escolha de 2 a { $max } cartões e um mínimo entre 2 e o total
motivo-kits-diferentes = os cartões são de kits diferentes
motivo-tamanho-cartao = o cartão tem 66 letras e números; este tem { $n }
motivo-caractere = há um caractere que não existe nos cartões (U?)
motivo-incompleto = cartão incompleto
motivo-conferencia = a conferência não bate: confira se digitou cada grupo certo
motivo-cartao-versao = cartão de uma versão mais nova do app
motivo-mal-formado = cartão mal formado
motivo-cofre-grande = o cofre ficaria grande demais para abrir de novo; encurte ou apague um texto longo
motivo-pasta-dos-cofres = esta é a pasta dos cofres do próprio app; escolha outra pasta
motivo-cartoes-do-kit = a página leva os { $total } cartões do kit, em ordem; vieram { $n }
motivo-cartao-longo = um cartão tem no máximo { $max } caracteres
motivo-nome-longo = o nome de um guardião tem no máximo { $max } caracteres
motivo-cartao-fora-de-ordem = o cartão { $cartao } está no lugar do cartão { $n }
motivo-argumentos-longos = este texto é longo demais; o máximo é { $max } MB

## Primeiros passos da família, por país (orientações gerais, não aconselhamento jurídico)
passo-br-1 = Pegue a certidão de óbito no cartório de registro civil (a funerária costuma cuidar do registro). Peça várias cópias: bancos, seguradoras e serviços pedem.
passo-br-2 = Procure se há testamento: o Colégio Notarial do Brasil (CENSEC) informa se a pessoa fez testamento em algum cartório.
passo-br-3 = O inventário deve ser aberto em até 2 meses do falecimento (art. 611 do Código de Processo Civil). Pode ser feito em cartório quando os herdeiros concordam e são maiores e capazes. Procure um advogado.
passo-br-4 = Avise bancos, empregador, INSS e planos de saúde. Não use as senhas deste guia para mexer em contas bancárias: dinheiro e bens passam pelo inventário.
passo-pt-1 = Peça a certidão de óbito (o registro é feito numa conservatória, normalmente pela agência funerária). Peça várias cópias.
passo-pt-2 = Procure se há testamento e faça a habilitação de herdeiros (conservatória, notário ou Balcão Heranças).
passo-pt-3 = Comunique o óbito às Finanças (Imposto do Selo) até o fim do 3º mês seguinte ao falecimento.
passo-pt-4 = Avise bancos, Segurança Social e seguradoras. Não use as senhas deste guia para movimentar contas bancárias.
passo-es-1 = Peça a certidão de óbito no Registro Civil. Peça várias cópias.
passo-es-2 = Depois de 15 dias úteis, peça o certificado de últimas vontades e o de seguros de vida (Ministério da Justiça).
passo-es-3 = O imposto sobre heranças é declarado em até 6 meses. Consulte um notário ou advogado.
passo-es-4 = Avise bancos e seguradoras. Não use as senhas deste guia para movimentar contas bancárias.
passo-fr-1 = Peça a certidão de óbito na prefeitura (mairie) e várias cópias.
passo-fr-2 = Procure um notário: ele procura o testamento e organiza a sucessão.
passo-fr-3 = Avise bancos, caixas de aposentadoria e seguradoras. Não use as senhas deste guia para operações bancárias.
passo-de-1 = Peça a certidão de óbito no cartório de registro civil (Standesamt) e várias cópias.
passo-de-2 = O testamento deve ser entregue ao tribunal de sucessões (Nachlassgericht); para o certificado de herdeiro (Erbschein), um notário ajuda.
passo-de-3 = Avise bancos, a previdência (Rentenversicherung) e as seguradoras. Não use as senhas deste guia para operações bancárias.
passo-it-1 = Peça a certidão de óbito na prefeitura (Comune) e várias cópias.
passo-it-2 = Um notário confere se existe testamento; a declaração de sucessão deve ser entregue em até 12 meses.
passo-it-3 = Avise bancos, o INPS e as seguradoras. Não use as senhas deste guia para operações bancárias.
passo-uk-1 = Registre o óbito (em geral em até 5 dias na Inglaterra e no País de Gales, 8 na Escócia) e peça várias cópias da certidão de óbito.
passo-uk-2 = Use o serviço Tell Us Once para avisar os órgãos do governo de uma vez.
passo-uk-3 = O testamenteiro pode precisar do probate (confirmation, na Escócia) antes de mexer em dinheiro e bens. Não use as senhas deste guia para movimentar dinheiro.
passo-us-1 = Peça à funerária várias cópias autenticadas da certidão de óbito.
passo-us-2 = Encontre o testamento e o testamenteiro (executor) nomeado nele; o espólio pode precisar passar pelo probate no tribunal do estado.
passo-us-3 = Avise a Social Security, bancos, empregadores e seguradoras. Não use as senhas deste guia para movimentar dinheiro: isso é tarefa do testamenteiro.
passo-jp-1 = A declaração de óbito vai à prefeitura em até 7 dias; reúna o registro de família (koseki) e os outros documentos.
passo-jp-2 = A renúncia à herança ou a aceitação limitada são, em regra, em até 3 meses, e a declaração do imposto sobre herança em até 10 meses. Consulte um escrivão judicial (shihō shoshi) ou um contador.
passo-jp-3 = Avise bancos e seguradoras. Não use as senhas deste guia para mexer em contas bancárias.
passo-outro-1 = Peça a certidão de óbito e várias cópias.
passo-outro-2 = Procure se há testamento e quem pode cuidar dos bens, com um advogado ou notário do país.
passo-outro-3 = Avise bancos e seguradoras. Não use as senhas deste guia para movimentar contas bancárias.
passo-depois = Depois, siga as contas deste guia uma a uma: cancele as cobranças, baixe o que for para guardar e peça memorial ou remoção pelo caminho oficial de cada serviço.

## Guia para a família (página para imprimir)
guia-sem-nome = (sem nome)
guia-titulo-pagina = Guia para a família · { $nome } · { $data }
guia-titulo = Guia para a família de { $nome }
guia-sub = { $app } · preparado por { $nome } · atualizado em { $data }
guia-aviso-1 = Este guia reúne o que a pessoa deixou anotado para ajudar a família.
guia-aviso-nao-testamento = Não é testamento
guia-aviso-2 = e não substitui advogado, notário ou cartório: bens e dinheiro seguem a lei do país.
guia-aviso-senhas = Contém senhas.
guia-aviso-senhas-2 = Guarde em papel, em lugar seguro, e não mande foto nem cópia por mensagem.
guia-primeiros-passos = Primeiros passos ({ $pais })
guia-desejos = Desejos e recados
guia-quem-chamar = Quem chamar
guia-col-nome = Nome
guia-col-relacao = Relação
guia-col-contato = Contato
guia-col-notas = Notas
guia-tem-cartao = tem um cartão do kit
guia-contas = Contas e o que fazer com cada uma
guia-col-servico = Serviço
guia-col-o-que-fazer = O que fazer
guia-col-detalhes = Detalhes
guia-login = Login
guia-senha = Senha
guia-acesso = Acesso e recuperação
guia-custo = Custo
guia-cuida = cuida: { $nome }
guia-cobrancas = Cobranças para cancelar
guia-cobrancas-fatura = Confira também a fatura do cartão de crédito dos últimos meses: ela mostra as assinaturas que ficaram de fora.
guia-documentos = Documentos e onde estão
guia-col-documento = Documento
guia-col-onde = Onde está
guia-mensagens = Mensagens
guia-para-todos = Para todos
guia-como-abrir = Como abrir o cofre completo
guia-arquivo-cifrado = As anotações completas estão num arquivo cifrado do Vorlen Devevi (termina em .legado).
guia-abre-com-cartoes = Ele abre com { $minimo } dos { $total } cartões do kit { $kit }, que estão com os guardiões da lista acima.
guia-abre-com-senha = Ele abre com a senha da pessoa.
guia-instale = Para abrir, instale o Vorlen Devevi pelo endereço { $site } e escolha “Abrir um legado”.
guia-gerado = Gerado pelo { $app } em { $data }. O app não envia nada a ninguém; este arquivo foi salvo pela própria pessoa.

## Cartões dos guardiões (página para imprimir, um cartão por folha)
cartoes-titulo-pagina = Cartões do kit { $kit } · { $rotulo }
cartoes-titulo = Cartão { $n } de { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · abre com { $minimo } cartões · feito em { $data }
cartoes-para = para { $nome }
cartoes-passo-1 = Guarde este cartão em papel, em lugar seguro. Não tire foto, não mande por mensagem e não guarde no e-mail.
cartoes-passo-2 = Sozinho, ele não abre nada. Com { $minimo } cartões do mesmo kit e o arquivo .legado, a família abre as anotações de { $rotulo }.
cartoes-passo-3 = Quando for preciso: instale o Vorlen Devevi pelo endereço { $site }, escolha “Abrir um legado”, escolha o arquivo .legado e digite os cartões.
cartoes-passo-4 = Se receber um cartão novo deste mesmo cofre, rasgue este.
