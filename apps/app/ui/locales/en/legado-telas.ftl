# Vorlen Devevi screen texts in English.
# Title bar, menu, entrance, home, accounts, documents, people, messages,
# family kit, official features, guide, settings, file dialogs and errors.
# One message per line: key = text; { $name } is replaced by its value when shown.
# Seven messages change with a number: one variant per line, the one marked * covers the rest.

## Title bar
tb-cifrado = Vault encrypted on this computer
tb-idioma = Language
tb-trancar = Lock
tb-tema = Light/dark theme
tb-minimizar = Minimize
tb-maximizar = Maximize

## Words used on several screens
fechar = Close
abrir = Open
salvar = Save
salvo = Saved.
cancelar = Cancel
apagar = Delete
editar = Edit
mostrar = Show
esconder = Hide
senha = Password
notas = Notes
onde-mora = Where you live
onde-mora-ajuda = This decides which first steps the guide shows your family.
cartao-n = Card { $n }
cartao-n-dica = Card { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = One more card

## Side menu
nav-secoes = Sections
nav-inicio = Home
nav-inicio-leitura = What they left
nav-inicio-pronto = { $n }% done
nav-contas = Accounts
nav-contas-sub = { $n ->
    [0] None noted yet
    [1] One noted
   *[other] { $n } noted
}
nav-documentos = Documents and assets
nav-documentos-sub = Where the papers are
nav-pessoas = People
nav-pessoas-sub = Who to call, and the guardians
nav-mensagens = Messages and wishes
nav-mensagens-sub = Words for those left behind
nav-kit = Family kit
nav-kit-desatualizado = Copy out of date
nav-kit-cartoes = { $minimo } of { $total } cards
nav-kit-sem = Not made yet
nav-recursos = Official features
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Printable guide
nav-guia-sub = And the first steps
nav-ajustes = Settings
nav-ajustes-sub = Password, name, country
rail-versao = version { $versao } · locks itself after 10 min without use

## Entrance (locked vaults)
ent-trancado = Your vault is locked
ent-abra-com-senha = Open it with your password
ent-mudado-em = changed on { $data }
ent-kit = kit { $kit } ({ $minimo } of { $total })
ent-sem-kit = no family kit
ent-esqueci = I forgot my password
ent-novo-cofre = New vault
ent-para-comecar = To get started
ent-criar-titulo = Organize what your family will need to know
ent-criar-lead = Accounts, passwords, documents, who to call and what to do with each one, all in a vault encrypted on this computer. You decide who can open it.
ent-seu-nome = Your full name
ent-nome-cofre = Vault name (shown without the password)
ent-nome-cofre-ajuda = Don't put anything secret here.
ent-nome-cofre-dica = Legacy of...
ent-senha-min = Password ({ $n }+ characters)
ent-senha-dica = e.g. four words only you would put together
ent-repita = Repeat the password
ent-nem-a-vorlen = Not even Vorlen can open the vault. If you forget the password, only the cards of the family kit can open it. Make the kit right afterwards.
ent-senhas-diferentes = The passwords don't match.
ent-criar = Create the vault
ent-para-familia = For the family
ent-outro-computador = Another computer
ent-abrir-legado = Open a legacy
ent-trazer-cofre = Bring a vault here
ent-abrir-legado-lead = Choose the .legado file and type in the guardians' cards (or the password, if it was left with you). The copy opens read-only.
ent-trazer-lead = Choose the .legado copy you saved and type its password. From then on, the vault is on this computer too.
ent-trocar-arquivo = Choose another file
ent-escolher-arquivo = Choose the .legado file
ent-cartoes = The guardians' cards
ent-cartoes-ajuda = You can type them with or without the dashes. The app checks each card.
ent-ou-senha = Or the password
ent-senha-cofre = Vault password
ent-nova-senha = New password with the cards
ent-nova-senha-lead = Type { $minimo } cards of kit { $kit } and choose a new password. The cards still work.
ent-senha-nova = New password
ent-repita-curto = Repeat
ent-trocar-e-abrir = Change the password and open
ent-meus-cofres = My vaults
ent-link-familia = Open a legacy (family)
ent-link-criar = Create a vault
ent-link-trazer = Bring one from another computer

## Read-only (the family opened it with the cards)
leitura-bar = Opened with the cards, read-only. Nothing in the file is changed. To print everything, use “Printable guide”.

## Home
ini-passo-contas = Note down the accounts
ini-passo-contas-sub = Email, phone, bank, social media, subscriptions. Say what to do with each one.
ini-passo-documentos = Say where the documents are
ini-passo-documentos-sub = Deeds, insurance policies, the will, how to get into the safe deposit box.
ini-passo-pessoas = List who to call
ini-passo-pessoas-sub = Family, lawyer, accountant. And choose the guardians.
ini-passo-recados = Leave a few words
ini-passo-recados-sub = Wishes, messages, what not to do.
ini-passo-kit = Make the family kit
ini-passo-kit-sub = Cards for the guardians, and the encrypted copy in the agreed place.
ini-titulo = What your family will need to know
ini-titulo-leitura = What { $nome } left for you
ini-lead = Without this, a family can spend weeks looking for passwords, accounts and papers. Organize it now, in a vault that opens only with your password or with the cards of the people you choose.
ini-lead-leitura = Start with the wishes and the first steps, then go through the accounts one by one. Bank passwords are not for moving money: that goes through the settling of the estate.
ini-pronto = { $n }% done
ini-revisei = I reviewed it today
ini-ver-kit = See the kit
ini-mais-lembretes = { $n ->
    [1] and one more reminder in the accounts.
   *[other] and { $n } more reminders in the accounts.
}
ini-stat-contas = { $n ->
    [1] account
   *[other] accounts
}
ini-stat-documentos = { $n ->
    [1] document
   *[other] documents
}
ini-stat-pessoas = { $n ->
    [1] person
   *[other] people
}
ini-stat-guardioes = { $n ->
    [1] guardian
   *[other] guardians
}
ini-desejos = Wishes and general notes
ini-nao-testamento = Vorlen Devevi is not a will. Property and money follow the law of the country; use the vault so your family knows what exists and where it is.

## Accounts
con-titulo = Each account, and what your family should do with it
con-titulo-leitura = The accounts and what to do with each one
con-lead = Start with your main email and your phone: with them, your family can recover almost every other account. The password is optional; you can just write where it is.
con-todas = All
con-nenhuma = No accounts noted yet.
con-cuida = handled by: { $nome }
con-senha = Password:
con-acesso = Access:
con-custo = Cost:
con-mostrar = show
con-esconder = hide
con-anotar = Note down an account
con-nova = New account
con-nova-sub = It stays encrypted in the vault. Your family sees it only when they open the vault with the cards.
con-tipo = Type
con-conhecido = Known service (optional)
con-conhecido-ajuda = Brings in the service's official legacy feature.
con-nenhum = None
con-nome-servico = Service name
con-nome-servico-dica = Gmail, Chase, Netflix...
con-login = Login, email or account number
con-senha-campo = Password, or where it is
ajuda-senha = It can be the password itself, or “it's in the password manager”, “in the blue notebook”.
ajuda-senha-cripto = The recovery phrase (12 or 24 words), or where it is. Without it, nobody can recover the coins.
ajuda-senha-celular = The unlock code of the phone and the computer. Without it, your family may lose photos and access to other apps.
ajuda-senha-senhas = The master password, or where the emergency kit is. With it, your family can reach all the others.
ajuda-senha-banco = So your family knows the account exists. Money only comes out through the settling of the estate: don't use the password afterwards.
con-2fa = How to get past two-step verification
con-2fa-ajuda = Which phone gets the code, where the recovery codes are.
con-destino = What to do with the account
con-quem-cuida = Who looks after it
con-ninguem = No one in particular
con-instrucoes = Instructions
con-instrucoes-dica = e.g. download the photos before deleting it; Emily keeps the office website.
con-quanto-custa = How much it costs
con-quanto-custa-dica = $15.99 a month
con-pagina-oficial = Open the official page
con-ja-configurei = I've set it up

## Documents
doc-titulo = Where the important papers are
doc-lead = Nothing needs scanning. Just say what exists and where it is: a drawer, a folder, the lawyer's office, an email with a certain subject. A forgotten life insurance policy is money your family never receives.
doc-nenhum = No documents noted.
doc-anotar = Note down a document
doc-novo = New document
doc-campo-nome = Document or asset
doc-campo-onde = Where it is
doc-sugestao-1 = Will
doc-sugestao-2 = House deed
doc-sugestao-3 = Life insurance policy
doc-sugestao-4 = Retirement account
doc-sugestao-5 = Car title
doc-sugestao-6 = Marriage certificate
doc-sugestao-7 = Safe deposit box key
doc-sugestao-8 = Business agreement

## People
pes-titulo = Who your family should call
pes-lead = Children, spouse, brothers and sisters, lawyer, accountant, business partner. Mark as a guardian each person who will get a card; choose guardians who don't all live together and who get along.
pes-ninguem = No one noted yet.
pes-guardiao = Guardian
pes-anotar = Note down a person
pes-nova = New person
pes-nome = Name
pes-relacao = Relationship
pes-relacao-dica = Daughter, lawyer...
pes-contato = Phone or email
pes-guardiao-check = Guardian: gets a card from the family kit

## Messages and wishes
msg-titulo = What you want them to know
msg-lead = Wishes about the funeral, organ donation, the pets, the photos, letters to each person. A wish is not a will: for property, the will is what counts.
msg-desejos = Wishes and general notes
msg-mensagens = Messages
msg-nenhuma = No messages.
msg-escrever = Write a message
msg-mensagem = Message
msg-para = To
msg-para-todos = For everyone
msg-titulo-campo = Title (optional)
msg-texto = Text

## Family kit
kit-titulo = Who can open the vault when you can't
kit-lead = The vault's key is split into cards, one for each guardian. One card alone opens nothing; together, the number of cards you choose opens the family copy. Nobody needs your password, and no guardian can look inside alone.
kit-novos-titulo = The { $n } cards of kit { $kit }
kit-novos-sub = They are shown only now: the app does not keep the cards. Save them to print, and hand one to each guardian in person.
kit-para = for { $nome }
kit-salvar-cartoes = Save the cards to print
kit-ja-imprimi = I've printed them
kit-estado-titulo = Kit { $kit }: opens with { $minimo } of { $total } cards
kit-feito-em = Made on { $data }.
kit-ultima-copia = Last family copy on { $data }.
kit-sem-copia = There is no family copy yet.
kit-copia-velha = The vault has changed since then: save a new copy.
kit-copia-em-dia = The copy is up to date.
kit-passo-1 = Choose the guardians
kit-passo-1-sub = Mark people as guardians on the People screen.
kit-passo-2 = Make the cards and hand them over in person
kit-passo-2-sub = On paper, kept at home. No photos, emails or messages.
kit-passo-3 = Save the encrypted copy where your family will find it
kit-passo-3-sub = A USB stick in a drawer, a shared cloud folder, or with your lawyer. Without the cards, it does not open.
kit-passo-4 = Changed something? Save the copy again
kit-passo-4-sub = The cards still work. The app tells you when the copy falls behind.
kit-fazer-novo = Make a new kit
kit-montar = Make the kit
kit-salvar-copia = Save the family copy
kit-novo-aviso = From now on, the cards and copies of the old kit will no longer open the vault. Collect the old cards and tear them up.
kit-fazer-cartoes = Make the cards
kit-quantos = How many cards
kit-quantos-abrem = How many open it
kit-sugestao = Suggestion: 3 cards, opens with 2. That way, if a guardian loses their card or is not there, the other two can still open it.
kit-sua-senha = Your password (to confirm)
kit-arquivo-cartoes = Cards of kit { $kit }
kit-cartoes-salvos = Cards saved to { $caminho }. Print them, hand one to each guardian and delete the file.
kit-copia-salva = Copy saved to { $caminho }.

## Official features
rec-titulo = What each service lets you decide during your lifetime
rec-lead = Some services have their own legacy feature, which works even if nobody finds the vault. The others help the family only with the death certificate, sometimes only with a court order.
rec-em-vida-chip = Set up in your lifetime
rec-so-familia = Through the family only
rec-em-vida = During your lifetime
rec-depois = Afterwards, the family
rec-configurar = Set up
rec-pagina-familia = Page for the family

## Guide to print
gui-titulo = Everything on one page, to print or save as a PDF
gui-lead = The country's first steps, who to call, each account and what to do with it, the documents, the wishes and the messages. The guide opens in your browser, and you print it from there.
gui-com-senhas = Include the passwords and codes
gui-com-senhas-aviso = With passwords, the paper is worth as much as the vault: keep it as you would keep cash, and delete the file after printing.
gui-idioma = The guide and the cards come out in { $idioma }, the language chosen at the top of the window.
gui-salvar = Save the guide
gui-primeiros-passos = The family's first steps
gui-orientacoes = General guidance, not legal advice. Talk to a lawyer or a notary in the country.
guia-arquivo = Guide for the family - { $nome }
guia-salvo = Guide saved to { $caminho }.

## Settings
aj-seu-nome = Your name
aj-trocar-senha = Change the password
aj-senha-atual = Current password
aj-senha-nova = New password ({ $n }+)
aj-cartoes-valem = The kit's cards still work.
aj-senha-trocada = Password changed.
aj-trocar = Change
aj-apagar-cofre = Delete this vault from this computer
aj-apagar-titulo = Delete { $rotulo }?
aj-apagar-sub = It is removed from this computer. The copies you have already handed over and the cards are not affected.
aj-sua-senha = Your password

## File dialogs
dlg-escolher-legado = Choose the legacy file
dlg-tipo-legado = Vorlen Devevi vault
dlg-salvar-cartoes = Save the cards to print
dlg-salvar-copia = Save the family copy
dlg-salvar-guia = Save the family guide
dlg-tipo-html = Web page (HTML)

## Errors
err-vazio = The name is missing.
err-nao-existe = We couldn't find that record. It may have been deleted.
err-disco = Could not read or write on this computer ({ $mensagem }).
err-senha-errada = Wrong password. Check Caps Lock and try again.
err-senha-curta = The password needs at least { $minimo } characters. A phrase of 4 words is easy to remember and hard to guess.
err-arquivo-invalido = This file is not a Vorlen Devevi vault ({ $mensagem }).
err-cartao-invalido = A card does not check out: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] This kit opens with { $minimo } cards; none was typed correctly.
    [1] This kit opens with { $minimo } cards; only one was typed correctly.
   *[other] This kit opens with { $minimo } cards; { $recebidos } were typed correctly.
}
err-trancado = The vault was locked. Open it again with the password.
err-so-leitura = This legacy is open read-only.
err-endereco = For your safety, the app only opens the addresses in its own catalog.
err-tela = This screen could not be shown ({ $mensagem }).
err-tela-cofre = Choose another section in the menu, try again or lock the vault.
err-tela-entrada = Try again to list the vaults once more.
tentar-de-novo = Try again
