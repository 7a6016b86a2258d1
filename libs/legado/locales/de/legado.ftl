# Texte von Vorlen Devevi auf Deutsch.
# Länder, Kontoarten, Erinnerungen, Fehler, erste Schritte der Familie,
# der Leitfaden für die Familie und die Karten der Vertrauenspersonen.
# Eine Meldung pro Zeile: Schlüssel = Text; { $name } wird bei der Anzeige durch den Wert ersetzt.

## Wo die Person lebt
pais-br = Brasilien
pais-pt = Portugal
pais-es = Spanien
pais-fr = Frankreich
pais-de = Deutschland
pais-it = Italien
pais-uk = Vereinigtes Königreich
pais-us = Vereinigte Staaten
pais-jp = Japan
pais-outro = Anderes Land

## Kontoarten
categoria-email = E-Mail
categoria-celular = Handy und Computer
categoria-senhas = Passwort-Manager
categoria-banco = Bank und Karten
categoria-investimento = Geldanlagen, Altersvorsorge und Versicherungen
categoria-cripto = Kryptowährungen
categoria-nuvem = Fotos und Dateien in der Cloud
categoria-rede = Soziale Netzwerke
categoria-assinatura = Abonnements
categoria-compras = Einkaufen und Bezahldienste
categoria-governo = Behörden und Steuern
categoria-trabalho = Arbeit und Firma
categoria-outro = Sonstiges

## Was mit dem Konto geschehen soll
destino-decidir = Noch nicht entschieden
destino-memorial = In den Gedenkzustand versetzen
destino-apagar = Konto löschen
destino-transferir = An jemanden übergeben
destino-baixar = Fotos und Dateien herunterladen, dann löschen
destino-cancelar = Zahlungen stoppen
destino-manter = So lassen, wie es ist

## Erinnerungen auf der Startseite
aviso-revisar-primeira = Wenn Sie fertig sind, vermerken Sie die Überprüfung: Die App erinnert Sie in einem Jahr daran, alles erneut zu prüfen.
aviso-revisar-de-novo = Die letzte Überprüfung war am { $data }. Passwörter, Konten und Menschen ändern sich: Prüfen Sie alles erneut.
aviso-sem-kit = Niemand außer Ihnen kann den Tresor öffnen. Stellen Sie das Familien-Kit zusammen und geben Sie die Karten den Vertrauenspersonen.
aviso-kit-desatualizado = Sie haben den Tresor nach der letzten Kopie für die Familie geändert. Speichern Sie eine neue Kopie am vereinbarten Ort (die Karten bleiben gültig).
aviso-cripto = { $servico }: Ohne die Wiederherstellungsphrase oder einen Hinweis, wo sie liegt, kann die Familie die Coins nicht zurückholen. Niemand kann sie zurücksetzen.
aviso-sem-destino = { $servico }: Legen Sie fest, was die Familie mit diesem Konto tun soll.
aviso-recurso-oficial = { $servico }: Der Dienst hat dafür eine eigene Funktion ({ $recurso }). Richten Sie sie ein und haken Sie es hier ab.

## Name des Tresors, wenn die Person keinen wählt
rotulo-padrao = Digitaler Nachlass von { $nome }

## Fehler
erro-vazio = hier fehlt eine Angabe
erro-nao-existe = nicht gefunden: { $id }
erro-disco = Lesen oder Schreiben nicht möglich: { $mensagem }
erro-senha-errada = falsches Passwort (oder die Datei wurde verändert)
erro-senha-curta = das Passwort muss mindestens { $minimo } Zeichen haben
erro-arquivo-invalido = die Datei ist kein Tresor von Vorlen Devevi: { $mensagem }
erro-cartao-invalido = ungültige Karte: { $mensagem }
erro-poucos-cartoes = dieses Kit öffnet sich mit { $minimo } Karten; eingegeben wurden { $recebidos }
erro-trancado = der Tresor ist verschlossen
erro-so-leitura = nur zum Lesen geöffnet
erro-endereco-nao-permitido = Adresse nicht im Katalog: { $url }
erro-nao-e-pagina = keine Seite der App: { $caminho }

