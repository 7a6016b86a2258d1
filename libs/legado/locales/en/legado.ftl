# Vorlen Devevi texts in English.
# Countries, account types, reminders, errors, the family's first steps,
# the family guide and the guardian cards.
# One message per line: key = text; { $name } is replaced by its value when shown.

## Where the person lives
pais-br = Brazil
pais-pt = Portugal
pais-es = Spain
pais-fr = France
pais-de = Germany
pais-it = Italy
pais-uk = United Kingdom
pais-us = United States
pais-jp = Japan
pais-outro = Another country

## Account types
categoria-email = Email
categoria-celular = Phone and computer
categoria-senhas = Password manager
categoria-banco = Bank and card
categoria-investimento = Investments, pensions and insurance
categoria-cripto = Cryptocurrency
categoria-nuvem = Photos and files in the cloud
categoria-rede = Social media
categoria-assinatura = Subscriptions
categoria-compras = Shopping and wallets
categoria-governo = Government and taxes
categoria-trabalho = Work and business
categoria-outro = Other

## What to do with the account
destino-decidir = Not decided yet
destino-memorial = Turn into a memorial
destino-apagar = Delete the account
destino-transferir = Hand over to someone
destino-baixar = Download the photos and files, then delete
destino-cancelar = Cancel the payments
destino-manter = Keep as it is

## Home screen reminders
aviso-revisar-primeira = When you finish, mark the review: the app will remind you to check everything again in a year.
aviso-revisar-de-novo = The last review was on { $data }. Passwords, accounts and people change: check everything again.
aviso-sem-kit = Nobody but you can open the vault. Make the family kit and give the cards to the guardians.
aviso-kit-desatualizado = You changed the vault after the last family copy. Save a new copy in the agreed place (the cards still work).
aviso-cripto = { $servico }: without the recovery phrase, or a note of where it is, the family cannot recover the coins. Nobody can reset it.
aviso-sem-destino = { $servico }: say what the family should do with this account.
aviso-recurso-oficial = { $servico }: the service has its own feature for this ({ $recurso }). Set it up and mark it here.

## Vault name when the person does not choose one
rotulo-padrao = Legacy of { $nome }

## Errors
erro-vazio = this needs to be filled in
erro-nao-existe = not found: { $id }
erro-disco = could not read or write: { $mensagem }
erro-senha-errada = wrong password (or the file was changed)
erro-senha-curta = the password needs at least { $minimo } characters
erro-arquivo-invalido = the file is not a Vorlen Devevi vault: { $mensagem }
erro-cartao-invalido = invalid card: { $mensagem }
erro-poucos-cartoes = this kit opens with { $minimo } cards; { $recebidos } were typed
erro-trancado = the vault is locked
erro-so-leitura = opened read-only
erro-endereco-nao-permitido = address not in the catalogue: { $url }
erro-nao-e-pagina = not one of the app's pages: { $caminho }

## Why a file or a card does not work (shown inside the errors above)
motivo-chave-tamanho = key of the wrong size
motivo-sem-kit = this vault has no card kit; it opens only with the password
motivo-outro-kit = card { $cartao } belongs to kit { $kit_cartao }, and this vault belongs to kit { $kit }
motivo-kit-refeito = the cards do not open this copy (was the kit made again after it?)
motivo-formato = unknown format
motivo-cofre-cheio = the vault cannot hold more records
motivo-edicao-maxima = the vault has reached its last edition number and cannot be saved again
motivo-versao-nova = the file comes from a newer version of Vorlen Devevi; update the app
motivo-parametros = password parameters outside the expected range
motivo-nonce = nonce of the wrong size
motivo-quantos = choose 2 to { $max } cards and a minimum between 2 and the total
motivo-kits-diferentes = the cards belong to different kits
motivo-tamanho-cartao = a card has 66 letters and digits; this one has { $n }
motivo-caractere = there is a character that the cards do not use (U?)
motivo-incompleto = incomplete card
motivo-conferencia = the check does not match: make sure each group was typed correctly
motivo-cartao-versao = card from a newer version of the app
motivo-mal-formado = malformed card
motivo-cofre-grande = the vault would grow too large to open again; shorten or delete a long text
motivo-pasta-dos-cofres = this is the app's own vault folder; choose another folder
motivo-cartoes-do-kit = the page takes the kit's { $total } cards, in order; it received { $n }
motivo-cartao-longo = a card has at most { $max } characters
motivo-nome-longo = a guardian's name has at most { $max } characters
motivo-cartao-fora-de-ordem = card { $cartao } is in the place of card { $n }
motivo-argumentos-longos = this text is too long; the limit is { $max } MB

