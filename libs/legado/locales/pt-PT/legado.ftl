# Textos do Vorlen Devevi em português europeu.
# Países, tipos de conta, o que fazer com cada conta, lembretes do ecrã inicial, nome do cofre por omissão,
# erros e os seus motivos, primeiros passos da família por país, guia para a família e cartões dos guardiões.

## Onde a pessoa vive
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
categoria-celular = Telemóvel e computador
categoria-senhas = Gestor de palavras-passe
categoria-banco = Banco e cartão
categoria-investimento = Investimentos, reforma e seguros
categoria-cripto = Criptomoedas
categoria-nuvem = Fotografias e ficheiros na nuvem
categoria-rede = Redes sociais
categoria-assinatura = Subscrições
categoria-compras = Compras e carteiras digitais
categoria-governo = Serviços públicos e impostos
categoria-trabalho = Trabalho e empresa
categoria-outro = Outros

## O que fazer com a conta
destino-decidir = Ainda não decidi
destino-memorial = Transformar em memorial
destino-apagar = Apagar a conta
destino-transferir = Passar para outra pessoa
destino-baixar = Descarregar as fotografias e os ficheiros e depois apagar
destino-cancelar = Cancelar os pagamentos
destino-manter = Manter como está

## Lembretes do ecrã inicial
aviso-revisar-primeira = Quando terminar, marque a revisão: daqui a um ano, a aplicação pede-lhe que reveja tudo outra vez.
aviso-revisar-de-novo = A última revisão foi feita em { $data }. As palavras-passe, as contas e as pessoas mudam: reveja tudo outra vez.
aviso-sem-kit = Ninguém além de si consegue abrir o cofre. Prepare o kit da família e entregue os cartões aos guardiões.
aviso-kit-desatualizado = Alterou o cofre depois da última cópia para a família. Guarde uma cópia nova no local combinado (os cartões continuam válidos).
aviso-cripto = { $servico }: sem a frase de recuperação ou a indicação de onde ela está, a família não consegue recuperar as moedas. Ninguém a pode redefinir.
aviso-sem-destino = { $servico }: indique o que a família deve fazer com esta conta.
aviso-recurso-oficial = { $servico }: o próprio serviço tem uma funcionalidade para isto ({ $recurso }). Configure-a e assinale aqui que o fez.

## Nome do cofre quando a pessoa não escolhe nenhum
rotulo-padrao = Legado de { $nome }

## Erros
erro-vazio = ficou por preencher
erro-nao-existe = não encontrado: { $id }
erro-disco = não foi possível ler ou escrever: { $mensagem }
erro-senha-errada = palavra-passe errada (ou o ficheiro foi alterado)
erro-senha-curta = a palavra-passe tem de ter pelo menos { $minimo } caracteres
erro-arquivo-invalido = o ficheiro não é um cofre do Vorlen Devevi: { $mensagem }
erro-cartao-invalido = cartão inválido: { $mensagem }
erro-poucos-cartoes = este kit abre com { $minimo } cartões; foram introduzidos { $recebidos }
erro-trancado = o cofre está trancado
erro-so-leitura = aberto apenas para leitura
erro-endereco-nao-permitido = endereço fora do catálogo: { $url }
erro-nao-e-pagina = não é uma página da aplicação: { $caminho }

## Porque é que um ficheiro ou um cartão não serve (aparece dentro dos erros acima)
motivo-chave-tamanho = chave com tamanho errado
motivo-sem-kit = este cofre não tem kit de cartões; só abre com a palavra-passe
motivo-outro-kit = o cartão { $cartao } é do kit { $kit_cartao } e este cofre é do kit { $kit }
motivo-kit-refeito = os cartões não abrem esta cópia (o kit foi refeito depois dela?)
motivo-formato = formato desconhecido
motivo-cofre-cheio = o cofre não comporta mais registos
motivo-edicao-maxima = o cofre chegou ao último número de edição e já não pode ser guardado
motivo-versao-nova = o ficheiro é de uma versão mais recente do Vorlen Devevi; atualize a aplicação
motivo-parametros = parâmetros da palavra-passe fora do esperado
motivo-nonce = nonce com tamanho errado
motivo-quantos = escolha de 2 a { $max } cartões e um mínimo entre 2 e o total
motivo-kits-diferentes = os cartões são de kits diferentes
motivo-tamanho-cartao = o cartão tem 66 letras e algarismos; este tem { $n }
motivo-caractere = há um carácter que não existe nos cartões (U?)
motivo-incompleto = cartão incompleto
motivo-conferencia = a verificação não bate certo: confirme se escreveu bem cada grupo
motivo-cartao-versao = cartão de uma versão mais recente da aplicação
motivo-mal-formado = cartão mal formado
motivo-cofre-grande = o cofre ficaria demasiado grande para voltar a abrir; encurte ou apague um texto longo
motivo-pasta-dos-cofres = esta é a pasta dos cofres da própria aplicação; escolha outra pasta
motivo-cartoes-do-kit = a página leva os { $total } cartões do kit, por ordem; vieram { $n }
motivo-cartao-longo = um cartão tem no máximo { $max } caracteres
motivo-nome-longo = o nome de um guardião tem no máximo { $max } caracteres
motivo-cartao-fora-de-ordem = o cartão { $cartao } está no lugar do cartão { $n }
motivo-argumentos-longos = este texto é demasiado longo; o máximo é { $max } MB