## Warum eine Datei oder eine Karte nicht passt (erscheint in den Fehlern oben)
motivo-chave-tamanho = Schlüssel mit falscher Länge
motivo-sem-kit = dieser Tresor hat kein Karten-Kit; er öffnet sich nur mit dem Passwort
motivo-outro-kit = Karte { $cartao } gehört zu Kit { $kit_cartao }, dieser Tresor aber zu Kit { $kit }
motivo-kit-refeito = die Karten öffnen diese Kopie nicht (wurde das Kit danach neu erstellt?)
motivo-formato = unbekanntes Format
motivo-cofre-cheio = der Tresor kann keine weiteren Einträge aufnehmen
motivo-edicao-maxima = der Tresor hat seine letzte Ausgabennummer erreicht und kann nicht mehr gespeichert werden
motivo-versao-nova = die Datei stammt aus einer neueren Version von Vorlen Devevi; aktualisieren Sie die App
motivo-parametros = Passwort-Parameter außerhalb des erwarteten Bereichs
motivo-nonce = Nonce mit falscher Länge
motivo-quantos = wählen Sie 2 bis { $max } Karten und ein Minimum zwischen 2 und der Gesamtzahl
motivo-kits-diferentes = die Karten gehören zu verschiedenen Kits
motivo-tamanho-cartao = eine Karte hat 66 Buchstaben und Ziffern; diese hat { $n }
motivo-caractere = es gibt ein Zeichen, das auf den Karten nicht vorkommt (U?)
motivo-incompleto = unvollständige Karte
motivo-conferencia = die Prüfsumme passt nicht: Kontrollieren Sie, ob jede Gruppe richtig eingegeben wurde
motivo-cartao-versao = Karte aus einer neueren Version der App
motivo-mal-formado = fehlerhafte Karte
motivo-cofre-grande = der Tresor würde zu groß, um wieder geöffnet zu werden; kürzen oder löschen Sie einen langen Text
motivo-pasta-dos-cofres = das ist der Tresorordner der App selbst; wählen Sie einen anderen Ordner
motivo-cartoes-do-kit = die Seite braucht die { $total } Karten des Kits in ihrer Reihenfolge; es kamen { $n }
motivo-cartao-longo = eine Karte hat höchstens { $max } Zeichen
motivo-nome-longo = der Name einer Vertrauensperson hat höchstens { $max } Zeichen
motivo-cartao-fora-de-ordem = Karte { $cartao } steht an der Stelle von Karte { $n }
motivo-argumentos-longos = dieser Text ist zu lang; höchstens { $max } MB sind möglich