## The family's first steps, by country (general guidance, not legal advice)
passo-br-1 = Get the death certificate from the civil registry office (cartório de registro civil); the funeral home usually takes care of the registration. Ask for several copies: banks, insurers and services ask for them.
passo-br-2 = Find out whether there is a will: the Brazilian notaries' association (CENSEC) can tell whether the person made a will at any notary's office.
passo-br-3 = The probate inventory (inventário) must be opened within 2 months of the death (art. 611 of the Code of Civil Procedure). It can be done at a notary's office when the heirs agree and are all of age and legally capable. See a lawyer.
passo-br-4 = Tell the banks, the employer, the INSS and the health insurers. Do not use the passwords in this guide to touch bank accounts: money and property go through the inventário.
passo-pt-1 = Get the death certificate (the death is registered at a civil registry office, conservatória, usually by the funeral home). Ask for several copies.
passo-pt-2 = Find out whether there is a will and have the heirs formally recognised (habilitação de herdeiros: civil registry office, notary or Balcão Heranças).
passo-pt-3 = Report the death to the tax authority (Finanças, for stamp duty, Imposto do Selo) by the end of the 3rd month after the death.
passo-pt-4 = Tell the banks, Social Security (Segurança Social) and the insurers. Do not use the passwords in this guide to move money in bank accounts.
passo-es-1 = Get the death certificate from the Civil Registry (Registro Civil). Ask for several copies.
passo-es-2 = After 15 working days, ask the Ministry of Justice for the certificate of last wills (últimas voluntades) and the certificate of life insurance policies.
passo-es-3 = Inheritance tax must be declared within 6 months. See a notary or a lawyer.
passo-es-4 = Tell the banks and the insurers. Do not use the passwords in this guide to move money in bank accounts.
passo-fr-1 = Get the death certificate from the town hall (mairie), with several copies.
passo-fr-2 = See a notary: the notary searches for the will and handles the estate.
passo-fr-3 = Tell the banks, the pension funds and the insurers. Do not use the passwords in this guide for banking transactions.
passo-de-1 = Get the death certificate from the civil registry office (Standesamt), with several copies.
passo-de-2 = The will must be handed in to the probate court (Nachlassgericht); a notary can help with the certificate of inheritance (Erbschein).
passo-de-3 = Tell the banks, the state pension insurance (Rentenversicherung) and the insurers. Do not use the passwords in this guide for banking transactions.
passo-it-1 = Get the death certificate from the town hall (Comune), with several copies.
passo-it-2 = A notary checks whether there is a will; the declaration of succession must be filed within 12 months.
passo-it-3 = Tell the banks, the INPS and the insurers. Do not use the passwords in this guide for banking transactions.
passo-uk-1 = Register the death (usually within 5 days in England and Wales, 8 in Scotland) and ask for several copies of the death certificate.
passo-uk-2 = Use the Tell Us Once service to inform government departments all at once.
passo-uk-3 = The executor may need probate (confirmation, in Scotland) before dealing with money and property. Do not use the passwords in this guide to move money.
passo-us-1 = Ask the funeral home for several certified copies of the death certificate.
passo-us-2 = Find the will and the executor named in it; the estate may have to go through probate in the state court.
passo-us-3 = Notify Social Security, banks, employers and insurers. Do not use the passwords in this guide to move money: that is the executor's job.
passo-jp-1 = The death notification must be filed at the municipal office within 7 days; gather the family register (koseki) and the other documents.
passo-jp-2 = Renouncing the inheritance or accepting it with limited liability must, as a rule, be done within 3 months, and the inheritance tax return filed within 10 months. See a judicial scrivener (shihō shoshi) or a tax accountant.
passo-jp-3 = Tell the banks and the insurers. Do not use the passwords in this guide to touch bank accounts.
passo-outro-1 = Get the death certificate, with several copies.
passo-outro-2 = Find out whether there is a will and who may look after the estate, with a lawyer or notary in the country.
passo-outro-3 = Tell the banks and the insurers. Do not use the passwords in this guide to move money in bank accounts.
passo-depois = Then go through the accounts in this guide one by one: cancel the payments, download what is worth keeping, and ask for a memorial or removal through each service's official channel.

