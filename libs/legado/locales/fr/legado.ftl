# Textes de Vorlen Devevi en français.
# Pays, types de compte, que faire de chaque compte, rappels de l'écran d'accueil, nom du coffre par défaut,
# erreurs et leurs motifs, premières démarches de la famille par pays, guide pour la famille et cartes des gardiens.

## Où vit la personne
pais-br = Brésil
pais-pt = Portugal
pais-es = Espagne
pais-fr = France
pais-de = Allemagne
pais-it = Italie
pais-uk = Royaume-Uni
pais-us = États-Unis
pais-jp = Japon
pais-outro = Autre pays

## Types de compte
categoria-email = E-mail
categoria-celular = Téléphone et ordinateur
categoria-senhas = Gestionnaire de mots de passe
categoria-banco = Banque et carte bancaire
categoria-investimento = Placements, retraite et assurances
categoria-cripto = Cryptomonnaies
categoria-nuvem = Photos et fichiers dans le cloud
categoria-rede = Réseaux sociaux
categoria-assinatura = Abonnements
categoria-compras = Achats et portefeuilles électroniques
categoria-governo = Administration et impôts
categoria-trabalho = Travail et entreprise
categoria-outro = Autres

## Que faire du compte
destino-decidir = Pas encore décidé
destino-memorial = Transformer en compte de commémoration
destino-apagar = Supprimer le compte
destino-transferir = Le transmettre à quelqu'un
destino-baixar = Télécharger les photos et les fichiers, puis supprimer
destino-cancelar = Arrêter les prélèvements
destino-manter = Le laisser tel quel

## Rappels de l'écran d'accueil
aviso-revisar-primeira = Quand vous avez terminé, enregistrez la révision : dans un an, l'application vous rappellera de tout revérifier.
aviso-revisar-de-novo = La dernière révision date du { $data }. Les mots de passe, les comptes et les personnes changent : vérifiez tout à nouveau.
aviso-sem-kit = Personne d'autre que vous ne peut ouvrir le coffre. Préparez le kit familial et remettez les cartes aux gardiens.
aviso-kit-desatualizado = Vous avez modifié le coffre depuis la dernière copie pour la famille. Enregistrez une nouvelle copie à l'endroit convenu (les cartes restent valables).
aviso-cripto = { $servico } : sans la phrase de récupération ou l'indication de l'endroit où elle se trouve, la famille ne pourra pas récupérer les cryptomonnaies. Personne ne peut la réinitialiser.
aviso-sem-destino = { $servico } : indiquez ce que la famille doit faire de ce compte.
aviso-recurso-oficial = { $servico } : le service propose lui-même une fonction prévue pour cela ({ $recurso }). Configurez-la, puis indiquez-le ici.

## Nom du coffre quand la personne n'en choisit pas
rotulo-padrao = Héritage numérique de { $nome }

## Erreurs
erro-vazio = champ non rempli
erro-nao-existe = introuvable : { $id }
erro-disco = lecture ou écriture impossible : { $mensagem }
erro-senha-errada = mot de passe incorrect (ou le fichier a été modifié)
erro-senha-curta = le mot de passe doit comporter au moins { $minimo } caractères
erro-arquivo-invalido = le fichier n'est pas un coffre Vorlen Devevi : { $mensagem }
erro-cartao-invalido = carte non valide : { $mensagem }
erro-poucos-cartoes = ce kit s'ouvre avec { $minimo } cartes ; nombre de cartes saisies : { $recebidos }
erro-trancado = le coffre est verrouillé
erro-so-leitura = ouvert en lecture seule
erro-endereco-nao-permitido = adresse hors du catalogue : { $url }
erro-nao-e-pagina = ce n'est pas une page de l'application : { $caminho }

## Pourquoi un fichier ou une carte ne convient pas (apparaît dans les erreurs ci-dessus)
motivo-chave-tamanho = clé de taille incorrecte
motivo-sem-kit = ce coffre n'a pas de kit de cartes ; il ne s'ouvre qu'avec le mot de passe
motivo-outro-kit = la carte { $cartao } appartient au kit { $kit_cartao }, et ce coffre au kit { $kit }
motivo-kit-refeito = les cartes n'ouvrent pas cette copie (le kit a-t-il été refait depuis ?)
motivo-formato = format inconnu
motivo-cofre-cheio = le coffre ne peut pas contenir plus d'enregistrements
motivo-edicao-maxima = le coffre a atteint son dernier numéro d'édition et ne peut plus être enregistré
motivo-versao-nova = le fichier provient d'une version plus récente de Vorlen Devevi ; mettez l'application à jour
motivo-parametros = paramètres du mot de passe inattendus
motivo-nonce = nonce de taille incorrecte
motivo-quantos = choisissez de 2 à { $max } cartes et un minimum compris entre 2 et le total
motivo-kits-diferentes = les cartes proviennent de kits différents
motivo-tamanho-cartao = une carte compte 66 lettres et chiffres ; celle-ci en a { $n }
motivo-caractere = il y a un caractère qui n'existe pas sur les cartes (U?)
motivo-incompleto = carte incomplète
motivo-conferencia = le contrôle ne correspond pas : vérifiez que chaque groupe a été bien saisi
motivo-cartao-versao = carte d'une version plus récente de l'application
motivo-mal-formado = carte mal formée
motivo-cofre-grande = le coffre deviendrait trop volumineux pour être rouvert ; raccourcissez ou supprimez un texte long
motivo-pasta-dos-cofres = ce dossier est celui des coffres de l'application ; choisissez un autre dossier
motivo-cartoes-do-kit = la page attend les { $total } cartes du kit, dans l'ordre ; elle en a reçu { $n }
motivo-cartao-longo = une carte compte au plus { $max } caractères
motivo-nome-longo = le nom d'un gardien compte au plus { $max } caractères
motivo-cartao-fora-de-ordem = la carte { $cartao } est à la place de la carte { $n }
motivo-argumentos-longos = ce texte est trop long ; la limite est de { $max } Mo

