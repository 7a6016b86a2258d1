# Catálogo de serviços do Vorlen Devevi: o recurso oficial de legado de cada serviço,
# o que configurar em vida e o que a família pede ao serviço depois.
# Um grupo por serviço, na ordem do catálogo. Nenhuma mensagem recebe argumentos.

## Google (Gmail, Fotos, Drive, YouTube)
servico-google-nome = Google (Gmail, Fotos, Drive, YouTube)
servico-google-recurso = Gerenciador de contas inativas
servico-google-vida-1 = Na sua Conta do Google, em Dados e privacidade, procure a opção de fazer um plano para o seu legado digital: é o Gerenciador de contas inativas.
servico-google-vida-2 = Escolha depois de quanto tempo sem uso a conta passa a ser inativa (de 3 a 18 meses) e confira o telefone e o e-mail de recuperação: o Google avisa você antes de o prazo acabar.
servico-google-vida-3 = Adicione até 10 pessoas e escolha o que cada uma pode baixar (Fotos, Drive, Gmail e outros). Elas recebem um link para baixar esses dados, nunca a senha nem o acesso à conta.
servico-google-vida-4 = Decida se o Google deve apagar a conta depois disso e, se quiser, deixe uma resposta automática no Gmail. Anote neste cofre quem você escolheu e o que cada pessoa recebe.
servico-google-familia-1 = Se o plano foi feito, as pessoas escolhidas recebem um e-mail do Google quando o prazo de inatividade acaba. Elas têm três meses para baixar os dados.
servico-google-familia-2 = Sem plano, a família usa o formulário do Google para a conta de um usuário falecido: pede o encerramento da conta, valores que ficaram nela ou dados. O Google pede a certidão de óbito; o conteúdo da conta só é liberado com uma ordem judicial dos Estados Unidos, e a senha não é entregue a ninguém.
servico-google-nota = Entrar na conta com a senha deste cofre conta como atividade e faz o prazo de inatividade recomeçar. E o Google pode apagar contas pessoais paradas há dois anos: baixe cedo o que for para guardar (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Contato de legado
servico-apple-vida-1 = No iPhone ou iPad, abra Ajustes, toque no seu nome e procure Contato de Legado na parte de login e segurança (no Mac, em Ajustes do Sistema). É preciso ter a autenticação de dois fatores ligada e o sistema atualizado.
servico-apple-vida-2 = Escolha uma ou mais pessoas de confiança (elas não precisam ter aparelho Apple). Para cada uma, a Apple gera uma chave de acesso: envie pelo Mensagens ou imprima e entregue.
servico-apple-vida-3 = Guarde uma cópia da chave de acesso neste cofre. Sem a chave e a certidão de óbito, o contato não consegue pedir o acesso.
servico-apple-vida-4 = O contato poderá ver fotos, mensagens, notas, arquivos, contatos, calendários e backups dos aparelhos guardados no iCloud. Não recebe as senhas das Chaves do iCloud nem filmes, músicas e livros comprados.
servico-apple-familia-1 = O contato de legado pede o acesso na página de legado digital da Apple (ou em Contato de Legado, nos ajustes de um aparelho Apple), com a chave de acesso e a certidão de óbito. Aprovado o pedido, recebe uma conta especial para ver os dados por três anos; depois a conta é apagada de vez. A aprovação também tira o Bloqueio de Ativação dos aparelhos da pessoa.
servico-apple-familia-2 = Sem contato de legado, a Apple só libera os dados com ordem judicial. Para apenas apagar a conta, a família pode fazer o pedido à Apple com a certidão de óbito.
servico-apple-nota = O código do iPhone e a senha do Mac não passam para o contato de legado. Se quiser que a família use os aparelhos e o que está só neles, deixe esses códigos anotados neste cofre.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Contato herdeiro
servico-facebook-vida-1 = No Facebook, abra Configurações e procure Memorialização (hoje fica na Central de Contas, em Dados pessoais, na parte de propriedade e controle da conta). Escolha como contato herdeiro um amigo do Facebook.
servico-facebook-vida-2 = Decida se o contato herdeiro pode baixar uma cópia do que você compartilhou. Se preferir, escolha ali que a conta seja apagada depois da sua morte, em vez de virar memorial.
servico-facebook-vida-3 = O contato herdeiro só age depois que a conta vira memorial: fixa uma publicação, troca a foto do perfil e a da capa e pode pedir a remoção da conta. Ele não entra na conta nem lê as suas mensagens.
servico-facebook-familia-1 = Peça que a conta vire memorial pelo formulário do Facebook, com uma prova do falecimento (um obituário, uma notícia ou a certidão de óbito).
servico-facebook-familia-2 = Para remover a conta em vez disso, um parente próximo ou o inventariante faz o pedido especial de conta de pessoa falecida, com a certidão de óbito e um documento que mostre o parentesco ou que representa o espólio.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Memorialização (pedida pela família)
servico-instagram-familia-1 = Peça a memorialização pelo formulário do Instagram, com uma prova do falecimento, como um obituário ou uma notícia. O perfil continua visível como memorial e ninguém mais entra na conta.
servico-instagram-familia-2 = Um parente próximo pode pedir a remoção da conta em vez do memorial, com a certidão de óbito e uma prova do parentesco (como a certidão de nascimento da pessoa) ou de que é o representante legal.
servico-instagram-nota = O Instagram não tem contato herdeiro e não entrega a conta nem as mensagens a ninguém. Anote aqui se prefere memorial ou remoção; para a família guardar as fotos, baixe uma cópia em vida (Central de Contas, em Suas informações e permissões, Baixar suas informações).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Legado digital do OneDrive
servico-microsoft-vida-1 = Entre em onedrive.com com a sua conta Microsoft, abra Configurações e depois Legado digital. Convide um contato de confiança: ele precisa ter uma conta Microsoft e aceitar o convite.
servico-microsoft-vida-2 = Depois que o contato aceitar, escolha Obter código e entregue o código a ele de forma segura (em papel, por exemplo). Guarde uma cópia neste cofre: sem o código, o contato não consegue pedir o acesso.
servico-microsoft-vida-3 = Depois da sua morte, o contato terá acesso só de leitura aos arquivos e fotos do OneDrive. Os e-mails do Outlook ficam de fora, e ninguém recebe a senha da conta.
servico-microsoft-familia-1 = O contato de confiança abre Legado digital no OneDrive, escolhe Solicitar acesso e digita o código. Depois de 72 horas, recebe acesso só de leitura aos arquivos e fotos do OneDrive; os e-mails do Outlook ficam de fora.
servico-microsoft-familia-2 = Sem o legado digital configurado, a Microsoft em geral não entrega o conteúdo da conta a ninguém. Na Alemanha, os herdeiros podem procurar o suporte da Microsoft com o certificado de herdeiro (Erbschein), a certidão de óbito e documentos de identidade; nos outros países, o conteúdo só é liberado com ordem judicial, e nem sempre.
servico-microsoft-familia-3 = Não espere: o Outlook.com e o OneDrive são congelados depois de 1 ano sem login, e os e-mails e arquivos são apagados pouco depois; a conta Microsoft é encerrada depois de 2 anos. Para parar as cobranças (Microsoft 365, Xbox Game Pass) quando ninguém consegue entrar, peça ao emissor do cartão ou ao banco.
servico-microsoft-nota = O legado digital não inclui os e-mails do Outlook. Se quiser que a família chegue a eles, deixe neste cofre a senha da conta e como passar pela verificação em duas etapas (app autenticador ou códigos de recuperação).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Pedido de memorial ou fechamento
servico-linkedin-familia-1 = Qualquer pessoa pode avisar o LinkedIn do falecimento pelo formulário de membro falecido, com o link do perfil, a data do falecimento e um obituário. O perfil vira memorial.
servico-linkedin-familia-2 = Só quem está autorizado a representar o espólio pode pedir o fechamento da conta, com um documento emitido pela Justiça que lhe dê esse poder (como o termo de compromisso de inventariante ou outra decisão judicial). Testamento, procuração e documentos de identidade não são aceitos. Ninguém recebe acesso à conta.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Sem recurso de legado
servico-whatsapp-familia-1 = O WhatsApp não tem recurso de legado nem pedido para a família: não dá acesso à conta nem às conversas. Elas ficam no celular e no backup dele (Google Drive ou iCloud); para guardá-las, a família precisa do celular desbloqueado.
servico-whatsapp-familia-2 = A conta é apagada sozinha depois de cerca de 120 dias sem conexão. Se a linha do celular for cancelada, o número pode passar para outra pessoa: salve antes o que quiser guardar.
servico-whatsapp-nota = Deixe anotado neste cofre o código de desbloqueio do celular e, se o backup tiver criptografia de ponta a ponta, a senha ou a chave de 64 dígitos dele: sem isso, ninguém lê as conversas.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Fechamento pela família
servico-paypal-familia-1 = Só o inventariante (quem executa o testamento ou administra o espólio) pode pedir. Ele envia ao PayPal uma folha de rosto (a pessoa falecida titular da conta, o próprio contato e o pedido de fechamento), a certidão de óbito, o documento que o nomeia (o termo ou a escritura de nomeação de inventariante, ou o testamento), o documento de identidade dele e uma carta dizendo o que fazer com o saldo.
servico-paypal-familia-2 = O PayPal não dá acesso à conta a ninguém. Ele fecha a conta e manda o saldo para a conta bancária vinculada, para uma conta do inventariante ou por transferência bancária, como a carta indicar.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Acesso de emergência
servico-bitwarden-vida-1 = No cofre web do Bitwarden, abra Configurações e depois Acesso de emergência (recurso dos planos pagos, como o Premium). Convide como contato de confiança alguém que tenha conta no Bitwarden, mesmo gratuita, na mesma região de servidor que a sua.
servico-bitwarden-vida-2 = Escolha o tipo de acesso, só ver os seus itens ou assumir a conta (a pessoa cria uma nova senha mestra e fica com o cofre), e o tempo de espera em dias. A pessoa aceita o convite e você confirma.
servico-bitwarden-vida-3 = Quando o contato pede o acesso, o Bitwarden avisa você por e-mail; se você não recusar dentro do tempo de espera, o acesso é liberado. Só entram os itens do seu cofre pessoal, não os de organizações.
servico-bitwarden-familia-1 = O contato entra no cofre web do Bitwarden, em Configurações, Acesso de emergência, e pede o acesso; passado o tempo de espera, vê ou assume o cofre, como foi combinado. Sem esse acesso, nem o Bitwarden consegue abrir o cofre.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Kit de emergência
servico-1password-vida-1 = Baixe o seu Kit de Emergência: entre em 1Password.com, abra o menu com o seu nome e peça o kit (ou pelas configurações da conta, no app). É um PDF com o endereço de login, o seu e-mail e a Chave Secreta.
servico-1password-vida-2 = Imprima o kit, escreva nele a senha da conta no espaço indicado e guarde onde a família vá encontrar. Quem tiver o kit abre todos os seus cofres: guarde com o mesmo cuidado dos seus documentos.
servico-1password-vida-3 = Se trocar a senha da conta ou a Chave Secreta, imprima um kit novo. Anote neste cofre onde o kit está e, se usar verificação em duas etapas no 1Password, como passar por ela.
servico-1password-familia-1 = Com o Kit de Emergência, a família entra no endereço de login do kit (ou no app do 1Password) com o e-mail, a Chave Secreta e a senha da conta. Sem a Chave Secreta e a senha, nem o 1Password consegue abrir os cofres.
