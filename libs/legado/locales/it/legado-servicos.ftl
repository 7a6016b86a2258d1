# Catalogo dei servizi di Vorlen Devevi: la funzione ufficiale di eredità digitale di ogni servizio,
# cosa configurare in vita e cosa la famiglia chiede al servizio dopo.
# Un gruppo per servizio, nell'ordine del catalogo. Nessun messaggio riceve argomenti.

## Google (Gmail, Foto, Drive, YouTube)
servico-google-nome = Google (Gmail, Foto, Drive, YouTube)
servico-google-recurso = Gestione account inattivo
servico-google-vida-1 = Nel tuo Account Google, in Dati e privacy, cerca l'opzione per pianificare la tua eredità digitale: è la Gestione account inattivo.
servico-google-vida-2 = Scegli dopo quanto tempo di mancato utilizzo l'account diventa inattivo (da 3 a 18 mesi) e controlla il telefono e l'email di recupero: Google ti avvisa prima che il periodo scada.
servico-google-vida-3 = Aggiungi fino a 10 persone e scegli cosa può scaricare ciascuna (Foto, Drive, Gmail e altro). Ricevono un link per scaricare quei dati, mai la password né l'accesso all'account.
servico-google-vida-4 = Decidi se Google deve eliminare l'account dopo e, se vuoi, imposta una risposta automatica in Gmail. Annota in questa cassaforte chi hai scelto e cosa riceve ciascuna persona.
servico-google-familia-1 = Se il piano è stato fatto, le persone scelte ricevono un'email da Google quando il periodo di inattività termina. Hanno tre mesi per scaricare i dati.
servico-google-familia-2 = Senza piano, la famiglia usa il modulo di Google per l'account di un utente deceduto: chiedere la chiusura dell'account, i fondi rimasti o i dati. Google chiede il certificato di morte; il contenuto dell'account viene consegnato solo con un ordine di un tribunale degli Stati Uniti, e la password non la dà a nessuno.
servico-google-nota = Accedere all'account con la password di questa cassaforte conta come attività e fa ripartire il periodo di inattività. Inoltre Google può eliminare gli account personali inutilizzati da due anni: scarica presto ciò che va conservato (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Contatto erede
servico-apple-vida-1 = Su iPhone o iPad apri Impostazioni, tocca il tuo nome e cerca Contatto erede nella parte dedicata ad accesso e sicurezza (sul Mac, in Impostazioni di Sistema). Servono l'autenticazione a due fattori attiva e il sistema aggiornato.
servico-apple-vida-2 = Scegli una o più persone di fiducia (non serve che abbiano un dispositivo Apple). Per ciascuna Apple genera una chiave di accesso: inviala con Messaggi oppure stampala e consegnala.
servico-apple-vida-3 = Conserva una copia della chiave di accesso in questa cassaforte. Senza la chiave e senza il certificato di morte, il contatto non può chiedere l'accesso.
servico-apple-vida-4 = Il contatto potrà vedere foto, messaggi, note, file, contatti, calendari e backup dei dispositivi conservati su iCloud. Non riceve le password del portachiavi iCloud né film, musica e libri acquistati.
servico-apple-familia-1 = Il contatto erede chiede l'accesso sulla pagina di Apple per l'eredità digitale (oppure in Contatto erede, nelle impostazioni di un dispositivo Apple), con la chiave di accesso e il certificato di morte. Approvata la richiesta, riceve un account speciale per vedere i dati per tre anni; poi l'account viene eliminato per sempre. L'approvazione rimuove anche il Blocco attivazione dai dispositivi della persona.
servico-apple-familia-2 = Senza contatto erede, Apple consegna i dati solo con un ordine del tribunale. Per far soltanto eliminare l'account, la famiglia può chiederlo ad Apple con il certificato di morte.
servico-apple-nota = Il codice dell'iPhone e la password del Mac non passano al contatto erede. Se vuoi che la famiglia usi i dispositivi e ciò che si trova solo su di essi, annota questi codici in questa cassaforte.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Contatto erede
servico-facebook-vida-1 = Su Facebook apri le Impostazioni e cerca la trasformazione in account commemorativo (oggi si trova nel Centro gestione account, in Dettagli personali, nella parte su proprietà e controllo dell'account). Scegli come contatto erede un amico di Facebook.
servico-facebook-vida-2 = Decidi se il contatto erede può scaricare una copia di ciò che hai condiviso. Se preferisci, scegli lì che l'account venga eliminato dopo la tua morte invece di diventare commemorativo.
servico-facebook-vida-3 = Il contatto erede agisce solo dopo che l'account è diventato commemorativo: fissa un post in alto, cambia l'immagine del profilo e quella di copertina e può chiedere la rimozione dell'account. Non può accedere all'account né leggere i tuoi messaggi.
servico-facebook-familia-1 = Chiedi che l'account diventi commemorativo con il modulo di Facebook, allegando una prova del decesso (un necrologio, una notizia o il certificato di morte).
servico-facebook-familia-2 = Per rimuovere l'account invece, un familiare stretto o l'esecutore testamentario fa la richiesta speciale per l'account di una persona deceduta, con il certificato di morte e un documento che provi la parentela o il potere di agire per l'eredità.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Account commemorativo (chiesto dalla famiglia)
servico-instagram-familia-1 = Chiedi la trasformazione in account commemorativo con il modulo di Instagram, allegando una prova del decesso, come un necrologio o una notizia. Il profilo resta visibile come commemorativo e nessuno può più accedere all'account.
servico-instagram-familia-2 = Un familiare stretto può chiedere la rimozione dell'account invece della commemorazione, con il certificato di morte e una prova della parentela (come il certificato di nascita della persona) o di esserne il rappresentante legale.
servico-instagram-nota = Instagram non ha un contatto erede e non consegna l'account né i messaggi a nessuno. Annota qui se preferisci la commemorazione o la rimozione; perché la famiglia conservi le tue foto, scaricane una copia in vita (Centro gestione account, Le tue informazioni e autorizzazioni, Scarica le tue informazioni).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Eredità digitale di OneDrive
servico-microsoft-vida-1 = Accedi a onedrive.com con il tuo account Microsoft, apri Impostazioni e poi Eredità digitale. Invita un contatto di fiducia: deve avere un account Microsoft e accettare l'invito.
servico-microsoft-vida-2 = Quando il contatto ha accettato, scegli Ottieni codice e consegnagli il codice in modo sicuro (su carta, per esempio). Conserva una copia in questa cassaforte: senza il codice, il contatto non può chiedere l'accesso.
servico-microsoft-vida-3 = Dopo la tua morte, il contatto avrà accesso in sola lettura ai file e alle foto di OneDrive. La posta di Outlook resta esclusa, e nessuno riceve la password dell'account.
servico-microsoft-familia-1 = Il contatto di fiducia apre Eredità digitale in OneDrive, sceglie Richiedi accesso e inserisce il codice. Dopo 72 ore riceve l'accesso in sola lettura ai file e alle foto di OneDrive; la posta di Outlook resta esclusa.
servico-microsoft-familia-2 = Senza l'eredità digitale configurata, di norma Microsoft non consegna a nessuno il contenuto dell'account. In Germania gli eredi possono rivolgersi al supporto Microsoft con il certificato ereditario (Erbschein), il certificato di morte e i documenti d'identità; altrove il contenuto viene consegnato solo con un ordine del tribunale, e non sempre.
servico-microsoft-familia-3 = Non aspettare: Outlook.com e OneDrive vengono congelati dopo 1 anno senza accessi, e la posta e i file vengono eliminati poco dopo; l'account Microsoft stesso viene chiuso dopo 2 anni. Per fermare gli addebiti (Microsoft 365, Xbox Game Pass) quando nessuno può accedere, rivolgiti all'emittente della carta o alla banca.
servico-microsoft-nota = L'eredità digitale non comprende la posta di Outlook. Se vuoi che la famiglia ci arrivi, lascia in questa cassaforte la password dell'account e come superare la verifica in due passaggi (app di autenticazione o codici di recupero).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Richiesta di commemorazione o chiusura
servico-linkedin-familia-1 = Chiunque può segnalare il decesso con il modulo di LinkedIn per i membri deceduti, indicando il link del profilo, la data del decesso e un necrologio. Il profilo diventa commemorativo.
servico-linkedin-familia-2 = Solo una persona autorizzata ad agire per l'eredità può far chiudere l'account, con un documento rilasciato da un tribunale che le dia questo potere (un provvedimento del giudice). Testamenti, procure e documenti d'identità non sono accettati. Nessuno riceve l'accesso all'account.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Nessuna funzione di eredità digitale
servico-whatsapp-familia-1 = WhatsApp non ha una funzione di eredità digitale né una richiesta per la famiglia: non dà accesso all'account né alle chat. Le chat sono sul telefono e nel suo backup (Google Drive o iCloud); per conservarle, la famiglia ha bisogno del telefono sbloccato.
servico-whatsapp-familia-2 = L'account viene eliminato da solo dopo circa 120 giorni senza connessione. Se la linea del telefono viene disattivata, il numero può passare a un'altra persona: salva prima ciò che va conservato.
servico-whatsapp-nota = Annota in questa cassaforte il codice di sblocco del telefono e, se il backup è crittografato end-to-end, la sua password o la chiave di 64 cifre: senza di essi nessuno può leggere le chat.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Chiusura da parte della famiglia
servico-paypal-familia-1 = Solo l'esecutore testamentario o chi amministra l'eredità può fare la richiesta. Invia a PayPal un foglio di presentazione (il titolare deceduto, i propri recapiti e la richiesta di chiusura), il certificato di morte, il documento che lo indica (dichiarazione sostitutiva dell'atto di notorietà, dichiarazione di successione o testamento), un suo documento d'identità e una lettera che dica cosa fare del saldo.
servico-paypal-familia-2 = PayPal non dà a nessuno l'accesso al conto. Chiude il conto e versa il saldo sul conto bancario collegato, su un conto dell'esecutore o con un bonifico, come indicato nella lettera.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Accesso di emergenza
servico-bitwarden-vida-1 = Nella cassaforte web di Bitwarden apri Impostazioni e poi Accesso di emergenza (una funzione dei piani a pagamento, come Premium). Invita come contatto fidato qualcuno che ha un account Bitwarden, anche gratuito, nella stessa regione di server del tuo.
servico-bitwarden-vida-2 = Scegli il tipo di accesso, solo vedere i tuoi elementi o prendere il controllo dell'account (la persona imposta una nuova password principale e tiene la cassaforte), e il tempo di attesa in giorni. La persona accetta l'invito e poi tu la confermi.
servico-bitwarden-vida-3 = Quando il contatto chiede l'accesso, Bitwarden ti avvisa via email; se non rifiuti entro il tempo di attesa, l'accesso viene concesso. Sono compresi solo gli elementi della tua cassaforte personale, non quelli delle organizzazioni.
servico-bitwarden-familia-1 = Il contatto accede alla cassaforte web di Bitwarden, va in Impostazioni, Accesso di emergenza, e chiede l'accesso; trascorso il tempo di attesa, vede o prende il controllo della cassaforte, come concordato. Senza questo accesso, nemmeno Bitwarden può aprire la cassaforte.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Kit di emergenza
servico-1password-vida-1 = Scarica il tuo Kit di emergenza: accedi a 1Password.com, apri il menu con il tuo nome e chiedi il kit (oppure nelle impostazioni dell'account, nell'app). È un PDF con l'indirizzo di accesso, la tua email e la tua Chiave segreta.
servico-1password-vida-2 = Stampa il kit, scrivi la password dell'account nello spazio previsto e conservalo dove la famiglia lo troverà. Chi ha il kit apre tutte le tue casseforti: custodiscilo con la stessa cura dei tuoi documenti importanti.
servico-1password-vida-3 = Se cambi la password dell'account o la Chiave segreta, stampa un kit nuovo. Annota in questa cassaforte dove si trova il kit e, se usi l'autenticazione a due fattori in 1Password, come superarla.
servico-1password-familia-1 = Con il Kit di emergenza, la famiglia accede all'indirizzo indicato nel kit (o nell'app 1Password) con l'email, la Chiave segreta e la password dell'account. Senza la Chiave segreta e la password, nemmeno 1Password può aprire le casseforti.