## Premières démarches de la famille, par pays (indications générales, pas un conseil juridique)
passo-br-1 = Obtenez l'acte de décès auprès du cartório de registro civil (les pompes funèbres se chargent souvent de la déclaration). Demandez plusieurs copies : les banques, les assureurs et d'autres services en réclament.
passo-br-2 = Cherchez s'il existe un testament : le Colégio Notarial do Brasil (CENSEC) indique si la personne a fait un testament dans un cartório.
passo-br-3 = L'inventaire doit être ouvert dans les 2 mois qui suivent le décès (art. 611 du Code de procédure civile). Il peut se faire dans un cartório lorsque les héritiers sont d'accord, majeurs et capables. Consultez un avocat.
passo-br-4 = Prévenez les banques, l'employeur, l'INSS et les assurances santé. N'utilisez pas les mots de passe de ce guide pour toucher aux comptes bancaires : l'argent et les biens passent par l'inventaire.
passo-pt-1 = Demandez l'acte de décès (il est enregistré dans une conservatória, généralement par les pompes funèbres). Demandez plusieurs copies.
passo-pt-2 = Cherchez s'il existe un testament et faites établir la dévolution successorale (habilitação de herdeiros) auprès d'une conservatória, d'un notaire ou du Balcão Heranças.
passo-pt-3 = Déclarez le décès aux Finanças (Imposto do Selo) avant la fin du 3e mois qui suit le décès.
passo-pt-4 = Prévenez les banques, la Segurança Social et les assureurs. N'utilisez pas les mots de passe de ce guide pour faire des opérations sur les comptes bancaires.
passo-es-1 = Demandez l'acte de décès au Registro Civil. Demandez plusieurs copies.
passo-es-2 = Au bout de 15 jours ouvrables, demandez le certificat de dernières volontés et celui des assurances vie (Ministerio de Justicia).
passo-es-3 = L'impôt sur les successions se déclare dans les 6 mois. Consultez un notaire ou un avocat.
passo-es-4 = Prévenez les banques et les assureurs. N'utilisez pas les mots de passe de ce guide pour faire des opérations sur les comptes bancaires.
passo-fr-1 = Demandez l'acte de décès à la mairie, en plusieurs exemplaires.
passo-fr-2 = Contactez un notaire : il recherche le testament et organise la succession.
passo-fr-3 = Prévenez les banques, les caisses de retraite et les assureurs. N'utilisez pas les mots de passe de ce guide pour des opérations bancaires.
passo-de-1 = Demandez l'acte de décès au bureau d'état civil (Standesamt), en plusieurs exemplaires.
passo-de-2 = Le testament doit être remis au tribunal des successions (Nachlassgericht) ; pour le certificat d'héritier (Erbschein), un notaire peut vous aider.
passo-de-3 = Prévenez les banques, la caisse de retraite (Rentenversicherung) et les assureurs. N'utilisez pas les mots de passe de ce guide pour des opérations bancaires.
passo-it-1 = Demandez l'acte de décès à la mairie (Comune), en plusieurs exemplaires.
passo-it-2 = Un notaire vérifie s'il existe un testament ; la déclaration de succession doit être déposée dans les 12 mois.
passo-it-3 = Prévenez les banques, l'INPS et les assureurs. N'utilisez pas les mots de passe de ce guide pour des opérations bancaires.
passo-uk-1 = Déclarez le décès (en général dans les 5 jours en Angleterre et au pays de Galles, 8 en Écosse) et demandez plusieurs copies de l'acte de décès.
passo-uk-2 = Utilisez le service Tell Us Once pour prévenir les administrations en une seule démarche.
passo-uk-3 = L'exécuteur testamentaire peut avoir besoin du probate (confirmation, en Écosse) avant de toucher à l'argent et aux biens. N'utilisez pas les mots de passe de ce guide pour déplacer de l'argent.
passo-us-1 = Demandez aux pompes funèbres plusieurs copies certifiées de l'acte de décès.
passo-us-2 = Retrouvez le testament et l'exécuteur testamentaire (executor) qu'il désigne ; la succession peut devoir passer par le probate devant le tribunal de l'État.
passo-us-3 = Prévenez la Social Security, les banques, les employeurs et les assureurs. N'utilisez pas les mots de passe de ce guide pour déplacer de l'argent : c'est le rôle de l'exécuteur testamentaire.
passo-jp-1 = La déclaration de décès se fait à la mairie dans les 7 jours ; rassemblez le registre familial (koseki) et les autres documents.
passo-jp-2 = La renonciation à la succession ou l'acceptation à concurrence de l'actif net se font en principe dans les 3 mois, et la déclaration de l'impôt sur les successions dans les 10 mois. Consultez un clerc judiciaire (shihō shoshi) ou un comptable.
passo-jp-3 = Prévenez les banques et les assureurs. N'utilisez pas les mots de passe de ce guide pour toucher aux comptes bancaires.
passo-outro-1 = Demandez l'acte de décès en plusieurs exemplaires.
passo-outro-2 = Cherchez s'il existe un testament et qui peut s'occuper des biens, avec un avocat ou un notaire du pays.
passo-outro-3 = Prévenez les banques et les assureurs. N'utilisez pas les mots de passe de ce guide pour faire des opérations sur les comptes bancaires.
passo-depois = Ensuite, reprenez les comptes de ce guide un par un : arrêtez les prélèvements, téléchargez ce qui doit être conservé et demandez la commémoration ou la suppression par la voie officielle de chaque service.

