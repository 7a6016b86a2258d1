# Testi di Vorlen Devevi in italiano.
# Paesi, tipi di account, cosa fare con ogni account, promemoria della schermata iniziale, nome predefinito della cassaforte,
# errori e i loro motivi, primi passi della famiglia per paese, guida per la famiglia e schede dei custodi.

## Dove vive la persona
pais-br = Brasile
pais-pt = Portogallo
pais-es = Spagna
pais-fr = Francia
pais-de = Germania
pais-it = Italia
pais-uk = Regno Unito
pais-us = Stati Uniti
pais-jp = Giappone
pais-outro = Altro paese

## Tipi di account
categoria-email = Email
categoria-celular = Cellulare e computer
categoria-senhas = Gestore di password
categoria-banco = Banca e carte
categoria-investimento = Investimenti, previdenza e assicurazioni
categoria-cripto = Criptovalute
categoria-nuvem = Foto e file nel cloud
categoria-rede = Social network
categoria-assinatura = Abbonamenti
categoria-compras = Acquisti e portafogli digitali
categoria-governo = Pubblica amministrazione e tasse
categoria-trabalho = Lavoro e azienda
categoria-outro = Altro

## Cosa fare con l'account
destino-decidir = Non ho ancora deciso
destino-memorial = Trasformarlo in account commemorativo
destino-apagar = Eliminare l'account
destino-transferir = Passarlo a qualcuno
destino-baixar = Scaricare foto e file, poi eliminarlo
destino-cancelar = Disdire gli addebiti
destino-manter = Lasciarlo com'è

## Promemoria della schermata iniziale
aviso-revisar-primeira = Quando hai finito, segna la revisione: tra un anno l'app ti ricorderà di ricontrollare tutto.
aviso-revisar-de-novo = L'ultima revisione risale al { $data }. Password, account e persone cambiano: ricontrolla tutto.
aviso-sem-kit = Nessuno tranne te può aprire la cassaforte. Prepara il kit per la famiglia e consegna le schede ai custodi.
aviso-kit-desatualizado = Hai modificato la cassaforte dopo l'ultima copia per la famiglia. Salva una nuova copia nel posto concordato (le schede restano valide).
aviso-cripto = { $servico }: senza la frase di recupero o l'indicazione di dove si trova, la famiglia non potrà recuperare le criptovalute. Nessuno può reimpostarla.
aviso-sem-destino = { $servico }: indica cosa deve fare la famiglia con questo account.
aviso-recurso-oficial = { $servico }: il servizio stesso offre una funzione apposita ({ $recurso }). Configurala e poi segna qui che l'hai fatto.

## Nome della cassaforte quando la persona non ne sceglie uno
rotulo-padrao = Eredità digitale di { $nome }

## Errori
erro-vazio = campo non compilato
erro-nao-existe = non trovato: { $id }
erro-disco = impossibile leggere o scrivere: { $mensagem }
erro-senha-errada = password errata (oppure il file è stato modificato)
erro-senha-curta = la password deve avere almeno { $minimo } caratteri
erro-arquivo-invalido = il file non è una cassaforte di Vorlen Devevi: { $mensagem }
erro-cartao-invalido = scheda non valida: { $mensagem }
erro-poucos-cartoes = questo kit si apre con { $minimo } schede; schede inserite: { $recebidos }
erro-trancado = la cassaforte è bloccata
erro-so-leitura = aperta in sola lettura
erro-endereco-nao-permitido = indirizzo non presente nel catalogo: { $url }
erro-nao-e-pagina = non è una pagina dell'app: { $caminho }

## Perché un file o una scheda non va bene (compare dentro gli errori qui sopra)
motivo-chave-tamanho = chiave di lunghezza errata
motivo-sem-kit = questa cassaforte non ha un kit di schede; si apre solo con la password
motivo-outro-kit = la scheda { $cartao } è del kit { $kit_cartao }, mentre questa cassaforte è del kit { $kit }
motivo-kit-refeito = le schede non aprono questa copia (il kit è stato rifatto dopo?)
motivo-formato = formato sconosciuto
motivo-cofre-cheio = la cassaforte non può contenere altri elementi
motivo-edicao-maxima = la cassaforte ha raggiunto l'ultimo numero di edizione e non può più essere salvata
motivo-versao-nova = il file viene da una versione più recente di Vorlen Devevi; aggiorna l'app
motivo-parametros = parametri della password diversi da quelli previsti
motivo-nonce = nonce di lunghezza errata
motivo-quantos = scegli da 2 a { $max } schede e un minimo tra 2 e il totale
motivo-kits-diferentes = le schede sono di kit diversi
motivo-tamanho-cartao = la scheda ha 66 lettere e cifre; questa ne ha { $n }
motivo-caractere = c'è un carattere che non esiste nelle schede (U?)
motivo-incompleto = scheda incompleta
motivo-conferencia = il controllo non torna: verifica di aver scritto bene ogni gruppo
motivo-cartao-versao = scheda di una versione più recente dell'app
motivo-mal-formado = scheda malformata
motivo-cofre-grande = la cassaforte diventerebbe troppo grande per essere riaperta; accorcia o elimina un testo lungo
motivo-pasta-dos-cofres = questa è la cartella delle casseforti dell'app stessa; scegli un'altra cartella
motivo-cartoes-do-kit = la pagina richiede le { $total } schede del kit, in ordine; ne sono arrivate { $n }
motivo-cartao-longo = una scheda ha al massimo { $max } caratteri
motivo-nome-longo = il nome di un custode ha al massimo { $max } caratteri
motivo-cartao-fora-de-ordem = la scheda { $cartao } è al posto della scheda { $n }
motivo-argumentos-longos = questo testo è troppo lungo; il massimo è { $max } MB