## Erste Schritte der Familie, nach Land (allgemeine Hinweise, keine Rechtsberatung)
passo-br-1 = Holen Sie die Sterbeurkunde beim Standesamt (cartório de registro civil); die Eintragung übernimmt meist das Bestattungsunternehmen. Verlangen Sie mehrere Ausfertigungen: Banken, Versicherungen und Dienste fragen danach.
passo-br-2 = Klären Sie, ob es ein Testament gibt: Die brasilianische Notarkammer (CENSEC) gibt Auskunft, ob die Person bei einem Notariat ein Testament errichtet hat.
passo-br-3 = Das Nachlassverfahren (inventário) muss innerhalb von 2 Monaten nach dem Tod eröffnet werden (Art. 611 der Zivilprozessordnung). Es kann beim Notariat erfolgen, wenn die Erben sich einig und volljährig und geschäftsfähig sind. Wenden Sie sich an einen Anwalt.
passo-br-4 = Benachrichtigen Sie Banken, Arbeitgeber, das INSS und die Krankenversicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht für Bankkonten: Geld und Vermögen laufen über das Nachlassverfahren.
passo-pt-1 = Beantragen Sie die Sterbeurkunde (der Sterbefall wird beim Standesamt, conservatória, eingetragen, meist durch das Bestattungsunternehmen). Verlangen Sie mehrere Ausfertigungen.
passo-pt-2 = Klären Sie, ob es ein Testament gibt, und lassen Sie die Erben feststellen (habilitação de herdeiros: Standesamt, Notar oder Balcão Heranças).
passo-pt-3 = Melden Sie den Sterbefall dem Finanzamt (Finanças, für die Stempelsteuer Imposto do Selo) bis zum Ende des 3. Monats nach dem Tod.
passo-pt-4 = Benachrichtigen Sie Banken, die Sozialversicherung (Segurança Social) und die Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht, um Geld auf Bankkonten zu bewegen.
passo-es-1 = Beantragen Sie die Sterbeurkunde beim Standesamt (Registro Civil). Verlangen Sie mehrere Ausfertigungen.
passo-es-2 = Beantragen Sie nach 15 Werktagen beim Justizministerium die Bescheinigung über letztwillige Verfügungen (últimas voluntades) und die über Lebensversicherungen.
passo-es-3 = Die Erbschaftsteuer ist innerhalb von 6 Monaten zu erklären. Wenden Sie sich an einen Notar oder Anwalt.
passo-es-4 = Benachrichtigen Sie Banken und Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht, um Geld auf Bankkonten zu bewegen.
passo-fr-1 = Holen Sie die Sterbeurkunde im Rathaus (mairie), dazu mehrere Ausfertigungen.
passo-fr-2 = Wenden Sie sich an einen Notar: Er sucht nach dem Testament und regelt den Nachlass.
passo-fr-3 = Benachrichtigen Sie Banken, Rentenkassen und Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht für Bankgeschäfte.
passo-de-1 = Holen Sie die Sterbeurkunde beim Standesamt, dazu mehrere Ausfertigungen.
passo-de-2 = Das Testament muss beim Nachlassgericht abgeliefert werden; beim Erbschein hilft ein Notar.
passo-de-3 = Benachrichtigen Sie Banken, die Rentenversicherung und die Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht für Bankgeschäfte.
passo-it-1 = Holen Sie die Sterbeurkunde bei der Gemeinde (Comune), dazu mehrere Ausfertigungen.
passo-it-2 = Ein Notar prüft, ob es ein Testament gibt; die Erbschaftserklärung ist innerhalb von 12 Monaten einzureichen.
passo-it-3 = Benachrichtigen Sie Banken, das INPS und die Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht für Bankgeschäfte.
passo-uk-1 = Melden Sie den Sterbefall an (in der Regel innerhalb von 5 Tagen in England und Wales, 8 in Schottland) und verlangen Sie mehrere Ausfertigungen der Sterbeurkunde.
passo-uk-2 = Nutzen Sie den Dienst Tell Us Once, um alle Behörden auf einmal zu benachrichtigen.
passo-uk-3 = Der Testamentsvollstrecker braucht unter Umständen eine gerichtliche Bestätigung (Probate, in Schottland Confirmation), bevor er über Geld und Vermögen verfügen darf. Nutzen Sie die Passwörter aus diesem Leitfaden nicht, um Geld zu bewegen.
passo-us-1 = Lassen Sie sich vom Bestattungsunternehmen mehrere beglaubigte Ausfertigungen der Sterbeurkunde geben.
passo-us-2 = Finden Sie das Testament und den darin benannten Testamentsvollstrecker (executor); der Nachlass muss eventuell das Probate-Verfahren beim Gericht des Bundesstaats durchlaufen.
passo-us-3 = Benachrichtigen Sie die Social Security, Banken, Arbeitgeber und Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht, um Geld zu bewegen: Das ist Aufgabe des Testamentsvollstreckers.
passo-jp-1 = Die Sterbefallanzeige muss innerhalb von 7 Tagen bei der Gemeindeverwaltung eingereicht werden; besorgen Sie das Familienregister (koseki) und die übrigen Unterlagen.
passo-jp-2 = Die Ausschlagung der Erbschaft oder die beschränkte Annahme erfolgt in der Regel innerhalb von 3 Monaten, die Erbschaftsteuererklärung innerhalb von 10 Monaten. Wenden Sie sich an einen Justizschreiber (shihō shoshi) oder einen Steuerberater.
passo-jp-3 = Benachrichtigen Sie Banken und Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht für Bankkonten.
passo-outro-1 = Beantragen Sie die Sterbeurkunde und mehrere Ausfertigungen.
passo-outro-2 = Klären Sie mit einem Anwalt oder Notar des Landes, ob es ein Testament gibt und wer sich um den Nachlass kümmern darf.
passo-outro-3 = Benachrichtigen Sie Banken und Versicherungen. Nutzen Sie die Passwörter aus diesem Leitfaden nicht, um Geld auf Bankkonten zu bewegen.
passo-depois = Gehen Sie danach die Konten dieses Leitfadens eines nach dem anderen durch: Stoppen Sie die Zahlungen, laden Sie herunter, was aufbewahrt werden soll, und beantragen Sie über den offiziellen Weg des jeweiligen Dienstes den Gedenkzustand oder die Löschung.