## Primeiros passos da família, por país (orientações gerais, não aconselhamento jurídico)
passo-br-1 = Peça a certidão de óbito no cartório de registro civil (normalmente é a agência funerária que trata do registo). Peça várias cópias: bancos, seguradoras e outros serviços vão pedi-las.
passo-br-2 = Verifique se existe testamento: o Colégio Notarial do Brasil (CENSEC) informa se a pessoa fez testamento em algum cartório.
passo-br-3 = O inventário deve ser aberto no prazo de 2 meses a contar do falecimento (art. 611 do Código de Processo Civil). Pode ser feito em cartório quando os herdeiros estão de acordo e são maiores e capazes. Procure um advogado.
passo-br-4 = Avise os bancos, a entidade patronal, o INSS e os planos de saúde. Não use as palavras-passe deste guia para mexer em contas bancárias: o dinheiro e os bens passam pelo inventário.
passo-pt-1 = Peça a certidão de óbito (o registo é feito numa conservatória, normalmente pela agência funerária). Peça várias cópias.
passo-pt-2 = Verifique se existe testamento e trate da habilitação de herdeiros (conservatória, notário ou Balcão Heranças).
passo-pt-3 = Comunique o óbito às Finanças (Imposto do Selo) até ao fim do 3.º mês seguinte ao falecimento.
passo-pt-4 = Avise os bancos, a Segurança Social e as seguradoras. Não use as palavras-passe deste guia para movimentar contas bancárias.
passo-es-1 = Peça a certidão de óbito no Registro Civil. Peça várias cópias.
passo-es-2 = Passados 15 dias úteis, peça o certificado de últimas vontades e o de seguros de vida (Ministério da Justiça).
passo-es-3 = O imposto sobre as sucessões é declarado no prazo de 6 meses. Consulte um notário ou um advogado.
passo-es-4 = Avise os bancos e as seguradoras. Não use as palavras-passe deste guia para movimentar contas bancárias.
passo-fr-1 = Peça a certidão de óbito na câmara municipal (mairie) e várias cópias.
passo-fr-2 = Contacte um notário: é ele quem procura o testamento e trata da sucessão.
passo-fr-3 = Avise os bancos, as caixas de reforma e as seguradoras. Não use as palavras-passe deste guia para operações bancárias.
passo-de-1 = Peça a certidão de óbito na conservatória do registo civil (Standesamt) e várias cópias.
passo-de-2 = O testamento deve ser entregue no tribunal das sucessões (Nachlassgericht); para o certificado de herdeiro (Erbschein), um notário pode ajudar.
passo-de-3 = Avise os bancos, o regime de pensões (Rentenversicherung) e as seguradoras. Não use as palavras-passe deste guia para operações bancárias.
passo-it-1 = Peça a certidão de óbito na câmara municipal (Comune) e várias cópias.
passo-it-2 = Um notário verifica se existe testamento; a declaração de sucessão deve ser entregue no prazo de 12 meses.
passo-it-3 = Avise os bancos, o INPS e as seguradoras. Não use as palavras-passe deste guia para operações bancárias.
passo-uk-1 = Registe o óbito (em geral no prazo de 5 dias em Inglaterra e no País de Gales, 8 na Escócia) e peça várias cópias da certidão de óbito.
passo-uk-2 = Use o serviço Tell Us Once para avisar os serviços do Estado de uma só vez.
passo-uk-3 = O testamenteiro pode precisar do probate (confirmation, na Escócia) antes de mexer no dinheiro e nos bens. Não use as palavras-passe deste guia para movimentar dinheiro.
passo-us-1 = Peça à agência funerária várias cópias autenticadas da certidão de óbito.
passo-us-2 = Encontre o testamento e o testamenteiro (executor) nele nomeado; a herança pode ter de passar pelo probate no tribunal do estado.
passo-us-3 = Avise a Social Security, os bancos, as entidades patronais e as seguradoras. Não use as palavras-passe deste guia para movimentar dinheiro: isso cabe ao testamenteiro.
passo-jp-1 = A declaração de óbito é entregue na câmara municipal no prazo de 7 dias; reúna o registo de família (koseki) e os restantes documentos.
passo-jp-2 = A renúncia à herança ou a aceitação a benefício de inventário fazem-se, em regra, no prazo de 3 meses, e a declaração do imposto sobre sucessões no prazo de 10 meses. Consulte um escrivão judicial (shihō shoshi) ou um contabilista.
passo-jp-3 = Avise os bancos e as seguradoras. Não use as palavras-passe deste guia para mexer em contas bancárias.
passo-outro-1 = Peça a certidão de óbito e várias cópias.
passo-outro-2 = Verifique se existe testamento e quem pode tratar dos bens, com um advogado ou um notário do país.
passo-outro-3 = Avise os bancos e as seguradoras. Não use as palavras-passe deste guia para movimentar contas bancárias.
passo-depois = Depois, siga as contas deste guia uma a uma: cancele os pagamentos, descarregue o que houver para guardar e peça a transformação em memorial ou a remoção pela via oficial de cada serviço.