## Primi passi della famiglia, per paese (indicazioni generali, non consulenza legale)
passo-br-1 = Richiedi il certificato di morte al cartório de registro civil (di solito se ne occupa l'impresa funebre). Chiedine più copie: banche, assicurazioni e altri servizi le richiedono.
passo-br-2 = Verifica se esiste un testamento: il Colégio Notarial do Brasil (CENSEC) indica se la persona ha fatto testamento presso un cartório.
passo-br-3 = L'inventario va aperto entro 2 mesi dal decesso (art. 611 del Codice di procedura civile). Si può fare presso un cartório quando gli eredi sono d'accordo, maggiorenni e capaci. Rivolgiti a un avvocato.
passo-br-4 = Avvisa le banche, il datore di lavoro, l'INSS e le assicurazioni sanitarie. Non usare le password di questa guida per operare sui conti bancari: denaro e beni passano per l'inventario.
passo-pt-1 = Richiedi il certificato di morte (la registrazione avviene in una conservatória, di solito tramite l'impresa funebre). Chiedine più copie.
passo-pt-2 = Verifica se esiste un testamento e fai la dichiarazione degli eredi (habilitação de herdeiros) presso una conservatória, un notaio o il Balcão Heranças.
passo-pt-3 = Comunica il decesso alle Finanças (Imposto do Selo) entro la fine del 3° mese successivo al decesso.
passo-pt-4 = Avvisa le banche, la Segurança Social e le assicurazioni. Non usare le password di questa guida per operare sui conti bancari.
passo-es-1 = Richiedi il certificato di morte al Registro Civil. Chiedine più copie.
passo-es-2 = Trascorsi 15 giorni lavorativi, richiedi il certificato di ultime volontà e quello delle assicurazioni sulla vita (Ministerio de Justicia).
passo-es-3 = L'imposta di successione va dichiarata entro 6 mesi. Rivolgiti a un notaio o a un avvocato.
passo-es-4 = Avvisa le banche e le assicurazioni. Non usare le password di questa guida per operare sui conti bancari.
passo-fr-1 = Richiedi il certificato di morte al municipio (mairie), in più copie.
passo-fr-2 = Rivolgiti a un notaio: è lui che cerca il testamento e organizza la successione.
passo-fr-3 = Avvisa le banche, le casse pensionistiche e le assicurazioni. Non usare le password di questa guida per operazioni bancarie.
passo-de-1 = Richiedi il certificato di morte all'ufficio di stato civile (Standesamt), in più copie.
passo-de-2 = Il testamento va consegnato al tribunale delle successioni (Nachlassgericht); per il certificato di erede (Erbschein) può aiutarti un notaio.
passo-de-3 = Avvisa le banche, l'ente previdenziale (Rentenversicherung) e le assicurazioni. Non usare le password di questa guida per operazioni bancarie.
passo-it-1 = Richiedi il certificato di morte in Comune, in più copie.
passo-it-2 = Un notaio verifica se esiste un testamento; la dichiarazione di successione va presentata entro 12 mesi.
passo-it-3 = Avvisa le banche, l'INPS e le assicurazioni. Non usare le password di questa guida per operazioni bancarie.
passo-uk-1 = Registra il decesso (in genere entro 5 giorni in Inghilterra e Galles, 8 in Scozia) e chiedi più copie del certificato di morte.
passo-uk-2 = Usa il servizio Tell Us Once per avvisare gli uffici pubblici in una volta sola.
passo-uk-3 = L'esecutore testamentario può aver bisogno del probate (confirmation, in Scozia) prima di toccare denaro e beni. Non usare le password di questa guida per spostare denaro.
passo-us-1 = Chiedi all'impresa funebre più copie autenticate del certificato di morte.
passo-us-2 = Trova il testamento e l'esecutore testamentario (executor) che vi è nominato; l'eredità potrebbe dover passare per il probate presso il tribunale dello stato.
passo-us-3 = Avvisa la Social Security, le banche, i datori di lavoro e le assicurazioni. Non usare le password di questa guida per spostare denaro: è compito dell'esecutore testamentario.
passo-jp-1 = La dichiarazione di morte va presentata in municipio entro 7 giorni; raccogli il registro di famiglia (koseki) e gli altri documenti.
passo-jp-2 = La rinuncia all'eredità o l'accettazione con beneficio d'inventario si fanno di regola entro 3 mesi, e la dichiarazione dell'imposta di successione entro 10 mesi. Rivolgiti a uno scrivano giudiziario (shihō shoshi) o a un commercialista.
passo-jp-3 = Avvisa le banche e le assicurazioni. Non usare le password di questa guida per operare sui conti bancari.
passo-outro-1 = Richiedi il certificato di morte, in più copie.
passo-outro-2 = Verifica se esiste un testamento e chi può occuparsi dei beni, con un avvocato o un notaio del paese.
passo-outro-3 = Avvisa le banche e le assicurazioni. Non usare le password di questa guida per operare sui conti bancari.
passo-depois = Poi segui gli account di questa guida uno per uno: disdici gli addebiti, scarica ciò che va conservato e chiedi l'account commemorativo o la rimozione attraverso il canale ufficiale di ogni servizio.

## Guida per la famiglia (pagina da stampare)
guia-sem-nome = (senza nome)
guia-titulo-pagina = Guida per la famiglia · { $nome } · { $data }
guia-titulo = Guida per la famiglia di { $nome }
guia-sub = { $app } · preparata da { $nome } · aggiornata il { $data }
guia-aviso-1 = Questa guida raccoglie ciò che la persona ha lasciato scritto per aiutare la famiglia.
guia-aviso-nao-testamento = Non è un testamento
guia-aviso-2 = e non sostituisce avvocato o notaio: beni e denaro seguono la legge del paese.
guia-aviso-senhas = Contiene password.
guia-aviso-senhas-2 = Conservala su carta, in un posto sicuro, e non inviarne foto né copie via messaggio.
guia-primeiros-passos = Primi passi ({ $pais })
guia-desejos = Desideri e messaggi
guia-quem-chamar = Chi chiamare
guia-col-nome = Nome
guia-col-relacao = Rapporto
guia-col-contato = Contatto
guia-col-notas = Note
guia-tem-cartao = ha una scheda del kit
guia-contas = Gli account e cosa fare con ciascuno
guia-col-servico = Servizio
guia-col-o-que-fazer = Cosa fare
guia-col-detalhes = Dettagli
guia-login = Nome utente
guia-senha = Password
guia-acesso = Accesso e recupero
guia-custo = Costo
guia-cuida = se ne occupa { $nome }
guia-cobrancas = Addebiti da disdire
guia-cobrancas-fatura = Controlla anche gli estratti conto della carta di credito degli ultimi mesi: mostrano gli abbonamenti rimasti fuori da questo elenco.
guia-documentos = I documenti e dove si trovano
guia-col-documento = Documento
guia-col-onde = Dove si trova
guia-mensagens = Messaggi
guia-para-todos = Per tutti
guia-como-abrir = Come aprire la cassaforte completa
guia-arquivo-cifrado = Le note complete sono in un file cifrato di Vorlen Devevi (il cui nome termina con .legado).
guia-abre-com-cartoes = Si apre con { $minimo } delle { $total } schede del kit { $kit }, che sono in mano ai custodi elencati sopra.
guia-abre-com-senha = Si apre con la password della persona.
guia-instale = Per aprirlo, installa Vorlen Devevi da { $site } e scegli «Apri un'eredità digitale».
guia-gerado = Generata da { $app } il { $data }. L'app non invia nulla a nessuno; questo file è stato salvato dalla persona stessa.

## Schede dei custodi (pagina da stampare, una scheda per foglio)
cartoes-titulo-pagina = Schede del kit { $kit } · { $rotulo }
cartoes-titulo = Scheda { $n } di { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · si apre con { $minimo } schede · creato il { $data }
cartoes-para = per { $nome }
cartoes-passo-1 = Conserva questa scheda su carta, in un posto sicuro. Non fotografarla, non inviarla via messaggio e non tenerla nella posta elettronica.
cartoes-passo-2 = Da sola non apre nulla. Con { $minimo } schede dello stesso kit e il file .legado, la famiglia apre le note di { $rotulo }.
cartoes-passo-3 = Quando servirà, installa Vorlen Devevi da { $site }, scegli «Apri un'eredità digitale», seleziona il file .legado e digita le schede.
cartoes-passo-4 = Se ricevi una nuova scheda di questa stessa cassaforte, strappa questa.