## Leitfaden für die Familie (Seite zum Ausdrucken)
guia-sem-nome = (ohne Namen)
guia-titulo-pagina = Leitfaden für die Familie · { $nome } · { $data }
guia-titulo = Leitfaden für die Familie von { $nome }
guia-sub = { $app } · erstellt von { $nome } · aktualisiert am { $data }
guia-aviso-1 = Dieser Leitfaden enthält, was die Person aufgeschrieben hat, um der Familie zu helfen.
guia-aviso-nao-testamento = Er ist kein Testament
guia-aviso-2 = und ersetzt weder Anwalt noch Notar: Für Vermögen und Geld gilt das Recht des Landes.
guia-aviso-senhas = Enthält Passwörter.
guia-aviso-senhas-2 = Bewahren Sie ihn auf Papier an einem sicheren Ort auf und verschicken Sie weder Fotos noch Kopien davon per Nachricht.
guia-primeiros-passos = Erste Schritte ({ $pais })
guia-desejos = Wünsche und Botschaften
guia-quem-chamar = Wen Sie anrufen sollten
guia-col-nome = Name
guia-col-relacao = Beziehung
guia-col-contato = Kontakt
guia-col-notas = Notizen
guia-tem-cartao = hat eine Karte des Kits
guia-contas = Konten und was mit jedem zu tun ist
guia-col-servico = Dienst
guia-col-o-que-fazer = Was zu tun ist
guia-col-detalhes = Details
guia-login = Anmeldename
guia-senha = Passwort
guia-acesso = Zugang und Wiederherstellung
guia-custo = Kosten
guia-cuida = Zuständig: { $nome }
guia-cobrancas = Zu stoppende Zahlungen
guia-cobrancas-fatura = Prüfen Sie auch die Kreditkartenabrechnungen der letzten Monate: Dort stehen Abonnements, die hier fehlen.
guia-documentos = Dokumente und wo sie liegen
guia-col-documento = Dokument
guia-col-onde = Wo es liegt
guia-mensagens = Botschaften
guia-para-todos = Für alle
guia-como-abrir = So öffnen Sie den vollständigen Tresor
guia-arquivo-cifrado = Die vollständigen Aufzeichnungen stehen in einer verschlüsselten Datei von Vorlen Devevi (sie endet auf .legado).
guia-abre-com-cartoes = Die Datei öffnet sich mit { $minimo } der { $total } Karten des Kits { $kit }, die bei den oben aufgeführten Vertrauenspersonen liegen.
guia-abre-com-senha = Die Datei öffnet sich mit dem Passwort der Person.
guia-instale = Zum Öffnen installieren Sie Vorlen Devevi von { $site } und wählen „Digitalen Nachlass öffnen“.
guia-gerado = Erstellt mit { $app } am { $data }. Die App sendet nichts an niemanden; diese Datei hat die Person selbst gespeichert.

## Karten der Vertrauenspersonen (Seite zum Ausdrucken, eine Karte pro Blatt)
cartoes-titulo-pagina = Karten des Kits { $kit } · { $rotulo }
cartoes-titulo = Karte { $n } von { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · öffnet mit { $minimo } Karten · erstellt am { $data }
cartoes-para = für { $nome }
cartoes-passo-1 = Bewahren Sie diese Karte auf Papier an einem sicheren Ort auf. Fotografieren Sie sie nicht, verschicken Sie sie nicht per Nachricht und speichern Sie sie nicht in Ihren E-Mails.
cartoes-passo-2 = Allein öffnet sie nichts. Mit { $minimo } Karten desselben Kits und der .legado-Datei öffnet die Familie die Aufzeichnungen von { $rotulo }.
cartoes-passo-3 = Wenn es so weit ist: Installieren Sie Vorlen Devevi von { $site }, wählen Sie „Digitalen Nachlass öffnen“, wählen Sie die .legado-Datei und geben Sie die Karten ein.
cartoes-passo-4 = Wenn Sie eine neue Karte für diesen Tresor erhalten, zerreißen Sie diese hier.