## Guia para a família (página para imprimir)
guia-sem-nome = (sem nome)
guia-titulo-pagina = Guia para a família · { $nome } · { $data }
guia-titulo = Guia para a família de { $nome }
guia-sub = { $app } · preparado por { $nome } · atualizado em { $data }
guia-aviso-1 = Este guia reúne o que a pessoa deixou anotado para ajudar a família.
guia-aviso-nao-testamento = Não é um testamento
guia-aviso-2 = e não substitui advogado nem notário: os bens e o dinheiro seguem a lei do país.
guia-aviso-senhas = Contém palavras-passe.
guia-aviso-senhas-2 = Guarde-o em papel, num local seguro, e não envie fotografias nem cópias por mensagem.
guia-primeiros-passos = Primeiros passos ({ $pais })
guia-desejos = Desejos e recados
guia-quem-chamar = Quem contactar
guia-col-nome = Nome
guia-col-relacao = Relação
guia-col-contato = Contacto
guia-col-notas = Notas
guia-tem-cartao = tem um cartão do kit
guia-contas = Contas e o que fazer com cada uma
guia-col-servico = Serviço
guia-col-o-que-fazer = O que fazer
guia-col-detalhes = Detalhes
guia-login = Utilizador
guia-senha = Palavra-passe
guia-acesso = Acesso e recuperação
guia-custo = Custo
guia-cuida = a cargo de { $nome }
guia-cobrancas = Pagamentos a cancelar
guia-cobrancas-fatura = Verifique também os extratos do cartão de crédito dos últimos meses: mostram as subscrições que ficaram de fora.
guia-documentos = Documentos e onde estão
guia-col-documento = Documento
guia-col-onde = Onde está
guia-mensagens = Mensagens
guia-para-todos = Para todos
guia-como-abrir = Como abrir o cofre completo
guia-arquivo-cifrado = As anotações completas estão num ficheiro cifrado do Vorlen Devevi (termina em .legado).
guia-abre-com-cartoes = Abre com { $minimo } dos { $total } cartões do kit { $kit }, que estão com os guardiões da lista acima.
guia-abre-com-senha = Abre com a palavra-passe da pessoa.
guia-instale = Para abrir, instale o Vorlen Devevi a partir de { $site } e escolha «Abrir um legado».
guia-gerado = Gerado pelo { $app } em { $data }. A aplicação não envia nada a ninguém; este ficheiro foi guardado pela própria pessoa.

## Cartões dos guardiões (página para imprimir, um cartão por folha)
cartoes-titulo-pagina = Cartões do kit { $kit } · { $rotulo }
cartoes-titulo = Cartão { $n } de { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · abre com { $minimo } cartões · criado em { $data }
cartoes-para = para { $nome }
cartoes-passo-1 = Guarde este cartão em papel, num local seguro. Não lhe tire fotografias, não o envie por mensagem e não o guarde no e-mail.
cartoes-passo-2 = Sozinho, não abre nada. Com { $minimo } cartões do mesmo kit e o ficheiro .legado, a família abre as anotações de { $rotulo }.
cartoes-passo-3 = Quando for preciso, instale o Vorlen Devevi a partir de { $site }, escolha «Abrir um legado», selecione o ficheiro .legado e introduza os cartões.
cartoes-passo-4 = Se receber um cartão novo deste mesmo cofre, rasgue este.