## Guide pour la famille (page à imprimer)
guia-sem-nome = (sans nom)
guia-titulo-pagina = Guide pour la famille · { $nome } · { $data }
guia-titulo = Guide pour la famille de { $nome }
guia-sub = { $app } · préparé par { $nome } · mis à jour le { $data }
guia-aviso-1 = Ce guide rassemble ce que la personne a noté pour aider sa famille.
guia-aviso-nao-testamento = Ce n'est pas un testament
guia-aviso-2 = et il ne remplace ni un avocat ni un notaire : les biens et l'argent relèvent de la loi du pays.
guia-aviso-senhas = Contient des mots de passe.
guia-aviso-senhas-2 = Conservez-le sur papier, en lieu sûr, et n'en envoyez ni photo ni copie par message.
guia-primeiros-passos = Premières démarches ({ $pais })
guia-desejos = Souhaits et consignes
guia-quem-chamar = Qui appeler
guia-col-nome = Nom
guia-col-relacao = Lien
guia-col-contato = Coordonnées
guia-col-notas = Notes
guia-tem-cartao = détient une carte du kit
guia-contas = Les comptes et ce qu'il faut faire de chacun
guia-col-servico = Service
guia-col-o-que-fazer = Que faire
guia-col-detalhes = Détails
guia-login = Identifiant
guia-senha = Mot de passe
guia-acesso = Accès et récupération
guia-custo = Coût
guia-cuida = confié à { $nome }
guia-cobrancas = Prélèvements à arrêter
guia-cobrancas-fatura = Vérifiez aussi les relevés de carte bancaire des derniers mois : on y voit les abonnements oubliés ici.
guia-documentos = Les documents et où ils se trouvent
guia-col-documento = Document
guia-col-onde = Emplacement
guia-mensagens = Messages
guia-para-todos = Pour tous
guia-como-abrir = Comment ouvrir le coffre complet
guia-arquivo-cifrado = Toutes les notes se trouvent dans un fichier chiffré de Vorlen Devevi (dont le nom se termine par .legado).
guia-abre-com-cartoes = Il s'ouvre avec { $minimo } des { $total } cartes du kit { $kit }, que détiennent les gardiens de la liste ci-dessus.
guia-abre-com-senha = Il s'ouvre avec le mot de passe de la personne.
guia-instale = Pour l'ouvrir, installez Vorlen Devevi depuis { $site } et choisissez « Ouvrir un héritage numérique ».
guia-gerado = Généré par { $app } le { $data }. L'application n'envoie rien à personne ; ce fichier a été enregistré par la personne elle-même.

## Cartes des gardiens (page à imprimer, une carte par feuille)
cartoes-titulo-pagina = Cartes du kit { $kit } · { $rotulo }
cartoes-titulo = Carte { $n } sur { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · s'ouvre avec { $minimo } cartes · créé le { $data }
cartoes-para = pour { $nome }
cartoes-passo-1 = Conservez cette carte sur papier, en lieu sûr. Ne la prenez pas en photo, ne l'envoyez pas par message et ne la gardez pas dans vos e-mails.
cartoes-passo-2 = Seule, elle n'ouvre rien. Avec { $minimo } cartes du même kit et le fichier .legado, la famille ouvre les notes de { $rotulo }.
cartoes-passo-3 = Le moment venu, installez Vorlen Devevi depuis { $site }, choisissez « Ouvrir un héritage numérique », sélectionnez le fichier .legado et saisissez les cartes.
cartoes-passo-4 = Si vous recevez une nouvelle carte de ce même coffre, déchirez celle-ci.
