# Texte der Bildschirme von Vorlen Devevi auf Deutsch.
# Titelleiste, Menü, Eingang, Start, Konten, Dokumente, Personen, Botschaften,
# Familien-Kit, offizielle Funktionen, Leitfaden, Einstellungen, Dateifenster und Fehler.
# Eine Meldung pro Zeile: Schlüssel = Text; { $name } wird bei der Anzeige durch den Wert ersetzt.
# Sieben Meldungen ändern sich mit einer Zahl: eine Variante pro Zeile, die mit * gilt für alle übrigen.

## Titelleiste
tb-cifrado = Tresor verschlüsselt auf diesem Computer
tb-idioma = Sprache
tb-trancar = Abschließen
tb-tema = Helles/dunkles Design
tb-minimizar = Minimieren
tb-maximizar = Maximieren

## Wörter auf mehreren Bildschirmen
fechar = Schließen
abrir = Öffnen
salvar = Speichern
salvo = Gespeichert.
cancelar = Abbrechen
apagar = Löschen
editar = Bearbeiten
mostrar = Anzeigen
esconder = Verbergen
senha = Passwort
notas = Notizen
onde-mora = Wo Sie leben
onde-mora-ajuda = Bestimmt, welche ersten Schritte der Leitfaden Ihrer Familie zeigt.
cartao-n = Karte { $n }
cartao-n-dica = Karte { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = Noch eine Karte

## Seitenmenü
nav-secoes = Bereiche
nav-inicio = Start
nav-inicio-leitura = Was die Person hinterließ
nav-inicio-pronto = { $n } % fertig
nav-contas = Konten
nav-contas-sub = { $n ->
    [0] Noch keines notiert
    [1] Eines notiert
   *[other] { $n } notiert
}
nav-documentos = Dokumente und Besitz
nav-documentos-sub = Wo die Unterlagen liegen
nav-pessoas = Personen
nav-pessoas-sub = Kontakte und Vertrauenspersonen
nav-mensagens = Botschaften und Wünsche
nav-mensagens-sub = Für die, die bleiben
nav-kit = Familien-Kit
nav-kit-desatualizado = Kopie veraltet
nav-kit-cartoes = { $minimo } von { $total } Karten
nav-kit-sem = Noch nicht erstellt
nav-recursos = Offizielle Funktionen
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Leitfaden zum Drucken
nav-guia-sub = Und die ersten Schritte
nav-ajustes = Einstellungen
nav-ajustes-sub = Passwort, Name und Land
rail-versao = Version { $versao } · schließt sich nach 10 Min. ohne Nutzung selbst ab

## Eingang (verschlossene Tresore)
ent-trancado = Ihr Tresor ist verschlossen
ent-abra-com-senha = Öffnen Sie ihn mit Ihrem Passwort
ent-mudado-em = geändert am { $data }
ent-kit = Kit { $kit } ({ $minimo } von { $total })
ent-sem-kit = ohne Familien-Kit
ent-esqueci = Passwort vergessen
ent-novo-cofre = Neuer Tresor
ent-para-comecar = Zum Einstieg
ent-criar-titulo = Ordnen Sie, was Ihre Familie wissen muss
ent-criar-lead = Konten, Passwörter, Dokumente, wen man anrufen soll und was mit allem geschehen soll, in einem verschlüsselten Tresor auf diesem Computer. Sie entscheiden, wer ihn öffnen kann.
ent-seu-nome = Ihr vollständiger Name
ent-nome-cofre = Name des Tresors (sichtbar ohne Passwort)
ent-nome-cofre-ajuda = Schreiben Sie hier nichts Geheimes hin.
ent-nome-cofre-dica = Digitaler Nachlass von...
ent-senha-min = Passwort ({ $n }+ Zeichen)
ent-senha-dica = z. B. vier Wörter, die nur Sie so zusammenstellen
ent-repita = Passwort wiederholen
ent-nem-a-vorlen = Nicht einmal Vorlen kann den Tresor öffnen. Wenn Sie das Passwort vergessen, öffnen ihn nur noch die Karten des Familien-Kits. Stellen Sie das Kit gleich danach zusammen.
ent-senhas-diferentes = Die Passwörter stimmen nicht überein.
ent-criar = Tresor anlegen
ent-para-familia = Für die Familie
ent-outro-computador = Anderer Computer
ent-abrir-legado = Digitalen Nachlass öffnen
ent-trazer-cofre = Einen Tresor übernehmen
ent-abrir-legado-lead = Wählen Sie die .legado-Datei und geben Sie die Karten der Vertrauenspersonen ein (oder das Passwort, falls es Ihnen anvertraut wurde). Die Kopie öffnet sich nur zum Lesen.
ent-trazer-lead = Wählen Sie die gespeicherte .legado-Kopie und geben Sie das Passwort ein. Danach liegt der Tresor auch auf diesem Computer.
ent-trocar-arquivo = Andere Datei wählen
ent-escolher-arquivo = .legado-Datei wählen
ent-cartoes = Karten der Vertrauenspersonen
ent-cartoes-ajuda = Sie können sie mit oder ohne Bindestriche eingeben. Die App prüft jede Karte.
ent-ou-senha = Oder das Passwort
ent-senha-cofre = Passwort des Tresors
ent-nova-senha = Neues Passwort mit den Karten
ent-nova-senha-lead = Geben Sie { $minimo } Karten des Kits { $kit } ein und wählen Sie ein neues Passwort. Die Karten bleiben gültig.
ent-senha-nova = Neues Passwort
ent-repita-curto = Wiederholen
ent-trocar-e-abrir = Passwort ändern und öffnen
ent-meus-cofres = Meine Tresore
ent-link-familia = Digitalen Nachlass öffnen (Familie)
ent-link-criar = Einen Tresor anlegen
ent-link-trazer = Von einem anderen Computer übernehmen

## Nur lesen (die Familie hat mit den Karten geöffnet)
leitura-bar = Mit den Karten geöffnet, nur zum Lesen. An der Datei wird nichts geändert. Um alles auszudrucken, nutzen Sie „Leitfaden zum Drucken“.

## Start
ini-passo-contas = Notieren Sie die Konten
ini-passo-contas-sub = E-Mail, Handy, Bank, soziale Netzwerke, Abos. Sagen Sie, was mit jedem geschehen soll.
ini-passo-documentos = Sagen Sie, wo die Dokumente liegen
ini-passo-documentos-sub = Grundbuchauszüge, Versicherungspolicen, Testament, Zugang zum Bankschließfach.
ini-passo-pessoas = Notieren Sie, wen man anrufen soll
ini-passo-pessoas-sub = Familie, Anwalt, Steuerberater. Und wählen Sie die Vertrauenspersonen.
ini-passo-recados = Hinterlassen Sie ein paar Worte
ini-passo-recados-sub = Wünsche, Botschaften, was man nicht tun soll.
ini-passo-kit = Stellen Sie das Familien-Kit zusammen
ini-passo-kit-sub = Karten für die Vertrauenspersonen und die verschlüsselte Kopie am vereinbarten Ort.
ini-titulo = Was Ihre Familie wissen muss
ini-titulo-leitura = Was { $nome } Ihnen hinterlassen hat
ini-lead = Ohne diese Angaben sucht eine Familie oft wochenlang nach Passwörtern, Konten und Unterlagen. Ordnen Sie es jetzt, in einem Tresor, der sich nur mit Ihrem Passwort öffnet oder mit den Karten der Menschen, die Sie auswählen.
ini-lead-leitura = Beginnen Sie mit den Wünschen und den ersten Schritten, dann gehen Sie die Konten einzeln durch. Die Bankpasswörter sind nicht dazu da, Geld zu bewegen: Das läuft über das Nachlassverfahren.
ini-pronto = { $n } % fertig
ini-revisei = Heute überprüft
ini-ver-kit = Kit ansehen
ini-mais-lembretes = { $n ->
    [1] und noch eine Erinnerung bei den Konten.
   *[other] und noch { $n } Erinnerungen bei den Konten.
}
ini-stat-contas = { $n ->
    [1] Konto
   *[other] Konten
}
ini-stat-documentos = { $n ->
    [1] Dokument
   *[other] Dokumente
}
ini-stat-pessoas = { $n ->
    [1] Person
   *[other] Personen
}
ini-stat-guardioes = { $n ->
    [1] Vertrauensperson
   *[other] Vertrauenspersonen
}
ini-desejos = Wünsche und allgemeine Worte
ini-nao-testamento = Vorlen Devevi ist kein Testament. Für Vermögen und Geld gilt das Recht des Landes; nutzen Sie den Tresor, damit Ihre Familie weiß, was es gibt und wo es ist.

## Konten
con-titulo = Jedes Konto, und was Ihre Familie damit tun soll
con-titulo-leitura = Die Konten und was mit jedem zu tun ist
con-lead = Beginnen Sie mit der wichtigsten E-Mail-Adresse und dem Handy: Damit kann die Familie fast alle anderen Konten wiederherstellen. Das Passwort ist optional; Sie können auch nur notieren, wo es liegt.
con-todas = Alle
con-nenhuma = Noch keine Konten notiert.
con-cuida = Zuständig: { $nome }
con-senha = Passwort:
con-acesso = Zugang:
con-custo = Kosten:
con-mostrar = anzeigen
con-esconder = verbergen
con-anotar = Konto notieren
con-nova = Neues Konto
con-nova-sub = Bleibt verschlüsselt im Tresor. Die Familie sieht es erst, wenn sie ihn mit den Karten öffnet.
con-tipo = Art
con-conhecido = Bekannter Dienst (optional)
con-conhecido-ajuda = Holt die offizielle Nachlassfunktion des Dienstes dazu.
con-nenhum = Keiner
con-nome-servico = Name des Dienstes
con-nome-servico-dica = Gmail, Sparkasse, Netflix...
con-login = Anmeldename, E-Mail oder Kontonummer
con-senha-campo = Passwort, oder wo es liegt
ajuda-senha = Das kann das Passwort sein oder „steht im Passwort-Manager“, „im blauen Notizbuch“.
ajuda-senha-cripto = Die Wiederherstellungsphrase (12 oder 24 Wörter) oder wo sie liegt. Ohne sie kann niemand die Coins zurückholen.
ajuda-senha-celular = Der Entsperrcode von Handy und Computer. Ohne ihn kann die Familie Fotos und den Zugang zu anderen Apps verlieren.
ajuda-senha-senhas = Das Master-Passwort, oder wo das Notfall-Kit liegt. Damit kommt die Familie an alle anderen.
ajuda-senha-banco = Damit die Familie weiß, dass es das Konto gibt. Geld kommt nur über das Nachlassverfahren heraus: Benutzen Sie das Passwort danach nicht.
con-2fa = Wie man die Zwei-Faktor-Authentifizierung besteht
con-2fa-ajuda = Welches Handy den Code bekommt, wo die Wiederherstellungscodes liegen.
con-destino = Was mit dem Konto geschehen soll
con-quem-cuida = Wer sich kümmert
con-ninguem = Niemand Bestimmtes
con-instrucoes = Anweisungen
con-instrucoes-dica = z. B. die Fotos vor dem Löschen herunterladen; die Website des Büros übernimmt Anna.
con-quanto-custa = Was es kostet
con-quanto-custa-dica = 9,99 € im Monat
con-pagina-oficial = Offizielle Seite öffnen
con-ja-configurei = Ist eingerichtet

## Dokumente
doc-titulo = Wo die wichtigen Unterlagen liegen
doc-lead = Nichts muss eingescannt werden. Sagen Sie, was es gibt und wo es liegt: eine Schublade, ein Ordner, beim Notar, eine E-Mail mit einem bestimmten Betreff. Eine vergessene Lebensversicherung ist Geld, das die Familie nie bekommt.
doc-nenhum = Keine Dokumente notiert.
doc-anotar = Dokument notieren
doc-novo = Neues Dokument
doc-campo-nome = Dokument oder Vermögenswert
doc-campo-onde = Wo es liegt
doc-sugestao-1 = Testament
doc-sugestao-2 = Grundbuchauszug der Immobilie
doc-sugestao-3 = Police der Lebensversicherung
doc-sugestao-4 = Private Altersvorsorge
doc-sugestao-5 = Fahrzeugbrief
doc-sugestao-6 = Heiratsurkunde
doc-sugestao-7 = Schlüssel zum Bankschließfach
doc-sugestao-8 = Gesellschaftsvertrag der Firma

## Personen
pes-titulo = Wen Ihre Familie anrufen soll
pes-lead = Kinder, Ehepartner, Geschwister, Anwalt, Steuerberater, Geschäftspartner. Markieren Sie als Vertrauensperson, wer eine Karte bekommt; wählen Sie Vertrauenspersonen, die nicht alle zusammen wohnen und die sich gut verstehen.
pes-ninguem = Noch niemand notiert.
pes-guardiao = Vertrauensperson
pes-anotar = Person notieren
pes-nova = Neue Person
pes-nome = Name
pes-relacao = Beziehung
pes-relacao-dica = Tochter, Anwalt...
pes-contato = Telefon oder E-Mail
pes-guardiao-check = Vertrauensperson: bekommt eine Karte des Familien-Kits

## Botschaften und Wünsche
msg-titulo = Was Ihre Liebsten wissen sollen
msg-lead = Wünsche zur Beerdigung, zur Organspende, zu den Haustieren, zu den Fotos, Briefe an jeden Einzelnen. Ein Wunsch ist kein Testament: Für das Vermögen zählt das Testament.
msg-desejos = Wünsche und allgemeine Worte
msg-mensagens = Botschaften
msg-nenhuma = Keine Botschaften.
msg-escrever = Eine Botschaft schreiben
msg-mensagem = Botschaft
msg-para = An
msg-para-todos = Für alle
msg-titulo-campo = Titel (optional)
msg-texto = Text

## Familien-Kit
kit-titulo = Wer den Tresor öffnen kann, wenn Sie es nicht mehr können
kit-lead = Der Schlüssel des Tresors wird auf Karten verteilt, eine pro Vertrauensperson. Eine Karte allein öffnet nichts; zusammen öffnet die Zahl an Karten, die Sie festlegen, die Kopie für die Familie. Niemand braucht Ihr Passwort, und keine Vertrauensperson kann allein hineinsehen.
kit-novos-titulo = Die { $n } Karten des Kits { $kit }
kit-novos-sub = Sie erscheinen nur jetzt: Die App bewahrt die Karten nicht auf. Speichern Sie sie zum Ausdrucken und geben Sie jeder Vertrauensperson eine persönlich.
kit-para = für { $nome }
kit-salvar-cartoes = Karten zum Ausdrucken speichern
kit-ja-imprimi = Schon ausgedruckt
kit-estado-titulo = Kit { $kit }: öffnet mit { $minimo } von { $total } Karten
kit-feito-em = Erstellt am { $data }.
kit-ultima-copia = Letzte Kopie für die Familie am { $data }.
kit-sem-copia = Noch keine Kopie für die Familie.
kit-copia-velha = Der Tresor hat sich seitdem geändert: Speichern Sie eine neue Kopie.
kit-copia-em-dia = Die Kopie ist aktuell.
kit-passo-1 = Wählen Sie die Vertrauenspersonen
kit-passo-1-sub = Markieren Sie die Personen auf dem Bildschirm Personen als Vertrauensperson.
kit-passo-2 = Erstellen Sie die Karten und übergeben Sie sie persönlich
kit-passo-2-sub = Auf Papier, zu Hause aufbewahrt. Kein Foto, keine E-Mail, keine Nachricht.
kit-passo-3 = Speichern Sie die verschlüsselte Kopie dort, wo die Familie sie findet
kit-passo-3-sub = Ein USB-Stick in der Schublade, ein geteilter Ordner in der Cloud oder beim Anwalt. Ohne die Karten lässt sie sich nicht öffnen.
kit-passo-4 = Etwas geändert? Speichern Sie die Kopie erneut
kit-passo-4-sub = Die Karten bleiben gültig. Die App meldet sich, wenn die Kopie veraltet ist.
kit-fazer-novo = Neues Kit erstellen
kit-montar = Kit zusammenstellen
kit-salvar-copia = Kopie für die Familie speichern
kit-novo-aviso = Von jetzt an öffnen die Karten und Kopien des alten Kits den Tresor nicht mehr. Sammeln Sie die alten Karten ein und zerreißen Sie sie.
kit-fazer-cartoes = Karten erstellen
kit-quantos = Wie viele Karten
kit-quantos-abrem = Wie viele öffnen
kit-sugestao = Vorschlag: 3 Karten, öffnet mit 2. Wenn dann eine Vertrauensperson ihre Karte verliert oder nicht da ist, können die anderen beiden immer noch öffnen.
kit-sua-senha = Ihr Passwort (zur Bestätigung)
kit-arquivo-cartoes = Karten des Kits { $kit }
kit-cartoes-salvos = Karten gespeichert unter { $caminho }. Drucken Sie sie aus, geben Sie jeder Vertrauensperson eine und löschen Sie die Datei.
kit-copia-salva = Kopie gespeichert unter { $caminho }.

## Offizielle Funktionen
rec-titulo = Was jeder Dienst Sie zu Lebzeiten festlegen lässt
rec-lead = Manche Dienste haben eine eigene Nachlassfunktion, die auch dann wirkt, wenn niemand den Tresor findet. Die anderen helfen der Familie nur mit der Sterbeurkunde, manchmal nur mit einem Gerichtsbeschluss.
rec-em-vida-chip = Zu Lebzeiten einrichten
rec-so-familia = Nur über die Familie
rec-em-vida = Zu Lebzeiten
rec-depois = Danach, die Familie
rec-configurar = Einrichten
rec-pagina-familia = Seite für die Familie

## Leitfaden zum Ausdrucken
gui-titulo = Alles auf einer Seite, zum Ausdrucken oder als PDF
gui-lead = Die ersten Schritte im Land, wen man anrufen soll, jedes Konto und was damit geschehen soll, die Dokumente, die Wünsche und die Botschaften. Der Leitfaden öffnet sich im Browser und wird dort gedruckt.
gui-com-senhas = Passwörter und Codes einschließen
gui-com-senhas-aviso = Mit Passwörtern ist das Papier so viel wert wie der Tresor: Bewahren Sie es auf wie Bargeld und löschen Sie die Datei nach dem Drucken.
gui-idioma = Leitfaden und Karten erscheinen auf { $idioma }, der oben im Fenster gewählten Sprache.
gui-salvar = Leitfaden speichern
gui-primeiros-passos = Erste Schritte der Familie
gui-orientacoes = Allgemeine Hinweise, keine Rechtsberatung. Wenden Sie sich an einen Anwalt oder Notar im Land.
guia-arquivo = Leitfaden für die Familie - { $nome }
guia-salvo = Leitfaden gespeichert unter { $caminho }.

## Einstellungen
aj-seu-nome = Ihr Name
aj-trocar-senha = Passwort ändern
aj-senha-atual = Aktuelles Passwort
aj-senha-nova = Neues Passwort ({ $n }+)
aj-cartoes-valem = Die Karten des Kits bleiben gültig.
aj-senha-trocada = Passwort geändert.
aj-trocar = Ändern
aj-apagar-cofre = Diesen Tresor von diesem Computer löschen
aj-apagar-titulo = { $rotulo } löschen?
aj-apagar-sub = Er verschwindet von diesem Computer. Kopien, die Sie schon weitergegeben haben, und die Karten sind nicht betroffen.
aj-sua-senha = Ihr Passwort

## Dateifenster
dlg-escolher-legado = .legado-Datei wählen
dlg-tipo-legado = Tresor von Vorlen Devevi
dlg-salvar-cartoes = Karten zum Ausdrucken speichern
dlg-salvar-copia = Kopie für die Familie speichern
dlg-salvar-guia = Leitfaden für die Familie speichern
dlg-tipo-html = Webseite (HTML)

## Fehler
err-vazio = Der Name fehlt.
err-nao-existe = Dieser Eintrag wurde nicht gefunden. Vielleicht wurde er gelöscht.
err-disco = Auf diesem Computer konnte nicht gelesen oder geschrieben werden ({ $mensagem }).
err-senha-errada = Falsches Passwort. Prüfen Sie die Feststelltaste und versuchen Sie es noch einmal.
err-senha-curta = Das Passwort braucht mindestens { $minimo } Zeichen. Ein Satz aus 4 Wörtern ist leicht zu merken und schwer zu erraten.
err-arquivo-invalido = Diese Datei ist kein Tresor von Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Eine Karte stimmt nicht: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Dieses Kit öffnet mit { $minimo } Karten; keine wurde richtig eingegeben.
    [1] Dieses Kit öffnet mit { $minimo } Karten; nur eine wurde richtig eingegeben.
   *[other] Dieses Kit öffnet mit { $minimo } Karten; { $recebidos } wurden richtig eingegeben.
}
err-trancado = Der Tresor wurde verschlossen. Öffnen Sie ihn erneut mit dem Passwort.
err-so-leitura = Diese Kopie ist nur zum Lesen geöffnet.
err-endereco = Aus Sicherheitsgründen öffnet die App nur die Adressen aus ihrem eigenen Katalog.
err-tela = Diese Ansicht konnte nicht angezeigt werden ({ $mensagem }).
err-tela-cofre = Wählen Sie links einen anderen Bereich, versuchen Sie es erneut oder schließen Sie den Tresor ab.
err-tela-entrada = Versuchen Sie es erneut, um die Liste der Tresore neu zu laden.
tentar-de-novo = Erneut versuchen
