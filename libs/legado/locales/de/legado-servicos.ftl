# Dienstkatalog von Vorlen Devevi: die offizielle Nachlassfunktion jedes Dienstes,
# was zu Lebzeiten einzurichten ist und was die Familie später beim Dienst beantragt.
# Eine Gruppe je Dienst, in der Reihenfolge des Katalogs. Keine Nachricht nimmt Argumente.

## Google (Gmail, Fotos, Drive, YouTube)
servico-google-nome = Google (Gmail, Fotos, Drive, YouTube)
servico-google-recurso = Kontoinaktivität-Manager
servico-google-vida-1 = Suchen Sie in Ihrem Google-Konto unter Daten und Datenschutz die Option, Ihren digitalen Nachlass zu planen: Das ist der Kontoinaktivität-Manager.
servico-google-vida-2 = Legen Sie fest, nach wie langer Nichtnutzung das Konto als inaktiv gilt (3 bis 18 Monate), und prüfen Sie Telefonnummer und E-Mail-Adresse zur Wiederherstellung: Google warnt Sie, bevor die Frist abläuft.
servico-google-vida-3 = Fügen Sie bis zu 10 Personen hinzu und wählen Sie, was jede herunterladen darf (Fotos, Drive, Gmail und mehr). Sie erhalten einen Link zum Herunterladen dieser Daten, nie das Passwort oder Zugang zum Konto.
servico-google-vida-4 = Entscheiden Sie, ob Google das Konto danach löschen soll, und richten Sie bei Bedarf eine automatische Antwort in Gmail ein. Notieren Sie in diesem Tresor, wen Sie gewählt haben und was jede Person erhält.
servico-google-familia-1 = Wurde ein Plan eingerichtet, erhalten die gewählten Personen eine E-Mail von Google, sobald die Inaktivitätsfrist abgelaufen ist. Sie haben drei Monate Zeit, die Daten herunterzuladen.
servico-google-familia-2 = Ohne Plan nutzt die Familie das Google-Formular für das Konto eines verstorbenen Nutzers: Konto schließen, dort verbliebenes Guthaben erhalten oder Daten anfordern. Google verlangt die Sterbeurkunde; Inhalte des Kontos gibt Google nur mit einem Gerichtsbeschluss aus den USA heraus, und das Passwort erhält niemand.
servico-google-nota = Eine Anmeldung mit dem Passwort aus diesem Tresor zählt als Aktivität und lässt die Inaktivitätsfrist neu beginnen. Außerdem kann Google private Konten löschen, die zwei Jahre lang nicht genutzt wurden: Laden Sie früh herunter, was aufbewahrt werden soll (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Nachlasskontakt
servico-apple-vida-1 = Öffnen Sie auf dem iPhone oder iPad die Einstellungen, tippen Sie auf Ihren Namen und suchen Sie Nachlasskontakt im Bereich Anmelden und Sicherheit (auf dem Mac in den Systemeinstellungen). Die Zwei-Faktor-Authentifizierung muss aktiv und das System aktuell sein.
servico-apple-vida-2 = Wählen Sie eine oder mehrere Personen als Nachlasskontakt (sie brauchen kein Apple-Gerät). Für jede erzeugt Apple einen Zugriffsschlüssel: Senden Sie ihn über Nachrichten oder drucken Sie ihn aus und übergeben Sie ihn.
servico-apple-vida-3 = Bewahren Sie eine Kopie des Zugriffsschlüssels in diesem Tresor auf. Ohne den Schlüssel und die Sterbeurkunde kann der Kontakt keinen Zugriff beantragen.
servico-apple-vida-4 = Der Kontakt kann Fotos, Nachrichten, Notizen, Dateien, Kontakte, Kalender und in iCloud gesicherte Geräte-Backups sehen. Er erhält weder die Passwörter aus dem iCloud-Schlüsselbund noch gekaufte Filme, Musik und Bücher.
servico-apple-familia-1 = Der Nachlasskontakt beantragt den Zugriff auf Apples Seite zum digitalen Nachlass (oder unter Nachlasskontakt in den Einstellungen eines Apple-Geräts), mit dem Zugriffsschlüssel und der Sterbeurkunde. Nach der Genehmigung erhält er ein besonderes Konto, mit dem er die Daten drei Jahre lang sehen kann; danach wird das Konto endgültig gelöscht. Mit der Genehmigung wird auch die Aktivierungssperre der Geräte der Person aufgehoben.
servico-apple-familia-2 = Ohne Nachlasskontakt gibt Apple die Daten nur mit einem Gerichtsbeschluss heraus. Soll das Konto nur gelöscht werden, kann die Familie das mit der Sterbeurkunde bei Apple beantragen.
servico-apple-nota = Der iPhone-Code und das Mac-Passwort gehen nicht an den Nachlasskontakt über. Wenn die Familie die Geräte und das, was nur auf ihnen liegt, nutzen soll, notieren Sie diese Codes in diesem Tresor.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Nachlasskontakt
servico-facebook-vida-1 = Öffnen Sie auf Facebook die Einstellungen und suchen Sie den Gedenkzustand (heute in der Kontenübersicht, unter Persönliche Angaben, im Bereich zu Inhaberschaft und Kontrolle des Kontos). Wählen Sie eine Facebook-Freundin oder einen Facebook-Freund als Nachlasskontakt.
servico-facebook-vida-2 = Entscheiden Sie, ob Ihr Nachlasskontakt eine Kopie dessen herunterladen darf, was Sie geteilt haben. Wenn Sie möchten, legen Sie dort fest, dass das Konto nach Ihrem Tod gelöscht statt in den Gedenkzustand versetzt wird.
servico-facebook-vida-3 = Der Nachlasskontakt handelt erst, wenn das Konto im Gedenkzustand ist: Er kann einen Beitrag oben anheften, Profil- und Titelbild ändern und die Entfernung des Kontos beantragen. Er kann sich nicht beim Konto anmelden und Ihre Nachrichten nicht lesen.
servico-facebook-familia-1 = Beantragen Sie den Gedenkzustand über das Facebook-Formular, mit einem Nachweis des Todes (einer Traueranzeige, einem Zeitungsbericht oder der Sterbeurkunde).
servico-facebook-familia-2 = Soll das Konto stattdessen entfernt werden, stellt ein naher Angehöriger oder der Testamentsvollstrecker den besonderen Antrag für das Konto einer verstorbenen Person, mit der Sterbeurkunde und einem Nachweis der Verwandtschaft oder der Befugnis für den Nachlass.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Gedenkzustand (von der Familie beantragt)
servico-instagram-familia-1 = Beantragen Sie den Gedenkzustand über das Instagram-Formular, mit einem Nachweis des Todes, etwa einer Traueranzeige oder einem Zeitungsbericht. Das Profil bleibt im Gedenkzustand sichtbar, und niemand kann sich mehr beim Konto anmelden.
servico-instagram-familia-2 = Ein naher Angehöriger kann statt des Gedenkzustands die Entfernung des Kontos beantragen, mit der Sterbeurkunde und einem Nachweis der Verwandtschaft (etwa der Geburtsurkunde der Person) oder der gesetzlichen Vertretung.
servico-instagram-nota = Instagram hat keinen Nachlasskontakt und gibt das Konto und die Nachrichten niemandem heraus. Notieren Sie hier, ob Sie Gedenkzustand oder Entfernung wünschen; damit die Familie Ihre Fotos behält, laden Sie zu Lebzeiten eine Kopie herunter (Kontenübersicht, Deine Informationen und Berechtigungen, Deine Informationen herunterladen).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Digitaler Nachlass in OneDrive
servico-microsoft-vida-1 = Melden Sie sich auf onedrive.com mit Ihrem Microsoft-Konto an, öffnen Sie die Einstellungen und dann Digitaler Nachlass. Laden Sie einen Kontakt ein: Er braucht ein Microsoft-Konto und muss die Einladung annehmen.
servico-microsoft-vida-2 = Hat der Kontakt angenommen, wählen Sie Code abrufen und geben Sie ihm den Code auf sicherem Weg (etwa auf Papier). Bewahren Sie eine Kopie in diesem Tresor auf: Ohne den Code kann der Kontakt keinen Zugriff beantragen.
servico-microsoft-vida-3 = Nach Ihrem Tod erhält der Kontakt Lesezugriff auf die Dateien und Fotos in OneDrive. Die E-Mails in Outlook gehören nicht dazu, und niemand erhält das Kontopasswort.
servico-microsoft-familia-1 = Der Kontakt öffnet in OneDrive Digitaler Nachlass, wählt Zugriff anfordern und gibt den Code ein. Nach 72 Stunden erhält er Lesezugriff auf die Dateien und Fotos in OneDrive; die E-Mails in Outlook bleiben außen vor.
servico-microsoft-familia-2 = Ohne eingerichteten digitalen Nachlass gibt Microsoft die Inhalte des Kontos in der Regel niemandem heraus. In Deutschland können sich die Erben mit dem Erbschein, der Sterbeurkunde und ihren Ausweisen an den Microsoft-Support wenden; anderswo werden die Inhalte nur auf gerichtliche Anordnung herausgegeben, und nicht immer.
servico-microsoft-familia-3 = Warten Sie nicht: Outlook.com und OneDrive werden nach 1 Jahr ohne Anmeldung eingefroren, und ihre E-Mails und Dateien werden kurz danach gelöscht; das Microsoft-Konto selbst wird nach 2 Jahren geschlossen. Um die Zahlungen (Microsoft 365, Xbox Game Pass) zu stoppen, wenn sich niemand anmelden kann, wenden Sie sich an den Kartenaussteller oder die Bank.
servico-microsoft-nota = Der digitale Nachlass umfasst keine E-Mails in Outlook. Soll die Familie an sie kommen, hinterlegen Sie in diesem Tresor das Kontopasswort und wie die Bestätigung in zwei Schritten zu bestehen ist (Authentifizierungs-App oder Wiederherstellungscodes).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Antrag auf Gedenkzustand oder Schließung
servico-linkedin-familia-1 = Jeder kann den Tod über das LinkedIn-Formular für verstorbene Mitglieder melden, mit dem Link zum Profil, dem Todesdatum und einer Traueranzeige. Das Profil wird dann in den Gedenkzustand versetzt.
servico-linkedin-familia-2 = Schließen lassen kann das Konto nur, wer für den Nachlass handeln darf, und zwar mit einem vom Gericht ausgestellten Dokument (etwa einem Erbschein, einem Testamentsvollstreckerzeugnis oder einem Gerichtsbeschluss). Testamente, Vollmachten und Ausweise werden nicht angenommen. Niemand erhält Zugang zum Konto.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Keine Nachlassfunktion
servico-whatsapp-familia-1 = WhatsApp hat weder eine Nachlassfunktion noch einen Antrag für die Familie: Es gibt keinen Zugang zum Konto oder zu den Chats. Die Chats liegen auf dem Handy und in seinem Backup (Google Drive oder iCloud); um sie zu behalten, braucht die Familie das entsperrte Handy.
servico-whatsapp-familia-2 = Das Konto wird nach etwa 120 Tagen ohne Verbindung von selbst gelöscht. Wird der Mobilfunkvertrag gekündigt, kann die Nummer an jemand anderen gehen: Sichern Sie vorher, was aufbewahrt werden soll.
servico-whatsapp-nota = Notieren Sie in diesem Tresor den Entsperrcode des Handys und, falls das Backup Ende-zu-Ende-verschlüsselt ist, dessen Passwort oder 64-stelligen Schlüssel: Ohne sie kann niemand die Chats lesen.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Schließung durch die Familie
servico-paypal-familia-1 = Nur der Testamentsvollstrecker oder Nachlassverwalter kann den Antrag stellen. Er schickt PayPal ein Deckblatt (verstorbener Kontoinhaber, eigene Kontaktdaten und der Wunsch, das Konto zu schließen), die Sterbeurkunde, das Dokument, das ihn benennt (Erbschein, Testamentsvollstreckerzeugnis oder Testament), seinen Ausweis und einen Brief, was mit dem Guthaben geschehen soll.
servico-paypal-familia-2 = PayPal gibt niemandem Zugang zum Konto. PayPal schließt das Konto und zahlt das Guthaben auf das verknüpfte Bankkonto, auf ein Konto des Testamentsvollstreckers oder per Banküberweisung aus, wie im Brief gewünscht.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Notfallzugriff
servico-bitwarden-vida-1 = Öffnen Sie im Bitwarden-Webtresor die Einstellungen und dann Notfallzugriff (eine Funktion der bezahlten Tarife wie Premium). Laden Sie als Notfallkontakt jemanden ein, der ein Bitwarden-Konto hat, auch ein kostenloses, in derselben Serverregion wie Ihr Konto.
servico-bitwarden-vida-2 = Wählen Sie die Art des Zugriffs, nur Ihre Einträge ansehen oder das Konto übernehmen (die Person legt ein neues Master-Passwort fest und behält den Tresor), und die Wartezeit in Tagen. Die Person nimmt die Einladung an, danach bestätigen Sie sie.
servico-bitwarden-vida-3 = Wenn der Kontakt Zugriff beantragt, benachrichtigt Bitwarden Sie per E-Mail; lehnen Sie nicht innerhalb der Wartezeit ab, wird der Zugriff gewährt. Erfasst sind nur die Einträge Ihres persönlichen Tresors, nicht die von Organisationen.
servico-bitwarden-familia-1 = Der Kontakt meldet sich im Bitwarden-Webtresor an, geht zu Einstellungen, Notfallzugriff, und beantragt den Zugriff; nach der Wartezeit sieht er den Tresor ein oder übernimmt ihn, wie vereinbart. Ohne diesen Zugriff kann nicht einmal Bitwarden den Tresor öffnen.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Notfall-Kit
servico-1password-vida-1 = Laden Sie Ihr Notfall-Kit herunter: Melden Sie sich bei 1Password.com an, öffnen Sie das Menü mit Ihrem Namen und fordern Sie das Kit an (oder in den Kontoeinstellungen der App). Es ist ein PDF mit der Anmeldeadresse, Ihrer E-Mail-Adresse und Ihrem Geheimschlüssel.
servico-1password-vida-2 = Drucken Sie das Kit aus, tragen Sie das Kontopasswort in das vorgesehene Feld ein und bewahren Sie es dort auf, wo die Familie es findet. Wer das Kit hat, öffnet alle Ihre Tresore: Bewahren Sie es so sorgfältig auf wie Ihre wichtigen Dokumente.
servico-1password-vida-3 = Wenn Sie das Kontopasswort oder den Geheimschlüssel ändern, drucken Sie ein neues Kit. Notieren Sie in diesem Tresor, wo das Kit liegt, und, falls Sie bei 1Password die Zwei-Faktor-Authentifizierung nutzen, wie sie zu bestehen ist.
servico-1password-familia-1 = Mit dem Notfall-Kit meldet sich die Familie unter der Anmeldeadresse des Kits (oder in der 1Password-App) mit E-Mail-Adresse, Geheimschlüssel und Kontopasswort an. Ohne Geheimschlüssel und Passwort kann nicht einmal 1Password die Tresore öffnen.