## Guide for the family (page to print)
guia-sem-nome = (no name)
guia-titulo-pagina = Guide for the family · { $nome } · { $data }
guia-titulo = Guide for the family of { $nome }
guia-sub = { $app } · prepared by { $nome } · updated on { $data }
guia-aviso-1 = This guide brings together what the person wrote down to help the family.
guia-aviso-nao-testamento = It is not a will
guia-aviso-2 = and it does not replace a lawyer or a notary: property and money follow the law of the country.
guia-aviso-senhas = Contains passwords.
guia-aviso-senhas-2 = Keep it on paper, in a safe place, and do not send photos or copies of it in messages.
guia-primeiros-passos = First steps ({ $pais })
guia-desejos = Wishes and messages
guia-quem-chamar = Who to call
guia-col-nome = Name
guia-col-relacao = Relationship
guia-col-contato = Contact
guia-col-notas = Notes
guia-tem-cartao = holds a kit card
guia-contas = Accounts and what to do with each one
guia-col-servico = Service
guia-col-o-que-fazer = What to do
guia-col-detalhes = Details
guia-login = Login
guia-senha = Password
guia-acesso = Access and recovery
guia-custo = Cost
guia-cuida = Handled by: { $nome }
guia-cobrancas = Payments to cancel
guia-cobrancas-fatura = Also check the credit card statements of the last few months: they show any subscriptions that were left out.
guia-documentos = Documents and where they are
guia-col-documento = Document
guia-col-onde = Where it is
guia-mensagens = Messages
guia-para-todos = For everyone
guia-como-abrir = How to open the full vault
guia-arquivo-cifrado = The complete notes are in an encrypted Vorlen Devevi file (its name ends in .legado).
guia-abre-com-cartoes = It opens with { $minimo } of the { $total } cards of kit { $kit }, which are held by the guardians listed above.
guia-abre-com-senha = It opens with the person's password.
guia-instale = To open it, install Vorlen Devevi from { $site } and choose “Open a legacy”.
guia-gerado = Generated by { $app } on { $data }. The app sends nothing to anyone; this file was saved by the person themselves.

## Guardian cards (page to print, one card per sheet)
cartoes-titulo-pagina = Cards of kit { $kit } · { $rotulo }
cartoes-titulo = Card { $n } of { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · opens with { $minimo } cards · made on { $data }
cartoes-para = for { $nome }
cartoes-passo-1 = Keep this card on paper, in a safe place. Do not take a photo of it, do not send it in a message and do not keep it in your email.
cartoes-passo-2 = On its own, this card opens nothing. With { $minimo } cards of the same kit and the .legado file, the family can open the notes of { $rotulo }.
cartoes-passo-3 = When it is needed: install Vorlen Devevi from { $site }, choose “Open a legacy”, choose the .legado file and type in the cards.
cartoes-passo-4 = If you receive a new card for this same vault, tear this one up.
