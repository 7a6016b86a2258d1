# Catálogo de serviços do Vorlen Devevi: a funcionalidade oficial de legado de cada serviço,
# o que configurar em vida e o que a família pede ao serviço depois.
# Um grupo por serviço, pela ordem do catálogo. Nenhuma mensagem recebe argumentos.

## Google (Gmail, Fotos, Drive, YouTube)
servico-google-nome = Google (Gmail, Fotos, Drive, YouTube)
servico-google-recurso = Gestor de contas inativas
servico-google-vida-1 = Na sua Conta Google, em Dados e privacidade, procure a opção de fazer um plano para o seu legado digital: é o Gestor de contas inativas.
servico-google-vida-2 = Escolha ao fim de quanto tempo sem utilização a conta passa a estar inativa (de 3 a 18 meses) e confirme o telemóvel e o email de recuperação: a Google avisa-o antes de o prazo terminar.
servico-google-vida-3 = Adicione até 10 pessoas e escolha o que cada uma pode transferir (Fotos, Drive, Gmail e outros). Recebem um link para transferir esses dados, nunca a palavra-passe nem o acesso à conta.
servico-google-vida-4 = Decida se a Google deve eliminar a conta depois disso e, se quiser, deixe uma resposta automática no Gmail. Registe neste cofre quem escolheu e o que cada pessoa recebe.
servico-google-familia-1 = Se o plano foi feito, as pessoas escolhidas recebem um email da Google quando o prazo de inatividade termina. Têm três meses para transferir os dados.
servico-google-familia-2 = Sem plano, a família usa o formulário da Google para a conta de um utilizador falecido: pede o encerramento da conta, os valores que lá ficaram ou dados. A Google pede a certidão de óbito; o conteúdo da conta só é libertado com uma ordem judicial dos Estados Unidos, e a palavra-passe não é entregue a ninguém.
servico-google-nota = Entrar na conta com a palavra-passe deste cofre conta como atividade e faz recomeçar o prazo de inatividade. E a Google pode eliminar contas pessoais paradas há dois anos: transfira cedo o que quiser guardar (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Contacto de legado
servico-apple-vida-1 = No iPhone ou iPad, abra Definições, toque no seu nome e procure Contacto de legado na parte de início de sessão e segurança (no Mac, em Definições do Sistema). É preciso ter a autenticação de dois fatores ativa e o sistema atualizado.
servico-apple-vida-2 = Escolha uma ou mais pessoas de confiança (não precisam de ter um equipamento Apple). Para cada uma, a Apple gera uma chave de acesso: envie-a pelas Mensagens ou imprima-a e entregue-a.
servico-apple-vida-3 = Guarde uma cópia da chave de acesso neste cofre. Sem a chave e sem a certidão de óbito, o contacto não consegue pedir o acesso.
servico-apple-vida-4 = O contacto poderá ver fotografias, mensagens, notas, ficheiros, contactos, calendários e cópias de segurança dos equipamentos guardados em iCloud. Não recebe as palavras-passe do Porta-chaves iCloud nem filmes, músicas e livros comprados.
servico-apple-familia-1 = O contacto de legado pede o acesso na página de legado digital da Apple (ou em Contacto de legado, nas definições de um equipamento Apple), com a chave de acesso e a certidão de óbito. Aprovado o pedido, recebe uma conta especial para ver os dados durante três anos; depois, a conta é eliminada de vez. A aprovação também retira o Bloqueio de Ativação dos equipamentos da pessoa.
servico-apple-familia-2 = Sem contacto de legado, a Apple só liberta os dados com uma ordem judicial. Para apenas eliminar a conta, a família pode fazer o pedido à Apple com a certidão de óbito.
servico-apple-nota = O código do iPhone e a palavra-passe do Mac não passam para o contacto de legado. Se quiser que a família use os equipamentos e o que só está neles, deixe esses códigos registados neste cofre.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Contacto de legado
servico-facebook-vida-1 = No Facebook, abra as Definições e procure Memorialização (hoje fica no Centro de Contas, em Dados pessoais, na parte de propriedade e controlo da conta). Escolha como contacto de legado um amigo do Facebook.
servico-facebook-vida-2 = Decida se o contacto de legado pode transferir uma cópia do que partilhou. Se preferir, escolha aí que a conta seja eliminada depois da sua morte, em vez de passar a memorial.
servico-facebook-vida-3 = O contacto de legado só atua depois de a conta passar a memorial: afixa uma publicação, muda a fotografia do perfil e a de capa e pode pedir a remoção da conta. Não entra na conta nem lê as suas mensagens.
servico-facebook-familia-1 = Peça que a conta passe a memorial através do formulário do Facebook, com uma prova do falecimento (um obituário, uma notícia ou a certidão de óbito).
servico-facebook-familia-2 = Para remover a conta em vez disso, um familiar próximo ou o cabeça de casal faz o pedido especial para a conta de uma pessoa falecida, com a certidão de óbito e um documento que prove o parentesco ou que representa a herança.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Memorialização (pedida pela família)
servico-instagram-familia-1 = Peça a memorialização através do formulário do Instagram, com uma prova do falecimento, como um obituário ou uma notícia. O perfil continua visível como memorial e mais ninguém entra na conta.
servico-instagram-familia-2 = Um familiar próximo pode pedir a remoção da conta em vez do memorial, com a certidão de óbito e uma prova do parentesco (como a certidão de nascimento da pessoa) ou de que é o representante legal.
servico-instagram-nota = O Instagram não tem contacto de legado e não entrega a conta nem as mensagens a ninguém. Registe aqui se prefere memorial ou remoção; para a família guardar as fotografias, transfira uma cópia em vida (Centro de Contas, em As tuas informações e permissões, Transferir as tuas informações).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Legado digital do OneDrive
servico-microsoft-vida-1 = Inicie sessão em onedrive.com com a sua conta Microsoft, abra as Definições e depois Legado digital. Convide um contacto de confiança: a pessoa precisa de ter uma conta Microsoft e de aceitar o convite.
servico-microsoft-vida-2 = Depois de o contacto aceitar, escolha Obter código e entregue-lhe o código de forma segura (em papel, por exemplo). Guarde uma cópia neste cofre: sem o código, o contacto não consegue pedir o acesso.
servico-microsoft-vida-3 = Depois da sua morte, o contacto terá acesso só de leitura aos ficheiros e fotografias do OneDrive. Os emails do Outlook ficam de fora, e ninguém recebe a palavra-passe da conta.
servico-microsoft-familia-1 = O contacto de confiança abre Legado digital no OneDrive, escolhe Pedir acesso e introduz o código. Ao fim de 72 horas, recebe acesso só de leitura aos ficheiros e fotografias do OneDrive; os emails do Outlook ficam de fora.
servico-microsoft-familia-2 = Sem o legado digital configurado, a Microsoft em regra não entrega o conteúdo da conta a ninguém. Na Alemanha, os herdeiros podem contactar o suporte da Microsoft com o certificado de herdeiro (Erbschein), a certidão de óbito e documentos de identificação; nos outros países, o conteúdo só é libertado com uma ordem judicial, e nem sempre.
servico-microsoft-familia-3 = Não espere: o Outlook.com e o OneDrive são congelados ao fim de 1 ano sem início de sessão, e os emails e ficheiros são eliminados pouco depois; a conta Microsoft é encerrada ao fim de 2 anos. Para parar as cobranças (Microsoft 365, Xbox Game Pass) quando ninguém consegue entrar, contacte o emissor do cartão ou o banco.
servico-microsoft-nota = O legado digital não inclui os emails do Outlook. Se quiser que a família chegue a eles, deixe neste cofre a palavra-passe da conta e a forma de passar a verificação em dois passos (aplicação de autenticação ou códigos de recuperação).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Pedido de memorial ou encerramento
servico-linkedin-familia-1 = Qualquer pessoa pode comunicar o falecimento através do formulário de membro falecido do LinkedIn, com o link do perfil, a data do falecimento e um obituário. O perfil passa a memorial.
servico-linkedin-familia-2 = Só uma pessoa autorizada a agir em nome da herança pode pedir o encerramento da conta, com um documento emitido por um tribunal que lhe dê esse poder (uma decisão ou ordem judicial). Testamento, procuração e documentos de identificação não são aceites. Ninguém recebe acesso à conta.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Sem funcionalidade de legado
servico-whatsapp-familia-1 = O WhatsApp não tem funcionalidade de legado nem pedido para a família: não dá acesso à conta nem às conversas. Estas ficam no telemóvel e na cópia de segurança dele (Google Drive ou iCloud); para as guardar, a família precisa do telemóvel desbloqueado.
servico-whatsapp-familia-2 = A conta é eliminada automaticamente ao fim de cerca de 120 dias sem ligação. Se o número de telemóvel for desativado, pode passar para outra pessoa: guarde antes o que quiser manter.
servico-whatsapp-nota = Deixe registado neste cofre o código de desbloqueio do telemóvel e, se a cópia de segurança tiver encriptação ponto a ponto, a palavra-passe ou a chave de 64 dígitos dela: sem isso, ninguém lê as conversas.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Encerramento pela família
servico-paypal-familia-1 = Só o cabeça de casal (quem administra a herança) ou o testamenteiro pode pedir. Envia ao PayPal uma folha de rosto (o titular falecido, o próprio contacto e o pedido de encerramento), a certidão de óbito, o documento que o designa (habilitação de herdeiros ou testamento), o seu documento de identificação e uma carta a dizer o que fazer com o saldo.
servico-paypal-familia-2 = O PayPal não dá acesso à conta a ninguém. Encerra a conta e envia o saldo para a conta bancária associada, para uma conta do cabeça de casal ou por transferência bancária, conforme a carta indicar.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Acesso de emergência
servico-bitwarden-vida-1 = No cofre web do Bitwarden, abra as Definições e depois Acesso de emergência (funcionalidade dos planos pagos, como o Premium). Convide como contacto de confiança alguém que tenha conta no Bitwarden, mesmo gratuita, na mesma região de servidor que a sua.
servico-bitwarden-vida-2 = Escolha o tipo de acesso, apenas ver os seus itens ou assumir a conta (a pessoa define uma nova palavra-passe mestra e fica com o cofre), e o tempo de espera em dias. A pessoa aceita o convite e, a seguir, confirme-a.
servico-bitwarden-vida-3 = Quando o contacto pede o acesso, o Bitwarden avisa-o por email; se não recusar dentro do tempo de espera, o acesso é concedido. Só entram os itens do seu cofre pessoal, não os de organizações.
servico-bitwarden-familia-1 = O contacto entra no cofre web do Bitwarden, em Definições, Acesso de emergência, e pede o acesso; passado o tempo de espera, vê ou assume o cofre, conforme combinado. Sem esse acesso, nem o Bitwarden consegue abrir o cofre.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Kit de emergência
servico-1password-vida-1 = Transfira o seu Kit de Emergência: inicie sessão em 1Password.com, abra o menu com o seu nome e peça o kit (ou nas definições da conta, na aplicação). É um PDF com o endereço de início de sessão, o seu email e a Chave Secreta.
servico-1password-vida-2 = Imprima o kit, escreva nele a palavra-passe da conta no espaço indicado e guarde-o onde a família o encontre. Quem tiver o kit abre todos os seus cofres: guarde-o com o mesmo cuidado dos seus documentos.
servico-1password-vida-3 = Se mudar a palavra-passe da conta ou a Chave Secreta, imprima um kit novo. Registe neste cofre onde está o kit e, se usar verificação em dois passos no 1Password, como a passar.
servico-1password-familia-1 = Com o Kit de Emergência, a família entra no endereço de início de sessão do kit (ou na aplicação 1Password) com o email, a Chave Secreta e a palavra-passe da conta. Sem a Chave Secreta e a palavra-passe, nem o 1Password consegue abrir os cofres.
