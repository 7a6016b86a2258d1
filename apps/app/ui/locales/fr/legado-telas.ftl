# Textes des écrans de Vorlen Devevi en français.
# Barre du haut, menu, entrée, accueil, comptes, documents, personnes, messages,
# kit familial, fonctions officielles, guide, réglages, fenêtres de fichiers et erreurs.
# Un message par ligne : clé = texte ; { $nom } est remplacé par sa valeur à l'affichage.
# Sept messages changent selon un nombre : une variante par ligne, celle marquée d'un * vaut pour les autres.

## Barre du haut
tb-cifrado = Coffre chiffré sur cet ordinateur
tb-idioma = Langue
tb-trancar = Verrouiller
tb-tema = Thème clair/sombre
tb-minimizar = Réduire
tb-maximizar = Agrandir

## Mots utilisés sur plusieurs écrans
fechar = Fermer
abrir = Ouvrir
salvar = Enregistrer
salvo = Enregistré.
cancelar = Annuler
apagar = Supprimer
editar = Modifier
mostrar = Afficher
esconder = Masquer
senha = Mot de passe
notas = Notes
onde-mora = Où vous habitez
onde-mora-ajuda = Détermine les premières démarches que le guide montre à votre famille.
cartao-n = Carte { $n }
cartao-n-dica = Carte { $n } : XXXXXX-XXXXXX-...
mais-um-cartao = Une carte de plus

## Menu latéral
nav-secoes = Rubriques
nav-inicio = Accueil
nav-inicio-leitura = Ce que la personne a laissé
nav-inicio-pronto = Prêt à { $n } %
nav-contas = Comptes
nav-contas-sub = { $n ->
    [0] Aucun noté
    [1] Un noté
   *[other] { $n } notés
}
nav-documentos = Documents et biens
nav-documentos-sub = Où sont les papiers
nav-pessoas = Personnes
nav-pessoas-sub = Qui appeler, et les gardiens
nav-mensagens = Messages et souhaits
nav-mensagens-sub = Pour ceux qui restent
nav-kit = Kit familial
nav-kit-desatualizado = Copie pas à jour
nav-kit-cartoes = { $minimo } cartes sur { $total }
nav-kit-sem = Pas encore préparé
nav-recursos = Fonctions officielles
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Guide à imprimer
nav-guia-sub = Et les premières démarches
nav-ajustes = Réglages
nav-ajustes-sub = Mot de passe, nom et pays
rail-versao = version { $versao } · se verrouille seul après 10 min d'inactivité

