# Catalogue des services de Vorlen Devevi : la fonction officielle d'héritage numérique de chaque service,
# ce qu'il faut configurer de son vivant et ce que la famille demande ensuite au service.
# Un groupe par service, dans l'ordre du catalogue. Aucun message ne prend d'argument.

## Google (Gmail, Photos, Drive, YouTube)
servico-google-nome = Google (Gmail, Photos, Drive, YouTube)
servico-google-recurso = Gestionnaire de compte inactif
servico-google-vida-1 = Dans votre compte Google, sous Données et confidentialité, cherchez l'option pour planifier votre héritage numérique : c'est le Gestionnaire de compte inactif.
servico-google-vida-2 = Choisissez au bout de combien de temps sans utilisation le compte devient inactif (de 3 à 18 mois) et vérifiez le téléphone et l'adresse e-mail de récupération : Google vous prévient avant la fin du délai.
servico-google-vida-3 = Ajoutez jusqu'à 10 personnes et choisissez ce que chacune peut télécharger (Photos, Drive, Gmail, etc.). Elles reçoivent un lien pour télécharger ces données, jamais le mot de passe ni l'accès au compte.
servico-google-vida-4 = Décidez si Google doit supprimer le compte ensuite et, si vous le souhaitez, prévoyez une réponse automatique dans Gmail. Notez dans ce coffre qui vous avez choisi et ce que chaque personne reçoit.
servico-google-familia-1 = Si un plan a été fait, les personnes choisies reçoivent un e-mail de Google à la fin du délai d'inactivité. Elles ont trois mois pour télécharger les données.
servico-google-familia-2 = Sans plan, la famille utilise le formulaire de Google pour le compte d'un utilisateur décédé : fermer le compte, récupérer des fonds restés dessus ou obtenir des données. Google demande l'acte de décès ; le contenu du compte n'est communiqué que sur décision d'un tribunal des États-Unis, et le mot de passe n'est donné à personne.
servico-google-nota = Se connecter au compte avec le mot de passe de ce coffre compte comme une activité et fait repartir le délai d'inactivité. Google peut aussi supprimer les comptes personnels inutilisés depuis deux ans : téléchargez tôt ce qui doit être gardé (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Contact légataire
servico-apple-vida-1 = Sur l'iPhone ou l'iPad, ouvrez Réglages, touchez votre nom et cherchez Contact légataire dans la partie connexion et sécurité (sur le Mac, dans Réglages Système). L'identification à deux facteurs doit être activée et le système à jour.
servico-apple-vida-2 = Choisissez une ou plusieurs personnes de confiance (elles n'ont pas besoin d'un appareil Apple). Pour chacune, Apple crée une clé d'accès : envoyez-la par Messages, ou imprimez-la et remettez-la.
servico-apple-vida-3 = Gardez une copie de la clé d'accès dans ce coffre. Sans la clé et sans l'acte de décès, le contact ne peut pas demander l'accès.
servico-apple-vida-4 = Le contact pourra voir les photos, messages, notes, fichiers, contacts, calendriers et sauvegardes des appareils conservés dans iCloud. Il ne reçoit ni les mots de passe du trousseau iCloud, ni les films, la musique et les livres achetés.
servico-apple-familia-1 = Le contact légataire demande l'accès sur la page Héritage numérique d'Apple (ou dans Contact légataire, dans les réglages d'un appareil Apple), avec la clé d'accès et l'acte de décès. Une fois la demande acceptée, il reçoit un compte spécial pour voir les données pendant trois ans ; ensuite, le compte est supprimé définitivement. L'acceptation retire aussi le verrouillage d'activation des appareils de la personne.
servico-apple-familia-2 = Sans contact légataire, Apple ne communique les données que sur décision de justice. Pour simplement supprimer le compte, la famille peut en faire la demande à Apple avec l'acte de décès.
servico-apple-nota = Le code de l'iPhone et le mot de passe du Mac ne passent pas au contact légataire. Si vous voulez que la famille utilise les appareils et ce qui ne se trouve que dessus, notez ces codes dans ce coffre.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Contact légataire
servico-facebook-vida-1 = Sur Facebook, ouvrez les Paramètres et cherchez Commémoration (aujourd'hui dans l'Espace Comptes, sous Infos personnelles, dans la partie propriété et contrôle du compte). Choisissez un ami Facebook comme contact légataire.
servico-facebook-vida-2 = Décidez si votre contact légataire peut télécharger une copie de ce que vous avez partagé. Si vous préférez, choisissez au même endroit que le compte soit supprimé après votre décès au lieu de devenir un compte de commémoration.
servico-facebook-vida-3 = Le contact légataire n'agit qu'une fois le compte transformé en compte de commémoration : il épingle une publication, change la photo de profil et de couverture et peut demander la suppression du compte. Il ne peut ni se connecter au compte ni lire vos messages.
servico-facebook-familia-1 = Demandez la transformation du compte en compte de commémoration avec le formulaire de Facebook, en joignant une preuve du décès (un avis de décès, un article de presse ou l'acte de décès).
servico-facebook-familia-2 = Pour supprimer le compte à la place, un proche parent ou l'exécuteur testamentaire fait la demande spéciale pour le compte d'une personne décédée, avec l'acte de décès et un document prouvant le lien de parenté ou le pouvoir d'agir pour la succession.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Compte de commémoration (demandé par la famille)
servico-instagram-familia-1 = Demandez la transformation en compte de commémoration avec le formulaire d'Instagram, en joignant une preuve du décès comme un avis de décès ou un article de presse. Le profil reste visible en mémoire de la personne et plus personne ne peut se connecter au compte.
servico-instagram-familia-2 = Un proche parent peut demander la suppression du compte au lieu de la commémoration, avec l'acte de décès et une preuve du lien de parenté (comme l'acte de naissance de la personne) ou de sa qualité de représentant légal.
servico-instagram-nota = Instagram n'a pas de contact légataire et ne remet le compte ni les messages à personne. Notez ici si vous préférez la commémoration ou la suppression ; pour que la famille garde vos photos, téléchargez-en une copie de votre vivant (Espace Comptes, Vos informations et autorisations, Télécharger vos informations).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Héritage numérique de OneDrive
servico-microsoft-vida-1 = Connectez-vous sur onedrive.com avec votre compte Microsoft, ouvrez Paramètres puis Héritage numérique. Invitez un contact de confiance : il lui faut un compte Microsoft, et il doit accepter l'invitation.
servico-microsoft-vida-2 = Une fois l'invitation acceptée, choisissez Obtenir le code et remettez ce code au contact de façon sûre (sur papier, par exemple). Gardez-en une copie dans ce coffre : sans le code, le contact ne peut pas demander l'accès.
servico-microsoft-vida-3 = Après votre décès, le contact aura un accès en lecture seule aux fichiers et photos OneDrive. Les e-mails Outlook n'en font pas partie, et personne ne reçoit le mot de passe du compte.
servico-microsoft-familia-1 = Le contact de confiance ouvre Héritage numérique dans OneDrive, choisit Demander l'accès et saisit le code. Au bout de 72 heures, il obtient un accès en lecture seule aux fichiers et photos OneDrive ; les e-mails Outlook restent exclus.
servico-microsoft-familia-2 = Sans héritage numérique configuré, Microsoft ne remet en général le contenu du compte à personne. En Allemagne, les héritiers peuvent s'adresser au support de Microsoft avec le certificat d'héritier (Erbschein), l'acte de décès et des pièces d'identité ; ailleurs, le contenu n'est communiqué que sur décision de justice, et pas toujours.
servico-microsoft-familia-3 = N'attendez pas : Outlook.com et OneDrive sont gelés après 1 an sans connexion, et leurs e-mails et fichiers sont supprimés peu après ; le compte Microsoft lui-même est fermé après 2 ans. Pour arrêter les prélèvements (Microsoft 365, Xbox Game Pass) quand personne ne peut se connecter, adressez-vous à l'émetteur de la carte ou à la banque.
servico-microsoft-nota = L'héritage numérique ne comprend pas les e-mails Outlook. Si vous voulez que la famille y accède, laissez dans ce coffre le mot de passe du compte et la façon de passer la vérification en deux étapes (application d'authentification ou codes de récupération).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Demande de commémoration ou de fermeture
servico-linkedin-familia-1 = N'importe qui peut signaler le décès avec le formulaire de LinkedIn pour un membre décédé, en indiquant le lien du profil, la date du décès et un avis de décès. Le profil devient alors un profil de commémoration.
servico-linkedin-familia-2 = Seule une personne habilitée à agir pour la succession peut faire fermer le compte, avec un document délivré par un tribunal qui lui en donne le pouvoir (une décision de justice). Les testaments, procurations et pièces d'identité ne sont pas acceptés. Personne ne reçoit l'accès au compte.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Aucune fonction d'héritage numérique
servico-whatsapp-familia-1 = WhatsApp n'a ni fonction d'héritage numérique ni demande pour la famille : il ne donne accès ni au compte ni aux discussions. Celles-ci se trouvent sur le téléphone et dans sa sauvegarde (Google Drive ou iCloud) ; pour les garder, la famille a besoin du téléphone déverrouillé.
servico-whatsapp-familia-2 = Le compte est supprimé de lui-même après environ 120 jours sans connexion. Si la ligne du téléphone est résiliée, le numéro peut être attribué à quelqu'un d'autre : sauvegardez avant ce qui doit être gardé.
servico-whatsapp-nota = Notez dans ce coffre le code de déverrouillage du téléphone et, si la sauvegarde est chiffrée de bout en bout, son mot de passe ou sa clé de 64 chiffres : sans eux, personne ne peut lire les discussions.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Fermeture par la famille
servico-paypal-familia-1 = Seul l'exécuteur testamentaire ou la personne chargée de la succession peut faire la demande. Il envoie à PayPal une page de garde (le titulaire décédé, ses propres coordonnées et la demande de fermeture), l'acte de décès, le document qui le désigne (acte de notoriété établi par un notaire, ou testament), sa pièce d'identité et une lettre indiquant que faire du solde.
servico-paypal-familia-2 = PayPal ne donne accès au compte à personne. Il ferme le compte et verse le solde sur le compte bancaire associé, sur un compte de l'exécuteur testamentaire ou par virement bancaire, selon ce que demande la lettre.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Accès d'urgence
servico-bitwarden-vida-1 = Dans le coffre web de Bitwarden, ouvrez Paramètres puis Accès d'urgence (une fonction des offres payantes, comme Premium). Invitez comme contact de confiance une personne qui a un compte Bitwarden, même gratuit, dans la même région de serveurs que le vôtre.
servico-bitwarden-vida-2 = Choisissez le type d'accès, simple consultation de vos éléments ou prise de contrôle du compte (la personne définit un nouveau mot de passe principal et garde le coffre), et le délai d'attente en jours. La personne accepte l'invitation, puis vous la confirmez.
servico-bitwarden-vida-3 = Quand le contact demande l'accès, Bitwarden vous prévient par e-mail ; si vous ne refusez pas avant la fin du délai d'attente, l'accès est accordé. Seuls les éléments de votre coffre individuel sont concernés, pas ceux des organisations.
servico-bitwarden-familia-1 = Le contact se connecte au coffre web de Bitwarden, va dans Paramètres, Accès d'urgence, et demande l'accès ; après le délai d'attente, il consulte ou reprend le coffre, comme convenu. Sans cet accès, même Bitwarden ne peut pas ouvrir le coffre.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Kit d'urgence
servico-1password-vida-1 = Téléchargez votre kit d'urgence : connectez-vous sur 1Password.com, ouvrez le menu à votre nom et demandez le kit (ou dans les réglages du compte, dans l'application). C'est un PDF avec l'adresse de connexion, votre e-mail et votre clé secrète.
servico-1password-vida-2 = Imprimez le kit, écrivez-y le mot de passe du compte dans l'espace prévu et rangez-le là où la famille le trouvera. Qui détient le kit ouvre tous vos coffres : gardez-le avec le même soin que vos papiers importants.
servico-1password-vida-3 = Si vous changez le mot de passe du compte ou la clé secrète, imprimez un nouveau kit. Notez dans ce coffre où se trouve le kit et, si vous utilisez la double authentification dans 1Password, comment la passer.
servico-1password-familia-1 = Avec le kit d'urgence, la famille se connecte à l'adresse indiquée sur le kit (ou dans l'application 1Password) avec l'e-mail, la clé secrète et le mot de passe du compte. Sans la clé secrète et le mot de passe, même 1Password ne peut pas ouvrir les coffres.
