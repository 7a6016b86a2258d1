# Testi delle schermate di Vorlen Devevi in italiano.
# Barra in alto, menu, ingresso, inizio, account, documenti, persone, messaggi,
# kit per la famiglia, funzioni ufficiali, guida, impostazioni, finestre dei file ed errori.
# Un messaggio per riga: chiave = testo; { $nome } viene sostituito dal suo valore quando è mostrato.
# Sette messaggi cambiano con un numero: una variante per riga, quella segnata con * vale per tutti gli altri.

## Barra in alto
tb-cifrado = Cassaforte cifrata su questo computer
tb-idioma = Lingua
tb-trancar = Blocca
tb-tema = Tema chiaro/scuro
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci

## Parole usate in più schermate
fechar = Chiudi
abrir = Apri
salvar = Salva
salvo = Salvato.
cancelar = Annulla
apagar = Elimina
editar = Modifica
mostrar = Mostra
esconder = Nascondi
senha = Password
notas = Note
onde-mora = Dove vivi
onde-mora-ajuda = Decide quali primi passi la guida mostra alla famiglia.
cartao-n = Scheda { $n }
cartao-n-dica = Scheda { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = Un'altra scheda

## Menu laterale
nav-secoes = Sezioni
nav-inicio = Inizio
nav-inicio-leitura = Ciò che ha lasciato
nav-inicio-pronto = Pronto al { $n }%
nav-contas = Account
nav-contas-sub = { $n ->
    [0] Nessuno annotato
    [1] Uno annotato
   *[other] { $n } annotati
}
nav-documentos = Documenti e beni
nav-documentos-sub = Dove sono le carte
nav-pessoas = Persone
nav-pessoas-sub = Chi chiamare e i custodi
nav-mensagens = Messaggi e desideri
nav-mensagens-sub = Parole per chi resta
nav-kit = Kit per la famiglia
nav-kit-desatualizado = Copia non aggiornata
nav-kit-cartoes = { $minimo } schede su { $total }
nav-kit-sem = Non ancora preparato
nav-recursos = Funzioni ufficiali
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Guida da stampare
nav-guia-sub = E i primi passi
nav-ajustes = Impostazioni
nav-ajustes-sub = Password, nome e paese
rail-versao = versione { $versao } · si blocca da sola dopo 10 min di inattività

## Ingresso (casseforti bloccate)
ent-trancado = La tua cassaforte è bloccata
ent-abra-com-senha = Aprila con la tua password
ent-mudado-em = modificata il { $data }
ent-kit = kit { $kit } ({ $minimo } su { $total })
ent-sem-kit = senza kit per la famiglia
ent-esqueci = Ho dimenticato la password
ent-novo-cofre = Nuova cassaforte
ent-para-comecar = Per cominciare
ent-criar-titulo = Metti in ordine ciò che la tua famiglia dovrà sapere
ent-criar-lead = Account, password, documenti, chi chiamare e cosa fare con ogni cosa, tutto in una cassaforte cifrata su questo computer. Sei tu a decidere chi può aprirla.
ent-seu-nome = Il tuo nome e cognome
ent-nome-cofre = Nome della cassaforte (visibile senza password)
ent-nome-cofre-ajuda = Non scrivere qui niente di segreto.
ent-nome-cofre-dica = Eredità digitale di...
ent-senha-min = Password ({ $n }+ caratteri)
ent-senha-dica = es.: quattro parole che solo tu metteresti insieme
ent-repita = Ripeti la password
ent-nem-a-vorlen = Nemmeno Vorlen può aprire la cassaforte. Se dimentichi la password, la aprono solo le schede del kit per la famiglia. Prepara il kit subito dopo.
ent-senhas-diferentes = Le password non coincidono.
ent-criar = Crea la cassaforte
ent-para-familia = Per la famiglia
ent-outro-computador = Un altro computer
ent-abrir-legado = Apri un'eredità digitale
ent-trazer-cofre = Porta qui una cassaforte
ent-abrir-legado-lead = Scegli il file .legado e digita le schede dei custodi (o la password, se te l'hanno lasciata). La copia si apre in sola lettura.
ent-trazer-lead = Scegli la copia .legado che hai salvato e digita la password. Da quel momento la cassaforte sarà anche su questo computer.
ent-trocar-arquivo = Cambia file
ent-escolher-arquivo = Scegli il file .legado
ent-cartoes = Schede dei custodi
ent-cartoes-ajuda = Puoi digitarle con o senza trattini. L'app controlla ogni scheda.
ent-ou-senha = Oppure la password
ent-senha-cofre = Password della cassaforte
ent-nova-senha = Nuova password con le schede
ent-nova-senha-lead = Digita { $minimo } schede del kit { $kit } e scegli una nuova password. Le schede restano valide.
ent-senha-nova = Nuova password
ent-repita-curto = Ripeti
ent-trocar-e-abrir = Cambia la password e apri
ent-meus-cofres = Le mie casseforti
ent-link-familia = Apri un'eredità digitale (famiglia)
ent-link-criar = Crea una cassaforte
ent-link-trazer = Porta qui da un altro computer

## Sola lettura (la famiglia l'ha aperta con le schede)
leitura-bar = Aperta con le schede, in sola lettura. Nel file non cambia nulla. Per stampare tutto, usate «Guida da stampare».

## Inizio
ini-passo-contas = Annota gli account
ini-passo-contas-sub = Email, cellulare, banca, social, abbonamenti. Di' cosa fare con ciascuno.
ini-passo-documentos = Di' dove sono i documenti
ini-passo-documentos-sub = Atti di proprietà, polizze, testamento, accesso alla cassetta di sicurezza.
ini-passo-pessoas = Elenca chi chiamare
ini-passo-pessoas-sub = Famiglia, avvocato, commercialista. E scegli i custodi.
ini-passo-recados = Lascia qualche parola
ini-passo-recados-sub = Desideri, messaggi, cosa non fare.
ini-passo-kit = Prepara il kit per la famiglia
ini-passo-kit-sub = Le schede per i custodi e la copia cifrata nel posto concordato.
ini-titulo = Ciò che la tua famiglia dovrà sapere
ini-titulo-leitura = Ciò che { $nome } vi ha lasciato
ini-lead = Senza questo, una famiglia passa settimane a cercare password, account e documenti. Mettili in ordine ora, in una cassaforte che si apre solo con la tua password o con le schede delle persone che scegli.
ini-lead-leitura = Cominciate dai desideri e dai primi passi, poi seguite gli account uno per uno. Le password della banca non servono per muovere denaro: quello passa per la successione.
ini-pronto = Pronto al { $n }%
ini-revisei = Ho controllato oggi
ini-ver-kit = Vedi il kit
ini-mais-lembretes = { $n ->
    [1] e un altro promemoria negli account.
   *[other] e altri { $n } promemoria negli account.
}
ini-stat-contas = { $n ->
    [1] account
   *[other] account
}
ini-stat-documentos = { $n ->
    [1] documento
   *[other] documenti
}
ini-stat-pessoas = { $n ->
    [1] persona
   *[other] persone
}
ini-stat-guardioes = { $n ->
    [1] custode
   *[other] custodi
}
ini-desejos = Desideri e messaggi
ini-nao-testamento = Vorlen Devevi non è un testamento. Beni e denaro seguono la legge del paese; usa la cassaforte perché la famiglia sappia cosa c'è e dove si trova.

## Account
con-titulo = Ogni account, e cosa deve farne la famiglia
con-titulo-leitura = Gli account e cosa fare con ciascuno
con-lead = Comincia dall'email principale e dal cellulare: con questi la famiglia recupera quasi tutti gli altri account. La password è facoltativa; puoi anche scrivere solo dove si trova.
con-todas = Tutti
con-nenhuma = Nessun account annotato.
con-cuida = se ne occupa { $nome }
con-senha = Password:
con-acesso = Accesso:
con-custo = Costo:
con-mostrar = mostra
con-esconder = nascondi
con-anotar = Annota un account
con-nova = Nuovo account
con-nova-sub = Resta cifrato nella cassaforte. La famiglia lo vede solo quando la apre con le schede.
con-tipo = Tipo
con-conhecido = Servizio noto (facoltativo)
con-conhecido-ajuda = Aggiunge la funzione ufficiale del servizio per l'eredità digitale.
con-nenhum = Nessuno
con-nome-servico = Nome del servizio
con-nome-servico-dica = Gmail, Intesa Sanpaolo, Netflix...
con-login = Nome utente, email o numero di conto
con-senha-campo = Password, o dove si trova
ajuda-senha = Può essere la password oppure «è nel gestore di password», «nel quaderno blu».
ajuda-senha-cripto = La frase di recupero (12 o 24 parole) o dove si trova. Senza, nessuno può recuperare le criptovalute.
ajuda-senha-celular = Il codice di sblocco del cellulare e del computer. Senza, la famiglia può perdere foto e l'accesso ad altre app.
ajuda-senha-senhas = La password principale, o dove si trova il kit di emergenza. Con quella, la famiglia arriva a tutte le altre.
ajuda-senha-banco = Perché la famiglia sappia che il conto esiste. Il denaro esce solo con la successione: non usare la password dopo.
con-2fa = Come superare la verifica in due passaggi
con-2fa-ajuda = Quale cellulare riceve il codice, dove sono i codici di recupero.
con-destino = Cosa fare con l'account
con-quem-cuida = Chi se ne occupa
con-ninguem = Nessuno in particolare
con-instrucoes = Istruzioni
con-instrucoes-dica = es.: scaricare le foto prima di eliminarlo; il sito dello studio passa a Giulia.
con-quanto-custa = Quanto costa
con-quanto-custa-dica = 9,99 € al mese
con-pagina-oficial = Apri la pagina ufficiale
con-ja-configurei = L'ho già configurato

## Documenti
doc-titulo = Dove sono i documenti importanti
doc-lead = Non serve scansionare nulla. Di' cosa esiste e dove si trova: un cassetto, una cartella, dal notaio, un'email con un certo oggetto. Un'assicurazione sulla vita dimenticata è denaro che la famiglia non riceverà mai.
doc-nenhum = Nessun documento annotato.
doc-anotar = Annota un documento
doc-novo = Nuovo documento
doc-campo-nome = Documento o bene
doc-campo-onde = Dove si trova
doc-sugestao-1 = Testamento
doc-sugestao-2 = Atto di proprietà della casa
doc-sugestao-3 = Polizza vita
doc-sugestao-4 = Fondo pensione
doc-sugestao-5 = Libretto dell'auto
doc-sugestao-6 = Certificato di matrimonio
doc-sugestao-7 = Chiave della cassetta di sicurezza
doc-sugestao-8 = Contratto della società

## Persone
pes-titulo = Chi deve chiamare la famiglia
pes-lead = Figli, coniuge, fratelli e sorelle, avvocato, commercialista, socio. Segna come custode chi riceverà una scheda; scegli custodi che non vivano tutti insieme e che vadano d'accordo.
pes-ninguem = Nessuno annotato.
pes-guardiao = Custode
pes-anotar = Annota una persona
pes-nova = Nuova persona
pes-nome = Nome
pes-relacao = Rapporto
pes-relacao-dica = Figlia, avvocato...
pes-contato = Telefono o email
pes-guardiao-check = Custode: riceve una scheda del kit per la famiglia

## Messaggi e desideri
msg-titulo = Cosa vuoi che sappiano
msg-lead = Desideri sul funerale, la donazione degli organi, gli animali, le foto, lettere a ciascuno. Un desiderio non è un testamento: per i beni conta il testamento.
msg-desejos = Desideri e messaggi generali
msg-mensagens = Messaggi
msg-nenhuma = Nessun messaggio.
msg-escrever = Scrivi un messaggio
msg-mensagem = Messaggio
msg-para = Per
msg-para-todos = Per tutti
msg-titulo-campo = Titolo (facoltativo)
msg-texto = Testo

## Kit per la famiglia
kit-titulo = Chi può aprire la cassaforte quando tu non potrai
kit-lead = La chiave della cassaforte è divisa in schede, una per ogni custode. Una scheda da sola non apre nulla; insieme, il numero di schede che scegli apre la copia per la famiglia. Nessuno ha bisogno della tua password, e nessun custode può guardare dentro da solo.
kit-novos-titulo = Le { $n } schede del kit { $kit }
kit-novos-sub = Compaiono solo adesso: l'app non conserva le schede. Salvale per stamparle e consegnane una a ogni custode, di persona.
kit-para = per { $nome }
kit-salvar-cartoes = Salva le schede da stampare
kit-ja-imprimi = Le ho stampate
kit-estado-titulo = Kit { $kit }: si apre con { $minimo } schede su { $total }
kit-feito-em = Creato il { $data }.
kit-ultima-copia = Ultima copia per la famiglia il { $data }.
kit-sem-copia = Non c'è ancora una copia per la famiglia.
kit-copia-velha = La cassaforte è cambiata da allora: salva una nuova copia.
kit-copia-em-dia = La copia è aggiornata.
kit-passo-1 = Scegli i custodi
kit-passo-1-sub = Segna le persone come custode nella schermata Persone.
kit-passo-2 = Crea le schede e consegnale di persona
kit-passo-2-sub = Su carta, conservate a casa. Niente foto, email o messaggi.
kit-passo-3 = Salva la copia cifrata dove la famiglia la troverà
kit-passo-3-sub = Una chiavetta USB nel cassetto, una cartella condivisa nel cloud o dall'avvocato. Senza le schede non si apre.
kit-passo-4 = Hai cambiato qualcosa? Salva di nuovo la copia
kit-passo-4-sub = Le schede restano valide. L'app ti avvisa quando la copia resta indietro.
kit-fazer-novo = Crea un nuovo kit
kit-montar = Prepara il kit
kit-salvar-copia = Salva la copia per la famiglia
kit-novo-aviso = D'ora in poi le schede e le copie del vecchio kit non apriranno più la cassaforte. Ritira le vecchie schede e strappale.
kit-fazer-cartoes = Crea le schede
kit-quantos = Quante schede
kit-quantos-abrem = Quante la aprono
kit-sugestao = Suggerimento: 3 schede, si apre con 2. Così, se un custode perde la sua scheda o non c'è, gli altri due possono ancora aprirla.
kit-sua-senha = La tua password (per conferma)
kit-arquivo-cartoes = Schede del kit { $kit }
kit-cartoes-salvos = Schede salvate in { $caminho }. Stampale, consegnane una a ogni custode ed elimina il file.
kit-copia-salva = Copia salvata in { $caminho }.

## Funzioni ufficiali
rec-titulo = Cosa ti lascia decidere ogni servizio finché sei in vita
rec-lead = Alcuni servizi hanno una propria funzione per l'eredità digitale, che funziona anche se nessuno trova la cassaforte. Gli altri aiutano la famiglia solo con il certificato di morte, a volte solo con un provvedimento del giudice.
rec-em-vida-chip = Da configurare in vita
rec-so-familia = Solo tramite la famiglia
rec-em-vida = In vita
rec-depois = Dopo, la famiglia
rec-configurar = Configura
rec-pagina-familia = Pagina per la famiglia

## Guida da stampare
gui-titulo = Tutto in una pagina, da stampare o salvare in PDF
gui-lead = I primi passi del paese, chi chiamare, ogni account e cosa farne, i documenti, i desideri e i messaggi. La guida si apre nel browser e si stampa da lì.
gui-com-senhas = Includi le password e i codici
gui-com-senhas-aviso = Con le password, il foglio vale quanto la cassaforte: conservalo come conserveresti del denaro ed elimina il file dopo la stampa.
gui-idioma = La guida e le schede escono nella lingua scelta in alto nella finestra: { $idioma }.
gui-salvar = Salva la guida
gui-primeiros-passos = Primi passi della famiglia
gui-orientacoes = Indicazioni generali, non consulenza legale. Rivolgiti a un avvocato o a un notaio del paese.
guia-arquivo = Guida per la famiglia - { $nome }
guia-salvo = Guida salvata in { $caminho }.

## Impostazioni
aj-seu-nome = Il tuo nome
aj-trocar-senha = Cambia la password
aj-senha-atual = Password attuale
aj-senha-nova = Nuova password ({ $n }+)
aj-cartoes-valem = Le schede del kit restano valide.
aj-senha-trocada = Password cambiata.
aj-trocar = Cambia
aj-apagar-cofre = Elimina questa cassaforte da questo computer
aj-apagar-titulo = Eliminare { $rotulo }?
aj-apagar-sub = Sparisce da questo computer. Le copie che hai già consegnato e le schede non vengono toccate.
aj-sua-senha = La tua password

## Finestre per scegliere i file
dlg-escolher-legado = Scegli il file .legado
dlg-tipo-legado = Cassaforte di Vorlen Devevi
dlg-salvar-cartoes = Salva le schede da stampare
dlg-salvar-copia = Salva la copia per la famiglia
dlg-salvar-guia = Salva la guida per la famiglia
dlg-tipo-html = Pagina (HTML)

## Errori
err-vazio = Manca il nome.
err-nao-existe = Non abbiamo trovato questo elemento. Forse è stato eliminato.
err-disco = Impossibile leggere o scrivere su questo computer ({ $mensagem }).
err-senha-errada = Password errata. Controlla il Bloc Maiusc e riprova.
err-senha-curta = La password deve avere almeno { $minimo } caratteri. Una frase di 4 parole è facile da ricordare e difficile da indovinare.
err-arquivo-invalido = Questo file non è una cassaforte di Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Una scheda non è corretta: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Questo kit si apre con { $minimo } schede; nessuna è stata digitata correttamente.
    [1] Questo kit si apre con { $minimo } schede; solo una è stata digitata correttamente.
   *[other] Questo kit si apre con { $minimo } schede; { $recebidos } sono state digitate correttamente.
}
err-trancado = La cassaforte è stata bloccata. Riaprila con la password.
err-so-leitura = Questa copia è aperta in sola lettura.
err-endereco = Per sicurezza, l'app apre solo gli indirizzi del suo catalogo.
err-tela = Impossibile mostrare questa schermata ({ $mensagem }).
err-tela-cofre = Scegli un'altra sezione nel menu laterale, riprova oppure blocca la cassaforte.
err-tela-entrada = Riprova per vedere di nuovo l'elenco delle casseforti.
tentar-de-novo = Riprova