## Entrée (coffres verrouillés)
ent-trancado = Votre coffre est verrouillé
ent-abra-com-senha = Ouvrez-le avec votre mot de passe
ent-mudado-em = modifié le { $data }
ent-kit = kit { $kit } ({ $minimo } sur { $total })
ent-sem-kit = sans kit familial
ent-esqueci = J'ai oublié le mot de passe
ent-novo-cofre = Nouveau coffre
ent-para-comecar = Pour commencer
ent-criar-titulo = Rassemblez ce que votre famille aura besoin de savoir
ent-criar-lead = Comptes, mots de passe, documents, qui appeler et que faire de chaque chose, le tout dans un coffre chiffré sur cet ordinateur. C'est vous qui décidez qui peut l'ouvrir.
ent-seu-nome = Vos nom et prénom
ent-nome-cofre = Nom du coffre (visible sans le mot de passe)
ent-nome-cofre-ajuda = N'écrivez rien de secret ici.
ent-nome-cofre-dica = Héritage numérique de...
ent-senha-min = Mot de passe ({ $n } caractères ou plus)
ent-senha-dica = ex. : quatre mots que personne d'autre n'associerait
ent-repita = Répétez le mot de passe
ent-nem-a-vorlen = Même Vorlen ne peut pas ouvrir le coffre. Si vous oubliez le mot de passe, seules les cartes du kit familial peuvent l'ouvrir. Préparez le kit juste après.
ent-senhas-diferentes = Les mots de passe ne sont pas identiques.
ent-criar = Créer le coffre
ent-para-familia = Pour la famille
ent-outro-computador = Un autre ordinateur
ent-abrir-legado = Ouvrir un héritage numérique
ent-trazer-cofre = Importer un coffre
ent-abrir-legado-lead = Choisissez le fichier .legado et saisissez les cartes des gardiens (ou le mot de passe, s'il vous a été confié). La copie s'ouvre en lecture seule.
ent-trazer-lead = Choisissez la copie .legado que vous avez enregistrée et saisissez le mot de passe. Le coffre sera ensuite aussi sur cet ordinateur.
ent-trocar-arquivo = Changer de fichier
ent-escolher-arquivo = Choisir le fichier .legado
ent-cartoes = Cartes des gardiens
ent-cartoes-ajuda = Vous pouvez les saisir avec ou sans les tirets. L'application vérifie chaque carte.
ent-ou-senha = Ou le mot de passe
ent-senha-cofre = Mot de passe du coffre
ent-nova-senha = Nouveau mot de passe avec les cartes
ent-nova-senha-lead = Saisissez { $minimo } cartes du kit { $kit } et choisissez un nouveau mot de passe. Les cartes restent valables.
ent-senha-nova = Nouveau mot de passe
ent-repita-curto = Répétez
ent-trocar-e-abrir = Changer le mot de passe et ouvrir
ent-meus-cofres = Mes coffres
ent-link-familia = Ouvrir un héritage numérique (famille)
ent-link-criar = Créer un coffre
ent-link-trazer = Importer depuis un autre ordinateur

## Lecture seule (la famille l'a ouvert avec les cartes)
leitura-bar = Ouvert avec les cartes, en lecture seule. Rien n'est modifié dans le fichier. Pour tout imprimer, utilisez « Guide à imprimer ».

## Accueil
ini-passo-contas = Notez les comptes
ini-passo-contas-sub = E-mail, téléphone, banque, réseaux sociaux, abonnements. Dites que faire de chacun.
ini-passo-documentos = Dites où sont les documents
ini-passo-documentos-sub = Titres de propriété, contrats d'assurance, testament, accès au coffre-fort de la banque.
ini-passo-pessoas = Dites qui appeler
ini-passo-pessoas-sub = Famille, notaire, comptable. Et choisissez les gardiens.
ini-passo-recados = Laissez quelques mots
ini-passo-recados-sub = Souhaits, messages, ce qu'il ne faut pas faire.
ini-passo-kit = Préparez le kit familial
ini-passo-kit-sub = Des cartes pour les gardiens, et la copie chiffrée à l'endroit convenu.
ini-titulo = Ce que votre famille aura besoin de savoir
ini-titulo-leitura = Ce que { $nome } vous a laissé
ini-lead = Sans cela, une famille passe des semaines à chercher mots de passe, comptes et papiers. Rassemblez tout maintenant, dans un coffre qui ne s'ouvre qu'avec votre mot de passe ou avec les cartes des personnes que vous choisissez.
ini-lead-leitura = Commencez par les souhaits et les premières démarches, puis reprenez les comptes un par un. Les mots de passe bancaires ne servent pas à déplacer de l'argent : cela passe par la succession, chez le notaire.
ini-pronto = Prêt à { $n } %
ini-revisei = Revu aujourd'hui
ini-ver-kit = Voir le kit
ini-mais-lembretes = { $n ->
    [1] et encore un rappel dans les comptes.
   *[other] et encore { $n } rappels dans les comptes.
}
ini-stat-contas = { $n ->
    [1] compte
   *[other] comptes
}
ini-stat-documentos = { $n ->
    [1] document
   *[other] documents
}
ini-stat-pessoas = { $n ->
    [1] personne
   *[other] personnes
}
ini-stat-guardioes = { $n ->
    [1] gardien
   *[other] gardiens
}
ini-desejos = Souhaits et consignes
ini-nao-testamento = Vorlen Devevi n'est pas un testament. Les biens et l'argent relèvent de la loi du pays ; le coffre sert à ce que votre famille sache ce qui existe et où cela se trouve.

## Comptes
con-titulo = Chaque compte, et ce que votre famille doit en faire
con-titulo-leitura = Les comptes et ce qu'il faut faire de chacun
con-lead = Commencez par l'e-mail principal et le téléphone : avec eux, la famille récupère presque tous les autres comptes. Le mot de passe est facultatif ; vous pouvez simplement écrire où il se trouve.
con-todas = Tous
con-nenhuma = Aucun compte noté pour l'instant.
con-cuida = confié à { $nome }
con-senha = Mot de passe :
con-acesso = Accès :
con-custo = Coût :
con-mostrar = afficher
con-esconder = masquer
con-anotar = Noter un compte
con-nova = Nouveau compte
con-nova-sub = Il reste chiffré dans le coffre. La famille ne le voit qu'en ouvrant le coffre avec les cartes.
con-tipo = Type
con-conhecido = Service connu (facultatif)
con-conhecido-ajuda = Ajoute la fonction officielle d'héritage numérique du service.
con-nenhum = Aucun
con-nome-servico = Nom du service
con-nome-servico-dica = Gmail, Crédit Agricole, Netflix...
con-login = Identifiant, e-mail ou numéro de compte
con-senha-campo = Mot de passe, ou où il se trouve
ajuda-senha = Ce peut être le mot de passe ou « dans le gestionnaire de mots de passe », « dans le carnet bleu ».
ajuda-senha-cripto = La phrase de récupération (12 ou 24 mots) ou l'endroit où elle se trouve. Sans elle, personne ne récupère les cryptomonnaies.
ajuda-senha-celular = Le code de déverrouillage du téléphone et de l'ordinateur. Sans lui, la famille peut perdre des photos et l'accès à d'autres applications.
ajuda-senha-senhas = Le mot de passe principal, ou l'endroit où se trouve le kit d'urgence. Avec lui, la famille accède à tous les autres.
ajuda-senha-banco = Pour que la famille sache que le compte existe. L'argent ne sort que par la succession : n'utilisez pas le mot de passe ensuite.
con-2fa = Comment passer la validation en deux étapes
con-2fa-ajuda = Quel téléphone reçoit le code, où sont les codes de secours.
con-destino = Que faire du compte
con-quem-cuida = Qui s'en occupe
con-ninguem = Personne en particulier
con-instrucoes = Consignes
con-instrucoes-dica = ex. : télécharger les photos avant de supprimer le compte ; le site du cabinet revient à Camille.
con-quanto-custa = Combien ça coûte
con-quanto-custa-dica = 9,99 € par mois
con-pagina-oficial = Ouvrir la page officielle
con-ja-configurei = C'est configuré

## Documents
doc-titulo = Où sont les papiers importants
doc-lead = Inutile de tout scanner. Dites ce qui existe et où cela se trouve : un tiroir, un classeur, chez le notaire, un e-mail avec tel objet. Une assurance vie oubliée, c'est de l'argent que la famille ne touchera jamais.
doc-nenhum = Aucun document noté.
doc-anotar = Noter un document
doc-novo = Nouveau document
doc-campo-nome = Document ou bien
doc-campo-onde = Où il se trouve
doc-sugestao-1 = Testament
doc-sugestao-2 = Acte de propriété de la maison
doc-sugestao-3 = Contrat d'assurance vie
doc-sugestao-4 = Plan d'épargne retraite
doc-sugestao-5 = Carte grise de la voiture
doc-sugestao-6 = Livret de famille
doc-sugestao-7 = Clé du coffre-fort à la banque
doc-sugestao-8 = Statuts de la société

## Personnes
pes-titulo = Qui votre famille doit appeler
pes-lead = Enfants, conjoint, frères et sœurs, notaire, comptable, associé. Cochez « gardien » pour chaque personne qui recevra une carte ; choisissez des gardiens qui ne vivent pas tous ensemble et qui s'entendent bien.
pes-ninguem = Personne n'est encore noté.
pes-guardiao = Gardien
pes-anotar = Noter une personne
pes-nova = Nouvelle personne
pes-nome = Nom
pes-relacao = Lien
pes-relacao-dica = Fille, notaire...
pes-contato = Téléphone ou e-mail
pes-guardiao-check = Gardien : reçoit une carte du kit familial

## Messages et souhaits
msg-titulo = Ce que vous voulez qu'ils sachent
msg-lead = Souhaits pour les obsèques, don d'organes, les animaux, les photos, lettres à chacun. Un souhait n'est pas un testament : pour les biens, c'est le testament qui compte.
msg-desejos = Souhaits et consignes générales
msg-mensagens = Messages
msg-nenhuma = Aucun message.
msg-escrever = Écrire un message
msg-mensagem = Message
msg-para = Pour
msg-para-todos = Pour tous
msg-titulo-campo = Titre (facultatif)
msg-texto = Texte

## Kit familial
kit-titulo = Qui peut ouvrir le coffre quand vous ne le pourrez plus
kit-lead = La clé du coffre est partagée en cartes, une par gardien. Une carte seule n'ouvre rien ; réunies, les cartes dont vous fixez le nombre ouvrent la copie pour la famille. Personne n'a besoin de votre mot de passe, et aucun gardien ne peut regarder seul à l'intérieur.
kit-novos-titulo = Les { $n } cartes du kit { $kit }
kit-novos-sub = Elles ne s'affichent que maintenant : l'application ne garde pas les cartes. Enregistrez-les pour les imprimer et remettez-en une à chaque gardien, en main propre.
kit-para = pour { $nome }
kit-salvar-cartoes = Enregistrer les cartes à imprimer
kit-ja-imprimi = Je les ai imprimées
kit-estado-titulo = Kit { $kit } : s'ouvre avec { $minimo } cartes sur { $total }
kit-feito-em = Créé le { $data }.
kit-ultima-copia = Dernière copie pour la famille le { $data }.
kit-sem-copia = Pas encore de copie pour la famille.
kit-copia-velha = Le coffre a changé depuis : enregistrez une nouvelle copie.
kit-copia-em-dia = La copie est à jour.
kit-passo-1 = Choisissez les gardiens
kit-passo-1-sub = Cochez « gardien » pour ces personnes dans l'écran Personnes.
kit-passo-2 = Faites les cartes et remettez-les en main propre
kit-passo-2-sub = Sur papier, gardées à la maison. Pas de photo, pas d'e-mail, pas de message.
kit-passo-3 = Enregistrez la copie chiffrée là où la famille la trouvera
kit-passo-3-sub = Une clé USB dans un tiroir, un dossier partagé dans le cloud ou chez le notaire. Sans les cartes, elle ne s'ouvre pas.
kit-passo-4 = Quelque chose a changé ? Enregistrez de nouveau la copie
kit-passo-4-sub = Les cartes restent valables. L'application vous prévient quand la copie n'est plus à jour.
kit-fazer-novo = Faire un nouveau kit
kit-montar = Préparer le kit
kit-salvar-copia = Enregistrer la copie pour la famille
kit-novo-aviso = Désormais, les cartes et les copies de l'ancien kit n'ouvriront plus le coffre. Récupérez les anciennes cartes et déchirez-les.
kit-fazer-cartoes = Faire les cartes
kit-quantos = Combien de cartes
kit-quantos-abrem = Combien pour ouvrir
kit-sugestao = Suggestion : 3 cartes, ouverture avec 2. Ainsi, si un gardien perd sa carte ou n'est pas là, les deux autres peuvent encore ouvrir.
kit-sua-senha = Votre mot de passe (pour confirmer)
kit-arquivo-cartoes = Cartes du kit { $kit }
kit-cartoes-salvos = Cartes enregistrées dans { $caminho }. Imprimez-les, remettez-en une à chaque gardien et supprimez le fichier.
kit-copia-salva = Copie enregistrée dans { $caminho }.

## Fonctions officielles
rec-titulo = Ce que chaque service vous laisse décider de votre vivant
rec-lead = Certains services ont leur propre fonction d'héritage numérique, qui marche même si personne ne trouve le coffre. Les autres ne répondent à la famille qu'avec l'acte de décès, parfois seulement sur décision de justice.
rec-em-vida-chip = À configurer de votre vivant
rec-so-familia = Seulement par la famille
rec-em-vida = De votre vivant
rec-depois = Ensuite, la famille
rec-configurar = Configurer
rec-pagina-familia = Page pour la famille

## Guide à imprimer
gui-titulo = Tout sur une page, à imprimer ou à enregistrer en PDF
gui-lead = Les premières démarches du pays, qui appeler, chaque compte et ce qu'il faut en faire, les documents, les souhaits et les messages. Le guide s'ouvre dans le navigateur et s'imprime de là.
gui-com-senhas = Inclure les mots de passe et les codes
gui-com-senhas-aviso = Avec les mots de passe, la feuille vaut autant que le coffre : gardez-la comme de l'argent liquide et supprimez le fichier après l'impression.
gui-idioma = Le guide et les cartes sont rédigés dans la langue choisie en haut de la fenêtre : { $idioma }.
gui-salvar = Enregistrer le guide
gui-primeiros-passos = Premières démarches de la famille
gui-orientacoes = Indications générales, pas un conseil juridique. Adressez-vous à un avocat ou à un notaire du pays.
guia-arquivo = Guide pour la famille - { $nome }
guia-salvo = Guide enregistré dans { $caminho }.

## Réglages
aj-seu-nome = Votre nom
aj-trocar-senha = Changer le mot de passe
aj-senha-atual = Mot de passe actuel
aj-senha-nova = Nouveau mot de passe ({ $n } ou plus)
aj-cartoes-valem = Les cartes du kit restent valables.
aj-senha-trocada = Mot de passe changé.
aj-trocar = Changer
aj-apagar-cofre = Supprimer ce coffre de cet ordinateur
aj-apagar-titulo = Supprimer { $rotulo } ?
aj-apagar-sub = Il disparaît de cet ordinateur. Les copies déjà remises et les cartes ne sont pas touchées.
aj-sua-senha = Votre mot de passe

## Fenêtres de choix de fichier
dlg-escolher-legado = Choisissez le fichier .legado
dlg-tipo-legado = Coffre Vorlen Devevi
dlg-salvar-cartoes = Enregistrer les cartes à imprimer
dlg-salvar-copia = Enregistrer la copie pour la famille
dlg-salvar-guia = Enregistrer le guide pour la famille
dlg-tipo-html = Page (HTML)

## Erreurs
err-vazio = Le nom n'est pas rempli.
err-nao-existe = Cet élément est introuvable. Il a peut-être été supprimé.
err-disco = Impossible de lire ou d'écrire sur cet ordinateur ({ $mensagem }).
err-senha-errada = Mot de passe incorrect. Vérifiez la touche Verr. Maj et réessayez.
err-senha-curta = Le mot de passe doit comporter au moins { $minimo } caractères. Une phrase de 4 mots est facile à retenir et difficile à deviner.
err-arquivo-invalido = Ce fichier n'est pas un coffre Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Une carte ne correspond pas : { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Ce kit s'ouvre avec { $minimo } cartes ; aucune n'a été saisie correctement.
    [1] Ce kit s'ouvre avec { $minimo } cartes ; une seule a été saisie correctement.
   *[other] Ce kit s'ouvre avec { $minimo } cartes ; { $recebidos } ont été saisies correctement.
}
err-trancado = Le coffre a été verrouillé. Ouvrez-le de nouveau avec le mot de passe.
err-so-leitura = Cette copie est ouverte en lecture seule.
err-endereco = Par sécurité, l'application n'ouvre que les adresses de son propre catalogue.
err-tela = Impossible d'afficher cet écran ({ $mensagem }).
err-tela-cofre = Choisissez une autre rubrique dans le menu, réessayez ou verrouillez le coffre.
err-tela-entrada = Réessayez pour afficher de nouveau la liste des coffres.
tentar-de-novo = Réessayer
